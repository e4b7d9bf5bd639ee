#include "platform/codec/PkwareCrc32.h"

#include <array>

namespace {

// Slicing by 8: eight tables so the hot loop takes eight bytes at a time.
using CrcTables = std::array<std::array<DWORD, 256>, 8>;

CrcTables MakeTables()
{
    CrcTables t{};
    for (DWORD n = 0; n < 256; ++n) {
        DWORD c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][n] = c;
    }
    for (DWORD n = 0; n < 256; ++n)
        for (size_t k = 1; k < 8; ++k)
            t[k][n] = (t[k - 1][n] >> 8) ^ t[0][t[k - 1][n] & 0xFF];
    return t;
}

const CrcTables& Tables()
{
    static const CrcTables s_tables = MakeTables();
    return s_tables;
}

}  // namespace

DWORD CPkwareCrc32::Update(const void* pData, size_t nSize, DWORD dwCrc)
{
    const auto& t = Tables();
    const BYTE* p = static_cast<const BYTE*>(pData);
    while (nSize >= 8) {
        DWORD lo = dwCrc ^ (p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<DWORD>(p[3]) << 24));
        DWORD hi = p[4] | (p[5] << 8) | (p[6] << 16) | (static_cast<DWORD>(p[7]) << 24);
        dwCrc = t[7][lo & 0xFF] ^ t[6][(lo >> 8) & 0xFF] ^ t[5][(lo >> 16) & 0xFF] ^ t[4][lo >> 24]
              ^ t[3][hi & 0xFF] ^ t[2][(hi >> 8) & 0xFF] ^ t[1][(hi >> 16) & 0xFF] ^ t[0][hi >> 24];
        p += 8;
        nSize -= 8;
    }
    while (nSize--)
        dwCrc = t[0][(dwCrc ^ *p++) & 0xFF] ^ (dwCrc >> 8);
    return dwCrc;
}

DWORD PkwareCrc32(const char* pBuffer, const unsigned* pSize, const DWORD* pOldCrc)
{
    return CPkwareCrc32::Update(pBuffer, *pSize, *pOldCrc);
}
