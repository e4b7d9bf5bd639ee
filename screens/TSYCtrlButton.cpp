#include "screens/TSYCtrlButton.h"

#include "screens/TSYScreenBase.h"

#include "common/XMLDocument.h"
#include "platform/mfc/Archive.h"
#include "platform/win32/WindowStyles.h"
#include "project/XmlValueFunctions.h"

IMPLEMENT_SERIAL(CTSYCtrlButton, CTSYCtrlBase, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr std::int32_t kVersion = 1;
}

CTSYCtrlButton::CTSYCtrlButton()
{
    m_CtrlType = CTRL_TYPE_BUTTON;
}

CTSYCtrlButton::~CTSYCtrlButton()
{
    DestroyWnd();
}

void CTSYCtrlButton::Serialize(CArchive& ar)
{
    CTSYCtrlBase::Serialize(ar);
    std::int32_t nVersion = kVersion;
    if (ar.IsStoring())
        ar << nVersion << m_FTButton;
    else
        ar >> nVersion >> m_FTButton;
}

BOOL CTSYCtrlButton::ReadXML(CXMLDocument& doc)
{
    if (!CTSYCtrlBase::ReadXML(doc))
        return FALSE;
    XmlReadIntElem(doc, "FTButton", m_FTButton);
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL CTSYCtrlButton::WriteXML(CXMLDocument& doc, BOOL bWithRect) const
{
    if (!CTSYCtrlBase::WriteXML(doc, bWithRect))
        return FALSE;
    XmlAddIntElem(doc, "FTButton", m_FTButton);
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL CTSYCtrlButton::CreateWnd(ICanvas* pParent, CTSYScreenBase* pScreen, CPoint ptCanvasOffset, CPoint ptOrigin)
{
    if (!AttachToScreen(pScreen, ptCanvasOffset))
        return FALSE;
    DestroyWnd();
    SCtrlWindowSpec spec;
    spec.nKind = CTRL_WND_BUTTON;
    spec.dwStyle = WS_CHILD | WS_TABSTOP;
    spec.rect = m_FTButton ? m_Rect : GetCanvasRect(ptOrigin);
    spec.nID = m_ID;
    spec.strText = m_strCaption;
    if (!CreateWindowFromSpec(pParent, spec))
        return FALSE;
    if (m_ID == CTRL_ID_NEXT)
        m_pWnd->SetDefaultButtonStyle(true);
    m_pWnd->SetUseTheme(spec.pCustomColors == nullptr);
    SetEnabled(m_Enabled);
    return TRUE;
}

void CTSYCtrlButton::DestroyWnd()
{
    DestroyWndObject();
}

void CTSYCtrlButton::SetText(const CString& strText)
{
    m_strCaption = strText;
    if (ICtrlWindow* pWnd = GetWnd())
        pWnd->SetText(strText);
}

BOOL CTSYCtrlButton::IsDefaultButton() const
{
    const ICtrlWindow* pWnd = GetWnd();
    return pWnd && pWnd->IsDefaultButton();
}
