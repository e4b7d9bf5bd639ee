#pragma once
// One combo box of a Combo Boxes screen: its label, default text and item list in each language, sorting,
// its type, the variable that receives the choice, the line count of its list, Enabled and Visible.

#include "screendesign/ui/ScreenEntryDlg.h"
#include "screens/ComboElement.h"

#include <vector>

class CSpinEdit;
class wxTextCtrl;

class CScreenComboBoxProps : public CScreenEntryDlg {
public:
    enum {
        IDD = 1387,
        ID_LABEL = 1785,
        ID_DEFAULT = 1677,
        ID_ITEMS = 1795,
        ID_SORTED = 1200,
        ID_LIST_TYPE = 1803,
        ID_EDIT_TYPE = 1804,
        ID_VARIABLE = 1685,
        ID_LINES = 1814,
        ID_LINES_SPIN = 1485,
        ID_ENABLED = 1012,
        ID_VISIBLE = 1013,
    };
    static constexpr const char* kHelpTopic = "COMBO_BOX_PROPERTIES";

    CScreenComboBoxProps(wxWindow* pParent, CTSYScreenBase* pScreen, const CComboElement& entry);

    CComboElement m_Entry;

private:
    bool ExchangeValues(bool bSave) override;

    wxTextCtrl* m_pVariable = nullptr;
    CSpinEdit* m_pLines = nullptr;
    std::vector<wxRadioButton*> m_Types;
};
