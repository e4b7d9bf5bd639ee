#pragma once
// Extracts one member of a zip archive into a caller's buffer.

#include "platform/mfc/String.h"

class CVLUnzipToMemory {
public:
    /// The member (quotes around its name are taken off; the name is compared without regard to case)
    /// into the buffer, which must hold the member's size; 0 or an EZipResult code.
    int Extract(const char* pszArchive, const char* pszMember, void* pBuffer, DWORD nBufferSize,
                const char* pszPassword = nullptr);
    /// The member, without a password, into a buffer of nSize bytes; on success its bytes become the text.
    /// Always 0: a failure leaves the text as it was.
    int ExtractText(const char* pszArchive, const char* pszMember, DWORD nSize, CString& strText);
};
