#pragma once
// A language definition as the code editor control takes it: the keywords and operators it colours, its
// comment markers, its string delimiters, its escape character and its statement terminator. The scripts'
// Lua is registered with the control under "LUA".

#include "platform/mfc/String.h"

#include <vector>

/// The name the Lua definition is registered and selected under.
constexpr const char* kLuaLanguageName = "LUA";

class CCodeLanguage {
public:
    /// The Lua of the setup's scripts. Its keyword list names "in" twice and "this"; its operators have no
    /// parentheses, colon, hash or caret.
    static const CCodeLanguage& Lua();

    /// Whether the word is one of the keywords, compared as the definition says.
    bool IsKeyword(const char* pszWord, size_t nLength) const;

    int m_nStyle = 0;
    bool m_bCaseSensitive = true;
    std::vector<CString> m_Keywords;
    std::vector<CString> m_Operators;
    CString m_strSingleLineComment;
    CString m_strMultiLineCommentStart;
    CString m_strMultiLineCommentEnd;
    std::vector<CString> m_ScopeKeywordsBegin;  // none for Lua
    std::vector<CString> m_ScopeKeywordsEnd;
    std::vector<char> m_StringDelimiters;
    char m_chEscape = '\\';
    char m_chStatementTerminator = ';';
};
