#pragma once
// The properties of a list box of a Custom screen: its items in each language (one text, a line each),
// Visible, Enabled, sorting, multiple selection and whether it is a list of check boxes.

#include "screendesign/ui/CustCtrlPropDlg.h"

class CCustCtrlListBoxPropDlg : public CCustCtrlPropDlg {
public:
    enum { ID_ITEMS = 1795, ID_SORTED = 1200, ID_MULTI_SELECT = 1020, ID_LIST = 1886, ID_CHECK_LIST = 1887 };

    CCustCtrlListBoxPropDlg(wxWindow* pParent, CTSYCtrlBase& ctrl, CTSYScreenCustom& screen);

private:
    void ExchangeValues(bool bSave) override;
};
