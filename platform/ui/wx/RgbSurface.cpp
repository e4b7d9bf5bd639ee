/*
 * Keeps a picture as a cairo image surface that Assign fills from packed bytes and Draw paints
 * through the helpers of CairoPaint. The surface and its size change together, and an empty
 * picture has neither.
 */
#include "platform/ui/wx/RgbSurface.h"

#include "platform/ui/wx/CairoPaint.h"

#include <cairo.h>

#include <cstdint>

void CRgbSurface::SDestroy::operator()(_cairo_surface* pSurface) const
{
    cairo_surface_destroy(pSurface);
}

void CRgbSurface::Assign(const unsigned char* pRGB, int nWidth, int nHeight)
{
    if (!pRGB || nWidth <= 0 || nHeight <= 0) {
        m_pSurface.reset();
        m_Size = wxSize();
        return;
    }
    if (!m_pSurface || m_Size != wxSize(nWidth, nHeight)) {
        m_pSurface.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, nWidth, nHeight));
        m_Size = wxSize(nWidth, nHeight);
    }
    // Cairo must finish its pending drawing before the pixels are written directly, and be told by
    // the mark below that they changed.
    cairo_surface_flush(m_pSurface.get());
    unsigned char* pData = cairo_image_surface_get_data(m_pSurface.get());
    const int nStride = cairo_image_surface_get_stride(m_pSurface.get());
    for (int y = 0; y < nHeight; ++y) {
        // The stride is in bytes and is cairo's own choice, so each row is found from it and not
        // from the width.
        auto* pRow = reinterpret_cast<std::uint32_t*>(pData + static_cast<ptrdiff_t>(y) * nStride);
        // Bytes 0x12, 0x34, 0x56 become the word 0xFF123456.
        for (int x = 0; x < nWidth; ++x, pRGB += 3)
            pRow[x] = 0xFF000000u | std::uint32_t{pRGB[0]} << 16 | std::uint32_t{pRGB[1]} << 8 | pRGB[2];
    }
    cairo_surface_mark_dirty(m_pSurface.get());
}

bool CRgbSurface::Draw(wxDC& dc, const wxPoint& at) const
{
    cairo_t* pContext = CairoContextOf(dc);
    if (!m_pSurface || !pContext)
        return false;
    PaintSurface(pContext, m_pSurface.get(), wxRect(at, m_Size));
    return true;
}
