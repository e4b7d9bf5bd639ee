#pragma once
// The base of the wizard screen kinds: the footer row of navigation buttons Help (103), Back (101), Next
// (100) and Cancel (102), the six default events, and the preview's reaction to a click on a navigation
// button. It adds no data: its binary and XML forms are the screen base's.

#include "screens/TSYScreenBase.h"

class CTSYScreenNavigateBtnsBase : public CTSYScreenBase {
    DECLARE_SERIAL(CTSYScreenNavigateBtnsBase)
public:
    /// Runs ResetToDefaults.
    CTSYScreenNavigateBtnsBase();

    /// The base's, then the four navigation buttons (Help, Back, Next, Cancel) with their texts.
    void ResetToDefaults() override;
    /// The base's, then the button row in the footer.
    void Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen, CPoint ptOrigin) override;
    /// A click on Next, Back or Cancel runs its event and closes the preview; Help runs its event only.
    /// Then the base's. A null message is refused.
    void OnCtrlMessage(CScreenCtrlMsg* pMsg) override;
    /// Adds the missing events of the six and deletes every other event.
    void SetDefaultEvents() override;
    /// The base's texts, then the four button captions (overwriting).
    void SetDefaultMessages(CTSYLanguageFile& table) override;

    /// The widest measured caption of the navigation buttons plus the button's frame and padding; 0
    /// without a canvas or when nothing could be measured.
    int GetNavButtonWidth(ICanvas* pCanvas);
};
