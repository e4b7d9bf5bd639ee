#include "screens/TSYCtrlCheckBox.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/Archive.h"
#include "platform/win32/WindowStyles.h"

IMPLEMENT_SERIAL(CTSYCtrlCheckBox, CTSYCtrlChoiceBase, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr std::int32_t kVersion = 1;
}

CTSYCtrlCheckBox::CTSYCtrlCheckBox()
{
    m_CtrlType = CTRL_TYPE_CHECK_BOX;
}

CTSYCtrlCheckBox::~CTSYCtrlCheckBox()
{
    DestroyWnd();
}

void CTSYCtrlCheckBox::Serialize(CArchive& ar)
{
    CTSYCtrlChoiceBase::Serialize(ar);
    std::int32_t nVersion = kVersion;
    if (ar.IsStoring())
        ar << nVersion << m_Checked << m_Variable;
    else
        ar >> nVersion >> m_Checked >> m_Variable;
}

BOOL CTSYCtrlCheckBox::ReadXML(CXMLDocument& doc)
{
    if (!CTSYCtrlChoiceBase::ReadXML(doc))
        return FALSE;
    XmlReadIntElem(doc, "Checked", m_Checked);
    XmlReadStringElem(doc, "Variable", m_Variable);
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL CTSYCtrlCheckBox::WriteXML(CXMLDocument& doc, BOOL bWithRect) const
{
    if (!CTSYCtrlChoiceBase::WriteXML(doc, bWithRect))
        return FALSE;
    XmlAddIntElem(doc, "Checked", m_Checked);
    XmlAddStringElem(doc, "Variable", m_Variable);
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL CTSYCtrlCheckBox::CreateWnd(ICanvas* pParent, CTSYScreenBase* pScreen, CPoint ptCanvasOffset, CPoint ptOrigin)
{
    if (!CreateChoiceWnd(pParent, pScreen, ptCanvasOffset, ptOrigin, CTRL_WND_CHECK_BOX,
                         WS_CHILD | WS_TABSTOP | BS_OWNERDRAW))
        return FALSE;
    SetEnabled(m_Enabled);
    m_pWnd->SetCheck(m_Checked);
    return TRUE;
}

void CTSYCtrlCheckBox::DestroyWnd()
{
    if (const ICtrlWindow* pWnd = GetWnd())
        m_Checked = pWnd->GetCheck();
    DestroyWndObject();
}

void CTSYCtrlCheckBox::AddMessageIDs(CTSYScreenBase* pScreen)
{
    CTSYCtrlChoiceBase::AddMessageIDs(pScreen);
    if (m_Variable.IsEmpty())
        m_Variable.Format("check%.2d", GetItemNumber());
}

void CTSYCtrlCheckBox::SetChecked(int nChecked)
{
    if (nChecked == m_Checked)
        return;
    m_Checked = nChecked;
    if (ICtrlWindow* pWnd = GetWnd())
        pWnd->SetCheck(nChecked);
}
