#pragma once
// The Buttons screen (kind 165): the top instructions (203), up to 6 push buttons (121 + n) in a column at
// the left, each with its description (211 + n) beside it, and the bottom instructions (204). The slots
// list the button numbers in use, in display order; Width and Height give every push button's size.
//
// Binary form: the screen base's, then int32 version 1 (ignored when loading), int32 count, count int32
// button numbers, int32 Height, int32 Width.
// XML kind elements: "NumButtons", "Button0" ..., "Height", "Width".
// Texts of button n, each of n + 1: "IDS_CTRL_BUTTON_%.2d" ("Button %.2d") and
// "IDS_CTRL_STATICTEXT_LABEL_%.2d" ("Description %.2d").
// Layout: rows 10 pixels apart under the top text, each as high as its button or its description,
// whichever is higher; the button Width by Height (each at least 10, the width at most the control area's);
// the description from 10 pixels right of the button to the right edge. A row below the control area is
// hidden, and then the bottom text too.

#include "screens/TSYScreenItemsBase.h"

class CTSYScreenButtons : public CTSYScreenItemsBase {
    DECLARE_SERIAL(CTSYScreenButtons)
public:
    static constexpr int kMaxItems = 6;
    static constexpr int kFirstButtonID = 121;
    static constexpr int kFirstLabelID = 211;

    /// Height 25 and Width 90; then ResetToDefaults.
    CTSYScreenButtons();

    void Serialize(CArchive& ar) override;
    /// The navigation buttons, no button in use, then 203, the description and push button of all 6
    /// numbers (hidden, disabled) and 204. Height and Width stay.
    void ResetToDefaults() override;
    void Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen, CPoint ptOrigin) override;
    [[nodiscard]] BOOL ReadKindXML(CXMLDocument& doc) override;
    BOOL WriteKindXML(CXMLDocument& doc) override;

    /// "IDS_CTRL_BUTTON_%.2d" and "IDS_CTRL_STATICTEXT_LABEL_%.2d" of the number + 1.
    static CString GetButtonMessageID(int nNumber);
    static CString GetLabelMessageID(int nNumber);

    std::int32_t m_Height = 25;  // of the push buttons, in pixels
    std::int32_t m_Width = 90;

protected:
    std::vector<SKindItemMessage> GetItemMessages(int nNumber) const override;
    /// The push button gets its caption back, visible and enabled.
    void RestoreItemControls(int nNumber) override;
};
