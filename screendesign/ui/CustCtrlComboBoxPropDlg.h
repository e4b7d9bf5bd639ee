#pragma once
// The properties of a combo box of a Custom screen: its default text and items in each language, Visible,
// Enabled, the kind of drop-down, sorting, the session variable of the choice and the lines of the list.

#include "screendesign/ui/CustCtrlPropDlg.h"

class wxSpinCtrl;

class CCustCtrlComboBoxPropDlg : public CCustCtrlPropDlg {
public:
    enum {
        ID_DEFAULT_TEXT = 1677,
        ID_ITEMS = 1795,
        ID_DROP_LIST = 1803,
        ID_DROP_EDIT = 1804,
        ID_SORTED = 1200,
        ID_VARIABLE = 1685,
        ID_LINES = 1814,
    };
    static constexpr int kMinLines = 1;
    static constexpr int kMaxLines = 100;

    CCustCtrlComboBoxPropDlg(wxWindow* pParent, CTSYCtrlBase& ctrl, CTSYScreenCustom& screen);

private:
    void ExchangeValues(bool bSave) override;

    wxSpinCtrl* m_pLines = nullptr;
};
