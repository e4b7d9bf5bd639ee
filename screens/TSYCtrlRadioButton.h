#pragma once
// A radio button (control type 5), one button of a group. Checking it on a Radio Buttons screen sets that
// screen's session variable to the button's control ID.
//
// Binary form after the base part: int32 version 1, int32 Group, StartID, EndID (texts and check states
// are not archived). XML: "Group", "StartID", "EndID".

#include "screens/TSYCtrlChoiceBase.h"
#include "screens/TextMeasurer.h"

class CTSYCtrlRadioButton : public CTSYCtrlChoiceBase {
    DECLARE_SERIAL(CTSYCtrlRadioButton)
public:
    CTSYCtrlRadioButton();

    void Serialize(CArchive& ar) override;
    [[nodiscard]] BOOL ReadXML(CXMLDocument& doc) override;
    BOOL WriteXML(CXMLDocument& doc, BOOL bWithRect) const override;
    /// In design mode the window shows no check; Checked itself is kept.
    [[nodiscard]] BOOL CreateWnd(ICanvas* pParent, CTSYScreenBase* pScreen, CPoint ptCanvasOffset,
                                 CPoint ptOrigin) override;

    /// Stores the state and shows it; a check on a Radio Buttons screen sets the screen's variable.
    void SetChecked(int nChecked);
    /// The size the button needs for its caption; 0 x 0 without a measurer or a screen.
    CSize GetIdealSize(ITextMeasurer* pMeasurer, CTSYScreenBase* pScreen);

    BOOL m_Group = FALSE;
    std::int32_t m_StartID = 0;
    std::int32_t m_EndID = 0;
};
