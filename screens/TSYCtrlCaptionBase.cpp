#include "screens/TSYCtrlCaptionBase.h"

IMPLEMENT_DYNAMIC(CTSYCtrlCaptionBase, CTSYCtrlBase)

CTSYCtrlCaptionBase::~CTSYCtrlCaptionBase()
{
    // The window goes while the caption it may still read exists.
    DestroyWndObject();
}

void CTSYCtrlCaptionBase::DestroyWnd()
{
    DestroyWndObject();
}

void CTSYCtrlCaptionBase::SetText(const CString& strText)
{
    m_strCaption = strText;
    if (ICtrlWindow* pWnd = GetWnd())
        pWnd->SetText(strText);
}
