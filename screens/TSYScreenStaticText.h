#pragma once
// The Static Text screen (kind 100): a heading (300) and a body text (200) below it. No data of its own:
// its binary and XML forms are the screen base's.

#include "screens/TSYScreenNavigateBtnsBase.h"

class CTSYScreenStaticText : public CTSYScreenNavigateBtnsBase {
    DECLARE_SERIAL(CTSYScreenStaticText)
public:
    /// Runs ResetToDefaults.
    CTSYScreenStaticText();

    /// The navigation buttons, then the body (200) and the heading (300).
    void ResetToDefaults() override;
    /// The heading at the top of the control area as high as its text, the body 5 pixels below it; the
    /// body takes the whole area while the heading is hidden.
    void Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen, CPoint ptOrigin) override;
    /// "IDS_CTRL_STATICTEXT_BODY" and "IDS_CTRL_HEADINGTEXT_BODY" after the navigation texts.
    void SetDefaultMessages(CTSYLanguageFile& table) override;
};
