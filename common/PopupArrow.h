#pragma once
// The small arrow that pop-up menu buttons draw at their right edge, as the horizontal lines that make it.

#include "platform/mfc/Rect.h"

#include <vector>

struct SArrowLine {
    int nLeft = 0;  // first pixel
    int nRight = 0;  // one past the last pixel
    int nY = 0;
};

class CPopupArrow {
public:
    static constexpr int kDefaultAreaWidth = 15;

    /// The lines of the arrow in a button rectangle: pointing right, or down; one pixel lower and to the right
    /// while the button is drawn pushed.
    static std::vector<SArrowLine> Lines(const CRect& button, int nAreaWidth, bool bDown, bool bPushed);
};
