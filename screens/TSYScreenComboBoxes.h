#pragma once
// The Combo Boxes screen (kind 140): the top instructions (203), up to 4 items in one column, each a label
// (211 + n) above a combo box (502 + n) whose choice goes into its session variable, and the bottom
// instructions (204). The slots list the item numbers in use, in display order.
//
// Binary form: the screen base's, then int32 version 1 (ignored when loading), int32 count, count int32
// item numbers. XML kind elements: "NumComboBoxes", "ComboBox0" ....
// Texts of item n, each of n + 1: "IDS_CTRL_STATICTEXT_LABEL_%.2d" ("Prompt %.2d:"),
// "IDS_CTRL_COMBOBOX_%.2d_DEFAULT" and "IDS_CTRL_COMBOBOX_%.2d_ITEMS" (both empty); the combo box's
// variable is "%ComboVar%.2d%".
// Layout: each label 10 pixels below the item above it (the first below the top text), as high as its
// text; its combo box 5 pixels below it, as high as "||" plus 2 borders and 8; an item below the control
// area is hidden, and then the bottom text too.

#include "screens/TSYScreenItemsBase.h"

/// The message ids of one combo-box item.
struct SComboBoxItemIDs {
    CString strLabelID;
    CString strDefaultID;
    CString strItemsID;
};

class CTSYScreenComboBoxes : public CTSYScreenItemsBase {
    DECLARE_SERIAL(CTSYScreenComboBoxes)
public:
    static constexpr int kMaxItems = 4;
    static constexpr int kFirstLabelID = 211;
    static constexpr int kFirstComboID = 502;

    /// Runs ResetToDefaults.
    CTSYScreenComboBoxes();

    /// The navigation buttons, no item in use, then 203, the label and combo box of all 4 items (hidden,
    /// disabled) and 204.
    void ResetToDefaults() override;
    void Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen, CPoint ptOrigin) override;
    static SComboBoxItemIDs GetItemIDs(int nNumber);

protected:
    std::vector<SKindItemMessage> GetItemMessages(int nNumber) const override;
    /// The label and the combo box get their texts back, visible and enabled.
    void RestoreItemControls(int nNumber) override;

private:
    void RefreshItemTexts(int nNumber);
};
