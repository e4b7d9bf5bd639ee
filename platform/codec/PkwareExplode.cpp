/*
 * Decodes one implode stream, pulling input and pushing output through the two callbacks. Run
 * reads the header, then takes a flag bit per item and decodes either a literal or a length and
 * distance. Need fills the bit buffer, Peek looks at it and Drop consumes from it. Decoded bytes
 * pass through PutByte into m_out, which serves both as pending output and as the dictionary that
 * CopyMatch reads. Nothing resets this state, so an object decodes a single stream.
 */
#include "platform/codec/PkwareExplode.h"

#include <array>
#include <cstring>

namespace {

constexpr size_t kInputChunk = 4096;
constexpr size_t kOutputChunk = 1 << 16;
constexpr size_t kMaxDictionary = 4096;
constexpr int kMaxAsciiBits = 13;

// Decode tables: the code index for every value of the next bits, built from the code tables.
template <size_t N, size_t nCodes, typename TCode>
std::array<short, N> MakeDecodeTable(const std::array<TCode, nCodes>& codes, const std::array<BYTE, nCodes>& bits)
{
    std::array<short, N> table;
    table.fill(-1);
    for (size_t i = 0; i < nCodes; ++i)
        for (size_t n = codes[i]; n < N; n += size_t{1} << bits[i])
            table[n] = static_cast<short>(i);
    return table;
}

const std::array<short, 256>& LengthTable()
{
    static const auto s_table = MakeDecodeTable<256>(CPkwareFormat::kLenCode, CPkwareFormat::kLenBits);
    return s_table;
}

const std::array<short, 256>& DistanceTable()
{
    static const auto s_table = MakeDecodeTable<256>(CPkwareFormat::kDistCode, CPkwareFormat::kDistBits);
    return s_table;
}

const std::array<short, 1 << kMaxAsciiBits>& AsciiTable()
{
    static const auto s_table =
        MakeDecodeTable<1 << kMaxAsciiBits>(CPkwareFormat::kChCodeAsc, CPkwareFormat::kChBitsAsc);
    return s_table;
}

}  // namespace

CPkwareExplode::CPkwareExplode(PkwareReadFn pfnRead, PkwareWriteFn pfnWrite, void* pParam)
    : m_pfnRead(pfnRead),
      m_pfnWrite(pfnWrite),
      m_pParam(pParam)
{
    // Room for the kept dictionary plus a full output chunk, so PutByte does not reallocate while
    // decoding.
    m_out.reserve(kOutputChunk + kMaxDictionary + CPkwareFormat::kMaxMatch);
}

unsigned CPkwareExplode::Run()
{
    unsigned nResult = CMP_NO_ERROR;
    if (!ReadHeader(nResult))
        return nResult;
    for (;;) {
        unsigned nFlag = 0;
        if (!TakeBits(1, nFlag))
            return CMP_ABORT;
        if (nFlag == 0) {
            unsigned nLiteral = 0;
            if (!DecodeLiteral(nLiteral))
                return CMP_ABORT;
            PutByte(static_cast<BYTE>(nLiteral));
            continue;
        }
        int nLength = 0;
        if (!DecodeLength(nLength))
            return CMP_ABORT;
        // Tested before the distance is read, because none follows the end marker.
        if (nLength == CPkwareFormat::kEndOfStream)
            break;
        int nDistance = 0;
        if (!DecodeDistance(nLength, nDistance))
            return CMP_ABORT;
        if (!CopyMatch(nLength, nDistance))
            return CMP_BAD_DATA;
    }
    // Only a normal end gets here; on an error return, the bytes decoded since the last flush are
    // not written.
    FlushOutput(true);
    return CMP_NO_ERROR;
}

bool CPkwareExplode::ReadHeader(unsigned& nResult)
{
    unsigned nMode = 0;
    unsigned nDictBits = 0;
    if (!TakeBits(8, nMode) || !TakeBits(8, nDictBits)) {
        nResult = CMP_BAD_DATA;
        return false;
    }
    if (nMode != CMP_BINARY && nMode != CMP_ASCII) {
        nResult = CMP_INVALID_MODE;
        return false;
    }
    if (nDictBits < 4 || nDictBits > 6) {
        nResult = CMP_INVALID_DICTSIZE;
        return false;
    }
    m_nMode = nMode;
    m_nDictBits = static_cast<int>(nDictBits);
    return true;
}

// Makes at least nBits available; false when the input ends first.
bool CPkwareExplode::Need(int nBits)
{
    while (m_nBitCount < nBits) {
        if (m_nInPos == m_in.size()) {
            if (m_bInputDone)
                return false;
            unsigned nSize = static_cast<unsigned>(kInputChunk);
            m_in.resize(kInputChunk);
            unsigned nRead = m_pfnRead(m_in.data(), &nSize, m_pParam);
            if (nRead == 0) {
                // A read of 0 is final: the callback is not asked again. Bits already buffered
                // stay, since the last codes may still be among them.
                m_bInputDone = true;
                m_in.clear();
                m_nInPos = 0;
                return false;
            }
            m_in.resize(std::min<size_t>(nRead, kInputChunk));
            m_nInPos = 0;
        }
        // New bytes go above the bits still waiting, which keeps the oldest bit lowest for Peek.
        m_nBitBuffer |= static_cast<unsigned long long>(static_cast<BYTE>(m_in[m_nInPos++])) << m_nBitCount;
        m_nBitCount += 8;
    }
    return true;
}

void CPkwareExplode::Drop(int nBits)
{
    m_nBitBuffer >>= nBits;
    m_nBitCount -= nBits;
}

bool CPkwareExplode::TakeBits(int nBits, unsigned& nValue)
{
    if (!Need(nBits))
        return false;
    nValue = Peek(nBits);
    Drop(nBits);
    return true;
}

bool CPkwareExplode::DecodeLiteral(unsigned& nLiteral)
{
    if (m_nMode == CMP_BINARY)
        return TakeBits(8, nLiteral);
    Need(kMaxAsciiBits);  // the last code may be shorter than the look-up
    short nSymbol = AsciiTable()[Peek(kMaxAsciiBits)];
    // Past the end of the input Peek sees zero bits, so the table can match a code that never
    // fully arrived. Comparing the code's length with m_nBitCount catches that; the length and
    // distance decoders do the same.
    if (nSymbol < 0 || CPkwareFormat::kChBitsAsc[static_cast<size_t>(nSymbol)] > m_nBitCount)
        return false;
    Drop(CPkwareFormat::kChBitsAsc[static_cast<size_t>(nSymbol)]);
    nLiteral = static_cast<unsigned>(nSymbol);
    return true;
}

bool CPkwareExplode::DecodeLength(int& nLength)
{
    Need(8);
    short nIndex = LengthTable()[Peek(8)];
    if (nIndex < 0 || CPkwareFormat::kLenBits[static_cast<size_t>(nIndex)] > m_nBitCount)
        return false;
    Drop(CPkwareFormat::kLenBits[static_cast<size_t>(nIndex)]);
    unsigned nExtra = 0;
    // A length code without extra bits works too: TakeBits(0) succeeds and gives 0.
    if (!TakeBits(CPkwareFormat::kExLenBits[static_cast<size_t>(nIndex)], nExtra))
        return false;
    nLength =
        CPkwareFormat::kMinMatch + CPkwareFormat::kLenBase[static_cast<size_t>(nIndex)] + static_cast<int>(nExtra);
    return true;
}

bool CPkwareExplode::DecodeDistance(int nLength, int& nDistance)
{
    Need(8);
    short nHigh = DistanceTable()[Peek(8)];
    if (nHigh < 0 || CPkwareFormat::kDistBits[static_cast<size_t>(nHigh)] > m_nBitCount)
        return false;
    Drop(CPkwareFormat::kDistBits[static_cast<size_t>(nHigh)]);
    int nLowBits = nLength == 2 ? 2 : m_nDictBits;
    unsigned nLow = 0;
    if (!TakeBits(nLowBits, nLow))
        return false;
    // With nHigh 3 and nLow 1, a two-byte match has distance (3 << 2 | 1) + 1 = 14; a longer one
    // with 6 dictionary bits has (3 << 6 | 1) + 1 = 194.
    nDistance = ((nHigh << nLowBits) | static_cast<int>(nLow)) + 1;
    return true;
}

bool CPkwareExplode::CopyMatch(int nLength, int nDistance)
{
    // Checking against the total is enough: the largest distance is (63 << 6 | 63) + 1 = 4096,
    // just what FlushOutput keeps.
    if (static_cast<unsigned long long>(nDistance) > m_nTotal)
        return false;
    // Byte by byte: a match may overlap the bytes it produces.
    for (int i = 0; i < nLength; ++i)
        PutByte(m_out[m_out.size() - static_cast<size_t>(nDistance)]);
    return true;
}

void CPkwareExplode::PutByte(BYTE ch)
{
    m_out.push_back(ch);
    ++m_nTotal;
    // The flush can fall in the middle of a match and shrink m_out. CopyMatch stays right because
    // it counts each source byte back from the current end.
    if (m_out.size() - m_nKept >= kOutputChunk)
        FlushOutput(false);
}

void CPkwareExplode::FlushOutput(bool bFinal)
{
    unsigned nSize = static_cast<unsigned>(m_out.size() - m_nKept);
    if (nSize > 0)
        m_pfnWrite(reinterpret_cast<char*>(m_out.data() + m_nKept), &nSize, m_pParam);
    if (bFinal)
        return;
    // The tail stays whatever the stream's dictionary size, and m_nKept marks it as written. The
    // first flush comes at 65536 bytes and leaves 4096; the next comes when m_out reaches 69632
    // and writes only the 65536 new ones.
    size_t nKeep = std::min(m_out.size(), kMaxDictionary);
    std::memmove(m_out.data(), m_out.data() + m_out.size() - nKeep, nKeep);
    m_out.resize(nKeep);
    m_nKept = nKeep;
}

unsigned PkwareExplode(PkwareReadFn pfnRead, PkwareWriteFn pfnWrite, void* pParam)
{
    CPkwareExplode explode(pfnRead, pfnWrite, pParam);
    return explode.Run();
}
