#include "screens/TSYCtrlChoiceBase.h"

IMPLEMENT_DYNAMIC(CTSYCtrlChoiceBase, CTSYCtrlCaptionBase)

void CTSYCtrlChoiceBase::SetText(const CString& strText)
{
    CTSYCtrlCaptionBase::SetText(strText);
    if (ICtrlWindow* pWnd = GetWnd())
        pWnd->Redraw();
}

int CTSYCtrlChoiceBase::GetChecked()
{
    if (const ICtrlWindow* pWnd = GetWnd())
        m_Checked = pWnd->GetCheck();
    return m_Checked;
}
