#include "screens/TSYCtrlProgressBar.h"

#include "screens/Canvas.h"
#include "screens/TSYScreenBase.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/Archive.h"
#include "platform/win32/SysColor.h"
#include "platform/win32/WindowStyles.h"

IMPLEMENT_SERIAL(CTSYCtrlProgressBar, CTSYCtrlBase, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr std::int32_t kVersion = 1;
constexpr const char* kThemeClass = "PROGRESS";
constexpr int kThemePartBar = 1;
constexpr int kCornerEllipse = 5;
}  // namespace

CTSYCtrlProgressBar::CTSYCtrlProgressBar()
{
    m_CtrlType = CTRL_TYPE_PROGRESS_BAR;
}

CTSYCtrlProgressBar::~CTSYCtrlProgressBar()
{
    DestroyWnd();
}

void CTSYCtrlProgressBar::Serialize(CArchive& ar)
{
    CTSYCtrlBase::Serialize(ar);
    std::int32_t nVersion = kVersion;
    if (ar.IsStoring())
        ar << nVersion << m_Style << m_Min << m_Max << m_XPStyleBars;
    else
        ar >> nVersion >> m_Style >> m_Min >> m_Max >> m_XPStyleBars;
}

BOOL CTSYCtrlProgressBar::ReadXML(CXMLDocument& doc)
{
    if (!CTSYCtrlBase::ReadXML(doc))
        return FALSE;
    XmlReadIntElem(doc, "Style", m_Style);
    XmlReadIntElem(doc, "Min", m_Min);
    XmlReadIntElem(doc, "Max", m_Max);
    XmlReadIntElem(doc, "XPStyleBars", m_XPStyleBars);
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL CTSYCtrlProgressBar::WriteXML(CXMLDocument& doc, BOOL bWithRect) const
{
    if (!CTSYCtrlBase::WriteXML(doc, bWithRect))
        return FALSE;
    XmlAddIntElem(doc, "Style", m_Style);
    XmlAddIntElem(doc, "Min", m_Min);
    XmlAddIntElem(doc, "Max", m_Max);
    XmlAddIntElem(doc, "XPStyleBars", m_XPStyleBars);
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL CTSYCtrlProgressBar::CreateWnd(ICanvas* pParent, CTSYScreenBase* pScreen, CPoint ptCanvasOffset, CPoint ptOrigin)
{
    if (!AttachToScreen(pScreen, ptCanvasOffset))
        return FALSE;
    DestroyWnd();
    SCtrlWindowSpec spec;
    spec.nKind = CTRL_WND_PROGRESS_BAR;
    spec.dwStyle = WS_CHILD | (m_Style == 1 ? PBS_SMOOTH : 0);
    spec.rect = GetCanvasRect(ptOrigin);
    spec.nID = m_ID;
    spec.strText = m_strText;
    if (!CreateWindowFromSpec(pParent, spec))
        return FALSE;
    m_bWindowUsesTheme = spec.pCustomColors == nullptr;
    m_pWnd->SetUseTheme(m_bWindowUsesTheme);
    // The range travels in 16 bits each, as the system's message carries it.
    m_pWnd->SetRange(static_cast<SHORT>(m_Min), static_cast<SHORT>(m_Max));
    m_pWnd->SetXPStyleBars(m_XPStyleBars != FALSE);
    if (!m_Enabled)
        m_pWnd->Enable(false);
    return TRUE;
}

void CTSYCtrlProgressBar::DestroyWnd()
{
    DestroyWndObject();
}

void CTSYCtrlProgressBar::SetText(const CString& strText)
{
    m_strText = strText;
    if (ICtrlWindow* pWnd = GetWnd()) {
        pWnd->SetText(strText);
        pWnd->Redraw();
    }
}

void CTSYCtrlProgressBar::Paint(ICanvas* pCanvas, CPoint ptOrigin)
{
    if (!pCanvas || !m_pScreen || !m_Visible || !m_pWnd)
        return;
    if (m_pWnd->IsLive())
        m_pWnd->Show(false);
    const CRect rect = GetCanvasRect(ptOrigin);
    const bool bThemed = m_bWindowUsesTheme && pCanvas->UsesVisualStyles() &&
        pCanvas->DrawThemeBackground(kThemeClass, kThemePartBar, 0, rect);
    if (!bThemed)
        DrawBar(*pCanvas, rect);
    m_pWnd->PaintText(*pCanvas, rect);
}

void CTSYCtrlProgressBar::DrawBar(ICanvas& canvas, const CRect& rect) const
{
    const COLORREF black = RGB(0, 0, 0);
    if (!m_XPStyleBars) {
        canvas.DrawRectangle(rect, black, m_pWnd->GetBackColor(), 0);
        return;
    }
    CRect rcInner(rect);
    rcInner.left += 1;
    rcInner.top += 1;
    canvas.DrawRectangle(rcInner, m_pWnd->GetFrameColor(), m_pWnd->GetBackColor(), kCornerEllipse);
    canvas.DrawRectangle(rect, black, std::nullopt, kCornerEllipse);
}
