#pragma once
// Turns a proposed name into one that a list does not hold yet by appending a counter between a prefix and
// a suffix ("Setup" -> "Setup [1]"). A name that already ends in the counter form continues from its number.

#include "platform/mfc/StringList.h"

class CVLUniqueNameGenerator {
public:
    /// The form " [" number "]", at least one digit.
    CVLUniqueNameGenerator() = default;
    CVLUniqueNameGenerator(const char* pszPrefix, const char* pszSuffix, int nMinDigits);
    virtual ~CVLUniqueNameGenerator() = default;

    /// A name the list does not contain (compared without regard to case); a name not in the list comes
    /// back unchanged.
    CString MakeUnique(const CString& strName, const CStringList& names) const;
    /// TRUE when an entry equals the name without regard to case.
    static BOOL IsInList(const CString& strName, const CStringList& names);
    static BOOL IsInListExact(const CString& strName, const CStringList& names);
    /// The digits that end at nLastIndex (-1 or beyond the end: the last character); empty when the
    /// character there is no digit or the digits reach back to the start of the text.
    static CString GetTrailingDigits(const CString& strText, int nLastIndex);

private:
    CString m_strPrefix = " [";
    CString m_strSuffix = "]";
    int m_nMinDigits = 1;
};
