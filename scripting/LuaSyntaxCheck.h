#pragma once
// The Lua syntax check of the code editor and of the build: one compile of a script in a fresh Lua state
// with no library opened. The script is never run.

#include "platform/mfc/String.h"

/// The chunk name of the editor's check; the build names each script by its place instead.
constexpr const char* kSyntaxCheckChunkName = "Syntax Check";

/// The first syntax error of a script.
struct SLuaSyntaxError {
    CString strMessage;  // the compiler's message as it stands
    int nLine = 0;  // 0 when the message names no line
    CString strText;  // the text behind the line number; the whole message when it names no line
};

/// Compiles the script's full length (NUL bytes included) under the chunk name. True when it compiles;
/// otherwise false with the error filled in.
[[nodiscard]] bool CheckLuaSyntax(const CString& strScript, const char* pszChunkName, SLuaSyntaxError& error);

/// Splits a compiler message for a script compiled under pszChunkName, of the form "[string \"chunk\"]:N:
/// text", into N and the text (its leading colons and blanks removed). The split comes right after the
/// chunk name as the compiler writes it, so a "]:9:" inside the name is not taken for the line. False, with
/// nothing set, when the message does not begin with that name and ":", or has no ":" after the number.
[[nodiscard]] bool SplitLuaError(const CString& strMessage, const char* pszChunkName, int& nLine, CString& strText);

/// The editor's check of a whole script: a syntax error shows "Line=%d: %s" (caption "Syntax Error") and
/// gives the line for the caret; success shows "Script OK - No syntax errors were found." only when asked.
/// True when the script compiles.
[[nodiscard]] bool CheckEditorScriptSyntax(const CString& strScript, bool bReportSuccess, int& nErrorLine);
