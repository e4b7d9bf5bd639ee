#include "screens/TSYCtrlButton.h"

#include "screens/TSYScreenBase.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/Archive.h"
#include "platform/win32/WindowStyles.h"

IMPLEMENT_SERIAL(CTSYCtrlButton, CTSYCtrlCaptionBase, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr std::int32_t kVersion = 1;
}

CTSYCtrlButton::CTSYCtrlButton()
{
    m_CtrlType = CTRL_TYPE_BUTTON;
}

void CTSYCtrlButton::Serialize(CArchive& ar)
{
    CTSYCtrlCaptionBase::Serialize(ar);
    std::int32_t nVersion = kVersion;
    if (ar.IsStoring())
        ar << nVersion << m_FTButton;
    else
        ar >> nVersion >> m_FTButton;
}

BOOL CTSYCtrlButton::ReadXML(CXMLDocument& doc)
{
    if (!CTSYCtrlCaptionBase::ReadXML(doc))
        return FALSE;
    XmlReadIntElem(doc, "FTButton", m_FTButton);
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL CTSYCtrlButton::WriteXML(CXMLDocument& doc, BOOL bWithRect) const
{
    if (!CTSYCtrlCaptionBase::WriteXML(doc, bWithRect))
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

BOOL CTSYCtrlButton::IsDefaultButton() const
{
    const ICtrlWindow* pWnd = GetWnd();
    return pWnd && pWnd->IsDefaultButton();
}
