#pragma once
// The 280-byte record in front of each file of the setup header: the name the setup runtime gives the
// file (NUL-terminated, zero-padded in 264 bytes), the size of the data that follows the record, the
// CRC-32 of the file before compression and four zero bytes. Integers are little-endian.

#include "platform/mfc/String.h"

#include <array>

class CSetupHeaderRecord {
public:
    static constexpr int kSize = 280;
    static constexpr int kNameSize = 264;
    static constexpr int kMaxNameLength = kNameSize - 1;
    static constexpr int kDataSizeOffset = 264;
    static constexpr int kCrcOffset = 272;

    /// All zero.
    CSetupHeaderRecord() = default;

    /// Fills the record; false, with the record left zero, when the name is longer than kMaxNameLength
    /// bytes: a cut name would install the file under another name.
    [[nodiscard]] bool Set(const CString& strName, ULONGLONG nDataSize, DWORD dwCrc);

    const std::array<BYTE, kSize>& GetBytes() const { return m_bytes; }

private:
    std::array<BYTE, kSize> m_bytes{};
};
