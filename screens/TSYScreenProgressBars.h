#pragma once
// The Progress Bars screen (kind 130): a progress screen with the top instructions (203) and two progress
// bars (900, 901), each under a caption (211, 213) and a status line (212, 214). In a low control area the
// gaps narrow first; then the column is stacked from the bottom and what does not fit is hidden.
//
// Binary form: the progress base's, then int32 version 1 (ignored when loading). XML: the progress base's.

#include "screens/TSYProgressScreenBase.h"

class CTSYScreenProgressBars : public CTSYProgressScreenBase {
    DECLARE_SERIAL(CTSYScreenProgressBars)
public:
    /// Runs ResetToDefaults.
    CTSYScreenProgressBars();

    void Serialize(CArchive& ar) override;
    void ResetToDefaults() override;
    void Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen, CPoint ptOrigin) override;
    void SetDefaultMessages(CTSYLanguageFile& table) override;
};
