#pragma once
// The properties of a progress bar of a Custom screen: its text in each language, Visible, Enabled, the
// bar's style and whether it is drawn with rounded (visual-style) bars.

#include "screendesign/ui/CustCtrlPropDlg.h"

class CCustCtrlProgressBarPropDlg : public CCustCtrlPropDlg {
public:
    enum { ID_TEXT = 1891, ID_SEGMENTED = 1754, ID_SMOOTH = 1755, ID_XP_STYLE = 1012 };

    CCustCtrlProgressBarPropDlg(wxWindow* pParent, CTSYCtrlBase& ctrl, CTSYScreenCustom& screen);

private:
    void ExchangeValues(bool bSave) override;
};
