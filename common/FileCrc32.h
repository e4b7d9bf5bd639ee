#pragma once
// The CRC-32 that the setup runtime checks a file against: the PKWARE library's, over the whole file.

#include "platform/mfc/String.h"

#include <cstddef>

/// Bytes read at a time.
constexpr unsigned kFileCrcBlockSize = 36312;

/// The CRC-32 of the whole file; false, with dwCrc left as it was, when the file cannot be read.
[[nodiscard]] bool ComputeFileCrc32(const CString& strPath, DWORD& dwCrc);
/// The same, with the number of bytes the CRC ran over.
[[nodiscard]] bool ComputeFileCrc32(const CString& strPath, DWORD& dwCrc, ULONGLONG& nSize);
/// At most nCapacity bytes of the file into pBuffer, with their number and CRC-32; false when it cannot be
/// read. One byte more than the file should have shows a file that grew.
[[nodiscard]] bool ReadFileWithCrc32(const CString& strPath, void* pBuffer, size_t nCapacity, size_t& nRead,
                                     DWORD& dwCrc);
