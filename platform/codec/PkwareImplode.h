#pragma once
// Implode of the PKWARE data compression library: an LZ77 coder with a 1024-, 2048- or 4096-byte dictionary
// that streams through the caller's read and write callbacks. Matches come from hash chains with lazy
// evaluation, chosen by their bit cost against the literals they replace.

#include "platform/codec/PkwareFormat.h"

#include <vector>

class CPkwareImplode {
public:
    CPkwareImplode() = default;

    /// Compresses all input of the callbacks; CMP_INVALID_MODE or CMP_INVALID_DICTSIZE for bad arguments.
    /// One object serves many runs and keeps its tables' memory between them.
    [[nodiscard]] unsigned Run(PkwareReadFn pfnRead, PkwareWriteFn pfnWrite, void* pParam, unsigned nMode,
                               unsigned nDictSize);

private:
    struct SMatch {
        int nLength = 0;
        int nDistance = 0;
    };

    void Reset(unsigned nMode, int nDictBits);
    void EnsureLookahead(int& nPos);
    void Fill();
    void Slide(int& nPos);
    void Insert(int nPos);
    SMatch FindMatch(int nPos) const;
    bool IsWorthIt(const SMatch& match, int nPos) const;
    int LiteralCost(BYTE ch) const;
    int MatchCost(const SMatch& match) const;
    void EmitLiteral(BYTE ch);
    void EmitMatch(const SMatch& match);
    void EmitEnd();
    void PutBits(unsigned nValue, int nBits);
    void FlushOutput(bool bFinal);
    int Available(int nPos) const { return m_nEnd - nPos; }

    PkwareReadFn m_pfnRead = nullptr;
    PkwareWriteFn m_pfnWrite = nullptr;
    void* m_pParam = nullptr;

    unsigned m_nMode = CMP_BINARY;
    int m_nDictBits = 6;
    int m_nDictSize = 4096;
    bool m_bInputDone = false;

    std::vector<BYTE> m_window;  // input: the dictionary behind the position, the lookahead after it
    int m_nEnd = 0;  // bytes held in m_window
    std::vector<int> m_head;  // last position of each two-byte key, -1 for none
    std::vector<int> m_prev;  // previous position with the same key as the position; read only for
        // positions inserted in this run, so it is never cleared

    std::vector<char> m_out;
    unsigned long long m_nBitBuffer = 0;
    int m_nBitCount = 0;
};

/// The library's call: implode with the given literal mode and dictionary size (1024, 2048 or 4096).
[[nodiscard]] unsigned PkwareImplode(PkwareReadFn pfnRead, PkwareWriteFn pfnWrite, void* pParam, unsigned nMode,
                                     unsigned nDictSize);
