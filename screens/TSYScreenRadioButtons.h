#pragma once
// The Radio Buttons screen (kind 135): the top instructions (203), up to 32 radio buttons (604 + n) in 1
// to 4 columns, and the bottom instructions (204). The slots list the radio numbers in use; the one the end
// user picks goes into the session variable Variable as its control ID.
//
// Binary form: the screen base's, then int32 version 1 (ignored when loading), int32 count, count int32
// radio numbers, int32 Cols, Distribute, DefaultSelection, Variable (archive string).
// XML kind elements: "NumRadioButtons", "Radio0" ..., "Cols", "Distribute", "DefaultSelection", "Variable".

#include "screens/TSYScreenItemsBase.h"

class CTSYScreenRadioButtons : public CTSYScreenItemsBase {
    DECLARE_SERIAL(CTSYScreenRadioButtons)
public:
    static constexpr int kMaxItems = 32;
    static constexpr int kFirstRadioID = 604;

    /// Cols 4, Distribute 1, no default selection, Variable "%RadioSelection%"; then ResetToDefaults.
    CTSYScreenRadioButtons();

    void Serialize(CArchive& ar) override;
    /// The navigation buttons, no radio number in use, then 203, the 32 radio buttons and 204. Cols,
    /// Distribute, DefaultSelection and Variable stay.
    void ResetToDefaults() override;
    void Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen, CPoint ptOrigin) override;
    /// A click on a checked, enabled radio button sets Variable to its ID; every click on one makes it the
    /// default selection. Then the navigation buttons' handling.
    void OnCtrlMessage(CScreenCtrlMsg* pMsg) override;
    [[nodiscard]] BOOL ReadKindXML(CXMLDocument& doc) override;
    BOOL WriteKindXML(CXMLDocument& doc) override;
    CString GetKindVariable() const override { return m_Variable; }

    /// "IDS_CTRL_RADIO_BUTTON_%.2d" of the number + 1.
    static CString GetRadioMessageID(int nNumber);

    std::int32_t m_Cols = 4;
    std::int32_t m_Distribute = 1;  // 1 row by row, other values column by column
    std::int32_t m_DefaultSelection = kEmptySlot;  // the control ID checked at start
    CString m_Variable = "%RadioSelection%";

protected:
    std::vector<SKindItemMessage> GetItemMessages(int nNumber) const override;
    /// The radio button gets its text back, visible and enabled.
    void RestoreItemControls(int nNumber) override;
};
