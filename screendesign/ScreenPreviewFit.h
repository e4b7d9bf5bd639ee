#pragma once
// How a screen's picture fits a preview area: unscaled when it fits, else scaled by the smaller of the
// two ratios, centred in the area.

#include "platform/mfc/Point.h"
#include "platform/mfc/Rect.h"

class CScreenPreviewFit {
public:
    /// The border around the picture inside the window.
    static constexpr int kMargin = 5;

    /// 0 when the image fits the area both ways; else the smaller of area / image times 100 of each
    /// direction, truncated.
    static int GetFitPercent(const CRect& rcImage, const CRect& rcArea);
    /// The size the picture is drawn at for a fit percentage (0: its own size).
    static CSize GetDrawSize(CSize image, int nPercent);
    /// Where the picture's top-left corner goes so that it is centred in the window's client area.
    static CPoint GetDrawOrigin(const CRect& rcClient, CSize drawn);
};
