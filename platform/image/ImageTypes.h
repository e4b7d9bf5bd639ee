#pragma once
// The vocabulary shared by the imaging kit and the image object: file types, result codes, densities,
// palette entries and a view of pixel rows.

#include "platform/base/WinTypes.h"

#include <cstddef>

// A palette entry in the Windows order: blue, green, red, reserved.
struct RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

enum class EImageFileType { Unknown, Bmp, Gif, Jpeg, Png, Pcx, Tiff, Tga, Wmf, Emf, Psd, Wbmp, Pcd };

// Result codes of the kit and of the image object (0 = success). The texts live in CISImageEx::GetErrorText.
enum EImageError : UINT {
    IMGERR_NONE = 0,
    IMGERR_NO_MEMORY = 1,
    IMGERR_FILE_OPEN = 2,
    IMGERR_FILE_READ = 3,
    IMGERR_FILE_WRITE = 4,
    IMGERR_BAD_PARAM = 5,
    IMGERR_BAD_BMP = 6,
    IMGERR_BAD_JPG = 9,
    IMGERR_DEVICE_CONTEXT = 10,
    IMGERR_BAD_PNG = 15,
    IMGERR_MISC = 17,
    IMGERR_FONT = 18,
    IMGERR_BAD_TIFF = 20,
    IMGERR_BAD_PCX = 22,
    IMGERR_BAD_METAFILE = 27,
    IMGERR_WRONG_DEPTH = 28,
    IMGERR_BAD_TGA = 32,
};

enum class EDensityUnit { None, Inch, Centimetre, Metre };

// Pixels per unit; with EDensityUnit::None only the ratio of x to y means anything.
struct CImageDensity {
    UINT nX = 0;
    UINT nY = 0;
    EDensityUnit unit = EDensityUnit::None;
};

// Pixel rows without padding, top row first: (width + 7) / 8 bytes per row at depth 1 (first pixel in the
// high bit), width at 8 (palette indexes), 3 x width at 24 (red, green, blue), 4 x width at 32 (plus alpha).
struct CPixelView {
    const BYTE* pBits = nullptr;
    int nWidth = 0;
    int nHeight = 0;
    int nDepth = 0;
    const RGBQUAD* pPalette = nullptr;
    int nPaletteCount = 0;
};

// Decoders refuse larger images before they allocate anything.
constexpr int kMaxImageSide = 65535;
constexpr long long kMaxImagePixels = 100'000'000;
// A picture file is read whole: the largest image above, stored without compression, fits.
constexpr size_t kMaxImageFileSize = size_t{1} << 30;
// Metafiles state their size in a few bytes: their renderings are held to poster size.
constexpr long long kMaxMetafilePixels = 4096LL * 4096;

constexpr size_t RowBytes(int nWidth, int nDepth)
{
    switch (nDepth) {
    case 1:
        return (static_cast<size_t>(nWidth) + 7) / 8;
    case 8:
        return static_cast<size_t>(nWidth);
    case 24:
        return static_cast<size_t>(nWidth) * 3;
    case 32:
        return static_cast<size_t>(nWidth) * 4;
    default:
        return 0;
    }
}

// True when an image of that size may be decoded or allocated.
constexpr bool IsAcceptableSize(long long nWidth, long long nHeight)
{
    return nWidth > 0 && nHeight > 0 && nWidth <= kMaxImageSide && nHeight <= kMaxImageSide &&
        nWidth * nHeight <= kMaxImagePixels;
}
