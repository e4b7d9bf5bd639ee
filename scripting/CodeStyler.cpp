/*
 * Splits a line of source text into tokens and writes one style for each of its bytes. The
 * constructor condenses the definition's operators and keywords into two first-byte tables, which
 * StyleLine asks before it searches the lists. The state StyleLine returns is the start state for
 * the following line, so lines have to be styled in order, and a change in one line's result
 * affects the next. The styler refers to the language definition without copying it, so the
 * definition must outlive it. Two static lookups turn a style into its slots in the settings'
 * arrays.
 */
#include "scripting/CodeStyler.h"

#include "scripting/CodeLanguage.h"
#include "scripting/CodePreferences.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <string_view>

namespace {

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

// Bytes above 0x7F belong to words: letters of the code page or parts of UTF-8 characters.
bool IsWordChar(char ch)
{
    // std::isalnum is undefined for negative values other than EOF, which is what a signed char
    // gives for bytes from 0x80 up.
    const auto uch = static_cast<unsigned char>(ch);
    return uch >= 0x80 || std::isalnum(uch) || ch == '_';
}

bool IsWordStart(char ch)
{
    return IsWordChar(ch) && !IsDigit(ch);
}

// A number runs over digits, letters (hexadecimal digits, exponents) and dots, and the sign of a decimal
// number's exponent.
size_t NumberEnd(const char* pText, size_t nLength, size_t i)
{
    const bool bHex = i + 1 < nLength && pText[i] == '0' && (pText[i + 1] == 'x' || pText[i + 1] == 'X');
    size_t j = i + 1;
    while (j < nLength) {
        const char ch = pText[j];
        // "1e+5" is one number, while "0x1e+5" ends before the plus, because there the e is a
        // hexadecimal digit. j starts at i + 1, so looking back one byte stays inside the number.
        const bool bExponentSign = !bHex && (ch == '+' || ch == '-') && (pText[j - 1] == 'e' || pText[j - 1] == 'E');
        if (!IsWordChar(ch) && ch != '.' && !bExponentSign)
            break;
        ++j;
    }
    return j;
}

void Fill(BYTE* pStyles, size_t nFrom, size_t nTo, ECodeStyle nStyle)
{
    std::memset(pStyles + nFrom, nStyle, nTo - nFrom);
}

// Indexed by ECodeStyle; each entry is the text colour's slot, with the background in the next
// one. CODE_STYLE_KEYWORD (2) gives slot 8, so its background is slot 9.
constexpr std::array<int, CODE_STYLE_COUNT> kColorIndex = {
    CODE_COLOR_PLAIN_TEXT,         CODE_COLOR_NUMBER_TEXT,      CODE_COLOR_KEYWORD_TEXT,      CODE_COLOR_OPERATOR_TEXT,
    CODE_COLOR_SCOPE_KEYWORD_TEXT, CODE_COLOR_COMMENT_TEXT,     CODE_COLOR_STRING_TEXT,       CODE_COLOR_TAG_TEXT_TEXT,
    CODE_COLOR_TAG_ENTITY_TEXT,    CODE_COLOR_TAG_ELEMENT_TEXT, CODE_COLOR_TAG_ATTRIBUTE_TEXT};
// The first two entries are swapped because the settings store the number style before plain text.
// Slot 11, the line numbers, belongs to no token style.
constexpr std::array<int, CODE_STYLE_COUNT> kFontStyleIndex = {1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10};

}  // namespace

CCodeStyler::CCodeStyler(const CCodeLanguage& language) : m_Language(language)
{
    for (const CString& strOperator : language.m_Operators)
        if (!strOperator.IsEmpty())
            m_OperatorStart[static_cast<unsigned char>(strOperator[0])] = true;
    for (const CString& strKeyword : language.m_Keywords) {
        if (strKeyword.IsEmpty())
            continue;
        const auto chFirst = static_cast<unsigned char>(strKeyword[0]);
        m_KeywordStart[chFirst] = true;
        // A word may begin with either case here, so both are marked; otherwise the table would
        // turn "And" away before IsKeyword could compare it.
        if (!language.m_bCaseSensitive) {
            m_KeywordStart[static_cast<unsigned char>(std::toupper(chFirst))] = true;
            m_KeywordStart[static_cast<unsigned char>(std::tolower(chFirst))] = true;
        }
    }
}

int CCodeStyler::GetColorIndex(int nStyle)
{
    // A style out of range takes the nearest valid one: -1 gives plain text, 99 gives the tag
    // attribute style.
    return kColorIndex[static_cast<size_t>(std::clamp(nStyle, 0, CODE_STYLE_COUNT - 1))];
}

int CCodeStyler::GetFontStyleIndex(int nStyle)
{
    return kFontStyleIndex[static_cast<size_t>(std::clamp(nStyle, 0, CODE_STYLE_COUNT - 1))];
}

size_t CCodeStyler::MatchAt(const char* pText, size_t nLength, size_t i, const char* pszMarker, size_t nMarker) const
{
    // The length check keeps memcmp inside the line. An empty marker gives 0, the same as no
    // match, so a definition without a comment form never opens one.
    return nMarker > 0 && i + nMarker <= nLength && std::memcmp(pText + i, pszMarker, nMarker) == 0 ? nMarker : 0;
}

// The longest operator of the definition at i; 0 when none.
size_t CCodeStyler::OperatorAt(const char* pText, size_t nLength, size_t i) const
{
    if (!m_OperatorStart[static_cast<unsigned char>(pText[i])])
        return 0;
    size_t nLongest = 0;
    // All operators are tried, so their order in the definition does not matter: at "..." the
    // candidates ".", ".." and "..." match and 3 wins.
    for (const CString& strOperator : m_Language.m_Operators)
        nLongest = std::max(nLongest, MatchAt(pText, nLength, i, strOperator.GetString(), strOperator.Str().size()));
    return nLongest;
}

// The index after the string that opens at i: its closing delimiter, or the line's end.
size_t CCodeStyler::StringEnd(const char* pText, size_t nLength, size_t i) const
{
    const char chQuote = pText[i];
    for (size_t j = i + 1; j < nLength; ++j) {
        // The byte after an escape is skipped, so an escaped quote does not close the string. An
        // escape as the last byte moves j past the end and the line's length is returned.
        if (pText[j] == m_Language.m_chEscape)
            ++j;
        else if (pText[j] == chQuote)
            return j + 1;
    }
    return nLength;
}

int CCodeStyler::StyleLine(const char* pText, size_t nLength, int nStartState, BYTE* pStyles) const
{
    const std::string& commentStart = m_Language.m_strMultiLineCommentStart.Str();
    const std::string& commentEnd = m_Language.m_strMultiLineCommentEnd.Str();
    const std::string& lineComment = m_Language.m_strSingleLineComment.Str();
    const auto& delimiters = m_Language.m_StringDelimiters;
    size_t i = 0;
    int nState = nStartState;
    // An empty line skips the loop and returns its start state, so a comment stays open across
    // blank lines.
    while (i < nLength) {
        if (nState == CODE_LINE_IN_COMMENT) {
            const size_t nFound =
                commentEnd.empty() ? std::string_view::npos : std::string_view(pText + i, nLength - i).find(commentEnd);
            const size_t nEnd = nFound == std::string_view::npos ? nLength : i + nFound + commentEnd.size();
            Fill(pStyles, i, nEnd, CODE_STYLE_COMMENT);
            if (nFound != std::string_view::npos)
                nState = CODE_LINE_NORMAL;
            i = nEnd;
            continue;
        }
        const char ch = pText[i];
        // Each token takes at least this one byte, so the loop always advances; a byte that starts
        // no token, such as a parenthesis in Lua, becomes plain.
        size_t nEnd = i + 1;
        ECodeStyle nStyle = CODE_STYLE_PLAIN;
        // Tested before the line comment because Lua's "--[[" begins with "--" and would otherwise
        // end at the line's end. The marker is styled and stepped over here, so the search for the
        // closing marker starts behind it.
        if (size_t n = MatchAt(pText, nLength, i, commentStart.data(), commentStart.size())) {
            Fill(pStyles, i, i + n, CODE_STYLE_COMMENT);
            i += n;
            nState = CODE_LINE_IN_COMMENT;
            continue;
        }
        if (MatchAt(pText, nLength, i, lineComment.data(), lineComment.size())) {
            nEnd = nLength;
            nStyle = CODE_STYLE_COMMENT;
        } else if (std::find(delimiters.begin(), delimiters.end(), ch) != delimiters.end()) {
            nEnd = StringEnd(pText, nLength, i);
            nStyle = CODE_STYLE_STRING;
        } else if (IsDigit(ch) || (ch == '.' && i + 1 < nLength && IsDigit(pText[i + 1]))) {
            // Numbers come before operators because "." is also an operator: ".5" is a number,
            // while ".." falls through to OperatorAt.
            nEnd = NumberEnd(pText, nLength, i);
            nStyle = CODE_STYLE_NUMBER;
        } else if (IsWordStart(ch)) {
            while (nEnd < nLength && IsWordChar(pText[nEnd]))
                ++nEnd;
            const bool bKeyword =
                m_KeywordStart[static_cast<unsigned char>(ch)] && m_Language.IsKeyword(pText + i, nEnd - i);
            nStyle = bKeyword ? CODE_STYLE_KEYWORD : CODE_STYLE_PLAIN;
        } else if (size_t n = OperatorAt(pText, nLength, i)) {
            nEnd = i + n;
            nStyle = CODE_STYLE_OPERATOR;
        }
        Fill(pStyles, i, nEnd, nStyle);
        i = nEnd;
    }
    return nState;
}
