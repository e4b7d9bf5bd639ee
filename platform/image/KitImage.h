#pragma once
// An image that a decoder produced: it owns its pixel block until the caller takes it.

#include "platform/image/ImageTypes.h"

#include <array>
#include <cstdlib>
#include <memory>

// Pixel blocks of the kit: allocated and released only through these two.
inline BYTE* AllocKitBits(size_t nBytes)
{
    return static_cast<BYTE*>(std::malloc(nBytes ? nBytes : 1));
}
inline void FreeKitBits(BYTE* pBits)
{
    std::free(pBits);
}

class CKitImage {
public:
    CKitImage() = default;
    CKitImage(const CKitImage&) = delete;
    CKitImage& operator=(const CKitImage&) = delete;
    CKitImage(CKitImage&&) = default;
    CKitImage& operator=(CKitImage&&) = default;

    // Allocates an uninitialised block for the size and depth; false when it cannot be had.
    [[nodiscard]] bool Allocate(int nWidth, int nHeight, int nDepth)
    {
        m_pBits.reset(AllocKitBits(RowBytes(nWidth, nDepth) * static_cast<size_t>(nHeight)));
        m_nWidth = m_pBits ? nWidth : 0;
        m_nHeight = m_pBits ? nHeight : 0;
        m_nDepth = m_pBits ? nDepth : 0;
        return m_pBits != nullptr;
    }
    BYTE* GetBits() { return m_pBits.get(); }
    const BYTE* GetBits() const { return m_pBits.get(); }
    BYTE* GetRow(int y) { return m_pBits.get() + RowBytes(m_nWidth, m_nDepth) * static_cast<size_t>(y); }
    // Hands the block to the caller, who frees it with FreeKitBits.
    BYTE* ReleaseBits() { return m_pBits.release(); }
    CPixelView View() const
    {
        return {m_pBits.get(), m_nWidth, m_nHeight, m_nDepth, m_Palette.data(), m_nPaletteCount};
    }

    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nDepth = 0;
    std::array<RGBQUAD, 256> m_Palette{};
    int m_nPaletteCount = 0;
    int m_nTransparentIndex = -1;

private:
    struct CFreeBits {
        void operator()(BYTE* p) const { FreeKitBits(p); }
    };
    std::unique_ptr<BYTE, CFreeBits> m_pBits;
};
