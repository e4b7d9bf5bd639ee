#pragma once
// The Scrolling Text Progress screen (kind 155): a progress screen with the top instructions (203), a
// scrolling text (400) and the bottom instructions (204).
//
// Binary form: the progress base's, then int32 version 1 (ignored when loading). XML: the progress base's.

#include "screens/TSYProgressScreenBase.h"

class CTSYScreenScrollingTextProgress : public CTSYProgressScreenBase {
    DECLARE_SERIAL(CTSYScreenScrollingTextProgress)
public:
    /// Runs ResetToDefaults.
    CTSYScreenScrollingTextProgress();

    void Serialize(CArchive& ar) override;
    void ResetToDefaults() override;
    /// The two texts at the top and the bottom, shortened so that the scrolling text between them keeps
    /// half of the control area. An empty scrolling text (or one that is only its message id) takes its
    /// message text; a text put there stays.
    void Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen, CPoint ptOrigin) override;
    void SetDefaultMessages(CTSYLanguageFile& table) override;
};
