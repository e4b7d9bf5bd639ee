#pragma once
// Conversions of XML text between UTF-8, UTF-16 and the process code page. What does not decode or
// has no place in the target becomes "?".

#include "platform/mfc/String.h"

/// UTF-8 to the code page. Invalid sequences (overlong forms and surrogates included), characters
/// beyond U+FFFF and characters the code page lacks become "?", each counted in *pnUnconverted.
CString XMLUtf8ToCodePage(const CString& strUtf8, int* pnUnconverted = nullptr);
/// The code page to UTF-8; a byte that starts no valid character becomes "?".
CString XMLCodePageToUtf8(const CString& strText);
/// UTF-8 (nLength bytes, -1 = up to the NUL) to UTF-16 in pBuffer; characters beyond U+FFFF become
/// surrogate pairs. Returns the units written, or with no buffer the units needed; stops when full.
int XMLUtf8ToUtf16(const char* pszUtf8, int nLength, WCHAR* pBuffer, int nBufferLength);
/// UTF-16 (nLength units, -1 = up to the NUL) to UTF-8 in pBuffer; a lone surrogate becomes "?".
/// Returns the bytes written, or with no buffer the bytes needed; stops when full.
int XMLUtf16ToUtf8(const WCHAR* pszUtf16, int nLength, char* pBuffer, int nBufferLength);
