#pragma once
// Bounds-checked reads of little- or big-endian numbers from a byte buffer. A read past the end gives 0
// and marks the reader, so a parser can check once after a run of reads.

#include "platform/base/WinTypes.h"

#include <cstddef>

class CByteReader {
public:
    CByteReader(const BYTE* pData, size_t nSize, bool bBigEndian = false)
        : m_pData(pData),
          m_nSize(pData ? nSize : 0),
          m_bBigEndian(bBigEndian)
    {}

    void SetBigEndian(bool bBigEndian) { m_bBigEndian = bBigEndian; }
    size_t GetSize() const { return m_nSize; }
    const BYTE* GetData() const { return m_pData; }
    bool Overran() const { return m_bOverran; }
    bool Has(size_t nOffset, size_t nCount) const { return nOffset <= m_nSize && nCount <= m_nSize - nOffset; }

    BYTE U8(size_t nOffset) const
    {
        if (!Has(nOffset, 1)) {
            m_bOverran = true;
            return 0;
        }
        return m_pData[nOffset];
    }
    WORD U16(size_t nOffset) const
    {
        const WORD a = U8(nOffset), b = U8(nOffset + 1);
        return static_cast<WORD>(m_bBigEndian ? (a << 8) | b : (b << 8) | a);
    }
    DWORD U32(size_t nOffset) const
    {
        const DWORD a = U16(nOffset), b = U16(nOffset + 2);
        return m_bBigEndian ? (a << 16) | b : (b << 16) | a;
    }
    LONG I32(size_t nOffset) const { return static_cast<LONG>(U32(nOffset)); }
    SHORT I16(size_t nOffset) const { return static_cast<SHORT>(U16(nOffset)); }

private:
    const BYTE* m_pData;
    size_t m_nSize;
    bool m_bBigEndian;
    mutable bool m_bOverran = false;
};
