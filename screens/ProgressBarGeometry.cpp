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
