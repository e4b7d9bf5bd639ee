#pragma once
// The properties of a check box of a Custom screen: its label in each language, Visible, Enabled, its
// initial state and the session variable that receives its state.

#include "screendesign/ui/CustCtrlPropDlg.h"

class CCustCtrlCheckBoxPropDlg : public CCustCtrlPropDlg {
public:
    enum { ID_LABEL = 1873, ID_UNCHECKED = 1876, ID_CHECKED = 1877, ID_VARIABLE = 1685 };

    CCustCtrlCheckBoxPropDlg(wxWindow* pParent, CTSYCtrlBase& ctrl, CTSYScreenCustom& screen);

private:
    void ExchangeValues(bool bSave) override;
};
