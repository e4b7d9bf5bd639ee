#include "common/VersionCompare.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <string>

namespace {

bool IsDigit(char ch)
{
    return std::isdigit(static_cast<unsigned char>(ch)) != 0;
}

// Decimal like atoi, clamped instead of overflowing.
int ToInt(const std::string& strPart)
{
    long long n = std::strtoll(strPart.c_str(), nullptr, 10);
    return n > INT_MAX ? INT_MAX : n < INT_MIN ? INT_MIN : static_cast<int>(n);
}

}  // namespace

bool IsVersionNumber(const char* pszText)
{
    if (!pszText || !*pszText)
        return false;
    char chFirst = pszText[0];
    if (!IsDigit(chFirst) && chFirst != '+' && chFirst != '-' && chFirst != '.')
        return false;
    int nDots = chFirst == '.' ? 1 : 0;
    const char* p = pszText + 1;
    for (; *p; ++p) {
        if (*p == '.')
            ++nDots;
        else if (!IsDigit(*p))
            return false;
    }
    return nDots <= 1 && p[-1] != '.';
}

int ParseVersionNumbers(const char* pszVersion, CVersionNumbers& anNumbers)
{
    std::string strText = pszVersion ? pszVersion : "";
    size_t nStart = !strText.empty() && (strText[0] == 'V' || strText[0] == 'v') ? 1 : 0;
    int nCount = 0;
    while (nCount < kMaxVersionNumbers) {
        size_t nDot = strText.find('.', nStart);
        std::string strPart = strText.substr(nStart, nDot == std::string::npos ? std::string::npos : nDot - nStart);
        if (IsVersionNumber(strPart.c_str()))
            anNumbers[static_cast<size_t>(nCount)] = ToInt(strPart);
        ++nCount;
        if (nDot == std::string::npos)
            break;
        nStart = nDot + 1;
    }
    return nCount;
}

int CompareVersionStrings(const char* pszFirst, const char* pszSecond)
{
    CVersionNumbers anFirst{}, anSecond{};
    int nFirst = ParseVersionNumbers(pszFirst, anFirst);
    int nSecond = ParseVersionNumbers(pszSecond, anSecond);
    for (int i = 0; i < nFirst || i < nSecond; ++i) {
        if (anFirst[static_cast<size_t>(i)] != anSecond[static_cast<size_t>(i)])
            return anFirst[static_cast<size_t>(i)] > anSecond[static_cast<size_t>(i)] ? 1 : -1;
    }
    return 0;
}
