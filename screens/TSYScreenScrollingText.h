#pragma once
// The Scrolling Text screen (kind 105): one read-only scrolling text (400) over the whole control area,
// with the text of "IDS_CTRL_SCROLLTEXT_BODY" or, while its SpecifyType is 0, the contents of the file
// named by "IDS_CTRL_SCROLLTEXT_FILE". No data of its own: its forms are the screen base's.

#include "screens/TSYScreenNavigateBtnsBase.h"

class CTSYScreenScrollingText : public CTSYScreenNavigateBtnsBase {
    DECLARE_SERIAL(CTSYScreenScrollingText)
public:
    /// Runs ResetToDefaults.
    CTSYScreenScrollingText();

    void ResetToDefaults() override;
    /// The text over the control area; a file that cannot be read shows why, with its path.
    void Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen, CPoint ptOrigin) override;
    void SetDefaultMessages(CTSYLanguageFile& table) override;
};
