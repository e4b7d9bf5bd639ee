#pragma once
// The List Box screen (kind 160): a list of options (1400), its items the lines of "IDS_CTRL_LISTBOX",
// between the top (203) and bottom (204) instructions. No data of its own: its forms are the screen base's.

#include "screens/TSYScreenNavigateBtnsBase.h"

class CTSYScreenListBox : public CTSYScreenNavigateBtnsBase {
    DECLARE_SERIAL(CTSYScreenListBox)
public:
    /// Runs ResetToDefaults.
    CTSYScreenListBox();

    void ResetToDefaults() override;
    /// The two texts at the top and the bottom, shortened so that the list keeps half of the control area.
    void Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen, CPoint ptOrigin) override;
    void SetDefaultMessages(CTSYLanguageFile& table) override;
};
