#pragma once
// The properties of a push button, a radio button or a group box of a Custom screen: its caption in each
// language, Visible and Enabled.

#include "screendesign/ui/CustCtrlPropDlg.h"

class CCustCtrlButtonPropDlg : public CCustCtrlPropDlg {
public:
    enum { ID_CAPTION = 1891 };

    CCustCtrlButtonPropDlg(wxWindow* pParent, CTSYCtrlBase& ctrl, CTSYScreenCustom& screen);
};
