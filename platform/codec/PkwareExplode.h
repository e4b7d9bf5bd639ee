#pragma once
// Explode of the PKWARE data compression library: decodes an implode stream through the caller's read and
// write callbacks. A stream that ends early gives CMP_ABORT, a distance before the first byte CMP_BAD_DATA.

#include "platform/codec/PkwareFormat.h"

#include <vector>

class CPkwareExplode {
public:
    CPkwareExplode(PkwareReadFn pfnRead, PkwareWriteFn pfnWrite, void* pParam);

    [[nodiscard]] unsigned Run();

private:
    bool ReadHeader(unsigned& nResult);
    bool Need(int nBits);
    unsigned Peek(int nBits) const { return static_cast<unsigned>(m_nBitBuffer & ((1ull << nBits) - 1)); }
    void Drop(int nBits);
    bool TakeBits(int nBits, unsigned& nValue);
    bool DecodeLiteral(unsigned& nLiteral);
    bool DecodeLength(int& nLength);
    bool DecodeDistance(int nLength, int& nDistance);
    bool CopyMatch(int nLength, int nDistance);
    void PutByte(BYTE ch);
    void FlushOutput(bool bFinal);

    PkwareReadFn m_pfnRead;
    PkwareWriteFn m_pfnWrite;
    void* m_pParam;

    unsigned m_nMode = CMP_BINARY;
    int m_nDictBits = 6;

    std::vector<char> m_in;
    size_t m_nInPos = 0;
    bool m_bInputDone = false;
    unsigned long long m_nBitBuffer = 0;
    int m_nBitCount = 0;

    std::vector<BYTE> m_out;  // the dictionary behind the output, then output not yet written
    size_t m_nKept = 0;  // bytes of m_out already written, kept only as dictionary
    unsigned long long m_nTotal = 0;  // bytes decoded so far
};

/// The library's call.
[[nodiscard]] unsigned PkwareExplode(PkwareReadFn pfnRead, PkwareWriteFn pfnWrite, void* pParam);
