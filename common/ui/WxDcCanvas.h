#pragma once
// Draws an image object's rows into a window's device context (during a paint), scaled to the target size.

#include "platform/image/ImageCanvas.h"

class wxDC;

class CWxDcCanvas : public IImageCanvas {
public:
    explicit CWxDcCanvas(wxDC& dc) : m_DC(dc) {}

    bool DrawPixels(const BYTE* pPixels, int nBytesPerPixel, int nWidth, int nHeight, int xDest, int yDest,
                    int nDestWidth, int nDestHeight) override;
    /// A paint canvas is only drawn on.
    bool CapturePixels(int, int, int, int, BYTE*) override { return false; }

private:
    wxDC& m_DC;
};
