#include "screens/ProgressBarGeometry.h"

#include <cmath>

namespace {

// MulDiv: the product over the divisor, rounded half away from zero.
int MulDiv(int nNumber, int nNumerator, int nDenominator)
{
    return static_cast<int>(std::lround(static_cast<double>(nNumber) * nNumerator / nDenominator));
}

BYTE Channel(BYTE first, BYTE last, int k)
{
    return static_cast<BYTE>(first + MulDiv(k, last - first, CProgressBarGeometry::kBands - 1));
}

}  // namespace

std::optional<double> CProgressBarGeometry::GetFraction(int nPosition, int nLow, int nHigh)
{
    if (nHigh == nLow)
        return std::nullopt;
    const double dFraction = static_cast<double>(nPosition - nLow) / (nHigh - nLow);
    return dFraction < 0 ? 0.0 : dFraction;
}

int CProgressBarGeometry::GetBlockLength(bool bXPLook, int nThickness)
{
    return bXPLook ? kXPBlockLength : static_cast<int>(nThickness / 1.5);
}

int CProgressBarGeometry::GetBlockCount(int nFilledExtent, int nBlockLength)
{
    return nFilledExtent / (nBlockLength + kBlockGap);
}

CRect CProgressBarGeometry::GetHorizontalBlock(const CRect& area, int nIndex, int nBlockLength)
{
    const int nLeft = area.left + nIndex * (nBlockLength + kBlockGap);
    return CRect(nLeft, area.top, nLeft + nBlockLength, area.bottom);
}

CRect CProgressBarGeometry::GetHorizontalFullFill(const CRect& area, int nClientRight, int nCount, int nBlockLength)
{
    const int nLastRight = GetHorizontalBlock(area, nCount - 1, nBlockLength).right;
    return CRect(nLastRight + kBlockGap, area.top, nClientRight - 1, area.bottom);
}

CRect CProgressBarGeometry::GetVerticalBlock(const CRect& client, int nIndex, int nBlockLength)
{
    const int nBottom = client.bottom - nIndex * (nBlockLength + kBlockGap) - 1;
    return CRect(client.left, nBottom - nBlockLength, client.right, nBottom);
}

CRect CProgressBarGeometry::GetVerticalFullFill(const CRect& client, int nCount, int nBlockLength)
{
    const int nLastTop = GetVerticalBlock(client, nCount - 1, nBlockLength).top;
    return CRect(client.left, client.top + 1, client.right, nLastTop - kBlockGap);
}

CRect CProgressBarGeometry::GetTurnedTextRect(const CRect& bar, int nTextWidth, int nFontHeight)
{
    CRect rect(bar);
    rect.bottom += nTextWidth + nFontHeight;
    rect.left = bar.left + bar.Width() / 2 - nFontHeight / 2;
    rect.right += bar.Width() / 2;
    if (nFontHeight < bar.Width())
        rect.right -= nFontHeight / 2;
    return rect;
}

void CProgressBarGeometry::GetBandSpan(int k, int nExtent, int& nStart, int& nEnd)
{
    nStart = MulDiv(k, nExtent, kBands);
    nEnd = MulDiv(k + 1, nExtent, kBands);
}

COLORREF CProgressBarGeometry::GetBandColor(int k, COLORREF first, COLORREF last)
{
    return RGB(Channel(GetRValue(first), GetRValue(last), k), Channel(GetGValue(first), GetGValue(last), k),
               Channel(GetBValue(first), GetBValue(last), k));
}
