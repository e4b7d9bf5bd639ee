#include "platform/codec/PkwareCrc32.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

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

DWORD UpdateByTables(const BYTE* p, size_t nSize, DWORD dwCrc)
{
    const auto& t = Tables();
    while (nSize >= 8) {
        DWORD lo = dwCrc ^ (p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<DWORD>(p[3]) << 24));
        DWORD hi = p[4] | (p[5] << 8) | (p[6] << 16) | (static_cast<DWORD>(p[7]) << 24);
        dwCrc = t[7][lo & 0xFF] ^ t[6][(lo >> 8) & 0xFF] ^ t[5][(lo >> 16) & 0xFF] ^ t[4][lo >> 24] ^ t[3][hi & 0xFF] ^
            t[2][(hi >> 8) & 0xFF] ^ t[1][(hi >> 16) & 0xFF] ^ t[0][hi >> 24];
        p += 8;
        nSize -= 8;
    }
    while (nSize--)
        dwCrc = t[0][(dwCrc ^ *p++) & 0xFF] ^ (dwCrc >> 8);
    return dwCrc;
}

#if defined(__x86_64__) || defined(__i386__)
// Folding with carry-less multiplication: four 16-byte lanes are multiplied forward by x^(512+-32) and
// x^512 mod P each step, then folded into one lane and reduced by Barrett's method. The constants are
// those powers of x modulo the reflected polynomial, bit-reflected; nSize is a multiple of 16, at least 64.
constexpr long long kFold4[2] = {0x0154442bd4, 0x01c6e41596};
constexpr long long kFold1[2] = {0x01751997d0, 0x00ccaa009e};
constexpr long long kFold64 = 0x0163cd6124;
constexpr long long kBarrett[2] = {0x01db710641, 0x01f7011641};

__attribute__((target("pclmul,sse4.1"))) __m128i Fold(__m128i x, __m128i k, __m128i data)
{
    return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x00), _mm_clmulepi64_si128(x, k, 0x11)), data);
}

__attribute__((target("pclmul,sse4.1"))) DWORD UpdateByFolding(const BYTE* p, size_t nSize, DWORD dwCrc)
{
    auto load = [](const BYTE* q) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(q)); };
    __m128i x1 = _mm_xor_si128(load(p), _mm_cvtsi32_si128(static_cast<int>(dwCrc)));
    __m128i x2 = load(p + 16);
    __m128i x3 = load(p + 32);
    __m128i x4 = load(p + 48);
    p += 64;
    nSize -= 64;
    __m128i k = _mm_set_epi64x(kFold4[1], kFold4[0]);
    for (; nSize >= 64; p += 64, nSize -= 64) {
        x1 = Fold(x1, k, load(p));
        x2 = Fold(x2, k, load(p + 16));
        x3 = Fold(x3, k, load(p + 32));
        x4 = Fold(x4, k, load(p + 48));
    }
    k = _mm_set_epi64x(kFold1[1], kFold1[0]);
    x1 = Fold(x1, k, x2);
    x1 = Fold(x1, k, x3);
    x1 = Fold(x1, k, x4);
    for (; nSize >= 16; p += 16, nSize -= 16)
        x1 = Fold(x1, k, load(p));
    // 128 bits to 64, then Barrett's reduction to 32.
    const __m128i low32 = _mm_setr_epi32(~0, 0, ~0, 0);
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(x1, k, 0x10));
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 4),
                       _mm_clmulepi64_si128(_mm_and_si128(x1, low32), _mm_set_epi64x(0, kFold64), 0x00));
    const __m128i barrett = _mm_set_epi64x(kBarrett[1], kBarrett[0]);
    __m128i x2b = _mm_clmulepi64_si128(_mm_and_si128(x1, low32), barrett, 0x10);
    x2b = _mm_clmulepi64_si128(_mm_and_si128(x2b, low32), barrett, 0x00);
    return static_cast<DWORD>(_mm_extract_epi32(_mm_xor_si128(x1, x2b), 1));
}

bool CanFold()
{
    static const bool s_bCan = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return s_bCan;
}
#endif

}  // namespace

DWORD CPkwareCrc32::Update(const void* pData, size_t nSize, DWORD dwCrc)
{
    const BYTE* p = static_cast<const BYTE*>(pData);
#if defined(__x86_64__) || defined(__i386__)
    // The copies and checks of a stored build run the CRC over every byte of the setup, twice.
    constexpr size_t kFoldMinimum = 64;
    if (nSize >= kFoldMinimum && CanFold()) {
        const size_t nFolded = nSize & ~static_cast<size_t>(15);
        dwCrc = UpdateByFolding(p, nFolded, dwCrc);
        p += nFolded;
        nSize -= nFolded;
    }
#endif
    return UpdateByTables(p, nSize, dwCrc);
}

DWORD PkwareCrc32(const char* pBuffer, const unsigned* pSize, const DWORD* pOldCrc)
{
    return CPkwareCrc32::Update(pBuffer, *pSize, *pOldCrc);
}
