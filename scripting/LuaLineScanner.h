#pragma once
// Scanners over one line of Lua source that find identifiers, calls, statements and call arguments.
// Positions are 0-based columns. Strings (double- and single-quoted, long brackets) and comments are
// recognised on the line alone, so that brackets, quotes and commas inside them change nothing.

#include "platform/mfc/String.h"

#include <string>
#include <vector>

class CStringList;

enum LuaCharKind : unsigned char {
    LUA_CHAR_CODE,
    LUA_CHAR_STRING,  // a string literal, its quotes or brackets included
    LUA_CHAR_COMMENT,  // "--" and what it comments out
};

class CLuaLineScanner {
public:
    /// Letters and digits of the code page, and "_".
    static bool IsIdentifierChar(char ch);
    static bool IsIdentifierStartChar(char ch);
    /// The level of the long bracket ("[[" 0, "[==[" 2) that opens at index i, or -1.
    static int GetLongBracketLevel(const std::string& text, size_t i);
    /// The kind of every character of the line.
    static std::vector<LuaCharKind> GetCharKinds(const CString& strLine);

    /// The end of the identifier (a name with at most one dot) that holds column c: the index of the first
    /// character after it; 0 for an empty line, c when c is at or past the end.
    static int FindIdentifierEnd(const CString& strLine, int c);
    /// The start of the identifier that ends before column c: -1 when c is past the end, 0 for an empty line.
    /// A "..." before the name is not part of it.
    static int FindIdentifierStart(const CString& strLine, int c);
    /// The first letter or "_" at or after i (digits and dots skipped); the length when none.
    static int SkipToIdentifierStart(const CString& strText, int i);
    /// The ")" that closes the first "(" after index s, outside strings and comments; the length when the
    /// call is not closed on the text.
    static int FindCallEnd(const CString& strText, int s);
    /// The column where the statement of the call named at column s starts: at its result variable
    /// ("x = Obj.Act(...)"), else s. The variable goes into strResultVar ("" when none).
    static int FindStatementStart(const CString& strLine, int s, CString& strResultVar);
    /// Appends the arguments of the call in the statement, each stripped of spaces and kept as Lua source;
    /// "()" gives one empty argument. Commas inside strings, parentheses, braces or brackets do not split.
    static void SplitActionArguments(const CString& strStatement, CStringList& arguments);
};
