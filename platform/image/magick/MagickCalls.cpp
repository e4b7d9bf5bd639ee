// The imaging kit's module: the one place that links GraphicsMagick and, through it, the codecs' libraries.
// The kit opens it with the first picture it reads, writes, reduces, scales or filters, so that none of
// those libraries load at a program's start.

#include "platform/image/MagickCalls.h"
#include "platform/image/ByteReader.h"

#include <magick/api.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

namespace {

// Must agree with the density text in RenderWmf, or the size check there would judge another size
// than the one rendered.
constexpr long long kMetafileDpi = 96;

void IgnoreMessage(const ExceptionType, const char*, const char*) {}

// The library must never print: its errors and warnings become our result codes. Nor may it take the
// program's signals: its own handlers would end a build past the build's cancel, which removes what the
// build made. It works on one thread: our pictures are small, and a team of threads per call cost more
// than it saved and spun on every processor for a while after each call.
void InitialiseOnce()
{
    static std::once_flag s_once;
    // Threads that arrive together wait here until the first has finished the set-up; later calls
    // pass straight through.
    std::call_once(s_once, [] {
        ExceptionInfo exception;
        GetExceptionInfo(&exception);
        InitializeMagickEx(nullptr, MAGICK_OPT_NO_SIGNAL_HANDER, &exception);
        DestroyExceptionInfo(&exception);
        SetWarningHandler(&IgnoreMessage);
        SetErrorHandler(&IgnoreMessage);
        // The limits hold inside the library, for pictures whose size is known only once the coder
        // has read their header. CodeOf reports a limit that was hit as IMGERR_NO_MEMORY.
        SetMagickResourceLimit(WidthResource, kMaxImageSide);
        SetMagickResourceLimit(HeightResource, kMaxImageSide);
        SetMagickResourceLimit(PixelsResource, kMaxImagePixels);
        SetMagickResourceLimit(ThreadsResource, 1);
    });
}

// Frees the whole list, since a decoded file may come back as several linked images.
struct CImageDeleter {
    void operator()(Image* p) const { DestroyImageList(p); }
};
struct CInfoDeleter {
    void operator()(ImageInfo* p) const { DestroyImageInfo(p); }
};
using CImagePtr = std::unique_ptr<Image, CImageDeleter>;
using CInfoPtr = std::unique_ptr<ImageInfo, CInfoDeleter>;

// Ties an ExceptionInfo to a scope, so that the many early returns below still release it. Copying
// is barred because two owners would destroy the same contents.
class CException {
public:
    CException() { GetExceptionInfo(&m_info); }
    ~CException() { DestroyExceptionInfo(&m_info); }
    CException(const CException&) = delete;
    CException& operator=(const CException&) = delete;
    // Lets &ex go straight into the library's calls. The address of the wrapper itself is
    // therefore not to be had with a plain &.
    ExceptionInfo* operator&() { return &m_info; }
    ExceptionType Severity() const { return m_info.severity; }
    // Corrupt or truncated data counts as a failure even where the library only warns.
    bool Failed() const { return m_info.severity >= ErrorException || m_info.severity == CorruptImageWarning; }

private:
    ExceptionInfo m_info;
};

// Types without a code of their own, such as GIF, give IMGERR_MISC; the callers that do not decode
// pass Unknown to get the same.
UINT DecodeErrorOf(EImageFileType type)
{
    switch (type) {
    case EImageFileType::Bmp:
        return IMGERR_BAD_BMP;
    case EImageFileType::Jpeg:
        return IMGERR_BAD_JPG;
    case EImageFileType::Png:
        return IMGERR_BAD_PNG;
    case EImageFileType::Tiff:
        return IMGERR_BAD_TIFF;
    case EImageFileType::Pcx:
        return IMGERR_BAD_PCX;
    case EImageFileType::Tga:
        return IMGERR_BAD_TGA;
    case EImageFileType::Wmf:
    case EImageFileType::Emf:
        return IMGERR_BAD_METAFILE;
    default:
        return IMGERR_MISC;
    }
}

UINT CodeOf(const CException& ex, EImageFileType type)
{
    const ExceptionType severity = ex.Severity();
    // Tested before the type, so a lack of resources is not reported as a damaged file. An
    // exception with no severity set falls through to the type's code.
    if (severity == ResourceLimitError || severity == ResourceLimitWarning || severity == ResourceLimitFatalError)
        return IMGERR_NO_MEMORY;
    return DecodeErrorOf(type);
}

// Gives null for a type the library is not to handle, EMF among them; callers must test for it
// before they build a file name from it.
const char* MagickOf(EImageFileType type)
{
    switch (type) {
    case EImageFileType::Bmp:
        return "BMP";
    case EImageFileType::Gif:
        return "GIF";
    case EImageFileType::Jpeg:
        return "JPEG";
    case EImageFileType::Png:
        return "PNG";
    case EImageFileType::Pcx:
        return "PCX";
    case EImageFileType::Tiff:
        return "TIFF";
    case EImageFileType::Tga:
        return "TGA";
    case EImageFileType::Wbmp:
        return "WBMP";
    case EImageFileType::Pcd:
        return "PCD";
    case EImageFileType::Wmf:
        return "WMF";
    default:
        return nullptr;
    }
}

// The coder is named in the file name, so the content can never select another one.
CInfoPtr MakeInfo(const char* pszMagick)
{
    // Cloning null yields an info with the library's defaults. The result is null when memory runs
    // out, which the callers check.
    CInfoPtr pInfo(CloneImageInfo(nullptr));
    if (pInfo) {
        std::snprintf(pInfo->filename, sizeof pInfo->filename, "%s:", pszMagick);
        std::snprintf(pInfo->magick, sizeof pInfo->magick, "%s", pszMagick);
    }
    return pInfo;
}

RGBQUAD QuadOf(const PixelPacket& c)
{
    // A quantum may be wider than 8 bits, depending on how the library was built, so channels are
    // scaled and not cast. RGBQUAD starts with blue.
    return {ScaleQuantumToChar(c.blue), ScaleQuantumToChar(c.green), ScaleQuantumToChar(c.red), 0};
}

// A palette image as indexes; the first fully transparent entry becomes the transparent index.
UINT ExtractIndexed(Image* pImage, CKitImage& out)
{
    // Needs a palette image of at most 256 colours, because the target has 8-bit indexes.
    // ExtractDecoded tests for that, and Quantize limits the colours it asks for.
    CException ex;
    if (!out.Allocate(static_cast<int>(pImage->columns), static_cast<int>(pImage->rows), 8))
        return IMGERR_NO_MEMORY;
    out.m_nPaletteCount = static_cast<int>(pImage->colors);
    for (int i = 0; i < out.m_nPaletteCount; ++i) {
        out.m_Palette[i] = QuadOf(pImage->colormap[i]);
        // The test for a negative index keeps the first match when several entries are
        // transparent.
        if (pImage->matte && pImage->colormap[i].opacity == TransparentOpacity && out.m_nTransparentIndex < 0)
            out.m_nTransparentIndex = i;
    }
    for (int y = 0; y < out.m_nHeight; ++y) {
        // The indexes belong to the row acquired last, so each row must be acquired before they
        // are asked for.
        if (!AcquireImagePixels(pImage, 0, y, pImage->columns, 1, &ex))
            return IMGERR_MISC;
        const IndexPacket* pIndexes = AccessImmutableIndexes(pImage);
        if (!pIndexes)
            return IMGERR_MISC;
        BYTE* pRow = out.GetRow(y);
        for (int x = 0; x < out.m_nWidth; ++x)
            pRow[x] = static_cast<BYTE>(std::min<unsigned>(pIndexes[x], 255));
    }
    return IMGERR_NONE;
}

UINT ExtractRGBA(Image* pImage, CKitImage& out)
{
    CException ex;
    if (!out.Allocate(static_cast<int>(pImage->columns), static_cast<int>(pImage->rows), 32))
        return IMGERR_NO_MEMORY;
    // Writes interleaved bytes directly into the image's buffer, converting from the library's
    // quantum on the way.
    if (!DispatchImage(pImage, 0, 0, pImage->columns, pImage->rows, "RGBA", CharPixel, out.GetBits(), &ex))
        return IMGERR_MISC;
    return IMGERR_NONE;
}

// The decoded form before the depth is chosen: 8-bit indexes with a palette, or 32-bit RGBA.
UINT ExtractDecoded(Image* pImage, CKitImage& out)
{
    // A palette image of more than 256 colours goes the RGBA way, since one byte could not hold
    // its indexes.
    const bool bIndexed = pImage->storage_class == PseudoClass && pImage->colors > 0 && pImage->colors <= 256;
    return bIndexed ? ExtractIndexed(pImage, out) : ExtractRGBA(pImage, out);
}

// Builds a library image from a view. 24-bit and 32-bit pixels are handed over in one call; for
// 8-bit and 1-bit views the colour map and indexes are set by hand, so that the palette keeps its
// order. A null result means failure, and ex is filled in on the direct path only.
CImagePtr ImageFromView(const CPixelView& view, bool bTransparentIndex, int nTransparentIndex, CException& ex)
{
    if (view.nDepth == 24 || view.nDepth == 32) {
        CImagePtr pImage(
            ConstituteImage(view.nWidth, view.nHeight, view.nDepth == 24 ? "RGB" : "RGBA", CharPixel, view.pBits, &ex));
        return pImage;
    }
    CInfoPtr pInfo(CloneImageInfo(nullptr));
    CImagePtr pImage(AllocateImage(pInfo.get()));
    if (!pImage)
        return nullptr;
    pImage->columns = view.nWidth;
    pImage->rows = view.nHeight;
    const size_t nRowBytes = RowBytes(view.nWidth, view.nDepth);
    // A 1-bit view gets at least two colours, since its pixels can be 0 or 1 whatever the palette
    // count says.
    int nColours = std::clamp(view.nPaletteCount, view.nDepth == 1 ? 2 : 1, 256);
    // Raises the colour count to the highest index in use, so that the colour map lookup below
    // stays in range. With 16 palette entries and a pixel of 200 the map gets 201 colours, of
    // which 16 to 200 are black. The depth test in the inner loop skips this for 1-bit views.
    for (int y = 0; y < view.nHeight; ++y)
        for (int x = 0; x < view.nWidth && view.nDepth == 8; ++x)
            nColours = std::max(nColours, view.pBits[nRowBytes * y + x] + 1);
    // This also turns the image into a palette image, without which it would have no indexes to
    // write.
    if (!AllocateImageColormap(pImage.get(), nColours))
        return nullptr;
    for (int i = 0; i < nColours; ++i) {
        const RGBQUAD q = i < view.nPaletteCount && view.pPalette ? view.pPalette[i] : RGBQUAD{};
        PixelPacket& c = pImage->colormap[i];
        c.red = ScaleCharToQuantum(q.rgbRed);
        c.green = ScaleCharToQuantum(q.rgbGreen);
        c.blue = ScaleCharToQuantum(q.rgbBlue);
        c.opacity = bTransparentIndex && i == nTransparentIndex ? TransparentOpacity : OpaqueOpacity;
    }
    // The opacity in the colour map counts only with this flag, which stays off when the
    // transparent index lies outside the map.
    pImage->matte = bTransparentIndex && nTransparentIndex >= 0 && nTransparentIndex < nColours;
    for (int y = 0; y < view.nHeight; ++y) {
        PixelPacket* pPixels = SetImagePixels(pImage.get(), 0, y, view.nWidth, 1);
        IndexPacket* pIndexes = AccessMutableIndexes(pImage.get());
        if (!pPixels || !pIndexes)
            return nullptr;
        const BYTE* pRow = view.pBits + nRowBytes * y;
        for (int x = 0; x < view.nWidth; ++x) {
            // The leftmost pixel of a packed byte is its highest bit: x = 3 shifts byte 0 by 4.
            const int n = view.nDepth == 8 ? pRow[x] : (pRow[x / 8] >> (7 - x % 8)) & 1;
            pIndexes[x] = static_cast<IndexPacket>(n);
            // Colour and index are both set, so the pixel agrees with the colour map whichever of
            // the two the coder reads.
            pPixels[x] = pImage->colormap[n];
        }
        // Hands the row back to the library's pixel cache; without it the values written above
        // need not reach the image.
        if (!SyncImagePixels(pImage.get()))
            return nullptr;
    }
    return pImage;
}

UINT DecodeWithLibrary(const CImageSource& source, EImageFileType type, int nPage, CKitImage& decoded)
{
    const char* pszMagick = MagickOf(type);
    if (!pszMagick || !source.GetData() || source.GetSize() == 0)
        return IMGERR_BAD_PARAM;
    CInfoPtr pInfo = MakeInfo(pszMagick);
    if (!pInfo)
        return IMGERR_NO_MEMORY;
    // A negative page means the first. With a range of one, the other pages of a file are not
    // asked for.
    pInfo->subimage = static_cast<unsigned long>(std::max(nPage, 0));
    pInfo->subrange = 1;
    CException ex;
    CImagePtr pImage(BlobToImage(pInfo.get(), source.GetData(), source.GetSize(), &ex));
    // The library can return a picture together with an error, as for a file that breaks off; such
    // a partial picture is refused as well.
    if (!pImage || ex.Failed())
        return CodeOf(ex, type);
    return ExtractDecoded(pImage.get(), decoded);
}

// Flattens RGBA onto white. Both images must already have the same size, and the pointers run on
// from row to row, which needs rows without padding.
void CompositeOnWhite(const CKitImage& rgba, CKitImage& rgb)
{
    const size_t nPixels = static_cast<size_t>(rgba.m_nWidth) * rgba.m_nHeight;
    const BYTE* pIn = rgba.GetBits();
    BYTE* pOut = rgb.GetBits();
    // The blend is rounded by the 127: value 100 at alpha 128 gives (12800 + 32385 + 127) / 255 =
    // 177. Alpha 0 gives 255 and alpha 255 leaves the value as it is.
    for (size_t i = 0; i < nPixels; ++i, pIn += 4, pOut += 3)
        for (int c = 0; c < 3; ++c)
            pOut[c] = static_cast<BYTE>((pIn[c] * pIn[3] + 255 * (255 - pIn[3]) + 127) / 255);
}

// A placeable header names the picture's size; one that renders larger than a poster is refused before
// anything is drawn, since a few bytes could otherwise ask for gigabytes.
bool IsPlaceableSizeAcceptable(const CImageSource& source)
{
    const CByteReader r(source.GetData(), source.GetSize());
    // Without this key there is no placeable header and so no size to judge; the file goes on to
    // the library.
    if (r.U32(0) != 0x9AC6CDD7)
        return true;
    // The box holds left, top, right and bottom as signed 16-bit numbers and may be stored with
    // its corners swapped, hence the absolute values.
    const long long nWidth = std::abs(r.I16(10) - r.I16(6)), nHeight = std::abs(r.I16(12) - r.I16(8));
    // Units per inch, with 1440 in place of a zero that would otherwise be divided by. A width of
    // 14400 at 1440 units is 10 inches, so 960 pixels.
    const long long nInch = r.U16(14) ? r.U16(14) : 1440;
    const long long nPixelsX = nWidth * kMetafileDpi / nInch, nPixelsY = nHeight * kMetafileDpi / nInch;
    return nPixelsX * nPixelsY <= kMaxMetafilePixels;
}

UINT RenderWmf(const CImageSource& source, CKitImage& image)
{
    CInfoPtr pInfo = MakeInfo("WMF");
    // The size check stands last in the chain because it reads the source, which the tests before
    // it have found present and not empty.
    if (!pInfo || !source.GetData() || source.GetSize() == 0 || !IsPlaceableSizeAcceptable(source))
        return IMGERR_BAD_METAFILE;
    char szDensity[] = "96x96";
    pInfo->density = szDensity;  // borrowed: detached before the info is destroyed
    CException ex;
    CImagePtr pImage(BlobToImage(pInfo.get(), source.GetData(), source.GetSize(), &ex));
    // Cleared before the first return after decoding: destroying the info would free this pointer,
    // which refers to an array on the stack.
    pInfo->density = nullptr;
    if (!pImage || ex.Failed())
        return CodeOf(ex, EImageFileType::Wmf);
    // Rendered with alpha first, since the parts of the canvas that no record paints may come back
    // transparent.
    CKitImage rgba;
    if (const UINT nCode = ExtractRGBA(pImage.get(), rgba))
        return nCode;
    if (!image.Allocate(rgba.m_nWidth, rgba.m_nHeight, 24))
        return IMGERR_NO_MEMORY;
    CompositeOnWhite(rgba, image);
    return IMGERR_NONE;
}

struct CTiffCompression {
    int nTag;
    CompressionType type;
};
// Pairs the TIFF format's own compression numbers with the library's. Numbers 8 and 32946 both
// mean Deflate, and 2 and 3 both go to the fax coder. A number not listed makes EncodeWithLibrary
// refuse the call.
constexpr CTiffCompression kTiffCompressions[] = {
    {1, NoCompression},   {2, FaxCompression}, {3, FaxCompression},     {4, Group4Compression},  {5, LZWCompression},
    {7, JPEGCompression}, {8, ZipCompression}, {32946, ZipCompression}, {32773, RLECompression},
};

const char* EncoderMagick(EImageFileType type, int nDepth)
{
    if (type == EImageFileType::Bmp)
        return "BMP3";  // the version-3 header that every Windows reader accepts
    // The number in the coder's name fixes the kind of PNG to the view's depth; plain PNG, used
    // for 1-bit views, leaves the choice to the library.
    if (type == EImageFileType::Png)
        return nDepth == 24 ? "PNG24" : nDepth == 32 ? "PNG32" : nDepth == 8 ? "PNG8" : "PNG";
    return MagickOf(type);
}

void ApplyDensity(const CImageDensity& density, Image* pImage)
{
    double dFactor = 1.0;
    switch (density.unit) {
    case EDensityUnit::Inch:
        pImage->units = PixelsPerInchResolution;
        break;
    case EDensityUnit::Centimetre:
        pImage->units = PixelsPerCentimeterResolution;
        break;
    case EDensityUnit::Metre:
        // The library has no unit for metres, so the values are turned into centimetres: 3780 per
        // metre become 37.8.
        pImage->units = PixelsPerCentimeterResolution;
        dFactor = 0.01;
        break;
    case EDensityUnit::None:
        pImage->units = UndefinedResolution;
        break;
    }
    pImage->x_resolution = density.nX * dFactor;
    pImage->y_resolution = density.nY * dFactor;
}

UINT EncodeWithLibrary(const CPixelView& view, EImageFileType type, const CEncodeOptions& options,
                       std::vector<BYTE>& out)
{
    const char* pszMagick = EncoderMagick(type, view.nDepth);
    // MagickOf knows PCD and WMF for reading, so they have to be turned away here by name.
    if (!pszMagick || type == EImageFileType::Pcd || type == EImageFileType::Wmf)
        return IMGERR_BAD_PARAM;
    CInfoPtr pInfo = MakeInfo(pszMagick);
    CException ex;
    const bool bGif = type == EImageFileType::Gif;
    // Transparency is passed on for GIF alone; for other types the index in the options has no
    // effect.
    CImagePtr pImage = ImageFromView(view, bGif, options.nTransparentIndex, ex);
    if (!pInfo || !pImage)
        return IMGERR_NO_MEMORY;
    // The image carries a file name and format of its own beside those in the info, so both are
    // set to the same coder.
    std::snprintf(pImage->filename, sizeof pImage->filename, "%s:", pszMagick);
    std::snprintf(pImage->magick, sizeof pImage->magick, "%s", pszMagick);
    ApplyDensity(options.density, pImage.get());
    pInfo->quality = static_cast<unsigned long>(std::clamp(options.nQuality, 1, 100));
    if (type == EImageFileType::Jpeg && options.bProgressive)
        pInfo->interlace = LineInterlace;
    // Run-length packing is asked for at 8 bits only; at other depths the option is ignored
    // without an error.
    if (type == EImageFileType::Bmp && options.bRle && view.nDepth == 8)
        pImage->compression = pInfo->compression = RLECompression;
    if (type == EImageFileType::Tiff) {
        const auto* pEntry =
            std::find_if(std::begin(kTiffCompressions), std::end(kTiffCompressions),
                         [&](const CTiffCompression& c) { return c.nTag == options.nTiffCompression; });
        if (pEntry == std::end(kTiffCompressions))
            return IMGERR_BAD_PARAM;
        pImage->compression = pInfo->compression = pEntry->type;
    }
    size_t nLength = 0;
    void* pBlob = ImageToBlob(pInfo.get(), pImage.get(), &nLength, &ex);
    // The blob comes from the library's allocator and must go back through MagickFree. Owning it
    // before the checks covers the error returns too.
    std::unique_ptr<void, void (*)(void*)> pOwned(pBlob, &MagickFree);
    // Warnings do not fail an encode, unlike a decode, where Failed also counts the corrupt-image
    // warning.
    if (!pBlob || nLength == 0 || ex.Severity() >= ErrorException)
        return CodeOf(ex, EImageFileType::Unknown);
    const BYTE* pBytes = static_cast<const BYTE*>(pBlob);
    out.assign(pBytes, pBytes + nLength);
    return IMGERR_NONE;
}

// The kit's Cubic is the library's Catmull-Rom filter. The return after the switch serves a value
// outside the enumeration.
FilterTypes FilterOf(EScaleFilter filter)
{
    switch (filter) {
    case EScaleFilter::Point:
        return PointFilter;
    case EScaleFilter::Box:
        return BoxFilter;
    case EScaleFilter::Triangle:
        return TriangleFilter;
    case EScaleFilter::Cubic:
        return CatromFilter;
    case EScaleFilter::Mitchell:
        return MitchellFilter;
    case EScaleFilter::Lanczos:
        return LanczosFilter;
    case EScaleFilter::Hamming:
        return HammingFilter;
    }
    return TriangleFilter;
}

bool IsDirectView(const CPixelView& view)
{
    return view.pBits && (view.nDepth == 24 || view.nDepth == 32) && IsAcceptableSize(view.nWidth, view.nHeight);
}

using CFilterCall = Image* (*)(const Image*, double, double, ExceptionInfo*);

// Shared by Blur and Sharpen, whose library functions have the same signature. pTarget must hold
// width * height * 3 bytes, written without row padding.
UINT Filter(const CPixelView& view, CFilterCall pfnFilter, double dSigma, BYTE* pTarget)
{
    if (!IsDirectView(view) || view.nDepth != 24 || !pTarget)
        return IMGERR_BAD_PARAM;
    CException ex;
    CImagePtr pSource(ConstituteImage(view.nWidth, view.nHeight, "RGB", CharPixel, view.pBits, &ex));
    if (!pSource)
        return CodeOf(ex, EImageFileType::Unknown);
    // A radius of zero lets the library choose the kernel's width from sigma, which is raised to
    // 0.1 if smaller.
    CImagePtr pResult(pfnFilter(pSource.get(), 0.0, std::max(dSigma, 0.1), &ex));
    if (!pResult || !DispatchImage(pResult.get(), 0, 0, view.nWidth, view.nHeight, "RGB", CharPixel, pTarget, &ex))
        return CodeOf(ex, EImageFileType::Unknown);
    return IMGERR_NONE;
}

UINT Quantize(const CPixelView& view, int nColours, CKitImage& image, bool bDither)
{
    if (!IsDirectView(view) || view.nDepth != 24 || nColours < 2 || nColours > 256)
        return IMGERR_BAD_PARAM;
    CException ex;
    CImagePtr pImage(ConstituteImage(view.nWidth, view.nHeight, "RGB", CharPixel, view.pBits, &ex));
    if (!pImage)
        return CodeOf(ex, EImageFileType::Unknown);
    QuantizeInfo info;
    GetQuantizeInfo(&info);
    info.number_colors = static_cast<unsigned long>(nColours);
    // Dithering spreads the colour error over neighbouring pixels; without it each pixel just
    // takes a palette colour near its own.
    info.dither = bDither ? 1 : 0;
    info.colorspace = RGBColorspace;
    // The reduction works on the image in place. The storage class is tested as well, because
    // ExtractIndexed relies on a colour map and indexes being there.
    if (!QuantizeImage(&info, pImage.get()) || pImage->storage_class != PseudoClass)
        return IMGERR_MISC;
    return ExtractIndexed(pImage.get(), image);
}

UINT Scale(const CPixelView& view, int nWidth, int nHeight, EScaleFilter filter, BYTE* pTarget)
{
    if (!IsDirectView(view) || !pTarget || !IsAcceptableSize(nWidth, nHeight))
        return IMGERR_BAD_PARAM;
    // The same map is used for reading and writing, so the target has the view's depth: nWidth *
    // nHeight times 3 or 4 bytes.
    const char* pszMap = view.nDepth == 24 ? "RGB" : "RGBA";
    CException ex;
    CImagePtr pSource(ConstituteImage(view.nWidth, view.nHeight, pszMap, CharPixel, view.pBits, &ex));
    if (!pSource)
        return CodeOf(ex, EImageFileType::Unknown);
    // Point scaling goes through SampleImage, which picks existing pixels and so brings in no new
    // colours. The others are resized with their filter, and the 1.0 leaves its sharpness
    // unchanged.
    CImagePtr pResult(filter == EScaleFilter::Point
                          ? SampleImage(pSource.get(), nWidth, nHeight, &ex)
                          : ResizeImage(pSource.get(), nWidth, nHeight, FilterOf(filter), 1.0, &ex));
    if (!pResult || !DispatchImage(pResult.get(), 0, 0, nWidth, nHeight, pszMap, CharPixel, pTarget, &ex))
        return CodeOf(ex, EImageFileType::Unknown);
    return IMGERR_NONE;
}

UINT Blur(const CPixelView& view, double dSigma, BYTE* pTarget)
{
    return Filter(view, &BlurImage, dSigma, pTarget);
}

UINT Sharpen(const CPixelView& view, double dSigma, BYTE* pTarget)
{
    return Filter(view, &SharpenImage, dSigma, pTarget);
}

// The order must follow the members of SMagickCalls. Blur and Sharpen have the same type, so the
// compiler would not notice if they were swapped.
constexpr SMagickCalls kCalls = {
    &DecodeWithLibrary, &RenderWmf, &EncodeWithLibrary, &Quantize, &Scale, &Blur, &Sharpen};

}  // namespace

// C linkage keeps the symbol's name equal to kMagickCallsEntry, and the visibility attribute
// exports it even if the module is built with hidden symbols. The table is a constant of the
// module, so the caller does not free it and may use it only while the module stays loaded.
extern "C" __attribute__((visibility("default"))) const SMagickCalls* TessalyMagickCalls()
{
    // Runs before the table is handed out, so none of its calls can reach the library before the
    // set-up is done.
    InitialiseOnce();
    return &kCalls;
}
