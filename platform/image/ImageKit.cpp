/*
 * Sends each imaging job either to a coder called directly or to an imaging module opened on first
 * use, and turns decoded pictures into the depth the caller asked for. The conversion helpers read
 * a decoded picture as 32-bit RGBA or as 8-bit palette indexes and write 24, 32, 8 or 1 bit. Calls
 * hands out the module's function table, or a table whose functions all fail, so no caller has to
 * test for a missing module. Results travel as IMGERR codes, where zero means success.
 */
#include "platform/image/ImageKit.h"

#include "platform/image/LanczosScale.h"
#include "platform/image/MagickCalls.h"
#include "platform/image/MetafileCoder.h"
#include "platform/image/PsdCoder.h"
#include "platform/mfc/ProgramModule.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

namespace {

// One overload for each signature in the call table. The table has seven entries for six overloads
// because blur and sharpen share the last one.
UINT Unavailable(const CImageSource&, EImageFileType, int, CKitImage&)
{
    return IMGERR_MISC;
}
UINT Unavailable(const CImageSource&, CKitImage&)
{
    return IMGERR_MISC;
}
UINT Unavailable(const CPixelView&, EImageFileType, const CEncodeOptions&, std::vector<BYTE>&)
{
    return IMGERR_MISC;
}
UINT Unavailable(const CPixelView&, int, CKitImage&, bool)
{
    return IMGERR_MISC;
}
UINT Unavailable(const CPixelView&, int, int, EScaleFilter, BYTE*)
{
    return IMGERR_MISC;
}
UINT Unavailable(const CPixelView&, double, BYTE*)
{
    return IMGERR_MISC;
}

// Without its module the kit still answers, each call with a failure.
constexpr SMagickCalls kUnavailable = {&Unavailable, &Unavailable, &Unavailable, &Unavailable,
                                       &Unavailable, &Unavailable, &Unavailable};

// The module opened on the first call. One that cannot be opened is said once on standard error: the
// pictures then fail as unreadable, and the reason is nowhere else.
const SMagickCalls& Calls()
{
    // A local static is initialised once even when several threads arrive together, so the module
    // is tried a single time and a failure lasts until the process ends.
    static const SMagickCalls* s_pCalls = [] {
        std::string strError;
        auto pfnCalls = reinterpret_cast<PFN_MAGICK_CALLS>(
            OpenProgramModuleEntry(TESSALY_IMAGE_MODULE_FILE, kMagickCallsEntry, strError));
        if (pfnCalls)
            return pfnCalls();
        std::fprintf(stderr, "tessaly: the imaging module cannot be opened: %s\n", strError.c_str());
        return &kUnavailable;
    }();
    return *s_pCalls;
}

// The weights add up to 1000, so white stays 255 and the result always fits a byte. The division
// truncates: pure red gives 255 * 299 / 1000 = 76.
int Luminance(int r, int g, int b)
{
    return (r * 299 + g * 587 + b * 114) / 1000;
}

// Makes each index equal to its grey level, which is what lets ToGrey store a luminance directly
// as the pixel.
void SetGreyRamp(CKitImage& image)
{
    for (int i = 0; i < 256; ++i)
        image.m_Palette[i] = {static_cast<BYTE>(i), static_cast<BYTE>(i), static_cast<BYTE>(i), 0};
    image.m_nPaletteCount = 256;
}

// Each pixel as red, green, blue and alpha, whatever the decoded form.
void PixelAt(const CKitImage& image, int x, int y, BYTE rgba[4])
{
    const BYTE* pRow = image.GetBits() + RowBytes(image.m_nWidth, image.m_nDepth) * y;
    if (image.m_nDepth == 32) {
        std::memcpy(rgba, pRow + 4 * x, 4);
        return;
    }
    // Any depth other than 32 is read as one palette index per byte, so a decoded picture must be
    // 8 or 32 bits deep here.
    const int n = pRow[x];
    const RGBQUAD& q = image.m_Palette[n];
    rgba[0] = q.rgbRed;
    rgba[1] = q.rgbGreen;
    rgba[2] = q.rgbBlue;
    // Only the index marked transparent gets alpha 0; the fourth byte of the palette entry plays
    // no part.
    rgba[3] = n == image.m_nTransparentIndex ? 0 : 255;
}

UINT ToDirect(const CKitImage& decoded, int nDepth, CKitImage& out)
{
    if (!out.Allocate(decoded.m_nWidth, decoded.m_nHeight, nDepth))
        return IMGERR_NO_MEMORY;
    const int c = nDepth / 8;
    for (int y = 0; y < decoded.m_nHeight; ++y) {
        BYTE* pRow = out.GetRow(y);
        for (int x = 0; x < decoded.m_nWidth; ++x) {
            BYTE rgba[4];
            PixelAt(decoded, x, y, rgba);
            // Copies 3 or 4 of the RGBA bytes. A 24-bit target simply loses the alpha; transparent
            // pixels keep their stored colour and are not blended with a background.
            std::memcpy(pRow + c * x, rgba, c);
        }
    }
    return IMGERR_NONE;
}

UINT ToGrey(const CKitImage& decoded, CKitImage& out)
{
    if (!out.Allocate(decoded.m_nWidth, decoded.m_nHeight, 8))
        return IMGERR_NO_MEMORY;
    for (int y = 0; y < decoded.m_nHeight; ++y) {
        BYTE* pRow = out.GetRow(y);
        for (int x = 0; x < decoded.m_nWidth; ++x) {
            BYTE rgba[4];
            PixelAt(decoded, x, y, rgba);
            pRow[x] = static_cast<BYTE>(Luminance(rgba[0], rgba[1], rgba[2]));
        }
    }
    SetGreyRamp(out);
    return IMGERR_NONE;
}

// Valid for 32-bit pictures only, whose pixels it walks as one unbroken run. Alpha is ignored, and
// the first coloured pixel ends the search.
bool IsGreyRGBA(const CKitImage& decoded)
{
    const BYTE* p = decoded.GetBits();
    const size_t nPixels = static_cast<size_t>(decoded.m_nWidth) * decoded.m_nHeight;
    for (size_t i = 0; i < nPixels; ++i, p += 4)
        if (p[0] != p[1] || p[1] != p[2])
            return false;
    return true;
}

// Tries the cheapest faithful form first: grey levels when asked for or when an RGBA picture has
// no colour, then the file's own palette, then a reduced one. The palette case moves the pixels
// out of decoded, so the caller must not use it afterwards.
UINT ToIndexed(CKitImage& decoded, bool bGrey, CKitImage& out)
{
    if (bGrey || (decoded.m_nDepth == 32 && IsGreyRGBA(decoded)))
        return ToGrey(decoded, out);
    if (decoded.m_nDepth == 8) {
        out = std::move(decoded);
        return IMGERR_NONE;
    }
    // Quantize takes 24-bit pixels, so the alpha is dropped before the colours are reduced.
    CKitImage rgb;
    if (const UINT nCode = ToDirect(decoded, 24, rgb))
        return nCode;
    return CImageKit::Quantize(rgb.View(), 256, out);
}

// Two entries; a palette image of two colours keeps its own, everything else is cut at mid grey.
UINT ToBilevel(const CKitImage& decoded, CKitImage& out)
{
    if (!out.Allocate(decoded.m_nWidth, decoded.m_nHeight, 1))
        return IMGERR_NO_MEMORY;
    const bool bKeepPalette = decoded.m_nDepth == 8 && decoded.m_nPaletteCount <= 2;
    if (bKeepPalette) {
        out.m_Palette = decoded.m_Palette;
    } else {
        out.m_Palette[0] = {0, 0, 0, 0};
        out.m_Palette[1] = {255, 255, 255, 0};
    }
    out.m_nPaletteCount = 2;
    const size_t nRowBytes = RowBytes(decoded.m_nWidth, 1);
    for (int y = 0; y < decoded.m_nHeight; ++y) {
        BYTE* pRow = out.GetRow(y);
        // The row has to start at zero because the loop below only ORs bits in.
        std::memset(pRow, 0, nRowBytes);
        for (int x = 0; x < decoded.m_nWidth; ++x) {
            int nBit = 0;
            if (bKeepPalette) {
                // With at most two palette entries the index is itself the bit; the mask keeps a
                // stray larger index from spilling into neighbouring pixels.
                nBit = decoded.GetBits()[static_cast<size_t>(decoded.m_nWidth) * y + x] & 1;
            } else {
                BYTE rgba[4];
                PixelAt(decoded, x, y, rgba);
                nBit = Luminance(rgba[0], rgba[1], rgba[2]) >= 128;
            }
            // The leftmost pixel takes the highest bit: x = 10 lands in byte 1 at shift 7 - 2 = 5,
            // mask 0x20.
            pRow[x / 8] |= static_cast<BYTE>(nBit << (7 - x % 8));
        }
    }
    return IMGERR_NONE;
}

}  // namespace

bool CImageKit::OpenModule()
{
    // Calls returns the address of the failing table when opening failed, so comparing addresses
    // is enough.
    return &Calls() != &kUnavailable;
}

UINT CImageKit::Decode(const CImageSource& source, EImageFileType type, int nDepth, int nPage, bool bGreyAt8,
                       CKitImage& image)
{
    // Allocation failures in the coders and the converters surface here as a code, which keeps
    // exceptions away from the caller.
    try {
        CKitImage decoded;
        const UINT nCode = type == EImageFileType::Psd ? CPsdCoder::Decode(source.GetData(), source.GetSize(), decoded)
                                                       : Calls().pfnDecode(source, type, nPage, decoded);
        if (nCode)
            return nCode;
        switch (nDepth) {
        case 24:
        case 32:
            return ToDirect(decoded, nDepth, image);
        case 8:
            return ToIndexed(decoded, bGreyAt8, image);
        case 1:
            return ToBilevel(decoded, image);
        // The depth is looked at only after decoding, so an unreadable file reports its decoding
        // error even when the depth is wrong too.
        default:
            return IMGERR_BAD_PARAM;
        }
    } catch (const std::bad_alloc&) {
        return IMGERR_NO_MEMORY;
    }
}

UINT CImageKit::RenderMetafile(const CImageSource& source, EImageFileType type, CKitImage& image)
{
    try {
        // EMF is rendered without the module and so works when it is missing; WMF needs it, and
        // any other type is a bad parameter.
        if (type == EImageFileType::Emf)
            return CMetafileCoder::RenderEmf(source.GetData(), source.GetSize(), image);
        if (type == EImageFileType::Wmf)
            return Calls().pfnRenderWmf(source, image);
        return IMGERR_BAD_PARAM;
    } catch (const std::bad_alloc&) {
        return IMGERR_NO_MEMORY;
    }
}

UINT CImageKit::Encode(const CPixelView& view, EImageFileType type, const CEncodeOptions& options,
                       std::vector<BYTE>& out)
{
    // Cleared before the checks, so a rejected call does not leave the bytes of an earlier file in
    // the buffer.
    out.clear();
    const bool bDepthKnown = view.nDepth == 1 || view.nDepth == 8 || view.nDepth == 24 || view.nDepth == 32;
    // Tested once here for all coders, before any of them touches the pixels.
    if (!view.pBits || !bDepthKnown || !IsAcceptableSize(view.nWidth, view.nHeight))
        return IMGERR_BAD_PARAM;
    try {
        switch (type) {
        case EImageFileType::Psd:
            return CPsdCoder::Encode(view, out);
        case EImageFileType::Wmf:
            return CMetafileCoder::EncodeWmf(view, out);
        case EImageFileType::Emf:
            return CMetafileCoder::EncodeEmf(view, out);
        default:
            return Calls().pfnEncode(view, type, options, out);
        }
    } catch (const std::bad_alloc&) {
        return IMGERR_NO_MEMORY;
    }
}

UINT CImageKit::Quantize(const CPixelView& view, int nColours, CKitImage& image, bool bDither)
{
    return Calls().pfnQuantize(view, nColours, image, bDither);
}

UINT CImageKit::Scale(const CPixelView& view, int nWidth, int nHeight, EScaleFilter filter, BYTE* pTarget)
{
    // Only 24-bit Lanczos runs on the direct scaler and works without the module. Lanczos at
    // another depth goes to the module like the other filters.
    if (filter == EScaleFilter::Lanczos && view.nDepth == 24)
        return CLanczosScale::Scale(view, nWidth, nHeight, pTarget) ? IMGERR_NONE : IMGERR_BAD_PARAM;
    return Calls().pfnScale(view, nWidth, nHeight, filter, pTarget);
}

UINT CImageKit::Blur(const CPixelView& view, double dSigma, BYTE* pTarget)
{
    return Calls().pfnBlur(view, dSigma, pTarget);
}

UINT CImageKit::Sharpen(const CPixelView& view, double dSigma, BYTE* pTarget)
{
    return Calls().pfnSharpen(view, dSigma, pTarget);
}
