#include "screens/TSYCtrlRadioButton.h"

#include "screens/ScreenDocument.h"
#include "screens/TSYScreenBase.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/Archive.h"
#include "platform/win32/WindowStyles.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_SERIAL(CTSYCtrlRadioButton, CTSYCtrlChoiceBase, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr std::int32_t kVersion = 1;
constexpr int kSessionVariableType = 10;
constexpr const char* kRadioButtonsScreenClass = "CTSYScreenRadioButtons";

// The glyph font the radio circle is drawn with.
CVLFont MakeGlyphFont()
{
    CVLFont font;
    font.m_FaceName = "Marlett";
    font.m_Height = -13;
    font.m_Weight = 400;
    return font;
}

CSize MeasureSingleLine(ITextMeasurer& measurer, const CVLFont& font, const CString& strText, int nLeft = 0)
{
    CRect rect(nLeft, 0, nLeft, 0);
    measurer.CalcText(font, strText, rect, DT_CALCRECT | DT_NOCLIP | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    return rect.Size();
}

}  // namespace

CTSYCtrlRadioButton::CTSYCtrlRadioButton()
{
    m_CtrlType = CTRL_TYPE_RADIO_BUTTON;
}

void CTSYCtrlRadioButton::Serialize(CArchive& ar)
{
    CTSYCtrlChoiceBase::Serialize(ar);
    std::int32_t nVersion = kVersion;
    if (ar.IsStoring())
        ar << nVersion << m_Group << m_StartID << m_EndID;
    else
        ar >> nVersion >> m_Group >> m_StartID >> m_EndID;
}

BOOL CTSYCtrlRadioButton::ReadXML(CXMLDocument& doc)
{
    if (!CTSYCtrlChoiceBase::ReadXML(doc))
        return FALSE;
    XmlReadIntElem(doc, "Group", m_Group);
    XmlReadIntElem(doc, "StartID", m_StartID);
    XmlReadIntElem(doc, "EndID", m_EndID);
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL CTSYCtrlRadioButton::WriteXML(CXMLDocument& doc, BOOL bWithRect) const
{
    if (!CTSYCtrlChoiceBase::WriteXML(doc, bWithRect))
        return FALSE;
    XmlAddIntElem(doc, "Group", m_Group);
    XmlAddIntElem(doc, "StartID", m_StartID);
    XmlAddIntElem(doc, "EndID", m_EndID);
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL CTSYCtrlRadioButton::CreateWnd(ICanvas* pParent, CTSYScreenBase* pScreen, CPoint ptCanvasOffset, CPoint ptOrigin)
{
    if (!CreateChoiceWnd(pParent, pScreen, ptCanvasOffset, ptOrigin, CTRL_WND_RADIO_BUTTON,
                         WS_CHILD | WS_TABSTOP | BS_OWNERDRAW | (m_Group ? WS_GROUP : 0)))
        return FALSE;
    if (!m_Enabled)
        m_pWnd->Enable(false);
    if (!m_DesignMode)
        m_pWnd->SetCheck(m_Checked);
    return TRUE;
}

void CTSYCtrlRadioButton::SetChecked(int nChecked)
{
    m_Checked = nChecked;
    if (ICtrlWindow* pWnd = GetWnd()) {
        if (nChecked == 0)
            pWnd->SetCheck(0);
        else if (pWnd->GetCheck() == 0)
            pWnd->CheckInGroup();
    }
    if (!m_Checked || !m_pScreen ||
        std::strcmp(m_pScreen->GetRuntimeClass()->m_lpszClassName, kRadioButtonsScreenClass) != 0)
        return;
    if (IScreenDocument* pDocument = GetScreenDocument()) {
        CString strID;
        strID.Format("%d", m_ID);
        pDocument->SetSessionVariable(m_pScreen->GetKindVariable(), strID, kSessionVariableType);
    }
}

CSize CTSYCtrlRadioButton::GetIdealSize(ITextMeasurer* pMeasurer, CTSYScreenBase* pScreen)
{
    if (!pMeasurer || !pScreen)
        return CSize(0, 0);
    const CVLFont glyphFont = MakeGlyphFont();
    const int s = MeasureSingleLine(*pMeasurer, glyphFont, " ").cx;
    CSize g(0, 0);
    for (const char* pszGlyph : {"k", "l", "m", "n"}) {
        const CSize size = MeasureSingleLine(*pMeasurer, glyphFont, pszGlyph);
        g.cx = std::max(g.cx, size.cx);
        g.cy = std::max(g.cy, size.cy);
    }
    const CSize t = MeasureSingleLine(*pMeasurer, GetFont(pScreen), m_strCaption, g.cx + 2 * s);
    const int nGlyphLine = (g.cy + s) & ~1;
    const int nHeight = std::max({static_cast<int>(g.cy), static_cast<int>(t.cy), nGlyphLine});
    return CSize(g.cx + t.cx + 4 * s, nHeight + 2 * kSystemBorderHeight);
}
