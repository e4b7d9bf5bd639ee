#include "builder/SourceDateEpoch.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

ESourceDateEpoch ReadSourceDateEpoch(LONGLONG& nTime, CString& strValue)
{
    const char* pszValue = std::getenv("SOURCE_DATE_EPOCH");
    if (!pszValue)
        return ESourceDateEpoch::NotSet;
    strValue = pszValue;
    const char* pszEnd = pszValue + std::strlen(pszValue);
    LONGLONG nValue = 0;
    const auto [pEnd, ec] = std::from_chars(pszValue, pszEnd, nValue);
    if (pszValue == pszEnd || *pszValue == '-' || ec != std::errc() || pEnd != pszEnd)
        return ESourceDateEpoch::Invalid;
    nTime = nValue;
    return ESourceDateEpoch::Valid;
}
