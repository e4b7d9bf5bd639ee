#pragma once
// Where an image is drawn and captured: the device-context stand-in that the GUI implements (over a
// wxBitmap or a window), so that the image object stays headless.

#include "platform/image/ImageTypes.h"

class IImageCanvas {
public:
    virtual ~IImageCanvas() = default;
    // Draws rows of nBytesPerPixel (3: red, green, blue; 4: plus alpha, blended) scaled into the
    // destination rectangle; false when the canvas cannot draw.
    [[nodiscard]] virtual bool DrawPixels(const BYTE* pPixels, int nBytesPerPixel, int nWidth, int nHeight, int xDest,
                                          int yDest, int nDestWidth, int nDestHeight) = 0;
    // Copies the canvas area into 24-bit rows; false when the area cannot be read.
    [[nodiscard]] virtual bool CapturePixels(int x, int y, int nWidth, int nHeight, BYTE* pRGB) = 0;
};
