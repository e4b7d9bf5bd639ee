#pragma once
// Small file operations the setup writer's steps share.

#include "platform/mfc/String.h"

/// The file's size; false when there is no file (a folder counts as none).
[[nodiscard]] bool ReadFileSize(const CString& strPath, ULONGLONG& nSize);
/// Copies the whole source over the destination (created or truncated); false with the system's
/// description of the failure in strReason.
[[nodiscard]] bool CopyWholeFile(const CString& strSource, const CString& strDest, CString& strReason);
