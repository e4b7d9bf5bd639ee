#pragma once
// The arithmetic of a progress bar's picture: how much of it is filled, its blocks, and the 256 bands of
// a gradient between two colours.

#include "platform/base/WinTypes.h"

#include <optional>

class CProgressBarGeometry {
public:
    static constexpr int kBands = 256;
    static constexpr int kBlockGap = 2;
    static constexpr int kXPBlockLength = 8;

    /// (position - low) / (high - low), 0 when negative and not capped at 1; none for an empty range,
    /// whose bar shows no fill.
    static std::optional<double> GetFraction(int nPosition, int nLow, int nHigh);
    /// 8 pixels in the XP look, else two thirds of the bar's thickness.
    static int GetBlockLength(bool bXPLook, int nThickness);
    /// How many whole blocks (with their gaps) the filled extent holds.
    static int GetBlockCount(int nFilledExtent, int nBlockLength);
    /// Band k of an extent: from its start to its end along the gradient (MulDiv rounding).
    static void GetBandSpan(int k, int nExtent, int& nStart, int& nEnd);
    /// The colour of band k from the first colour to the last.
    static COLORREF GetBandColor(int k, COLORREF first, COLORREF last);
};
