#pragma once
// What the imaging kit's module does for the kit: the calls into GraphicsMagick, each with the meaning and
// the result codes of the kit's call of the same name (platform/image/magick).

#include "platform/image/ImageKit.h"

struct SMagickCalls {
    /// The first image (for TIFF the page) as 8-bit indexes with a palette, or 32-bit RGBA.
    UINT (*pfnDecode)(const CImageSource& source, EImageFileType type, int nPage, CKitImage& decoded);
    UINT (*pfnRenderWmf)(const CImageSource& source, CKitImage& image);
    /// Every type but PSD, WMF and EMF, which the kit writes itself.
    UINT (*pfnEncode)(const CPixelView& view, EImageFileType type, const CEncodeOptions& opts, std::vector<BYTE>& out);
    UINT (*pfnQuantize)(const CPixelView& view, int nColours, CKitImage& image, bool bDither);
    UINT (*pfnScale)(const CPixelView& view, int nWidth, int nHeight, EScaleFilter filter, BYTE* pTarget);
    UINT (*pfnBlur)(const CPixelView& view, double dSigma, BYTE* pTarget);
    UINT (*pfnSharpen)(const CPixelView& view, double dSigma, BYTE* pTarget);
};

/// The module's one entry: its calls, the library set up for them.
using PFN_MAGICK_CALLS = const SMagickCalls* (*)();
inline constexpr const char* kMagickCallsEntry = "TessalyMagickCalls";
