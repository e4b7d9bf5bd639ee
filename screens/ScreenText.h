#pragma once
// Texts of screens and controls: session variables expanded through the current document, and escaping
// for Lua string literals.

#include "platform/mfc/String.h"

/// A copy of the text with the current document's session variables expanded (unchanged without one).
CString ExpandScreenText(const CString& strText);
/// The same expansion, for control texts.
CString ExpandCtrlText(const CString& strText);
/// A copy that can stand between quotes in a Lua string literal: backslash, double quote, apostrophe,
/// CR LF (as \r\n), a lone CR (\r), a lone LF (\n), tab, BEL and backspace are escaped.
CString EscapeLuaString(const CString& strText);
