#pragma once
// Small file operations the setup writer's steps share.

#include "platform/mfc/String.h"

/// The file's size; false when there is no file (a folder counts as none).
[[nodiscard]] bool ReadFileSize(const CString& strPath, ULONGLONG& nSize);
/// Copies the whole source over the destination (created or truncated); false with the system's
/// description of the failure in strReason.
[[nodiscard]] bool CopyWholeFile(const CString& strSource, const CString& strDest, CString& strReason);

/// A source file as one read saw it: its bytes' count and CRC-32; bRead false when it could not be read.
struct SSourceState {
    bool bRead = false;
    ULONGLONG nSize = 0;
    DWORD dwCrc = 0;
};
/// The file read once, for its size and CRC-32.
SSourceState ReadSourceState(const CString& strPath);
