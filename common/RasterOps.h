#pragma once
// Pixel loops of the image object that need no imaging library: they work on unpadded rows at depth
// 1, 8, 24 and 32 through one "value" per pixel (a palette index, or the pixel's bytes packed low first).

#include "platform/image/ImageTypes.h"

// Rows that may be written.
struct CRaster {
    BYTE* pBits = nullptr;
    int nWidth = 0;
    int nHeight = 0;
    int nDepth = 0;
};

class CRasterOps {
public:
    static DWORD GetValue(const CPixelView& view, int x, int y);
    static void SetValue(const CRaster& raster, int x, int y, DWORD nValue);
    // The pixel as red, green, blue (palette images through their palette).
    static void GetColour(const CPixelView& view, int x, int y, BYTE rgb[3]);
    // The index of the entry nearest to the colour (squared distance); 0 for an empty palette.
    static int FindClosest(const RGBQUAD* pPalette, int nCount, BYTE r, BYTE g, BYTE b);

    // Every pixel of the rectangle set to the value; the rectangle is clipped to the raster.
    static void FillRect(const CRaster& raster, int x0, int y0, int x1, int y1, DWORD nValue);
    static void DrawLine(const CRaster& raster, int x0, int y0, int x1, int y1, DWORD nValue);
    // Paints the value through coverage bytes (0 to 255, rows of nWidth) laid with their top left at
    // (x, y); parts outside are cut. Direct-colour pixels blend their colour bytes towards the value by
    // the coverage; palette pixels take the value where the coverage is at least half.
    static void PaintCoverage(const CRaster& raster, const BYTE* pCoverage, int x, int y, int nWidth, int nHeight,
                              DWORD nValue);
    // Copies the source (same depth) with its top left at (x, y); parts outside are cut.
    static void Blit(const CPixelView& source, const CRaster& target, int x, int y);
    // Copies the source area starting at (x, y) into the whole target (same depth).
    static void CopyArea(const CPixelView& source, int x, int y, const CRaster& target);

    static void FlipHorizontal(const CRaster& raster);
    static void FlipVertical(const CRaster& raster);
    // 90 and 270 clockwise, or 180, into a target of the turned size.
    static void RotateQuarter(const CPixelView& source, int nAngle, const CRaster& target);
    // The source turned clockwise by the angle about its centre into the centre of the target; points
    // that come from outside the source keep the target's pixels. Smooth interpolates 24- and 32-bit pixels.
    static void RotateAny(const CPixelView& source, double dDegrees, bool bSmooth, const CRaster& target);
    // Nearest pixel at any depth.
    static void ResizeNearest(const CPixelView& source, const CRaster& target);
    // 8-bit shrinking: each target pixel averages its source box and takes the nearest palette entry.
    static void Decimate8(const CPixelView& source, const CRaster& target);
    // 24-bit pixels to indexes of the palette with Floyd-Steinberg error diffusion.
    static void DitherToPalette(const CPixelView& source, const RGBQUAD* pPalette, int nCount, const CRaster& target);
    // Any depth into 24 bits; 32-bit pixels are blended onto white.
    static void ExpandTo24(const CPixelView& source, const CRaster& target);
};
