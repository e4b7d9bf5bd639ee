#pragma once
// The image checksum of a Portable Executable file, taken over its bytes as they come: the sum of its
// 16-bit little-endian words with the carries folded back in, the checksum field itself counted as zero,
// plus the file's length. A file of any size passes through in pieces of any length.

#include "platform/base/WinTypes.h"

#include <span>

class CPECheckSum {
public:
    /// nFieldOffset: the file offset of the header's 4-byte checksum field.
    explicit CPECheckSum(ULONGLONG nFieldOffset) : m_nFieldOffset(nFieldOffset) {}

    /// Adds the next bytes of the file.
    void Add(std::span<const BYTE> bytes);
    /// The checksum of the bytes added so far.
    DWORD Finish() const;

private:
    void AddWord(DWORD nWord);

    ULONGLONG m_nFieldOffset;
    ULONGLONG m_nLength = 0;
    unsigned long long m_nSum = 0;
    int m_nPendingLow = -1;  // the low byte of a word whose high byte is still to come
};
