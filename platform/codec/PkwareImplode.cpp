#include "platform/codec/PkwareImplode.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

constexpr int kBlock = 1 << 16;  // input taken between slides of the window
constexpr int kMaxChain = 256;  // chain steps per match search
constexpr int kGoodLength = 32;  // a match this long is taken without looking one byte ahead
constexpr int kMaxDistanceLength2 = 256;  // a two-byte match's distance has only two low bits
constexpr int kLookahead = CPkwareFormat::kMaxMatch + 2;  // the lazy step searches one byte on
constexpr size_t kOutputChunk = 4096;

int Key(const BYTE* p)
{
    return p[0] | (p[1] << 8);
}

bool SameFour(const BYTE* pA, const BYTE* pB)
{
    std::uint32_t a;
    std::uint32_t b;
    std::memcpy(&a, pA, sizeof a);
    std::memcpy(&b, pB, sizeof b);
    return a == b;
}

static_assert(std::endian::native == std::endian::little, "MatchLength counts the differing byte from the low end");

// How many bytes from nFrom on agree, up to nMax; eight at a time where it can.
int MatchLength(const BYTE* pA, const BYTE* pB, int nFrom, int nMax)
{
    int n = nFrom;
    for (; n + 8 <= nMax; n += 8) {
        std::uint64_t a;
        std::uint64_t b;
        std::memcpy(&a, pA + n, sizeof a);
        std::memcpy(&b, pB + n, sizeof b);
        if (a != b)
            return n + std::countr_zero(a ^ b) / 8;  // the first byte that differs, little-endian
    }
    while (n < nMax && pA[n] == pB[n])
        ++n;
    return n;
}

}  // namespace

void CPkwareImplode::Reset(unsigned nMode, int nDictBits)
{
    m_nMode = nMode;
    m_nDictBits = nDictBits;
    m_nDictSize = 64 << nDictBits;
    m_bInputDone = false;
    // Only bytes read in this run are ever looked at: the window and the chains keep their memory.
    m_window.resize(static_cast<size_t>(m_nDictSize + 2 * kBlock));
    m_nEnd = 0;
    m_head.assign(1 << 16, -1);
    m_prev.resize(m_window.size());
    m_out.clear();
    m_out.reserve(kOutputChunk + 16);
    m_nBitBuffer = 0;
    m_nBitCount = 0;
}

unsigned CPkwareImplode::Run(PkwareReadFn pfnRead, PkwareWriteFn pfnWrite, void* pParam, unsigned nMode,
                             unsigned nDictSize)
{
    m_pfnRead = pfnRead;
    m_pfnWrite = pfnWrite;
    m_pParam = pParam;
    if (nMode != CMP_BINARY && nMode != CMP_ASCII)
        return CMP_INVALID_MODE;
    int nDictBits = CPkwareFormat::DictionaryBits(nDictSize);
    if (nDictBits == 0)
        return CMP_INVALID_DICTSIZE;
    Reset(nMode, nDictBits);
    m_out.push_back(static_cast<char>(nMode));
    m_out.push_back(static_cast<char>(nDictBits));

    int nPos = 0;
    // The lazy step's search one byte on, kept for the next round: nothing is inserted in between, and
    // the lookahead already held every byte a match could reach, so the search would find the same.
    SMatch ahead;
    bool bAhead = false;
    for (EnsureLookahead(nPos); Available(nPos) > 0; EnsureLookahead(nPos)) {
        SMatch match = bAhead ? ahead : FindMatch(nPos);
        bAhead = false;
        if (!IsWorthIt(match, nPos)) {
            EmitLiteral(m_window[static_cast<size_t>(nPos)]);
            Insert(nPos++);
            continue;
        }
        Insert(nPos);
        // Lazy evaluation: a longer match one byte on is worth a literal first.
        if (match.nLength < kGoodLength) {
            SMatch next = FindMatch(nPos + 1);
            if (next.nLength > match.nLength && IsWorthIt(next, nPos + 1)) {
                EmitLiteral(m_window[static_cast<size_t>(nPos)]);
                ++nPos;
                ahead = next;
                bAhead = true;
                continue;
            }
        }
        EmitMatch(match);
        for (int i = 1; i < match.nLength; ++i)
            Insert(nPos + i);
        nPos += match.nLength;
    }
    EmitEnd();
    FlushOutput(true);
    return CMP_NO_ERROR;
}

void CPkwareImplode::EnsureLookahead(int& nPos)
{
    if (m_bInputDone || Available(nPos) >= kLookahead)
        return;
    if (m_nEnd == static_cast<int>(m_window.size()))
        Slide(nPos);
    Fill();
}

void CPkwareImplode::Fill()
{
    while (!m_bInputDone && m_nEnd < static_cast<int>(m_window.size())) {
        unsigned nSize = static_cast<unsigned>(m_window.size() - static_cast<size_t>(m_nEnd));
        unsigned nRead = m_pfnRead(reinterpret_cast<char*>(m_window.data() + m_nEnd), &nSize, m_pParam);
        if (nRead == 0)
            m_bInputDone = true;
        m_nEnd += static_cast<int>(std::min(nRead, nSize));
    }
}

// Keeps only the dictionary behind the position and moves it to the front, chains included.
void CPkwareImplode::Slide(int& nPos)
{
    int nShift = nPos - m_nDictSize;
    if (nShift <= 0)
        return;
    std::memmove(m_window.data(), m_window.data() + nShift, static_cast<size_t>(m_nEnd - nShift));
    m_nEnd -= nShift;
    nPos -= nShift;
    auto rebase = [nShift](int nOld) { return nOld >= nShift ? nOld - nShift : -1; };
    for (int& nHead : m_head)
        nHead = rebase(nHead);
    for (int i = 0; i < m_nEnd; ++i)
        m_prev[static_cast<size_t>(i)] = rebase(m_prev[static_cast<size_t>(i + nShift)]);
    std::fill(m_prev.begin() + m_nEnd, m_prev.end(), -1);
}

void CPkwareImplode::Insert(int nPos)
{
    if (nPos + 1 >= m_nEnd)
        return;
    int nKey = Key(m_window.data() + nPos);
    m_prev[static_cast<size_t>(nPos)] = m_head[static_cast<size_t>(nKey)];
    m_head[static_cast<size_t>(nKey)] = nPos;
}

CPkwareImplode::SMatch CPkwareImplode::FindMatch(int nPos) const
{
    SMatch best;
    int nAvail = std::min(Available(nPos), CPkwareFormat::kMaxMatch);
    if (nAvail < CPkwareFormat::kMinMatch)
        return best;
    const BYTE* pCur = m_window.data() + nPos;
    int nBest = 1;
    int nMinPos = nPos - m_nDictSize;
    int nSteps = 0;
    for (int nCand = m_head[static_cast<size_t>(Key(pCur))]; nCand >= 0 && nCand >= nMinPos && nSteps < kMaxChain;
         nCand = m_prev[static_cast<size_t>(nCand)], ++nSteps) {
        const BYTE* pCand = m_window.data() + nCand;
        // Only a candidate that agrees up to the best length so far can beat it: its last four bytes
        // there are tested in one step.
        if (nBest >= 3 ? !SameFour(pCand + nBest - 3, pCur + nBest - 3) : pCand[nBest] != pCur[nBest])
            continue;
        if (pCand[0] != pCur[0] || pCand[1] != pCur[1])
            continue;
        const int nLength = MatchLength(pCand, pCur, 2, nAvail);
        int nDistance = nPos - nCand;
        if (nLength <= nBest || (nLength == 2 && nDistance > kMaxDistanceLength2))
            continue;
        nBest = nLength;
        best = {nLength, nDistance};
        if (nLength == nAvail)
            break;
    }
    return best;
}

bool CPkwareImplode::IsWorthIt(const SMatch& match, int nPos) const
{
    if (match.nLength < CPkwareFormat::kMinMatch)
        return false;
    // From five bytes on a match always costs less than the cheapest literals.
    if (match.nLength >= 5)
        return true;
    int nLiteralBits = 0;
    for (int i = 0; i < match.nLength; ++i)
        nLiteralBits += LiteralCost(m_window[static_cast<size_t>(nPos + i)]);
    return MatchCost(match) < nLiteralBits;
}

int CPkwareImplode::LiteralCost(BYTE ch) const
{
    return 1 + (m_nMode == CMP_ASCII ? CPkwareFormat::kChBitsAsc[ch] : 8);
}

int CPkwareImplode::MatchCost(const SMatch& match) const
{
    size_t nIndex = static_cast<size_t>(CPkwareFormat::LengthIndex(match.nLength));
    int nLowBits = match.nLength == 2 ? 2 : m_nDictBits;
    size_t nHigh = static_cast<size_t>((match.nDistance - 1) >> nLowBits);
    return 1 + CPkwareFormat::kLenBits[nIndex] + CPkwareFormat::kExLenBits[nIndex] + CPkwareFormat::kDistBits[nHigh] +
        nLowBits;
}

void CPkwareImplode::EmitLiteral(BYTE ch)
{
    if (m_nMode == CMP_ASCII)
        PutBits(static_cast<unsigned>(CPkwareFormat::kChCodeAsc[ch]) << 1, CPkwareFormat::kChBitsAsc[ch] + 1);
    else
        PutBits(static_cast<unsigned>(ch) << 1, 9);
}

void CPkwareImplode::EmitMatch(const SMatch& match)
{
    size_t nIndex = static_cast<size_t>(CPkwareFormat::LengthIndex(match.nLength));
    PutBits(1, 1);
    PutBits(CPkwareFormat::kLenCode[nIndex], CPkwareFormat::kLenBits[nIndex]);
    PutBits(static_cast<unsigned>(match.nLength - CPkwareFormat::kMinMatch - CPkwareFormat::kLenBase[nIndex]),
            CPkwareFormat::kExLenBits[nIndex]);
    if (match.nLength == CPkwareFormat::kEndOfStream)
        return;
    int nLowBits = match.nLength == 2 ? 2 : m_nDictBits;
    unsigned nDistance = static_cast<unsigned>(match.nDistance - 1);
    size_t nHigh = nDistance >> nLowBits;
    PutBits(CPkwareFormat::kDistCode[nHigh], CPkwareFormat::kDistBits[nHigh]);
    PutBits(nDistance & ((1u << nLowBits) - 1), nLowBits);
}

void CPkwareImplode::EmitEnd()
{
    EmitMatch({CPkwareFormat::kEndOfStream, 0});
}

void CPkwareImplode::PutBits(unsigned nValue, int nBits)
{
    if (nBits == 0)
        return;
    m_nBitBuffer |= static_cast<unsigned long long>(nValue & ((1u << nBits) - 1)) << m_nBitCount;
    m_nBitCount += nBits;
    while (m_nBitCount >= 8) {
        m_out.push_back(static_cast<char>(m_nBitBuffer & 0xFF));
        m_nBitBuffer >>= 8;
        m_nBitCount -= 8;
    }
    if (m_out.size() >= kOutputChunk)
        FlushOutput(false);
}

void CPkwareImplode::FlushOutput(bool bFinal)
{
    if (bFinal && m_nBitCount > 0) {
        m_out.push_back(static_cast<char>(m_nBitBuffer & 0xFF));
        m_nBitBuffer = 0;
        m_nBitCount = 0;
    }
    if (m_out.empty())
        return;
    unsigned nSize = static_cast<unsigned>(m_out.size());
    m_pfnWrite(m_out.data(), &nSize, m_pParam);
    m_out.clear();
}

unsigned PkwareImplode(PkwareReadFn pfnRead, PkwareWriteFn pfnWrite, void* pParam, unsigned nMode, unsigned nDictSize)
{
    // Each thread keeps one coder: its tables are made once, not for every file.
    thread_local CPkwareImplode t_implode;
    return t_implode.Run(pfnRead, pfnWrite, pParam, nMode, nDictSize);
}
