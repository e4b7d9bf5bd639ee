/*
 * Builds a wxTextCtrl from Windows edit styles and tells the model about its text. Text set by
 * code goes the same way as typed text: SetValue raises wxEVT_TEXT, and OnTextChanged sends the
 * message from there. Once SetMask has stored a mask, OnChar offers keys to HandleMaskedKey before
 * the toolkit sees them; that method edits a copy of the text and writes the result back. The
 * background follows the editable state, so SetReadOnly renews the colours.
 */
#include "screens/ui/TSYEditScreenCtrl.h"

#include "screens/CtrlWindowMessages.h"
#include "screens/ScreenCtrlMsg.h"
#include "screens/StyleData.h"

#include "platform/win32/SysColor.h"
#include "platform/win32/WindowStyles.h"

namespace {

long MakeEditStyle(DWORD dwStyle)
{
    long nStyle = wxBORDER_THEME;
    if (dwStyle & ES_MULTILINE)
        nStyle |= wxTE_MULTILINE | ((dwStyle & WS_VSCROLL) ? 0 : wxTE_NO_VSCROLL);
    if (dwStyle & ES_PASSWORD)
        nStyle |= wxTE_PASSWORD;
    if (dwStyle & ES_READONLY)
        nStyle |= wxTE_READONLY;
    if (dwStyle & ES_CENTER)
        nStyle |= wxTE_CENTRE;
    else if (dwStyle & ES_RIGHT)
        nStyle |= wxTE_RIGHT;
    return nStyle;
}

}  // namespace

CTSYEditScreenCtrl::CTSYEditScreenCtrl(wxWindow* pCanvas, const SCtrlWindowSpec& spec)
    : CCtrlWindowBase(spec, pCanvas, spec.nID, wxString(), wxPoint(spec.rect.left, spec.rect.top),
                      wxSize(spec.rect.Width(), spec.rect.Height()), MakeEditStyle(spec.dwStyle))
{
    UpdateColours();
    Bind(wxEVT_TEXT, &CTSYEditScreenCtrl::OnTextChanged, this);
    Bind(wxEVT_CHAR, &CTSYEditScreenCtrl::OnChar, this);
    Bind(wxEVT_SET_FOCUS, &CTSYEditScreenCtrl::OnSetFocus, this);
    BindDesignForwarding(CTRL_FORWARD_BOTH_BUTTONS);
}

void CTSYEditScreenCtrl::SetText(const CString& strText)
{
    // SetValue raises wxEVT_TEXT for an equal text too, so this comparison is what keeps a repeat
    // from the model.
    if (GetValue() != ToWx(strText))
        SetValue(ToWx(strText));
}

void CTSYEditScreenCtrl::SetReadOnly(bool bReadOnly)
{
    // The state changes first because UpdateColours reads IsEditable.
    SetEditable(!bReadOnly);
    UpdateColours();
}

void CTSYEditScreenCtrl::SetSelection(int nStart, int nEnd, bool bNoScroll)
{
    SetFocus();
    wxTextCtrl::SetSelection(nStart, nEnd);
    if (!bNoScroll)
        ShowPosition(GetInsertionPoint());
}

void CTSYEditScreenCtrl::SetMask(char chPrompt, const CString& strMask, const CString& strInput)
{
    m_Mask.emplace(strMask, chPrompt);
    SetText(m_Mask->Format(strInput));
}

// A read-only field shows the button face even in the screen's own colours.
void CTSYEditScreenCtrl::UpdateColours()
{
    const CStyleData* pColors = GetCustomColors();
    if (!IsEditable())
        SetBackgroundColour(ToWxColour(GetSysColor(COLOR_BTNFACE)));
    else
        SetBackgroundColour(pColors ? ToWxColour(pColors->m_CBG) : wxNullColour);
    if (pColors)
        SetForegroundColour(ToWxColour(pColors->m_CTEXT));
}

void CTSYEditScreenCtrl::OnTextChanged(wxCommandEvent& event)
{
    event.Skip();
    if (CTSYCtrlBase* pModel = GetModel())
        CCtrlWindowMessages::SendText(*pModel, CTRLMSG_TEXT_CHANGED, FromWx(GetValue()));
}

void CTSYEditScreenCtrl::OnChar(wxKeyEvent& event)
{
    if (PassTab(event))
        return;
    if (m_Mask && !m_Mask->IsEmpty() && IsEditable() && HandleMaskedKey(event))
        return;
    event.Skip();
}

bool CTSYEditScreenCtrl::HandleMaskedKey(const wxKeyEvent& event)
{
    CString strShown = FromWx(GetValue());
    int nCaret = static_cast<int>(GetInsertionPoint());
    // Codes 32 to 126 count as typed characters; WXK_DELETE is 127, so it bounds that range and
    // has its own branch.
    const int nKey = event.GetKeyCode();
    bool bChanged = false;
    if (nKey == WXK_BACK)
        bChanged = m_Mask->DeleteBefore(strShown, nCaret);
    else if (nKey == WXK_DELETE)
        bChanged = m_Mask->DeleteAt(strShown, nCaret);
    else if (nKey >= WXK_SPACE && nKey < WXK_DELETE && !event.HasModifiers())
        bChanged = m_Mask->TypeChar(strShown, nCaret, static_cast<char>(nKey));
    else
        return false;
    // A refused character is swallowed all the same: the mask keeps its shape.
    if (bChanged) {
        // SetValue moves the caret, so the position worked out with the mask is set after it. The
        // model hears of the change through OnTextChanged.
        SetValue(ToWx(strShown));
        SetInsertionPoint(nCaret);
    }
    return true;
}

void CTSYEditScreenCtrl::OnSetFocus(wxFocusEvent& event)
{
    event.Skip();
    // Selecting waits until the focus event is done, as the toolkit may still place the caret
    // while handling it. IsLive is asked when the queued call runs, since the window's state can
    // have changed by then.
    CallAfter([this] {
        if (IsLive())
            SelectAll();
    });
}
