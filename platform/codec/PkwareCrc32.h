#pragma once
// The CRC-32 routine of the PKWARE library: reflected polynomial 0xEDB88320. The caller starts with all bits
// set and complements the final value, as the library's callers do.

#include "platform/base/WinTypes.h"

#include <cstddef>

class CPkwareCrc32 {
public:
    /// Runs the CRC over nSize bytes, continuing from dwCrc; returns the new running value.
    static DWORD Update(const void* pData, size_t nSize, DWORD dwCrc);
    /// The finished CRC-32 of a whole buffer (0 for an empty one).
    static DWORD Of(const void* pData, size_t nSize) { return ~Update(pData, nSize, 0xFFFFFFFFu); }
};

/// The library's call: runs the CRC over *pSize bytes of pBuffer, continuing from *pOldCrc.
DWORD PkwareCrc32(const char* pBuffer, const unsigned* pSize, const DWORD* pOldCrc);
