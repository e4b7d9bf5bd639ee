#pragma once
// One check box of a Check Boxes screen: its caption in each language, Enabled, Visible, its state at start
// and the variable that receives its state.

#include "screendesign/ui/ScreenEntryDlg.h"
#include "screens/CheckBoxInfo.h"

#include <vector>

class wxTextCtrl;

class CScreenCheckBoxProps : public CScreenEntryDlg {
public:
    enum {
        IDD = 1398,
        ID_CAPTION = 1873,
        ID_ENABLED = 1012,
        ID_VISIBLE = 1013,
        ID_UNCHECKED = 1876,
        ID_CHECKED = 1877,
        ID_VARIABLE = 1685,
    };
    static constexpr const char* kHelpTopic = "CHECK_BOX_PROPERTIES";

    CScreenCheckBoxProps(wxWindow* pParent, CTSYScreenBase* pScreen, const CCheckBoxInfo& entry);

    CCheckBoxInfo m_Entry;

private:
    bool ExchangeValues(bool bSave) override;

    wxTextCtrl* m_pVariable = nullptr;
    std::vector<wxRadioButton*> m_States;
};
