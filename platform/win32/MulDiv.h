#pragma once
// MulDiv: nNumber * nNumerator / nDenominator through a 64-bit product, rounded half away from zero; -1 for
// a zero denominator or a result outside 32 bits, as Windows gives.

#include <climits>
#include <cstdint>

constexpr int MulDiv(int nNumber, int nNumerator, int nDenominator)
{
    if (nDenominator == 0)
        return -1;
    std::int64_t nProduct = static_cast<std::int64_t>(nNumber) * nNumerator;
    std::int64_t nHalf = (nDenominator < 0 ? -static_cast<std::int64_t>(nDenominator) : nDenominator) / 2;
    bool bNegative = (nProduct < 0) != (nDenominator < 0);
    std::int64_t nMagnitude = (nProduct < 0 ? -nProduct : nProduct) + nHalf;
    std::int64_t nResult = nMagnitude / (nDenominator < 0 ? -static_cast<std::int64_t>(nDenominator) : nDenominator);
    if (bNegative)
        nResult = -nResult;
    return nResult > INT_MAX || nResult < INT_MIN ? -1 : static_cast<int>(nResult);
}
