#include "screens/TSYCtrlChoiceBase.h"

#include "screens/TSYScreenBase.h"

IMPLEMENT_DYNAMIC(CTSYCtrlChoiceBase, CTSYCtrlCaptionBase)

void CTSYCtrlChoiceBase::SetText(const CString& strText)
{
    CTSYCtrlCaptionBase::SetText(strText);
    if (ICtrlWindow* pWnd = GetWnd())
        pWnd->Redraw();
}

BOOL CTSYCtrlChoiceBase::CreateChoiceWnd(ICanvas* pParent, CTSYScreenBase* pScreen, CPoint ptCanvasOffset,
                                         CPoint ptOrigin, int nKind, DWORD dwStyle)
{
    if (!AttachToScreen(pScreen, ptCanvasOffset))
        return FALSE;
    DestroyWnd();
    SCtrlWindowSpec spec;
    spec.nKind = nKind;
    spec.dwStyle = dwStyle;
    spec.rect = GetCanvasRect(ptOrigin);
    spec.nID = m_ID;
    spec.strText = m_strCaption;
    if (!CreateWindowFromSpec(pParent, spec))
        return FALSE;
    m_pWnd->SetControlArea(pScreen->GetControlArea());
    m_pWnd->SetUseTheme(spec.pCustomColors == nullptr);
    return TRUE;
}

int CTSYCtrlChoiceBase::GetChecked()
{
    if (const ICtrlWindow* pWnd = GetWnd())
        m_Checked = pWnd->GetCheck();
    return m_Checked;
}
