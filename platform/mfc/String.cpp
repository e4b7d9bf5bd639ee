/*
 * Carries out the longer operations of a byte string kept in m_str. Lengths and positions are byte
 * counts in int, while the searches, the reversal and the right trim step by
 * CCodePage::CharLength, so the trail byte of a multibyte character is not taken for a character.
 * The trims rest on CountLeading and StartOfTrailing, and the formatting calls all end in
 * AppendFormatV. Extraction returns new strings; editing changes m_str in place.
 */
#include "platform/mfc/String.h"

#include "platform/base/CodePage.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kWhiteSpace = " \t\r\n\v\f";

bool InSet(const char* pszSet, char ch)
{
    // strchr also finds the terminator, so without the first test a NUL byte would belong to every
    // set.
    return ch != '\0' && std::strchr(pszSet, ch) != nullptr;
}

}  // namespace

char* CString::GetBuffer(int nMinLength)
{
    // Grows but never shrinks, and the added bytes are NUL. After "abc" is written into
    // GetBuffer(10) of an empty string the length is 10 until ReleaseBuffer() measures 3 and cuts
    // there. The pointer holds only until the string is next resized.
    if (nMinLength > GetLength())
        m_str.resize(static_cast<size_t>(nMinLength));
    return m_str.data();
}

char* CString::GetBufferSetLength(int nNewLength)
{
    m_str.resize(static_cast<size_t>(nNewLength < 0 ? 0 : nNewLength));
    return m_str.data();
}

void CString::ReleaseBuffer(int nNewLength)
{
    if (nNewLength < 0)
        nNewLength = static_cast<int>(std::strlen(m_str.c_str()));
    Truncate(nNewLength);
}

void CString::Truncate(int nNewLength)
{
    // Only shortens: a negative or longer length changes nothing.
    if (nNewLength >= 0 && nNewLength < GetLength())
        m_str.resize(static_cast<size_t>(nNewLength));
}

CString& CString::operator=(const char* psz)
{
    m_str = psz ? psz : "";
    return *this;
}

CString& CString::operator=(char ch)
{
    m_str.assign(1, ch);
    return *this;
}

int CString::Compare(const char* psz) const
{
    // strcmp stops at the first NUL, so bytes behind an embedded one do not count. Null compares
    // as the empty string.
    int n = std::strcmp(m_str.c_str(), psz ? psz : "");
    return n < 0 ? -1 : n > 0 ? 1 : 0;
}

int CString::CompareNoCase(const char* psz) const
{
    return CCodePage::CompareNoCase(m_str.c_str(), psz ? psz : "");
}

CString CString::Left(int nCount) const
{
    if (nCount <= 0)
        return CString();
    return CString(m_str.substr(0, static_cast<size_t>(nCount)));
}

CString CString::Right(int nCount) const
{
    if (nCount <= 0)
        return CString();
    // Tested before the subtraction below, which would wrap around for a count above the size.
    // Right(2) of "abcde" takes substr(3), "de".
    if (nCount >= GetLength())
        return *this;
    return CString(m_str.substr(m_str.size() - static_cast<size_t>(nCount)));
}

CString CString::Mid(int nFirst) const
{
    // The full length is at least what remains behind nFirst; substr stops at the end.
    return Mid(nFirst, GetLength());
}

CString CString::Mid(int nFirst, int nCount) const
{
    if (nFirst < 0)
        nFirst = 0;
    // substr throws for a start beyond the end, so such a start is answered here with an empty
    // string.
    if (nCount <= 0 || nFirst >= GetLength())
        return CString();
    return CString(m_str.substr(static_cast<size_t>(nFirst), static_cast<size_t>(nCount)));
}

CString CString::SpanIncluding(const char* pszCharSet) const
{
    size_t n = std::strspn(m_str.c_str(), pszCharSet);
    return Left(static_cast<int>(n));
}

CString CString::SpanExcluding(const char* pszCharSet) const
{
    size_t n = std::strcspn(m_str.c_str(), pszCharSet);
    return Left(static_cast<int>(n));
}

// iStart is the cursor: start at 0 and pass the same variable until it comes back as -1. For
// "a,,b" and "," the calls give "a" (iStart 2), "b" (iStart 4), then an empty string with -1. Runs
// of delimiters count as one, and the last token still comes with a cursor that is not negative.
CString CString::Tokenize(const char* pszTokens, int& iStart) const
{
    if (iStart < 0 || iStart >= GetLength()) {
        iStart = -1;
        return CString();
    }
    const char* p = m_str.c_str() + iStart;
    p += std::strspn(p, pszTokens);
    if (*p == '\0') {
        iStart = -1;
        return CString();
    }
    size_t n = std::strcspn(p, pszTokens);
    CString token(p, static_cast<int>(n));
    iStart = static_cast<int>(p - m_str.c_str() + n);
    if (iStart < GetLength())
        ++iStart;  // past the delimiter
    return token;
}

int CString::ClampStart(int nStart) const
{
    return nStart < 0 ? 0 : nStart;
}

int CString::Find(char ch, int nStart) const
{
    nStart = ClampStart(nStart);
    for (int i = nStart; i < GetLength(); i += CCodePage::CharLength(m_str.c_str() + i)) {
        if (m_str[static_cast<size_t>(i)] == ch)
            return i;
    }
    return -1;
}

int CString::Find(const char* pszSub, int nStart) const
{
    nStart = ClampStart(nStart);
    // A start equal to the length passes, so an empty pszSub is found there.
    if (nStart > GetLength() || !pszSub)
        return -1;
    size_t nSub = std::strlen(pszSub);
    for (int i = nStart; i + static_cast<int>(nSub) <= GetLength();) {
        if (m_str.compare(static_cast<size_t>(i), nSub, pszSub) == 0)
            return i;
        // A CharLength of 0 still moves on by one byte, or the loop would not end.
        int nStep = CCodePage::CharLength(m_str.c_str() + i);
        i += nStep ? nStep : 1;
    }
    return -1;
}

int CString::ReverseFind(char ch) const
{
    // Trail bytes can be told apart only from the front, so the whole string is walked and the
    // last hit kept.
    int nFound = -1;
    for (int i = 0; i < GetLength();) {
        if (m_str[static_cast<size_t>(i)] == ch)
            nFound = i;
        int nStep = CCodePage::CharLength(m_str.c_str() + i);
        i += nStep ? nStep : 1;
    }
    return nFound;
}

int CString::FindOneOf(const char* pszCharSet) const
{
    for (int i = 0; i < GetLength();) {
        if (InSet(pszCharSet, m_str[static_cast<size_t>(i)]))
            return i;
        int nStep = CCodePage::CharLength(m_str.c_str() + i);
        i += nStep ? nStep : 1;
    }
    return -1;
}

int CString::Replace(char chOld, char chNew)
{
    int nCount = 0;
    for (char& ch : m_str) {
        if (ch == chOld) {
            ch = chNew;
            ++nCount;
        }
    }
    return nCount;
}

int CString::Replace(const char* pszOld, const char* pszNew)
{
    size_t nOld = pszOld ? std::strlen(pszOld) : 0;
    // An empty pattern matches everywhere without using up text, so the loop below would never
    // end.
    if (nOld == 0)
        return 0;
    std::string_view strNew = pszNew ? pszNew : "";
    std::string out;
    int nCount = 0;
    int nLast = 0;
    // The search goes on behind each match in the unchanged m_str, so inserted text is not
    // searched again: "aaa" with "aa" to "b" gives "ba" and a count of 1. As the result grows in
    // out, pszOld and pszNew may even point into this string.
    for (int i = Find(pszOld, 0); i >= 0; i = Find(pszOld, i + static_cast<int>(nOld))) {
        out.append(m_str, static_cast<size_t>(nLast), static_cast<size_t>(i - nLast));
        out += strNew;
        nLast = i + static_cast<int>(nOld);
        ++nCount;
    }
    if (nCount == 0)
        return 0;
    out.append(m_str, static_cast<size_t>(nLast), std::string::npos);
    m_str = std::move(out);
    return nCount;
}

int CString::Remove(char ch)
{
    size_t nBefore = m_str.size();
    std::erase(m_str, ch);
    return static_cast<int>(nBefore - m_str.size());
}

int CString::Insert(int nIndex, char ch)
{
    char sz[2] = {ch, '\0'};
    return Insert(nIndex, sz);
}

int CString::Insert(int nIndex, const char* psz)
{
    // An index out of range inserts at the nearer end.
    nIndex = nIndex < 0 ? 0 : nIndex > GetLength() ? GetLength() : nIndex;
    m_str.insert(static_cast<size_t>(nIndex), psz ? psz : "");
    return GetLength();
}

int CString::Delete(int nIndex, int nCount)
{
    // The count is not reduced with the index: Delete(-2, 3) removes the first three bytes. erase
    // stops at the end of the string.
    if (nIndex < 0)
        nIndex = 0;
    if (nCount > 0 && nIndex < GetLength())
        m_str.erase(static_cast<size_t>(nIndex), static_cast<size_t>(nCount));
    return GetLength();
}

CString& CString::MakeUpper()
{
    CCodePage::MakeUpper(m_str);
    return *this;
}

CString& CString::MakeLower()
{
    CCodePage::MakeLower(m_str);
    return *this;
}

CString& CString::MakeReverse()
{
    std::string out;
    out.reserve(m_str.size());
    // Reverse by characters so a double-byte character keeps its byte order.
    for (int i = 0; i < GetLength();) {
        int nStep = CCodePage::CharLength(m_str.c_str() + i);
        nStep = nStep ? nStep : 1;
        // Each character goes in front of those before it, which shifts them all; the time grows
        // with the square of the length.
        out.insert(0, m_str, static_cast<size_t>(i), static_cast<size_t>(nStep));
        i += nStep;
    }
    m_str = std::move(out);
    return *this;
}

int CString::CountLeading(const char* pszTargets) const
{
    int i = 0;
    while (i < GetLength() && InSet(pszTargets, m_str[static_cast<size_t>(i)]))
        ++i;
    return i;
}

int CString::StartOfTrailing(const char* pszTargets) const
{
    // Walk forward so a trail byte that equals a target is never taken for one.
    int nStart = -1;
    // nStart holds the start of the current run of targets, -1 outside one. In "a b  " the run at
    // 1 is dropped at the b, and the run at 3 lasts to the end, so 3 is returned.
    for (int i = 0; i < GetLength();) {
        int nStep = CCodePage::CharLength(m_str.c_str() + i);
        nStep = nStep ? nStep : 1;
        if (nStep == 1 && InSet(pszTargets, m_str[static_cast<size_t>(i)])) {
            if (nStart < 0)
                nStart = i;
        } else {
            nStart = -1;
        }
        i += nStep;
    }
    return nStart < 0 ? GetLength() : nStart;
}

CString& CString::Trim()
{
    // The right end goes first, which leaves fewer bytes to shift at the front.
    return TrimRight().TrimLeft();
}

CString& CString::Trim(char chTarget)
{
    return TrimRight(chTarget).TrimLeft(chTarget);
}

CString& CString::Trim(const char* pszTargets)
{
    return TrimRight(pszTargets).TrimLeft(pszTargets);
}

CString& CString::TrimLeft()
{
    return TrimLeft(kWhiteSpace);
}

CString& CString::TrimLeft(char chTarget)
{
    // A NUL target makes an empty set, so nothing is trimmed.
    char sz[2] = {chTarget, '\0'};
    return TrimLeft(sz);
}

CString& CString::TrimLeft(const char* pszTargets)
{
    m_str.erase(0, static_cast<size_t>(CountLeading(pszTargets)));
    return *this;
}

CString& CString::TrimRight()
{
    return TrimRight(kWhiteSpace);
}

CString& CString::TrimRight(char chTarget)
{
    char sz[2] = {chTarget, '\0'};
    return TrimRight(sz);
}

CString& CString::TrimRight(const char* pszTargets)
{
    m_str.resize(static_cast<size_t>(StartOfTrailing(pszTargets)));
    return *this;
}

void CString::Format(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    FormatV(pszFormat, args);
    va_end(args);
}

void CString::AppendFormat(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    AppendFormatV(pszFormat, args);
    va_end(args);
}

void CString::FormatV(const char* pszFormat, va_list args)
{
    // The old text goes before the arguments are read, so none of them may point into this string.
    m_str.clear();
    AppendFormatV(pszFormat, args);
}

void CString::AppendFormatV(const char* pszFormat, va_list args)
{
    va_list copy;
    // The measuring pass uses up its argument list, so it works on a copy and args stays fresh for
    // the writing pass.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, pszFormat, copy);
    va_end(copy);
    // An error or an empty result leaves the string as it was.
    if (n <= 0)
        return;
    size_t nOld = m_str.size();
    // One byte extra for the NUL that vsnprintf writes, cut off again below. Appending "%d" with
    // 42 to "ab" goes from size 2 to 5, then back to 4.
    m_str.resize(nOld + static_cast<size_t>(n) + 1);
    std::vsnprintf(m_str.data() + nOld, static_cast<size_t>(n) + 1, pszFormat, args);
    m_str.resize(nOld + static_cast<size_t>(n));
}
