#include "common/MD5Checksum.h"

#include "platform/mfc/File.h"

#include <cstring>

namespace {

constexpr size_t kFileChunk = 4096;

// Per-step shift amounts and the sine-derived constants of the four rounds.
constexpr std::array<int, 64> kShift = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                        5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                        4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                        6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

constexpr std::array<DWORD, 64> kSine = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

DWORD RotateLeft(DWORD v, int n)
{
    return (v << n) | (v >> (32 - n));
}

CString ToHex(const BYTE* pDigest)
{
    CString str;
    for (int i = 0; i < 16; ++i)
        str.AppendFormat("%02x", pDigest[i]);
    return str;
}

}  // namespace

void CMD5Checksum::Reset()
{
    m_State = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    m_nBitCount = 0;
    m_Buffer.fill(0);
}

void CMD5Checksum::Transform(const BYTE* pBlock)
{
    std::array<DWORD, 16> x{};
    for (size_t i = 0; i < 16; ++i)
        x[i] = static_cast<DWORD>(pBlock[i * 4]) | (static_cast<DWORD>(pBlock[i * 4 + 1]) << 8) |
            (static_cast<DWORD>(pBlock[i * 4 + 2]) << 16) | (static_cast<DWORD>(pBlock[i * 4 + 3]) << 24);
    DWORD a = m_State[0], b = m_State[1], c = m_State[2], d = m_State[3];
    for (int i = 0; i < 64; ++i) {
        DWORD f = 0;
        int g = 0;
        switch (i / 16) {
        case 0:
            f = (b & c) | (~b & d);
            g = i;
            break;
        case 1:
            f = (d & b) | (~d & c);
            g = (5 * i + 1) % 16;
            break;
        case 2:
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
            break;
        default:
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
            break;
        }
        DWORD nNext = b +
            RotateLeft(a + f + kSine[static_cast<size_t>(i)] + x[static_cast<size_t>(g)],
                       kShift[static_cast<size_t>(i)]);
        a = d;
        d = c;
        c = b;
        b = nNext;
    }
    m_State[0] += a;
    m_State[1] += b;
    m_State[2] += c;
    m_State[3] += d;
}

void CMD5Checksum::Update(const void* pData, size_t nLength)
{
    if (!pData)
        return;
    const BYTE* p = static_cast<const BYTE*>(pData);
    size_t nUsed = static_cast<size_t>((m_nBitCount >> 3) & 0x3F);
    m_nBitCount += static_cast<ULONGLONG>(nLength) << 3;
    if (nUsed > 0) {
        size_t nFill = 64 - nUsed;
        if (nLength < nFill) {
            std::memcpy(m_Buffer.data() + nUsed, p, nLength);
            return;
        }
        std::memcpy(m_Buffer.data() + nUsed, p, nFill);
        Transform(m_Buffer.data());
        p += nFill;
        nLength -= nFill;
    }
    for (; nLength >= 64; p += 64, nLength -= 64)
        Transform(p);
    std::memcpy(m_Buffer.data(), p, nLength);
}

void CMD5Checksum::Final(BYTE* pDigest)
{
    if (!pDigest)
        return;
    std::array<BYTE, 8> bits{};
    for (size_t i = 0; i < 8; ++i)
        bits[i] = static_cast<BYTE>(m_nBitCount >> (8 * i));
    // Pad with 0x80 and zeros to 56 bytes modulo 64, then the bit count.
    static constexpr std::array<BYTE, 64> kPadding = {0x80};
    size_t nUsed = static_cast<size_t>((m_nBitCount >> 3) & 0x3F);
    Update(kPadding.data(), nUsed < 56 ? 56 - nUsed : 120 - nUsed);
    Update(bits.data(), bits.size());
    for (size_t i = 0; i < 16; ++i)
        m_Digest[i] = static_cast<BYTE>(m_State[i / 4] >> (8 * (i % 4)));
    std::memcpy(pDigest, m_Digest.data(), m_Digest.size());
    Reset();
}

CString CMD5Checksum::FinalHex()
{
    BYTE digest[16];
    Final(digest);
    return ToHex(digest);
}

CString CMD5Checksum::HashString(const CString& str)
{
    return HashBuffer(str.GetString(), static_cast<size_t>(str.GetLength()));
}

CString CMD5Checksum::HashBuffer(const void* pData, size_t nLength)
{
    if (!pData)
        return CString();
    CMD5Checksum md5;
    md5.Update(pData, nLength);
    return md5.FinalHex();
}

CString CMD5Checksum::HashFile(CFile& file)
{
    CMD5Checksum md5;
    BYTE chunk[kFileChunk];
    try {
        for (UINT nRead; (nRead = file.Read(chunk, sizeof chunk)) > 0;)
            md5.Update(chunk, nRead);
    } catch (const CException&) {
        return CString();  // a digest of part of a file would pass for the whole
    }
    return md5.FinalHex();
}

CString CMD5Checksum::HashFilePath(const char* pszPath)
{
    CFile file;
    if (!pszPath || !file.Open(pszPath, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary))
        return CString();
    return HashFile(file);
}
