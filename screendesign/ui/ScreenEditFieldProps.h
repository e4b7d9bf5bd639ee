#pragma once
// One edit field of an Edit Fields screen: its label, default text, the caption of the button beside it and
// the input mask with its placeholder in each language, and its button, variable, input style, alignment,
// row and width, Enabled and Visible. Every click that changes what applies stores the dialog (the texts
// go into the table of the dialog's language) and enables the button caption while the button shows, the
// mask fields while the style is the input mask.

#include "screendesign/ui/ScreenEntryDlg.h"
#include "screens/EditElement.h"

#include <vector>

class CSpinEdit;
class wxTextCtrl;

class CScreenEditFieldProps : public CScreenEntryDlg {
public:
    enum {
        IDD = 1362,
        ID_LABEL = 1676,
        ID_DEFAULT = 1677,
        ID_SHOW_BUTTON = 1014,
        ID_BUTTON_TEXT = 1686,
        ID_BUTTON_TEXT_LABEL = 1718,
        ID_VARIABLE = 1685,
        ID_STANDARD = 1572,
        ID_PASSWORD = 1679,
        ID_MASKED = 1680,
        ID_MASK = 1682,
        ID_MASK_LABEL = 1712,
        ID_PLACEHOLDER = 1683,
        ID_PLACEHOLDER_LABEL = 1713,
        ID_LEFT = 1198,
        ID_CENTRE = 1007,
        ID_RIGHT = 1026,
        ID_NEW_ROW = 1200,
        ID_COLUMNS = 1696,
        ID_COLUMNS_SPIN = 1697,
        ID_ENABLED = 1012,
        ID_VISIBLE = 1013,
    };
    static constexpr const char* kHelpTopic = "EDIT_FIELD_PROPERTIES";

    /// The entry's number fixes its message ids; the copy holds the values the dialog starts with.
    CScreenEditFieldProps(wxWindow* pParent, CTSYScreenBase* pScreen, const CEditElement& entry);

    /// After OK: the values, and the mask ids as the entry's Mask and Placeholder.
    CEditElement m_Entry;

    bool TransferDataToWindow() override;
    /// The store and the enabling rule that the clicks run.
    void ApplyEnablingRule();

private:
    bool ExchangeValues(bool bSave) override;
    void OnRuleClick(wxCommandEvent& event);

    wxTextCtrl* m_pVariable = nullptr;
    CSpinEdit* m_pColumns = nullptr;
    std::vector<wxRadioButton*> m_Styles;
    std::vector<wxRadioButton*> m_Alignments;
    bool m_bRuleApplied = false;
};
