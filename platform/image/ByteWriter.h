/*
 * Splits wider numbers down to single bytes in the order chosen at construction. The writer holds
 * only a reference, so the vector must outlive it, and new bytes go after whatever the vector
 * already holds.
 */
#pragma once
// Appends little- or big-endian numbers to a byte vector.

#include "platform/base/WinTypes.h"

#include <vector>

class CByteWriter {
public:
    explicit CByteWriter(std::vector<BYTE>& out, bool bBigEndian = false) : m_out(out), m_bBigEndian(bBigEndian) {}

    void U8(unsigned n) { m_out.push_back(static_cast<BYTE>(n)); }
    void U16(unsigned n)
    {
        if (m_bBigEndian) {
            U8(n >> 8);
            U8(n);
        } else {
            U8(n);
            U8(n >> 8);
        }
    }
    void U32(DWORD n)
    {
        if (m_bBigEndian) {
            U16(n >> 16);
            U16(n & 0xFFFF);
        } else {
            U16(n & 0xFFFF);
            U16(n >> 16);
        }
    }
    void Bytes(const void* p, size_t n)
    {
        const BYTE* pBytes = static_cast<const BYTE*>(p);
        m_out.insert(m_out.end(), pBytes, pBytes + n);
    }
    void Fill(BYTE b, size_t n) { m_out.insert(m_out.end(), n, b); }
    size_t GetSize() const { return m_out.size(); }
    // Overwrites a 32-bit number written earlier (sizes known only at the end).
    void PatchU32(size_t nOffset, DWORD n)
    {
        // Writes by index and never grows the vector, so all four bytes must have been appended
        // before. For n = 0x01020304 little-endian stores 04 03 02 01.
        for (int i = 0; i < 4; ++i)
            m_out[nOffset + i] = static_cast<BYTE>(m_bBigEndian ? n >> (24 - 8 * i) : n >> (8 * i));
    }

private:
    std::vector<BYTE>& m_out;
    bool m_bBigEndian;
};
