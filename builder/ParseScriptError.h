#pragma once
// Takes apart the Lua compiler's message for a script of the build: "[chunk]:line: text".

#include "platform/mfc/String.h"

/// The compiler's line number and text for a script compiled under the chunk name (SplitLuaError), and the
/// script's line of that number (counted as the compiler counts lines, from 1) without its leading white
/// space as the source line, empty when the script has no such line. False, with nothing set, for a message
/// that does not begin with the chunk name and a line number between colons.
[[nodiscard]] bool ParseScriptError(const CString& strMessage, const CString& strChunkName, const CString& strScript,
                                    int& nLine, CString& strText, CString& strSourceLine);

/// Line nLine (from 1) of the text; "\r\n", "\n\r", "\n" and "\r" each end a line, as for the compiler.
CString GetScriptLine(const CString& strScript, int nLine);
