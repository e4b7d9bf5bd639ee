/*
 * Free-standing helpers that test, rewrite and escape code-page text, with no state shared between
 * calls. Functions that take a non-const CString change it in place; the other rewriting functions
 * return a new string. WildcardMatch rejects patterns with an unclosed set before it matches
 * anything, and the matching helpers rely on that to find their closing bracket. EscapeLuaString
 * and UnescapeLuaString are counterparts: the second restores what the first produced.
 */
#include "common/TextFunctions.h"

#include "common/VLCStringSearch.h"
#include "common/VLStringSearchReplace.h"
#include "platform/base/CodePage.h"
#include "platform/mfc/StringList.h"

#include <cctype>
#include <cstring>
#include <string_view>
#include <utility>

namespace {

constexpr char kFormSeparator = '\x01';

constexpr std::pair<int, int> kListedCodes[] = {{2, 14},  {17, 22}, {28, 38},   {42, 46},
                                                {50, 63}, {70, 80}, {100, 105}, {200, 201}};

// Unsigned, so that bytes from 0x80 up rank above ASCII in the range tests instead of turning
// negative.
int Upper(const char* p)
{
    return static_cast<unsigned char>(CCodePage::ToUpper(*p));
}

// Matches the text character at p against the set after "[" at pszSet (closed: checked beforehand);
// sets pszEnd past its "]".
bool MatchSet(const char* p, const char* pszSet, const char*& pszEnd)
{
    const int ch = Upper(p);
    bool bMatch = false;
    const char* q = pszSet;
    if (q[0] == '-' && q[1] != ']') {
        // A leading "-" opens a range from the lowest character.
        bMatch = ch <= Upper(q + 1);
        q += 2;
    }
    // Runs on to the bracket even after a hit, because pszEnd is needed. In "a-fx]" the first
    // round tests the range a to f and leaves q on the f, so the next one tests x alone. A "-"
    // right before the bracket is an ordinary character.
    for (; *q != ']'; ++q) {
        if (q[1] == '-' && q[2] && q[2] != ']') {
            bMatch = bMatch || (ch >= Upper(q) && ch <= Upper(q + 2));
            q += 2;
        } else {
            bMatch = bMatch || ch == Upper(q);
        }
    }
    pszEnd = q + 1;
    return bMatch;
}

// Matches one pattern element (not a star) at the text position; advances both on success.
bool MatchOne(const char*& t, const char*& p)
{
    // The end of the text matches no element, not even "?"; stars are handled by the caller.
    if (!*t)
        return false;
    if (*p == '?') {
        t += CCodePage::CharLength(t);
        ++p;
        return true;
    }
    if (*p == '[') {
        const char* pszEnd = nullptr;
        if (!MatchSet(t, p + 1, pszEnd))
            return false;
        t += CCodePage::CharLength(t);
        p = pszEnd;
        return true;
    }
    int nLength = CCodePage::CharLength(t);
    if (CCodePage::CharLength(p) != nLength)
        return false;
    // A double-byte character has no case here: both bytes must be equal.
    if (nLength == 2 ? (t[0] != p[0] || t[1] != p[1]) : Upper(t) != Upper(p))
        return false;
    t += nLength;
    p += nLength;
    return true;
}

// A set opened by "[" ends at the next "]"; without one the pattern can never match.
bool HasUnclosedSet(const char* p)
{
    while (*p) {
        if (*p == '[') {
            // Starts after the bracket and leaves p on the "]", so a "[" inside a set opens
            // nothing.
            p = std::strchr(p + 1, ']');
            if (!p)
                return true;
        }
        p += CCodePage::CharLength(p);
    }
    return false;
}

// The offset just past the "}" that closes the RTF group opened at nOpen (the text's end when unclosed).
int EndOfGroup(const CString& strRtf, int nOpen)
{
    // nOpen has to be the position of the opening brace. For "{a{b}c}d" the depth goes 1, 2, 1, 0
    // and the result is 7, the position of the d.
    int nDepth = 0;
    for (int i = nOpen; i < strRtf.GetLength(); ++i) {
        char ch = strRtf[i];
        if (ch == '\\')
            ++i;  // an escaped brace or backslash
        else if (ch == '{')
            ++nDepth;
        else if (ch == '}' && --nDepth == 0)
            return i + 1;
    }
    return strRtf.GetLength();
}

}  // namespace

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && CCodePage::CompareNoCase(text.substr(0, prefix.size()), prefix) == 0;
}

// Null, an empty text and, with bAllowSign, a lone sign all give TRUE, because the loop finds
// nothing to reject. A caller that needs a digit has to check for one.
BOOL IsNumericString(const char* pszText, BOOL bAllowSign)
{
    if (!pszText)
        return TRUE;
    const char* p = pszText;
    if (bAllowSign && (*p == '+' || *p == '-'))
        ++p;
    for (; *p; ++p)
        if (!std::isdigit(static_cast<unsigned char>(*p)))
            return FALSE;
    return TRUE;
}

BOOL IsURL(const char* pszText)
{
    // Only the beginning is compared and no colon is demanded; null is read as an empty text and
    // gives FALSE.
    std::string_view text = pszText ? pszText : "";
    return StartsWithNoCase(text, "http") || StartsWithNoCase(text, "ftp") || StartsWithNoCase(text, "mailto");
}

BOOL IsListedCode(int nCode)
{
    // Both ends belong to their range: 14 and 17 are listed, 15 and 16 are not.
    for (const auto& [nLow, nHigh] : kListedCodes)
        if (nCode >= nLow && nCode <= nHigh)
            return TRUE;
    return FALSE;
}

CString BuildFormString(const CString& strText)
{
    CString strResult(strText);
    bool bName = true;
    for (int i = 0; i < strResult.GetLength(); ++i) {
        if (strResult[i] != kFormSeparator)
            continue;
        // Separators alternate between the two signs: with "|" standing for the separator,
        // "a|1|b|2" becomes "a=1&b=2". Names and values are copied unencoded.
        strResult.SetAt(i, bName ? '=' : '&');
        bName = !bName;
    }
    return strResult;
}

CString ReplaceSpacesWithUnderscores(const CString& strText)
{
    CString strResult(strText);
    strResult.Replace(' ', '_');
    return strResult;
}

void TrimSlashes(CString& strText)
{
    strText.Trim("\\/");
}

CString TruncateWithEllipsis(const CString& strText, int nMaxLength)
{
    if (strText.GetLength() <= nMaxLength)
        return strText;
    int nKeep = 0;
    // nKeep ends as the last character boundary that leaves room for the dots. With nMaxLength 10,
    // longer ASCII text keeps 7 bytes; if a double-byte character occupies bytes 6 and 7, only 6
    // are kept. Below 3 the loop does not run and the result is the dots alone.
    for (int nNext = 0; nNext <= nMaxLength - 3; nNext += CCodePage::CharLength(strText.GetString() + nNext)) {
        nKeep = nNext;
        if (nNext >= strText.GetLength())
            break;
    }
    return strText.Left(nKeep) + "...";
}

BOOL ReplaceFirstNoCase(CString& strText, const CString& strFind, const CString& strReplace)
{
    CVLCStringSearch search;
    search.FindAllNoCase(strText, strFind, 1);
    if (search.GetCount() == 0)
        return FALSE;
    int nPos = search.GetAt(0);
    strText = strText.Left(nPos) + strReplace + strText.Mid(nPos + strFind.GetLength());
    return TRUE;
}

CString ReplaceLineBreaksWithSpaces(const CString& strText)
{
    CString strResult(strText);
    // The pair has to go first; otherwise its "\n" would be replaced alone and a stray "\r" would
    // remain.
    strResult.Replace("\r\n", " ");
    strResult.Replace("\n", " ");
    return strResult;
}

CString EscapeControlChars(const CString& strText)
{
    CString strResult(strText);
    strResult.Replace("\r\n", "\\n");
    strResult.Replace("\n", "\\n");
    strResult.Replace("\t", "\\t");
    return strResult;
}

void ConvertControlChars(CString& strText, BOOL bEscape)
{
    if (strText.IsEmpty())
        return;
    if (bEscape) {
        strText = EscapeControlChars(strText);
        return;
    }
    CVLStringSearchReplace replace;
    // The longer sequence goes first, or its second half would be converted alone. Both spellings
    // become "\r\n", so a lone "\n" that was escaped comes back as a pair.
    replace.ReplaceInPlace(strText, "\\r\\n", "\r\n", FALSE);
    replace.ReplaceInPlace(strText, "\\n", "\r\n", FALSE);
    replace.ReplaceInPlace(strText, "\\t", "\t", FALSE);
}

// Applying the same key again restores the text. A byte equal to nKey becomes zero, so the result
// has to be handled by its length, not as a zero-terminated string.
CString XorString(const CString& strText, BYTE nKey)
{
    CString strResult(strText);
    for (char& ch : strResult.Str())
        ch = static_cast<char>(static_cast<BYTE>(ch) ^ nKey);
    return strResult;
}

int GetRtfFontNames(const CString& strRtf, CStringList& fontNames)
{
    // Each entry reads "{\f0\fswiss\fcharset0 Arial;}": the name runs from after the first space to the
    // ";", and ";}}" closes the table. Names are only taken inside the table's braces.
    int nPos = strRtf.Find("{\\fonttbl");
    if (nPos < 0)
        return 0;
    const CString strTable = strRtf.Left(EndOfGroup(strRtf, nPos));
    for (;;) {
        // In "{\f0 Arial;}" the space is at 4 and the semicolon at 10, so the name is the 5 bytes
        // from 5.
        int nSpace = strTable.Find(' ', nPos);
        int nEnd = nSpace < 0 ? -1 : strTable.Find(';', nSpace + 1);
        if (nEnd < 0)
            return 0;
        fontNames.AddTail(strTable.Mid(nSpace + 1, nEnd - nSpace - 1));
        if (strRtf.Mid(nEnd + 1, 2) == "}}")
            return 0;
        // Continues behind the semicolon, so each round moves forward and the search ends when the
        // table has no further entry.
        nPos = nEnd + 1;
    }
}

BOOL WildcardMatch(const char* pszText, const char* pszPattern)
{
    const char* t = pszText ? pszText : "";
    const char* p = pszPattern ? pszPattern : "";
    if (HasUnclosedSet(p))
        return FALSE;
    // Backtrack only to the last star: a later star can take any run an earlier one could, so this finds
    // a match whenever trying every split would, without the exponential cost.
    const char* pStar = nullptr;
    const char* tStar = nullptr;
    for (;;) {
        if (*p == '*') {
            while (*p == '*')
                ++p;
            // Remembers the pattern after the star and lets the star take nothing at first. For
            // "*ab" against "aab", the b fails at offset 1, the star takes one character, and "ab"
            // then matches from there.
            pStar = p;
            tStar = t;
            continue;
        }
        // Both have to be used up: the pattern must cover the whole text, not just a part of it.
        if (!*p && !*t)
            return TRUE;
        if (*p && MatchOne(t, p))
            continue;
        // Either there is no star to fall back on, or the star has already taken all the rest of
        // the text.
        if (!pStar || !*tStar)
            return FALSE;
        tStar += CCodePage::CharLength(tStar);
        t = tStar;
        p = pStar;
    }
}

CString EscapeLuaString(const CString& strText)
{
    CString strResult;
    // Goes byte by byte on purpose: Lua reads a literal as bytes, so a 0x5C that is the second
    // half of a double-byte character has to be doubled as well.
    for (const char ch : strText.Str()) {
        switch (ch) {
        case '\\':
            strResult += "\\\\";
            break;
        case '"':
            strResult += "\\\"";
            break;
        case '\'':
            strResult += "\\'";
            break;
        case '\r':
            strResult += "\\r";
            break;  // a lone CR or LF would end the literal too
        case '\n':
            strResult += "\\n";
            break;
        case '\t':
            strResult += "\\t";
            break;
        case '\a':
            strResult += "\\a";
            break;
        case '\b':
            strResult += "\\b";
            break;
        case '\0':
            strResult += "\\000";
            break;  // three digits, so that a following digit stays itself
        default:
            strResult += ch;
            break;
        }
    }
    return strResult;
}

CString MakeSessionVarExpandCall(const CString& strReference)
{
    // Escaped first, so that a quote or backslash in the reference stays inside the Lua literal.
    return "SessionVar.Expand(\"" + EscapeLuaString(strReference) + "\")";
}

namespace {

char LuaEscapedChar(char ch)
{
    switch (ch) {
    case 'a':
        return '\a';
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    case 'v':
        return '\v';
    default:
        // Covers the escaped backslash and both quotes, which stand for themselves.
        return ch;
    }
}

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

}  // namespace

CString UnescapeLuaString(const CString& strText)
{
    const std::string& text = strText.Str();
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept.
        if (text[i] != '\\' || i + 1 == text.size()) {
            result += text[i];
            continue;
        }
        const char ch = text[++i];
        if (!IsDigit(ch)) {
            result += LuaEscapedChar(ch);
            continue;
        }
        int nValue = 0;
        // Takes at most three decimal digits: \0651 gives byte 65, an "A", and then a plain 1.
        for (int nDigits = 0; nDigits < 3 && i < text.size() && IsDigit(text[i]); ++nDigits, ++i)
            nValue = nValue * 10 + (text[i] - '0');
        // The digit loop stops one past the last digit; stepping back offsets the increment of the
        // outer loop.
        --i;
        // Values above 255 keep their low byte: \300 gives 44.
        result += static_cast<char>(nValue & 0xFF);
    }
    return CString(std::move(result));
}

CString JoinStringList(const CStringList& list, const CString& strSeparator)
{
    CString strJoined;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        // Looks at the text joined so far, not at the position, so empty elements at the head
        // bring no separator: "", "a" and "b" give "a,b" with a comma.
        if (!strJoined.IsEmpty())
            strJoined += strSeparator;
        strJoined += list.GetNext(pos);
    }
    return strJoined;
}
