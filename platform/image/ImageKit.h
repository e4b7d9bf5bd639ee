#pragma once
// The imaging kit behind the image object: decoding, encoding, colour reduction, scaling and filters.
// Every entry point returns an EImageError code (0 = success) and never throws.

#include "platform/image/ImageSource.h"
#include "platform/image/KitImage.h"

#include <vector>

enum class EScaleFilter { Point, Box, Triangle, Cubic, Mitchell, Lanczos, Hamming };

struct CEncodeOptions {
    int nQuality = 75;  // JPEG, 1 to 100
    bool bProgressive = false;  // JPEG
    bool bRle = false;  // 8-bit BMP: run-length encoded
    int nTiffCompression = 1;  // the TIFF tag's number: 1 none, 5 LZW, 8 deflate, 32773 PackBits, ...
    CImageDensity density;  // nothing is written when the unit is None and both numbers are 0
    int nTransparentIndex = -1;  // GIF: the palette index written as transparent; -1 none
};

class CImageKit {
public:
    // Opens the module behind the other calls now rather than with the first of them (once, from any
    // thread); false when it cannot be opened, and every other call then fails.
    static bool OpenModule();
    // Decodes the first image (for TIFF the page) into nDepth: 24 RGB, 32 RGBA, 8 or 1 palette indexes
    // with the file's palette where it has one (a grey ramp for grey images, else a reduced palette).
    // With bGreyAt8 an 8-bit read gives grey levels whatever the file holds.
    [[nodiscard]] static UINT Decode(const CImageSource& source, EImageFileType type, int nDepth, int nPage,
                                     bool bGreyAt8, CKitImage& image);
    // Renders a WMF or EMF at 96 dots per inch onto white, 24 bits.
    [[nodiscard]] static UINT RenderMetafile(const CImageSource& source, EImageFileType type, CKitImage& image);
    // Writes the pixels (depth 1, 8, 24 or 32; 24 only for metafiles) in the type's file form.
    [[nodiscard]] static UINT Encode(const CPixelView& view, EImageFileType type, const CEncodeOptions& options,
                                     std::vector<BYTE>& out);
    // Reduces 24-bit pixels to at most nColours palette entries; the result is 8-bit.
    [[nodiscard]] static UINT Quantize(const CPixelView& view, int nColours, CKitImage& image, bool bDither = true);
    // Scales 24- or 32-bit pixels into pTarget (nWidth x nHeight, same depth).
    [[nodiscard]] static UINT Scale(const CPixelView& view, int nWidth, int nHeight, EScaleFilter filter,
                                    BYTE* pTarget);
    // Gaussian blur and unsharp sharpening of 24-bit pixels into pTarget of the same size.
    [[nodiscard]] static UINT Blur(const CPixelView& view, double dSigma, BYTE* pTarget);
    [[nodiscard]] static UINT Sharpen(const CPixelView& view, double dSigma, BYTE* pTarget);
};
