/*
 * Puts an int-based interface with implicit C string conversions over a single std::string. Short
 * operations are defined inline and the others work on the same m_str, so no length or cache has
 * to be kept in step. Callers can also write to the bytes directly through GetBuffer or Str; after
 * GetBuffer, ReleaseBuffer sets the length that counts.
 */
#pragma once
// CString: a byte string in the process code page with the framework's method names and semantics.
// Positions and lengths count bytes; searches and casing step over whole multibyte characters.

#include "platform/base/WinTypes.h"

#include <cstdarg>
#include <string>
#include <string_view>

class CString {
public:
    CString() = default;
    // Null becomes the empty string, which std::string would not accept. Not being explicit, this
    // lets a literal stand where a CString is taken.
    CString(const char* psz) : m_str(psz ? psz : "") {}
    // Copies exactly nLength bytes, NULs included. nLength must not be negative: the cast would
    // turn it into a huge size.
    CString(const char* pch, int nLength) : m_str(pch ? std::string(pch, static_cast<size_t>(nLength)) : std::string())
    {}
    // A repeat count of zero or less gives an empty string.
    CString(char ch, int nRepeat = 1) : m_str(static_cast<size_t>(nRepeat > 0 ? nRepeat : 0), ch) {}
    CString(const std::string& str) : m_str(str) {}
    CString(std::string&& str) : m_str(std::move(str)) {}
    explicit CString(std::string_view sv) : m_str(sv) {}

    // Access
    int GetLength() const { return static_cast<int>(m_str.size()); }
    bool IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }
    // No range check: nIndex must lie from 0 to GetLength(), where the last reads the terminating
    // NUL.
    char GetAt(int nIndex) const { return m_str[static_cast<size_t>(nIndex)]; }
    // Here nIndex must be below GetLength(), as the terminator may not be overwritten.
    void SetAt(int nIndex, char ch) { m_str[static_cast<size_t>(nIndex)] = ch; }
    char operator[](int nIndex) const { return GetAt(nIndex); }
    const char* GetString() const { return m_str.c_str(); }
    // The pointer holds until the string changes or dies. A variadic call such as Format does not
    // apply this conversion, so pass GetString() there.
    operator const char*() const { return m_str.c_str(); }
    const std::string& Str() const { return m_str; }
    std::string& Str() { return m_str; }

    // A writable buffer of at least nMinLength bytes; ReleaseBuffer cuts at the first NUL or at nNewLength.
    char* GetBuffer(int nMinLength = 0);
    // Sets the length at once, cutting or padding with NULs; a negative length counts as 0.
    char* GetBufferSetLength(int nNewLength);
    void ReleaseBuffer(int nNewLength = -1);
    void Truncate(int nNewLength);

    // Assignment and concatenation
    CString& operator=(const char* psz);
    CString& operator=(char ch);
    CString& operator+=(const CString& str)
    {
        m_str += str.m_str;
        return *this;
    }
    // Null adds nothing.
    CString& operator+=(const char* psz)
    {
        if (psz)
            m_str += psz;
        return *this;
    }
    CString& operator+=(char ch)
    {
        m_str += ch;
        return *this;
    }
    // Takes the bytes as they are, NULs included; nLength must not be negative.
    void Append(const char* pch, int nLength) { m_str.append(pch, static_cast<size_t>(nLength)); }
    void AppendChar(char ch) { m_str += ch; }

    // Comparison (Compare by bytes; CompareNoCase by the code page's upper case)
    int Compare(const char* psz) const;
    int CompareNoCase(const char* psz) const;
    // Plain byte order, not the sorting order of a locale.
    int Collate(const char* psz) const { return Compare(psz); }
    int CollateNoCase(const char* psz) const { return CompareNoCase(psz); }

    // Extraction
    CString Left(int nCount) const;
    CString Right(int nCount) const;
    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;
    CString SpanIncluding(const char* pszCharSet) const;
    CString SpanExcluding(const char* pszCharSet) const;
    CString Tokenize(const char* pszTokens, int& iStart) const;

    // Searching (-1 when not found)
    int Find(char ch, int nStart = 0) const;
    int Find(const char* pszSub, int nStart = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char* pszCharSet) const;

    // Editing
    int Replace(char chOld, char chNew);
    int Replace(const char* pszOld, const char* pszNew);
    int Remove(char ch);
    // Both forms of Insert, and Delete, return the new length.
    int Insert(int nIndex, char ch);
    int Insert(int nIndex, const char* psz);
    int Delete(int nIndex, int nCount = 1);
    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();
    CString& Trim();
    CString& Trim(char chTarget);
    CString& Trim(const char* pszTargets);
    CString& TrimLeft();
    CString& TrimLeft(char chTarget);
    CString& TrimLeft(const char* pszTargets);
    CString& TrimRight();
    CString& TrimRight(char chTarget);
    CString& TrimRight(const char* pszTargets);

    // Formatting with printf semantics
    void Format(const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));
    // The attribute counts the object itself as argument 1, so 2 is pszFormat and 3 the first
    // value checked against it.
    void AppendFormat(const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* pszFormat, va_list args);
    // Uses up args; the caller still has to call va_end on it.
    void AppendFormatV(const char* pszFormat, va_list args);

    friend bool operator==(const CString& a, const CString& b) { return a.m_str == b.m_str; }
    // Goes through Compare, so it ends at the first NUL and takes null as empty, whereas two
    // CStrings are compared over their full length.
    friend bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
    friend bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
    friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
    friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
    friend bool operator!=(const char* a, const CString& b) { return !(b == a); }
    // Bytes order as unsigned values, so 0x80 and above come after ASCII.
    friend bool operator<(const CString& a, const CString& b) { return a.m_str < b.m_str; }
    friend bool operator>(const CString& a, const CString& b) { return a.m_str > b.m_str; }
    friend bool operator<=(const CString& a, const CString& b) { return a.m_str <= b.m_str; }
    friend bool operator>=(const CString& a, const CString& b) { return a.m_str >= b.m_str; }

    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_str + b.m_str); }
    friend CString operator+(const CString& a, const char* b)
    {
        CString s(a);
        s += b;
        return s;
    }
    // A null left side becomes an empty string in the constructor.
    friend CString operator+(const char* a, const CString& b)
    {
        CString s(a);
        s += b;
        return s;
    }
    friend CString operator+(const CString& a, char b)
    {
        CString s(a);
        s += b;
        return s;
    }
    friend CString operator+(char a, const CString& b)
    {
        CString s(a);
        s += b;
        return s;
    }

private:
    // Raises a negative start to 0; the upper end is left to the searches.
    int ClampStart(int nStart) const;
    int CountLeading(const char* pszTargets) const;
    int StartOfTrailing(const char* pszTargets) const;

    // The only state; it may hold NUL bytes, which count in GetLength.
    std::string m_str;
};

using CStringA = CString;
