#pragma once
// The Check Boxes screen (kind 150): the top instructions (203), up to 32 check boxes (1300 + n) in 1 to 4
// columns, and the bottom instructions (204). The slots list the check-box numbers in use, in display
// order; each check box puts its state into its own Variable. It is laid out as the Radio Buttons screen.
//
// Binary form: the screen base's, then int32 version 1 (ignored when loading), int32 count, count int32
// check-box numbers, int32 Cols, int32 Distribute.
// XML kind elements: "NumCheckBoxes", "CheckBox0" ..., "Cols", "Distribute".
// Texts: "IDS_CTRL_CHECK_BOX_%.2d" ("Option %.2d") of the number + 1, and the two instructions.

#include "screens/TSYScreenItemsBase.h"

class CTSYScreenCheckBoxes : public CTSYScreenItemsBase {
    DECLARE_SERIAL(CTSYScreenCheckBoxes)
public:
    static constexpr int kMaxItems = 32;
    static constexpr int kFirstCheckBoxID = 1300;

    /// Cols 1, Distribute 0; then ResetToDefaults.
    CTSYScreenCheckBoxes();

    void Serialize(CArchive& ar) override;
    /// The navigation buttons, no number in use, then 203, the 32 check boxes (hidden, disabled, clear,
    /// Variable "check" and the two-digit number + 1) and 204. Cols and Distribute stay.
    void ResetToDefaults() override;
    /// As the Radio Buttons screen; each placed check box is limited to its column's width.
    void Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen, CPoint ptOrigin) override;
    [[nodiscard]] BOOL ReadKindXML(CXMLDocument& doc) override;
    BOOL WriteKindXML(CXMLDocument& doc) override;

    /// "IDS_CTRL_CHECK_BOX_%.2d" of the number + 1.
    static CString GetCheckBoxMessageID(int nNumber);

    std::int32_t m_Cols = 1;
    std::int32_t m_Distribute = 0;  // 1 across the rows, other values down the columns

protected:
    std::vector<SKindItemMessage> GetItemMessages(int nNumber) const override;
    /// The check box gets its caption back, visible and enabled.
    void RestoreItemControls(int nNumber) override;
};
