/*
 * Builds a text control from Windows edit styles and reports its text and scroll steps to the
 * model. Typed text is reported from the toolkit's event, text set by code from SetText itself, so
 * neither is sent twice. The background follows the enabled state and is renewed by EnableCtrl.
 */
#include "screens/ui/TSYScrollingEditCtrl.h"

#include "screens/CtrlWindowMessages.h"
#include "screens/ScreenCtrlMsg.h"
#include "screens/StyleData.h"

#include "platform/ui/wx/ScrollBarWatch.h"
#include "platform/win32/SysColor.h"
#include "platform/win32/WindowStyles.h"

namespace {

long MakeScrollingStyle(DWORD dwStyle)
{
    // wxTE_NOHIDESEL keeps the selection visible while another window has the focus.
    long nStyle = wxBORDER_THEME | wxTE_NOHIDESEL;
    if (dwStyle & ES_MULTILINE)
        nStyle |=
            wxTE_MULTILINE | ((dwStyle & WS_VSCROLL) ? 0 : wxTE_NO_VSCROLL) | ((dwStyle & WS_HSCROLL) ? wxHSCROLL : 0);
    if (dwStyle & ES_READONLY)
        nStyle |= wxTE_READONLY;
    if (dwStyle & ES_CENTER)
        nStyle |= wxTE_CENTRE;
    else if (dwStyle & ES_RIGHT)
        nStyle |= wxTE_RIGHT;
    return nStyle;
}

}  // namespace

CTSYScrollingEditCtrl::CTSYScrollingEditCtrl(wxWindow* pCanvas, const SCtrlWindowSpec& spec)
    : CCtrlWindowBase(spec, pCanvas, spec.nID, wxString(), wxPoint(spec.rect.left, spec.rect.top),
                      wxSize(spec.rect.Width(), spec.rect.Height()), MakeScrollingStyle(spec.dwStyle))
{
    UpdateColours();
    Bind(wxEVT_TEXT, &CTSYScrollingEditCtrl::OnTextChanged, this);
    Bind(wxEVT_CHAR, &CTSYScrollingEditCtrl::OnChar, this);
    WatchVerticalScrollBar(*this, [this](const SScrollBarPosition& position) { OnScrollBarStep(position); });
    BindDesignForwarding(CTRL_FORWARD_BOTH_BUTTONS);
}

void CTSYScrollingEditCtrl::SetText(const CString& strText)
{
    // ChangeValue raises no wxEVT_TEXT, so the message is sent here by hand. Setting the same text
    // again sends it again.
    ChangeValue(ToWx(strText));
    if (CTSYCtrlBase* pModel = GetModel())
        CCtrlWindowMessages::SendText(*pModel, CTRLMSG_TEXT_CHANGED, strText);
}

void CTSYScrollingEditCtrl::EnableCtrl(bool bEnable)
{
    // UpdateColours reads the enabled state, so it has to follow this call.
    wxTextCtrl::Enable(bEnable);
    UpdateColours();
}

void CTSYScrollingEditCtrl::OnScrollBarStep(const SScrollBarPosition& position)
{
    CTSYCtrlBase* pModel = GetModel();
    if (!pModel)
        return;
    // The end is reached when the visible page touches the upper limit: value 80 with page 20 and
    // upper 100 is at the end, value 79 is not.
    const bool bAtEnd = position.dValue + position.dPage >= position.dUpper;
    CCtrlWindowMessages::SendText(*pModel, bAtEnd ? CTRLMSG_SCROLLED_TO_END : CTRLMSG_SCROLLED, GetText());
}

// Disabled, not read-only, shows the button face.
void CTSYScrollingEditCtrl::UpdateColours()
{
    const CStyleData* pColors = GetCustomColors();
    // IsThisEnabled gives the control's own state, so a disabled parent alone does not turn the
    // field grey.
    if (!IsThisEnabled())
        SetBackgroundColour(ToWxColour(GetSysColor(COLOR_BTNFACE)));
    else
        SetBackgroundColour(pColors ? ToWxColour(pColors->m_CBG) : wxNullColour);
    if (pColors)
        SetForegroundColour(ToWxColour(pColors->m_CTEXT));
}

void CTSYScrollingEditCtrl::OnTextChanged(wxCommandEvent& event)
{
    event.Skip();
    if (CTSYCtrlBase* pModel = GetModel())
        CCtrlWindowMessages::SendText(*pModel, CTRLMSG_TEXT_CHANGED, GetText());
}

void CTSYScrollingEditCtrl::OnChar(wxKeyEvent& event)
{
    if (!PassTab(event))
        event.Skip();
}
