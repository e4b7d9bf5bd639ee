/*
 * Builds the Lua definition and answers whether a word is a keyword of a definition. Lua() hands
 * out one shared constant object, so a class that keeps a reference to it instead of a copy can
 * rely on it staying in place. IsKeyword() walks the keyword list and lets the definition's case
 * flag choose the comparison.
 */
#include "scripting/CodeLanguage.h"

#include "platform/base/CodePage.h"

#include <string_view>

namespace {

CCodeLanguage MakeLua()
{
    CCodeLanguage lua;
    lua.m_nStyle = 0;
    lua.m_bCaseSensitive = true;
    for (const char* pszKeyword :
         {"and", "end",   "in",   "local", "return", "break", "false",  "for", "nil",    "then", "do",  "function",
          "not", "until", "else", "if",    "or",     "while", "elseif", "in",  "repeat", "true", "this"})
        lua.m_Keywords.emplace_back(pszKeyword);
    for (const char* pszOperator :
         {"~=", "<=", ">=", "<", ">", "==", "=", "+", "-", "*", "/", "%", "{", "}", "[", "]", ",", ".", "..", "..."})
        lua.m_Operators.emplace_back(pszOperator);
    lua.m_strSingleLineComment = "--";
    lua.m_strMultiLineCommentStart = "--[[";
    lua.m_strMultiLineCommentEnd = "]]";
    lua.m_StringDelimiters = {'"', '\''};
    lua.m_chEscape = '\\';
    lua.m_chStatementTerminator = ';';
    return lua;
}

}  // namespace

const CCodeLanguage& CCodeLanguage::Lua()
{
    static const CCodeLanguage s_lua = MakeLua();
    return s_lua;
}

bool CCodeLanguage::IsKeyword(const char* pszWord, size_t nLength) const
{
    const std::string_view word(pszWord, nLength);
    for (const CString& strKeyword : m_Keywords) {
        const std::string& keyword = strKeyword.Str();
        // The Lua definition takes the exact comparison, so "And" is no keyword there; with the
        // flag off it would match "and".
        if (m_bCaseSensitive ? word == keyword : CCodePage::CompareNoCase(word, keyword) == 0)
            return true;
    }
    return false;
}
