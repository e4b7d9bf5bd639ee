#pragma once
// Small text tests and conversions shared by the dialogs and records, and file-name wildcard matching.

#include "platform/mfc/String.h"

#include <string_view>

class CStringList;

/// TRUE when every character is a decimal digit (with bAllowSign a first "+" or "-" is skipped); the empty
/// text is numeric.
BOOL IsNumericString(const char* pszText, BOOL bAllowSign);
/// Whether the text begins with the prefix, without regard to case (by the code page).
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
/// TRUE when the text begins, without regard to case, with "http", "ftp" or "mailto".
BOOL IsURL(const char* pszText);
/// TRUE for the codes 2-14, 17-22, 28-38, 42-46, 50-63, 70-80, 100-105, 200 and 201.
BOOL IsListedCode(int nCode);
/// Turns name 0x01 value 0x01 name ... into a form query: the separators become "=" and "&" by turns.
CString BuildFormString(const CString& strText);
CString ReplaceSpacesWithUnderscores(const CString& strText);
/// Removes backslashes and slashes from both ends.
void TrimSlashes(CString& strText);
/// A text longer than nMaxLength: its first nMaxLength - 3 bytes (never half a double-byte character)
/// and "..."; otherwise the text.
CString TruncateWithEllipsis(const CString& strText, int nMaxLength);
/// Replaces the first occurrence found without regard to case; TRUE when one was replaced.
BOOL ReplaceFirstNoCase(CString& strText, const CString& strFind, const CString& strReplace);
/// Every CR LF, then every remaining LF, becomes one space.
CString ReplaceLineBreaksWithSpaces(const CString& strText);
/// Every CR LF, then every remaining LF, becomes "\n"; every TAB "\t".
CString EscapeControlChars(const CString& strText);
/// bEscape: as EscapeControlChars. Otherwise the reverse: "\r\n", then "\n", become CR LF and "\t" TAB,
/// found without regard to case.
void ConvertControlChars(CString& strText, BOOL bEscape);
/// A copy that can stand between quotes in a Lua string literal: backslash, double quote, apostrophe,
/// CR (\r), LF (\n), tab, BEL and backspace are escaped, and NUL becomes "\000".
CString EscapeLuaString(const CString& strText);
/// The exact inverse of EscapeLuaString, and it reads every other escape of a Lua literal: \f, \v, a
/// backslash before a line break, decimal "\ddd"; an unknown escape gives the character itself.
CString UnescapeLuaString(const CString& strText);
/// The Lua call that expands a reference to a project file when the setup runs:
/// 'SessionVar.Expand("reference")', the reference escaped.
CString MakeSessionVarExpandCall(const CString& strReference);
/// Every byte XOR the key byte.
CString XorString(const CString& strText, BYTE nKey);
/// The entries joined with the separator between them; empty entries at the start add no separator.
CString JoinStringList(const CStringList& list, const CString& strSeparator);
/// Appends the font names of a rich text's first font table to the list; returns 0. No table: nothing.
int GetRtfFontNames(const CString& strRtf, CStringList& fontNames);
/// Matches a file name against "*", "?" and bracketed sets ("[a-z0-9_]"), without regard to case. A set
/// without its closing "]" matches nothing.
BOOL WildcardMatch(const char* pszText, const char* pszPattern);
