#pragma once
// Bounds-checked reads of little- and big-endian numbers from bytes that came from outside (files).
// Every read says whether it fitted; nothing ever reads past the end.

#include "platform/base/WinTypes.h"

#include <cstring>
#include <span>
#include <vector>

class CByteView {
public:
    CByteView() = default;
    CByteView(std::span<const BYTE> bytes) : m_bytes(bytes) {}
    CByteView(const BYTE* p, size_t n) : m_bytes(p, n) {}

    size_t GetSize() const { return m_bytes.size(); }
    const BYTE* GetData() const { return m_bytes.data(); }
    std::span<const BYTE> GetSpan() const { return m_bytes; }

    /// True when [nOffset, nOffset + nLength) lies inside the bytes (no overflow).
    bool Has(size_t nOffset, size_t nLength) const
    {
        return nOffset <= m_bytes.size() && nLength <= m_bytes.size() - nOffset;
    }
    /// The bytes [nOffset, nOffset + nLength), or an empty view when they do not fit.
    CByteView Sub(size_t nOffset, size_t nLength) const
    {
        return Has(nOffset, nLength) ? CByteView(m_bytes.subspan(nOffset, nLength)) : CByteView();
    }

    [[nodiscard]] bool Read8(size_t nOffset, BYTE& n) const
    {
        if (!Has(nOffset, 1))
            return false;
        n = m_bytes[nOffset];
        return true;
    }
    [[nodiscard]] bool Read16(size_t nOffset, WORD& n) const
    {
        if (!Has(nOffset, 2))
            return false;
        n = static_cast<WORD>(m_bytes[nOffset] | (m_bytes[nOffset + 1] << 8));
        return true;
    }
    [[nodiscard]] bool Read32(size_t nOffset, DWORD& n) const
    {
        if (!Has(nOffset, 4))
            return false;
        n = static_cast<DWORD>(m_bytes[nOffset]) | (static_cast<DWORD>(m_bytes[nOffset + 1]) << 8) |
            (static_cast<DWORD>(m_bytes[nOffset + 2]) << 16) | (static_cast<DWORD>(m_bytes[nOffset + 3]) << 24);
        return true;
    }
    [[nodiscard]] bool Read16BE(size_t nOffset, WORD& n) const
    {
        if (!Has(nOffset, 2))
            return false;
        n = static_cast<WORD>((m_bytes[nOffset] << 8) | m_bytes[nOffset + 1]);
        return true;
    }
    [[nodiscard]] bool Read32BE(size_t nOffset, DWORD& n) const
    {
        if (!Has(nOffset, 4))
            return false;
        n = (static_cast<DWORD>(m_bytes[nOffset]) << 24) | (static_cast<DWORD>(m_bytes[nOffset + 1]) << 16) |
            (static_cast<DWORD>(m_bytes[nOffset + 2]) << 8) | static_cast<DWORD>(m_bytes[nOffset + 3]);
        return true;
    }
    /// True when the nLength bytes at nOffset fit and equal pExpected.
    bool Equals(size_t nOffset, const void* pExpected, size_t nLength) const
    {
        return Has(nOffset, nLength) && std::memcmp(m_bytes.data() + nOffset, pExpected, nLength) == 0;
    }

private:
    std::span<const BYTE> m_bytes;
};

/// Little-endian stores into a buffer the caller has sized; used where an image is rebuilt.
inline void Write16(std::vector<BYTE>& buf, size_t nOffset, WORD n)
{
    buf[nOffset] = static_cast<BYTE>(n);
    buf[nOffset + 1] = static_cast<BYTE>(n >> 8);
}
inline void Write32(std::vector<BYTE>& buf, size_t nOffset, DWORD n)
{
    for (int i = 0; i < 4; ++i)
        buf[nOffset + static_cast<size_t>(i)] = static_cast<BYTE>(n >> (8 * i));
}
