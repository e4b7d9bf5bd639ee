#pragma once
// The arithmetic of a progress bar's picture: how much of it is filled, its blocks, and the 256 bands of
// a gradient between two colours.

#include "platform/base/WinTypes.h"
#include "platform/mfc/Rect.h"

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
    /// Block i of a horizontal bar, from the left of the area the blocks fill.
    static CRect GetHorizontalBlock(const CRect& area, int nIndex, int nBlockLength);
    /// What a horizontal bar at exactly 100 % fills after its nCount blocks: from 2 pixels after the last
    /// to 1 pixel before the client's right edge.
    static CRect GetHorizontalFullFill(const CRect& area, int nClientRight, int nCount, int nBlockLength);
    /// Block i of a vertical bar, from the client's bottom, over its full width.
    static CRect GetVerticalBlock(const CRect& client, int nIndex, int nBlockLength);
    /// What a vertical bar at exactly 100 % fills above its nCount blocks: from the client's top + 1 to 2
    /// pixels above the last.
    static CRect GetVerticalFullFill(const CRect& client, int nCount, int nBlockLength);
    /// Where a vertical bar's text, turned to read upwards, is drawn as one vertically centred line: the
    /// bar's rectangle longer below by the text's width and the font's height, from its middle less half the
    /// font's height.
    static CRect GetTurnedTextRect(const CRect& bar, int nTextWidth, int nFontHeight);
    /// Band k of an extent: from its start to its end along the gradient (MulDiv rounding).
    static void GetBandSpan(int k, int nExtent, int& nStart, int& nEnd);
    /// The colour of band k from the first colour to the last.
    static COLORREF GetBandColor(int k, COLORREF first, COLORREF last);
};
