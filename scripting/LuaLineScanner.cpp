/*
 * Scans a single line of Lua by first giving every character a kind (code, string or comment) and
 * then counting parentheses and commas in the code characters alone. GetCharKinds supplies that
 * map to FindCallEnd and SplitActionArguments. The identifier and statement searches work on the
 * raw characters instead, walking outwards from a column. Nothing is remembered between calls, so
 * a long string or comment opened on an earlier line is unknown here.
 */
#include "scripting/LuaLineScanner.h"

#include "platform/mfc/StringList.h"

#include <cctype>

namespace {

int Length(const CString& strText)
{
    return strText.GetLength();
}

// The index after the long bracket of that level closing at or after i, or the text's size.
size_t LongBracketEnd(const std::string& text, size_t i, int nLevel)
{
    // The closing bracket must have the same number of "=" as the opening one: level 2 ends at
    // "]==]", and a "]]" inside it is plain text.
    const std::string close = "]" + std::string(static_cast<size_t>(nLevel), '=') + "]";
    const size_t nPos = text.find(close, i);
    return nPos == std::string::npos ? text.size() : nPos + close.size();
}

// The index after the quoted string opening at i.
size_t QuotedStringEnd(const std::string& text, size_t i)
{
    const char chQuote = text[i];
    for (size_t j = i + 1; j < text.size(); ++j) {
        if (text[j] == '\\')
            ++j;
        else if (text[j] == chQuote)
            return j + 1;
    }
    return text.size();
}

void Mark(std::vector<LuaCharKind>& kinds, size_t nFrom, size_t nTo, LuaCharKind kind)
{
    for (size_t i = nFrom; i < nTo && i < kinds.size(); ++i)
        kinds[i] = kind;
}

}  // namespace

int CLuaLineScanner::GetLongBracketLevel(const std::string& text, size_t i)
{
    if (i >= text.size() || text[i] != '[')
        return -1;
    size_t j = i + 1;
    while (j < text.size() && text[j] == '=')
        ++j;
    // The characters between the two brackets are the level: for "[==[" at index 0, j stops at 3
    // and 3 - 0 - 1 = 2. A "[" that is followed by something else, as in t[1], gives -1.
    return j < text.size() && text[j] == '[' ? static_cast<int>(j - i - 1) : -1;
}

bool CLuaLineScanner::IsIdentifierChar(char ch)
{
    return IsIdentifierStartChar(ch) || std::isdigit(static_cast<unsigned char>(ch));
}

bool CLuaLineScanner::IsIdentifierStartChar(char ch)
{
    // The character functions of the C library need a non-negative value, and char may be signed,
    // so upper-half letters are converted first.
    const auto by = static_cast<unsigned char>(ch);
    if (ch == '_' || std::isalpha(by))
        return true;
    // The letters of the upper half of the Western code page.
    return (by >= 0xC0 && by != 0xD7 && by != 0xF7) || by == 0x8A || by == 0x8C || by == 0x8E || by == 0x9A ||
        by == 0x9C || by == 0x9E || by == 0x9F || by == 0x83 || by == 0xAA || by == 0xB5 || by == 0xBA;
}

std::vector<LuaCharKind> CLuaLineScanner::GetCharKinds(const CString& strLine)
{
    const std::string& text = strLine.Str();
    std::vector<LuaCharKind> kinds(text.size(), LUA_CHAR_CODE);
    for (size_t i = 0; i < text.size();) {
        const char ch = text[i];
        if (ch == '"' || ch == '\'') {
            const size_t nEnd = QuotedStringEnd(text, i);
            Mark(kinds, i, nEnd, LUA_CHAR_STRING);
            i = nEnd;
        } else if (ch == '-' && i + 1 < text.size() && text[i + 1] == '-') {
            const int nLevel = CLuaLineScanner::GetLongBracketLevel(text, i + 2);
            // After "--" a long bracket makes a block comment that can end within the line: in
            // "--[[x]] y" seven characters are comment and the rest is code again. Without the
            // bracket the comment takes the remaining line.
            const size_t nEnd = nLevel < 0 ? text.size() : LongBracketEnd(text, i + 2, nLevel);
            Mark(kinds, i, nEnd, LUA_CHAR_COMMENT);
            i = nEnd;
        } else if (const int nLevel = CLuaLineScanner::GetLongBracketLevel(text, i); nLevel >= 0) {
            const size_t nEnd = LongBracketEnd(text, i, nLevel);
            Mark(kinds, i, nEnd, LUA_CHAR_STRING);
            i = nEnd;
        } else {
            ++i;
        }
    }
    return kinds;
}

int CLuaLineScanner::FindIdentifierEnd(const CString& strLine, int c)
{
    if (strLine.IsEmpty())
        return 0;
    if (c >= Length(strLine))
        return c;
    bool bDot = false;
    // The character at c itself is not tested. In "Dlg.Show(1)" with c = 2 the first dot is
    // accepted and the result is 8, the "("; a second dot would end the name.
    for (int i = c + 1; i < Length(strLine); ++i) {
        const char ch = strLine[i];
        if (IsIdentifierChar(ch))
            continue;
        if (ch == '.' && !bDot) {
            bDot = true;
            continue;
        }
        return i;
    }
    return Length(strLine);
}

int CLuaLineScanner::SkipToIdentifierStart(const CString& strText, int i)
{
    if (strText.IsEmpty())
        return 0;
    if (i >= Length(strText))
        return i;
    for (int j = i < 0 ? 0 : i; j < Length(strText); ++j) {
        if (IsIdentifierStartChar(strText[j]))
            return j;
    }
    return Length(strText);
}

int CLuaLineScanner::FindIdentifierStart(const CString& strLine, int c)
{
    if (strLine.IsEmpty())
        return 0;
    if (c > Length(strLine))
        return -1;
    bool bDot = false;
    int nStart = 0;
    for (int i = c - 1; i >= 0; --i) {
        const char ch = strLine[i];
        if (IsIdentifierChar(ch))
            continue;
        // A dot with another dot before it belongs to "..", so for "a..name" the walk stops there
        // and the name starts at 3.
        if (ch == '.' && !bDot && !(i > 0 && strLine[i - 1] == '.')) {
            bDot = true;
            continue;
        }
        nStart = i + 1;
        break;
    }
    // The walk back can stop before a digit or a dot, which cannot begin a name; "1abc" therefore
    // starts at 1.
    return SkipToIdentifierStart(strLine, nStart);
}

int CLuaLineScanner::FindCallEnd(const CString& strText, int s)
{
    const std::vector<LuaCharKind> kinds = GetCharKinds(strText);
    int nDepth = 0;
    bool bParenSeen = false;
    for (int i = s + 1; i < Length(strText); ++i) {
        if (kinds[static_cast<size_t>(i)] != LUA_CHAR_CODE)
            continue;
        if (strText[i] == '(') {
            ++nDepth;
            bParenSeen = true;
        } else if (strText[i] == ')' && bParenSeen && --nDepth == 0) {
            return i;
        }
    }
    return Length(strText);
}

int CLuaLineScanner::FindStatementStart(const CString& strLine, int s, CString& strResultVar)
{
    strResultVar.Empty();
    int i = s - 1;
    while (i >= 0 && strLine[i] == ' ')
        --i;
    if (i < 0 || strLine[i] != '=')
        return s;
    --i;
    while (i >= 0 && strLine[i] == ' ')
        --i;
    // This also turns comparisons away: in "a == f()" the character before the "=" is another "=",
    // so the statement starts at s.
    if (i < 0 || !(IsIdentifierChar(strLine[i]) || strLine[i] == ']'))
        return s;
    const int nEnd = i + 1;
    while (i >= 0) {
        const char ch = strLine[i];
        if (!(IsIdentifierChar(ch) || ch == '.' || ch == '[' || ch == ']'))
            break;
        --i;
    }
    // The text is cut at nEnd so that the search for a letter cannot run on into the call. In
    // "local x = Obj.Act()" the walk back stops at the blank after "local", which gives column 6
    // and the variable "x".
    const int nStart = SkipToIdentifierStart(strLine.Mid(0, nEnd), i + 1);
    if (nStart >= nEnd)
        return s;
    strResultVar = strLine.Mid(nStart, nEnd - nStart);
    return nStart;
}

void CLuaLineScanner::SplitActionArguments(const CString& strStatement, CStringList& arguments)
{
    const std::vector<LuaCharKind> kinds = GetCharKinds(strStatement);
    int i = 0;
    while (i < Length(strStatement) && !(strStatement[i] == '(' && kinds[static_cast<size_t>(i)] == LUA_CHAR_CODE))
        ++i;
    // Without an opening parenthesis in code the list stays as it was.
    if (i == Length(strStatement))
        return;
    int nDepth = 1;
    int nNested = 0;  // open braces and brackets
    CString strArgument;
    auto endArgument = [&]() {
        strArgument.Trim(" ");
        arguments.AddTail(strArgument);
        strArgument.Empty();
    };
    for (++i; i < Length(strStatement); ++i) {
        const char ch = strStatement[i];
        // Characters of strings and comments skip all the tests and are just copied, so Act("a,b",
        // {1,2}, f(3,4)) gives three arguments.
        if (kinds[static_cast<size_t>(i)] == LUA_CHAR_CODE) {
            if (ch == '(') {
                ++nDepth;
            } else if (ch == ')' && --nDepth == 0) {
                endArgument();
                return;
            } else if (ch == '{' || ch == '[') {
                ++nNested;
            } else if ((ch == '}' || ch == ']') && nNested > 0) {
                --nNested;
            } else if (ch == ',' && nDepth == 1 && nNested == 0) {
                endArgument();
                continue;
            }
        }
        strArgument += ch;
    }
    // Reached when the call is not closed on this text: what has been collected counts as the last
    // argument unless it is blank.
    strArgument.Trim(" ");
    if (!strArgument.IsEmpty())
        arguments.AddTail(strArgument);
}
