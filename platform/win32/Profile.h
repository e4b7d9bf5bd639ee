#pragma once
// The private-profile (INI file) functions with Windows' rules:
// - section and key names are compared without regard to case (code page) and trimmed;
// - the first of duplicate sections, and the first of duplicate keys in it, is the one read and written;
// - values are trimmed and one pair of surrounding quotes ("..." or '...') is removed by the string read;
// - lines beginning with ";" are comments, blank lines are kept, a UTF-8 byte-order mark is skipped;
// - lists (section names, key names, section lines) are zero-terminated entries followed by one more zero;
//   a list that does not fit is cut and ends in two zeros, and the result is the buffer size minus 2.
// Nothing is cached: every call reads the file. A write keeps every other byte of the file (comments,
// blank lines, line ends) and goes through a temporary file renamed over it; a write that changes nothing
// does not touch the file. Names holding a line break (or "]" in a section, "=" in a key, or a key beginning
// with "[" or ";") and values holding a line break cannot be stored without changing the file's structure
// and are refused.

#include "platform/base/WinTypes.h"

#include <cstddef>

/// Far beyond any settings file: every call reads the whole file, and a larger one, like a FIFO or a device,
/// is no file to read (it reads as empty and takes no writes).
constexpr size_t kMaxProfileFileSize = size_t{64} << 20;

/// With a null section: the section names; with a null key: the key names of the section; otherwise the
/// key's value, else the default (null = "", trailing blanks removed), cut to nSize - 1 characters.
/// Returns the characters copied, the final zero not counted.
DWORD GetPrivateProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault, LPSTR lpReturnedString,
                               DWORD nSize, LPCSTR lpFileName);
/// The value read as an integer (leading blanks, a sign, "0x" hex, "0o" octal, "0b" binary, digits up to the
/// first other character; 32-bit wrap); the default when the key is missing or its value empty.
UINT GetPrivateProfileIntA(LPCSTR lpAppName, LPCSTR lpKeyName, INT nDefault, LPCSTR lpFileName);
/// Every line of the section as "name=value" (or "name" for a line without "="), comments and blank lines
/// left out.
DWORD GetPrivateProfileSectionA(LPCSTR lpAppName, LPSTR lpReturnedString, DWORD nSize, LPCSTR lpFileName);
/// Every section name once, in file order.
DWORD GetPrivateProfileSectionNamesA(LPSTR lpszReturnBuffer, DWORD nSize, LPCSTR lpFileName);
/// Sets the key's value (adding the key, the section and the file as needed); a null value deletes the key,
/// a null key deletes the section (every section of that name). FALSE when the file cannot be read or
/// written or a name or value is refused (see above).
[[nodiscard]] BOOL WritePrivateProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpString, LPCSTR lpFileName);
