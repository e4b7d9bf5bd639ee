#pragma once
// The properties of a static text of a Custom screen: its text in each language, Visible and whether it
// uses the heading font.

#include "screendesign/ui/CustCtrlPropDlg.h"

class CCustCtrlStaticTextPropDlg : public CCustCtrlPropDlg {
public:
    enum { ID_TEXT = 1891, ID_HEADING = 1012 };

    CCustCtrlStaticTextPropDlg(wxWindow* pParent, CTSYCtrlBase& ctrl, CTSYScreenCustom& screen);

private:
    void ExchangeValues(bool bSave) override;
};
