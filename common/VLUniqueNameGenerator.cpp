#include "common/VLUniqueNameGenerator.h"

#include <cctype>
#include <climits>
#include <cstdlib>

namespace {

bool IsDigitAt(const CString& str, int nIndex)
{
    return std::isdigit(static_cast<unsigned char>(str[nIndex])) != 0;
}

}  // namespace

CVLUniqueNameGenerator::CVLUniqueNameGenerator(const char* pszPrefix, const char* pszSuffix, int nMinDigits)
    : m_strPrefix(pszPrefix),
      m_strSuffix(pszSuffix),
      m_nMinDigits(nMinDigits)
{}

CString CVLUniqueNameGenerator::MakeUnique(const CString& strName, const CStringList& names) const
{
    CString strBase = strName;
    long long nCounter = 0;
    const int nLastDigit = strName.GetLength() - m_strSuffix.GetLength() - 1;
    const CString strDigits = nLastDigit >= 0 ? GetTrailingDigits(strName, nLastDigit) : CString();
    const CString strForm = m_strPrefix + strDigits + m_strSuffix;
    if (strName.GetLength() > strForm.GetLength() && strName.Right(strForm.GetLength()) == strForm) {
        nCounter = std::strtoll(strDigits, nullptr, 10);
        // A number too long to count on stays part of the base.
        if (nCounter == LLONG_MAX)
            nCounter = 0;
        else
            strBase = strName.Left(strName.GetLength() - strForm.GetLength());
    }
    CString strResult = strName;
    while (IsInList(strResult, names))
        strResult.Format("%s%s%0*lld%s", strBase.GetString(), m_strPrefix.GetString(), m_nMinDigits, ++nCounter,
                         m_strSuffix.GetString());
    return strResult;
}

BOOL CVLUniqueNameGenerator::IsInList(const CString& strName, const CStringList& names)
{
    for (POSITION pos = names.GetHeadPosition(); pos;)
        if (names.GetNext(pos).CompareNoCase(strName) == 0)
            return TRUE;
    return FALSE;
}

BOOL CVLUniqueNameGenerator::IsInListExact(const CString& strName, const CStringList& names)
{
    return names.Find(strName) != nullptr;
}

CString CVLUniqueNameGenerator::GetTrailingDigits(const CString& strText, int nLastIndex)
{
    if (strText.IsEmpty())
        return CString();
    if (nLastIndex < 0 || nLastIndex >= strText.GetLength())
        nLastIndex = strText.GetLength() - 1;
    int nFirst = nLastIndex + 1;
    while (nFirst > 0 && IsDigitAt(strText, nFirst - 1))
        --nFirst;
    if (nFirst > nLastIndex || nFirst == 0)
        return CString();
    return strText.Mid(nFirst, nLastIndex - nFirst + 1);
}
