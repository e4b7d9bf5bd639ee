/*
 * Copies rows of 3 or 4 byte pixels into a wxImage, scales it when the target size differs and
 * draws it at the destination.
 */
#include "common/ui/WxDcCanvas.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/image.h>

#include <cstring>

bool CWxDcCanvas::DrawPixels(const BYTE* pPixels, int nBytesPerPixel, int nWidth, int nHeight, int xDest, int yDest,
                             int nDestWidth, int nDestHeight)
{
    if (!pPixels || nWidth <= 0 || nHeight <= 0 || (nBytesPerPixel != 3 && nBytesPerPixel != 4))
        return false;
    wxImage image(nWidth, nHeight, false);
    // Creates the alpha plane; without it GetAlpha() below gives null and the picture is drawn
    // opaque.
    if (nBytesPerPixel == 4)
        image.SetAlpha();
    const size_t nCount = static_cast<size_t>(nWidth) * static_cast<size_t>(nHeight);
    unsigned char* pRGB = image.GetData();
    unsigned char* pAlpha = image.GetAlpha();
    for (size_t n = 0; n < nCount; ++n, pPixels += nBytesPerPixel) {
        std::memcpy(pRGB + 3 * n, pPixels, 3);
        if (pAlpha)
            pAlpha[n] = pPixels[3];
    }
    if (nDestWidth != nWidth || nDestHeight != nHeight)
        image.Rescale(nDestWidth, nDestHeight, wxIMAGE_QUALITY_HIGH);
    // Rescale may have replaced the image's buffers, so pAlpha serves here only as a yes or no.
    m_DC.DrawBitmap(wxBitmap(image), xDest, yDest, pAlpha != nullptr);
    return true;
}
