#include "scripting/SpinNumberRange.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

int CSpinNumberRange::Clamp(int nNumber) const
{
    if (!IsInForce())
        return nNumber;
    return std::min(std::max(nNumber, m_nMin), m_nMax);
}

int CSpinNumberRange::FromText(const CString& strText) const
{
    // strtol stops at the first character that is no digit, as the leading number asks; a number too long
    // for 32 bits is taken at the nearer end.
    const long nValue = std::strtol(strText.GetString(), nullptr, 10);
    const long nClamped =
        std::min<long>(std::max<long>(nValue, std::numeric_limits<int>::min()), std::numeric_limits<int>::max());
    return Clamp(static_cast<int>(nClamped));
}
