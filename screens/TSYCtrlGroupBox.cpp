#include "screens/TSYCtrlGroupBox.h"

#include "platform/win32/WindowStyles.h"

IMPLEMENT_SERIAL(CTSYCtrlGroupBox, CTSYCtrlCaptionBase, VERSIONABLE_SCHEMA | 1)

CTSYCtrlGroupBox::CTSYCtrlGroupBox()
{
    m_CtrlType = CTRL_TYPE_GROUP_BOX;
    m_Rect.SetRect(0, 0, 100, 100);
}

BOOL CTSYCtrlGroupBox::CreateWnd(ICanvas* pParent, CTSYScreenBase* pScreen, CPoint ptCanvasOffset, CPoint ptOrigin)
{
    if (!AttachToScreen(pScreen, ptCanvasOffset))
        return FALSE;
    DestroyWnd();
    SCtrlWindowSpec spec;
    spec.nKind = CTRL_WND_GROUP_BOX;
    spec.dwStyle = WS_CHILD | WS_TABSTOP | BS_FLAT | BS_GROUPBOX;
    spec.dwExStyle = WS_EX_WINDOWEDGE;
    spec.rect = GetCanvasRect(ptOrigin);
    spec.nID = m_ID;
    spec.strText = m_strCaption;
    if (!CreateWindowFromSpec(pParent, spec))
        return FALSE;
    SetEnabled(m_Enabled);
    return TRUE;
}
