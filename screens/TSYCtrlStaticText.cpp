/*
 * Draws a piece of screen text straight onto the canvas and passes the focus on when its mnemonic
 * is pressed. CreateWnd creates no window: it attaches to the screen, prepares the font and
 * remembers the canvas, which InvalidateText later uses to request redrawing. Paint takes font and
 * colour from the screen's style, while HandleMnemonic walks the screen's control list through
 * FocusControlAfter.
 */
#include "screens/TSYCtrlStaticText.h"

#include "screens/Canvas.h"
#include "screens/ScreenFonts.h"
#include "screens/TSYCtrlEditField.h"
#include "screens/TSYCtrlListBox.h"
#include "screens/TSYScreenBase.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/Archive.h"
#include "platform/win32/SysColor.h"
#include "platform/win32/WindowStyles.h"

IMPLEMENT_SERIAL(CTSYCtrlStaticText, CTSYCtrlBase, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr std::int32_t kVersion = 1;
}

CTSYCtrlStaticText::CTSYCtrlStaticText()
{
    m_CtrlType = CTRL_TYPE_STATIC_TEXT;
}

CTSYCtrlStaticText::~CTSYCtrlStaticText()
{
    DestroyWnd();
}

void CTSYCtrlStaticText::Serialize(CArchive& ar)
{
    CTSYCtrlBase::Serialize(ar);
    // Loading overwrites the version and does not test it; it is read to bring the archive to the
    // heading flag.
    std::int32_t nVersion = kVersion;
    if (ar.IsStoring())
        ar << nVersion << m_IsHeading;
    else
        ar >> nVersion >> m_IsHeading;
}

BOOL CTSYCtrlStaticText::ReadXML(CXMLDocument& doc)
{
    if (!CTSYCtrlBase::ReadXML(doc))
        return FALSE;
    // The result is ignored, so an element without this value does not fail the read.
    XmlReadIntElem(doc, "IsHeading", m_IsHeading);
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL CTSYCtrlStaticText::WriteXML(CXMLDocument& doc, BOOL bWithRect) const
{
    if (!CTSYCtrlBase::WriteXML(doc, bWithRect))
        return FALSE;
    XmlAddIntElem(doc, "IsHeading", m_IsHeading);
    XmlLeaveElem(doc);
    return TRUE;
}

void CTSYCtrlStaticText::SetVisible(BOOL bVisible)
{
    CTSYCtrlBase::SetVisible(bVisible);
    InvalidateText();
}

void CTSYCtrlStaticText::SetEnabled(BOOL bEnabled)
{
    CTSYCtrlBase::SetEnabled(bEnabled);
    InvalidateText();
}

void CTSYCtrlStaticText::InvalidateText()
{
    // There is no canvas before CreateWnd, and a change of state then needs no redraw.
    if (m_pParent)
        m_pParent->InvalidateRect(GetCanvasRect(CPoint(0, 0)), true);
}

BOOL CTSYCtrlStaticText::CreateWnd(ICanvas* pParent, CTSYScreenBase* pScreen, CPoint ptCanvasOffset,
                                   CPoint /*ptOrigin*/)
{
    if (!AttachToScreen(pScreen, ptCanvasOffset))
        return FALSE;
    // The old font goes before GetFont is called, so that the font matches the present style and
    // heading flag.
    DestroyWnd();
    GetFont(pScreen);
    m_pParent = pParent;
    return TRUE;
}

void CTSYCtrlStaticText::DestroyWnd()
{
    m_Font.reset();
}

CVLFont CTSYCtrlStaticText::MakeFont(const CStyleData* pStyle) const
{
    // The heading flag picks both the style's font and the look of the fallback, so the two cannot
    // disagree.
    return MakeTextFont(pStyle, m_IsHeading ? STYLE_FONT_BODY_HEADING : STYLE_FONT_BODY_TEXT, m_IsHeading != FALSE);
}

void CTSYCtrlStaticText::Paint(ICanvas* pCanvas, CPoint ptOrigin)
{
    if (!pCanvas || !m_pScreen || !m_Visible)
        return;
    const CStyleData& style = m_pScreen->m_StyleData;
    const COLORREF color = style.m_CstClrs ? style.m_BDYTXT : GetSysColor(COLOR_WINDOWTEXT);
    // Without DT_NOPREFIX, DrawText shows "&Name" as "Name" with the N underlined; with it, the
    // "&" is drawn as it stands.
    const UINT nFormat = DT_WORDBREAK | DT_EXPANDTABS | (m_bMnemonicProcessing ? 0 : DT_NOPREFIX);
    pCanvas->DrawText(m_strText, GetCanvasRect(ptOrigin), GetFont(m_pScreen), color, nFormat);
}

BOOL CTSYCtrlStaticText::HandleMnemonic(UINT nKey)
{
    if (!m_pScreen || !m_Visible || !m_Enabled || !IsMnemonicOf(m_strText, nKey))
        return FALSE;
    return FocusControlAfter();
}

// The first visible control after this one in the list decides; the walk ends there.
BOOL CTSYCtrlStaticText::FocusControlAfter()
{
    const CObList& controls = m_pScreen->GetControlList();
    POSITION pos = controls.GetHeadPosition();
    // GetNext moves pos on before the comparison, so at the break pos is already at the control
    // after this one. If this one is last, pos is null and the result is FALSE.
    while (pos)
        if (static_cast<CTSYCtrlBase*>(controls.GetNext(pos))->GetID() == m_ID)
            break;
    while (pos) {
        auto* pCtrl = static_cast<CTSYCtrlBase*>(controls.GetNext(pos));
        // Hidden controls are passed over: in the order label, hidden edit field, button, the
        // label's mnemonic goes to the button.
        if (!pCtrl->m_Visible)
            continue;
        switch (pCtrl->GetType()) {
        case CTRL_TYPE_EDIT_FIELD:
            if (!pCtrl->GetWnd())
                return FALSE;
            // By the edit control convention, 0 to -1 selects the whole text, so typing replaces
            // it.
            static_cast<CTSYCtrlEditField*>(pCtrl)->SetSel(0, -1, FALSE);
            return TRUE;
        case CTRL_TYPE_LIST_BOX: {
            auto* pList = static_cast<CTSYCtrlListBox*>(pCtrl);
            ICtrlWindow* pWnd = pList->GetWnd();
            if (!pWnd)
                return FALSE;
            pWnd->SetFocus();
            // The first entry is selected only when nothing is, which keeps a choice the user has
            // already made.
            if (pList->GetSelectedCount() == 0)
                pWnd->SetCurSel(0);
            return TRUE;
        }
        case CTRL_TYPE_BUTTON:
        case CTRL_TYPE_SCROLLING_TEXT:
        case CTRL_TYPE_COMBO_BOX:
        case CTRL_TYPE_RADIO_BUTTON:
        case CTRL_TYPE_PROGRESS_BAR:
        case CTRL_TYPE_SELECT_PACKAGES:
        case CTRL_TYPE_CHECK_BOX:
            if (ICtrlWindow* pWnd = pCtrl->GetWnd()) {
                pWnd->SetFocus();
                return TRUE;
            }
            return FALSE;
        // Another static text, for one, ends the walk here, so a label never reaches past the next
        // label.
        default:
            return FALSE;
        }
    }
    return FALSE;
}

void CTSYCtrlStaticText::SetText(const CString& strText)
{
    // Only stores the text; no redraw is requested here, unlike in SetVisible and SetEnabled.
    m_strText = strText;
}
