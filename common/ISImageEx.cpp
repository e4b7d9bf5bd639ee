/*
 * Loads, converts, transforms and saves raster images held as one tightly packed pixel buffer with
 * a bit depth and a palette. Bytes from a file or memory first get a format by detection and then
 * become pixels in the kit's decoder. Saving runs the other way and converts a copy when the
 * format needs another depth. Rotation, cropping and depth conversion build a second image and
 * move its buffer in with TakeOver, so a failure while building leaves the pixels alone. Free
 * releases a buffer by the route that matches its origin, which Adopt records.
 */
#include "common/ISImageEx.h"

#include "platform/image/ImageKit.h"
#include "platform/image/ImageProbe.h"
#include "platform/image/ImageSource.h"
#include "platform/image/KitImage.h"
#include "platform/mfc/Bitmap.h"
#include "platform/mfc/NativePath.h"
#include "platform/ui/UserInterface.h"
#include "platform/win32/AtomicFileWriter.h"
#include "platform/win32/TextRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace {

// One row ties a format to its file type and to the pixel depth the decoder is asked to deliver.
struct CFormatInfo {
    EImageFileType type;
    int nDepth;
};

// Indexed by ISImageFormat.
constexpr CFormatInfo kFormats[] = {
    {EImageFileType::Jpeg, 24}, {EImageFileType::Jpeg, 8},  {EImageFileType::Bmp, 24}, {EImageFileType::Bmp, 8},
    {EImageFileType::Pcx, 24},  {EImageFileType::Pcx, 8},   {EImageFileType::Png, 24}, {EImageFileType::Png, 8},
    {EImageFileType::Png, 32},  {EImageFileType::Tiff, 24}, {EImageFileType::Tiff, 8}, {EImageFileType::Tiff, 32},
    {EImageFileType::Tga, 24},  {EImageFileType::Tga, 8},   {EImageFileType::Wmf, 24}, {EImageFileType::Emf, 24},
    {EImageFileType::Psd, 24},  {EImageFileType::Psd, 8},   {EImageFileType::Wbmp, 8}, {EImageFileType::Tiff, 1},
    {EImageFileType::Png, 1},   {EImageFileType::Bmp, 1},   {EImageFileType::Pcd, 24}, {EImageFileType::Unknown, 0},
    {EImageFileType::Gif, 8},
};

// Guards indexing of kFormats with a number from a caller. ISFMT_NONE passes as well, which
// LoadFile relies on, so code that needs a real format must test for it separately.
bool IsFormat(int n)
{
    return n >= 0 && n < static_cast<int>(std::size(kFormats));
}

struct CTypeFormat {
    EImageFileType type;
    ISImageFormat nFormat;
};
// Starting formats for recognised content, one per file type. RefineFormat then narrows such a
// format by the header, for instance ISFMT_PNG to ISFMT_PNG_8.
constexpr CTypeFormat kGuessedFormats[] = {
    {EImageFileType::Bmp, ISFMT_BMP},   {EImageFileType::Gif, ISFMT_GIF}, {EImageFileType::Jpeg, ISFMT_JPEG},
    {EImageFileType::Png, ISFMT_PNG},   {EImageFileType::Pcx, ISFMT_PCX}, {EImageFileType::Tiff, ISFMT_TIFF},
    {EImageFileType::Wmf, ISFMT_WMF},   {EImageFileType::Emf, ISFMT_EMF}, {EImageFileType::Psd, ISFMT_PSD},
    {EImageFileType::Wbmp, ISFMT_WBMP}, {EImageFileType::Tga, ISFMT_TGA}, {EImageFileType::Pcd, ISFMT_PCD},
};

struct CExtensionFormat {
    const char* pszExtension;
    ISImageFormat nFormat;
};
// Entries keep the leading dot because the lookup cuts the name at its last dot and leaves the dot
// in. PSD and PCD have no entry: they are found by content or named by the caller.
constexpr CExtensionFormat kExtensions[] = {
    {".bmp", ISFMT_BMP},   {".gif", ISFMT_GIF},  {".wbmp", ISFMT_WBMP}, {".wbm", ISFMT_WBMP},  {".tga", ISFMT_TGA},
    {".jpeg", ISFMT_JPEG}, {".jpg", ISFMT_JPEG}, {".tif", ISFMT_TIFF},  {".tiff", ISFMT_TIFF}, {".pcx", ISFMT_PCX},
    {".png", ISFMT_PNG},   {".wmf", ISFMT_WMF},  {".emf", ISFMT_EMF},
};

struct CErrorText {
    UINT nCode;
    const char* pszText;
};
// The codes have gaps, so GetErrorText searches by value instead of indexing. Code 8 has no row
// and comes out as "Error #8!".
constexpr CErrorText kErrorTexts[] = {
    {0, "no err"},
    {1, "out of memory"},
    {2, "error on file open"},
    {3, "error on file read"},
    {4, "error on file write"},
    {5, "bad user param"},
    {6, "bad BMP file"},
    {7, "some RLE variations are not supported"},
    {9, "bad JPG file"},
    {10, "error with device context"},
    {11, "problem with a GetDIBits call"},
    {13, "resource not found"},
    {14, "callback returned FALSE - operation aborted"},
    {15, "bad PNG file"},
    {16, "internal PNG lib behavior - contact smaller animals s.w."},
    {17, "misc unexpected behavior error - contact smaller animals s.w."},
    {18, "trouble creating a font object"},
    {19, "misc internal TIFF error"},
    {20, "invalid TIFF file"},
    {21, "this will not read TIFF-LZW images"},
    {22, "invalid PCX image"},
    {23, "a call to the fn CreateCompatibleBitmap failed"},
    {24, "end of an image while using single-line de/compression"},
    {25, "error during a call to GetDIBits"},
    {26, "device does not support an operation required by this function"},
    {27, "invalid windows metafile"},
    {28, "the image was not of the required bit-depth"},
    {29, "a call to BitBlt failed."},
    {30, "output buffer is too small for this operation"},
    {31, "not enough room in the output palette to store the colors from this image"},
    {32, "bad TGA File"},
    {35, "a call to the fn CreateDIBitmap failed"},
    {36, "LZW de/compression is not permitted"},
};

constexpr int kErrOutputTooSmall = 30;
// The framework's text for a memory failure it reports.
constexpr const char* kOutOfMemoryText = "Out of memory.";
// Larger aspect corrections are refused instead of allocated.
constexpr double kMaxAspectRatio = 64.0;

bool IsDepth(UINT nDepth)
{
    return nDepth == 1 || nDepth == 8 || nDepth == 24 || nDepth == 32;
}

// Gives meaning to the 0 and 1 that SplitAtThreshold writes. It is the reverse of the order that
// ReadSource sets for ISFMT_TIFF_1. Entries from 2 on are left as they are.
void SetBlackWhite(RGBQUAD* pPalette)
{
    pPalette[0] = {0, 0, 0, 0};
    pPalette[1] = {255, 255, 255, 0};
}

// Makes index and grey level the same number, so an 8-bit pixel can be stored as its level without
// a palette search.
void SetGreyRamp(RGBQUAD* pPalette)
{
    for (int i = 0; i < 256; ++i)
        pPalette[i] = {static_cast<BYTE>(i), static_cast<BYTE>(i), static_cast<BYTE>(i), 0};
}

// A grey JPEG's entries hold the level in all four bytes, the reserved one included.
void SetJpegGreyRamp(RGBQUAD* pPalette)
{
    for (int i = 0; i < 256; ++i)
        pPalette[i] = {static_cast<BYTE>(i), static_cast<BYTE>(i), static_cast<BYTE>(i), static_cast<BYTE>(i)};
}

// The file resolution that a format's header query gives, in the image's units (1 none, 2 inch, 3 cm).
void ReadFileResolution(const CImageSource& source, ISImageFormat nFormat, UINT& nX, UINT& nY, UINT& nUnit)
{
    // These values stay for formats whose header is not queried and for a query that fails.
    nX = 300;
    nY = 300;
    nUnit = 1;
    const EImageFileType type = kFormats[nFormat].type;
    const bool bQueried = nFormat == ISFMT_JPEG || nFormat == ISFMT_JPEG_GREY || nFormat == ISFMT_BMP ||
        nFormat == ISFMT_BMP_8 || nFormat == ISFMT_PNG || nFormat == ISFMT_PNG_8 || nFormat == ISFMT_PNG_1 ||
        type == EImageFileType::Tiff;
    CImageHeaderInfo info;
    if (!bQueried || !CImageProbe::Query(source.GetData(), source.GetSize(), type, info))
        return;
    nX = info.density.nX;
    nY = info.density.nY;
    if (info.density.unit == EDensityUnit::Metre) {  // BMP and PNG count per metre
        // Integer division drops the fraction: 3780 per metre becomes 37 per centimetre.
        nX /= 100;
        nY /= 100;
        nUnit = 3;
    } else if (type == EImageFileType::Bmp || type == EImageFileType::Png) {
        // A BMP or PNG density in a unit other than metres keeps its numbers but is reported as
        // having no unit.
        nUnit = 1;
    } else {
        nUnit = info.density.unit == EDensityUnit::Inch ? 2 : info.density.unit == EDensityUnit::Centimetre ? 3 : 1;
    }
}

// Narrows a general format to the variant that fits the header, and so sets the depth that
// ReadSource decodes to. Without a header to go by, the format stays as given. Formats that are
// already narrowed reach the default branch and pass through.
ISImageFormat RefineFormat(ISImageFormat nFormat, const CImageHeaderInfo& info, bool bQueried)
{
    if (!bQueried)
        return nFormat;
    const int nBits = info.nBitsPerPixel;
    switch (nFormat) {
    case ISFMT_JPEG:
        return nBits <= 8 ? ISFMT_JPEG_GREY : nFormat;
    case ISFMT_BMP:
        // Depths of 2 to 8 bits share one variant, so a 4-bit BMP becomes ISFMT_BMP_8.
        return nBits > 8 ? nFormat : nBits == 1 ? ISFMT_BMP_1 : ISFMT_BMP_8;
    case ISFMT_PCX:
        return nBits <= 8 ? ISFMT_PCX_8 : nFormat;
    case ISFMT_PNG: {
        // The tests run in sequence and a later match replaces an earlier one. A 1-bit image of
        // colour type 3 is first set to ISFMT_PNG_8 and then to ISFMT_PNG_1. An 8-bit image of
        // colour type 0 matches none of them and stays ISFMT_PNG.
        ISImageFormat n = nFormat;
        if (info.nColourType == 6)
            n = ISFMT_PNG_32;
        if (nBits <= 8 && info.nColourType == 3)
            n = ISFMT_PNG_8;
        if (nBits == 1)
            n = ISFMT_PNG_1;
        return n;
    }
    case ISFMT_TIFF:
        if (nBits == 32)
            return ISFMT_TIFF_32;
        return nBits == 1 ? ISFMT_TIFF_1 : nBits <= 8 ? ISFMT_TIFF_8 : nFormat;
    case ISFMT_TGA:
        return nBits <= 8 ? ISFMT_TGA_8 : nFormat;
    case ISFMT_PSD: {
        const int n = info.nColourType;
        return n == 0 || n == 1 || n == 2 || n == 8 ? ISFMT_PSD_8 : nFormat;
    }
    default:
        return nFormat;
    }
}

// The content decides; an unknown content falls back to the name's extension, without a name to JPEG.
ISImageFormat DetectFormat(const CImageSource& source, const char* pszName)
{
    const EImageFileType guessed = CImageProbe::GuessType(source.GetData(), source.GetSize());
    const auto* pGuess = std::find_if(std::begin(kGuessedFormats), std::end(kGuessedFormats),
                                      [&](const CTypeFormat& f) { return f.type == guessed; });
    ISImageFormat nFormat = ISFMT_JPEG;
    if (pGuess != std::end(kGuessedFormats))
        nFormat = pGuess->nFormat;
    else if (pszName)
        nFormat = CISImageEx::ImageFormatFromExtension(pszName);
    // With an unlisted extension there is no file type whose header could be queried.
    if (nFormat == ISFMT_NONE)
        return nFormat;
    CImageHeaderInfo info;
    // A failed query is no error here: RefineFormat then returns the general format, and the
    // decoder has the last word.
    const bool bQueried = CImageProbe::Query(source.GetData(), source.GetSize(), kFormats[nFormat].type, info);
    return RefineFormat(nFormat, info, bQueried);
}

// Negative resolutions are raised to 0 before the cast, because -1 as a UINT would be a huge
// density. Unit numbers other than 2 and 3 count as no unit.
CImageDensity DensityOf(int nX, int nY, int nUnit)
{
    const EDensityUnit unit = nUnit == 2 ? EDensityUnit::Inch
        : nUnit == 3                     ? EDensityUnit::Centimetre
                                         : EDensityUnit::None;
    return {static_cast<UINT>(std::max(nX, 0)), static_cast<UINT>(std::max(nY, 0)), unit};
}

// Formats for which EncodeView fills in a density. For the others the encoder options keep their
// default.
bool WritesDensity(ISImageFormat n)
{
    return n == ISFMT_JPEG || n == ISFMT_BMP || n == ISFMT_BMP_8 || n == ISFMT_PNG || n == ISFMT_PNG_8 ||
        n == ISFMT_PNG_1 || n == ISFMT_TIFF || n == ISFMT_TIFF_8 || n == ISFMT_TIFF_32 || n == ISFMT_TIFF_1;
}

// Together with Writes8 this tells Encode which depth to convert to before writing. A format that
// none of Encode's tests accepts is refused with IMGERR_BAD_PARAM.
bool Writes24(ISImageFormat n)
{
    return n == ISFMT_JPEG || n == ISFMT_BMP || n == ISFMT_PCX || n == ISFMT_PNG || n == ISFMT_TIFF || n == ISFMT_TGA ||
        n == ISFMT_WMF || n == ISFMT_EMF || n == ISFMT_PSD;
}

bool Writes8(ISImageFormat n)
{
    return n == ISFMT_BMP_8 || n == ISFMT_PCX_8 || n == ISFMT_PNG_8 || n == ISFMT_TIFF_8 || n == ISFMT_TGA_8 ||
        n == ISFMT_PSD_8 || n == ISFMT_GIF;
}

UINT WriteFileAtomically(const char* pszPath, const std::vector<BYTE>& bytes)
{
    CAtomicFileWriter writer(pszPath);
    if (!writer.Open())
        return IMGERR_FILE_OPEN;
    // Commit runs only after a complete write, because the || stops at the first failure.
    if (!writer.Write(bytes.data(), bytes.size()) || !writer.Commit())
        return IMGERR_FILE_WRITE;
    return IMGERR_NONE;
}

}  // namespace

// ---- lifetime and access ----

CISImageEx::~CISImageEx()
{
    CISImageEx::Free();
}

// Returns the object to the empty state and can be repeated, since both pointers are nulled.
// Palette entries, format, file resolution, source name and save settings survive, so code that
// refills the image must overwrite what no longer fits.
void CISImageEx::Free()
{
    // Kit buffers go back through FreeKitBits, while the others come from new[]. Adopt sets just
    // one of the two pointers.
    FreeKitBits(m_pLibBits);
    delete[] m_pHeapBits;
    m_pLibBits = nullptr;
    m_pHeapBits = nullptr;
    m_nWidth = m_nHeight = 0;
    m_nBitDepth = 0;
    m_nPaletteCount = 0;
}

// Size of tightly packed rows, without alignment padding. One-bit rows round up to whole bytes: 10
// by 4 pixels need 2 bytes a row, 8 in all, while the same area at 24 bits needs 10 * 3 * 4 = 120.
// A size that is not positive gives 0.
UINT CISImageEx::GetBufferSize(int nWidth, int nHeight, UINT nDepth)
{
    if (nWidth <= 0 || nHeight <= 0)
        return 0;
    if (nDepth == 1)
        return static_cast<UINT>(nHeight * ((static_cast<long long>(nWidth) + 7) / 8));
    return static_cast<UINT>(static_cast<long long>(nWidth) * (nDepth / 8) * nHeight);
}

// Describes the buffer for reading without copying it. The view holds raw pointers, so it must not
// be used once Free or TakeOver has released or moved the buffer.
CPixelView CISImageEx::View() const
{
    return {GetImageBits(), m_nWidth,
            m_nHeight,      static_cast<int>(m_nBitDepth),
            m_Palette,      static_cast<int>(m_nPaletteCount)};
}

// Writable counterpart of View. It carries no palette, so colours must be turned into pixel values
// with ValueOf before they are written through it.
CRaster CISImageEx::Raster()
{
    return {GetImageBits(), m_nWidth, m_nHeight, static_cast<int>(m_nBitDepth)};
}

// Palette images take the nearest entry; direct colours are opaque.
DWORD CISImageEx::ValueOf(COLORREF colour) const
{
    // A COLORREF has red in its lowest byte, which matches the red, green, blue order of the pixel
    // bytes. RGB(255, 0, 0) gives 0x0000FF at 24 bits and 0xFF0000FF at 32.
    if (m_nBitDepth > 8)
        return (colour & 0xFFFFFF) | (m_nBitDepth == 32 ? 0xFF000000u : 0);
    const int nIndex = CRasterOps::FindClosest(m_Palette, static_cast<int>(m_nPaletteCount), GetRValue(colour),
                                               GetGValue(colour), GetBValue(colour));
    return static_cast<DWORD>(nIndex);
}

// Takes ownership without releasing an earlier buffer, so Free must have run before. The flag has
// to match the buffer's origin, since it decides which release Free will use. Palette and palette
// count are not touched.
void CISImageEx::Adopt(BYTE* pBits, bool bLibBuffer, int nWidth, int nHeight, UINT nDepth)
{
    (bLibBuffer ? m_pLibBits : m_pHeapBits) = pBits;
    m_bLibBuffer = bLibBuffer;
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    m_nBitDepth = nDepth;
}

// Leaves the pixels uninitialised and the palette count at 0, and callers fill in both. The old
// image is gone even when the parameters are refused, which is why conversions create into a
// separate object.
UINT CISImageEx::Create(int nWidth, int nHeight, UINT nDepth)
{
    Free();
    if (!IsDepth(nDepth) || nWidth <= 0 || nHeight <= 0)
        return IMGERR_BAD_PARAM;
    // The size is checked before the byte count is worked out for the allocation, and a refusal is
    // reported like a failed allocation.
    if (!IsAcceptableSize(nWidth, nHeight))
        return IMGERR_NO_MEMORY;
    BYTE* pBits = new (std::nothrow) BYTE[RowBytes(nWidth, static_cast<int>(nDepth)) * nHeight];
    if (!pBits)
        return IMGERR_NO_MEMORY;
    Adopt(pBits, false, nWidth, nHeight, nDepth);
    return IMGERR_NONE;
}

// The buffer must come from new[], as Free will delete[] it. On success it belongs to the image.
UINT CISImageEx::AttachBits(BYTE* pBits, int nWidth, int nHeight, UINT nDepth, UINT nPaletteCount,
                            const RGBQUAD* pPalette)
{
    return AttachPixels(pBits, false, nWidth, nHeight, nDepth, nPaletteCount, pPalette);
}

// For buffers that must be released through FreeKitBits instead of delete[].
UINT CISImageEx::AttachGlobalBits(BYTE* pBits, int nWidth, int nHeight, UINT nDepth, UINT nPaletteCount,
                                  const RGBQUAD* pPalette)
{
    return AttachPixels(pBits, true, nWidth, nHeight, nDepth, nPaletteCount, pPalette);
}

// Free runs first, so a null buffer leaves the image empty. The caller vouches that size and depth
// describe the buffer. A palette count above 256 is cut to 256.
UINT CISImageEx::AttachPixels(BYTE* pBits, bool bLibBuffer, int nWidth, int nHeight, UINT nDepth, UINT nPaletteCount,
                              const RGBQUAD* pPalette)
{
    Free();
    if (!pBits)
        return IMGERR_BAD_PARAM;
    Adopt(pBits, bLibBuffer, nWidth, nHeight, nDepth);
    m_nPaletteCount = std::min(nPaletteCount, 256u);
    if (pPalette)
        std::copy_n(pPalette, m_nPaletteCount, m_Palette);
    return IMGERR_NONE;
}

UINT CISImageEx::CopyFrom(const CISImageEx& other)
{
    // Create would free the very pixels that are to be copied.
    if (&other == this)
        return IMGERR_NONE;
    // An empty source has width 0 and is refused here with IMGERR_BAD_PARAM, after the old pixels
    // were dropped.
    if (const UINT nCode = Create(other.m_nWidth, other.m_nHeight, other.m_nBitDepth))
        return nCode;
    std::memcpy(GetImageBits(), other.GetImageBits(), RowBytes(m_nWidth, static_cast<int>(m_nBitDepth)) * m_nHeight);
    CopyPaletteAndInfo(other);
    return IMGERR_NONE;
}

// Moves the buffer instead of copying it and leaves the other image empty. Source name, TIFF page
// and save settings stay those of the receiver, so an image that swaps in its own converted copy
// keeps them.
UINT CISImageEx::TakeOver(CISImageEx& other)
{
    if (&other == this)
        return HasImage() ? IMGERR_NONE : IMGERR_BAD_PARAM;
    Free();
    if (!other.HasImage())
        return IMGERR_BAD_PARAM;
    BYTE* pBits = other.GetImageBits();
    const bool bLib = other.m_bLibBuffer;
    // Both pointers are cleared before other.Free() runs below, which would otherwise release the
    // buffer that now belongs here.
    other.m_pLibBits = other.m_pHeapBits = nullptr;
    Adopt(pBits, bLib, other.m_nWidth, other.m_nHeight, other.m_nBitDepth);
    m_nPaletteCount = other.m_nPaletteCount;
    std::copy(std::begin(other.m_Palette), std::end(other.m_Palette), m_Palette);
    m_nFormat = other.m_nFormat;
    m_nFileResX = other.m_nFileResX;
    m_nFileResY = other.m_nFileResY;
    m_nFileResUnit = other.m_nFileResUnit;
    other.Free();
    return IMGERR_NONE;
}

void CISImageEx::CopyInfo(const CISImageEx& other)
{
    m_nFileResX = other.m_nFileResX;
    m_nFileResY = other.m_nFileResY;
    m_nFileResUnit = other.m_nFileResUnit;
    m_strSourceName = other.m_strSourceName;
    m_nTiffPage = other.m_nTiffPage;
    m_nFormat = other.m_nFormat;
}

// Sets the bit depth too, without touching the buffer, so it may only follow a Create with the
// depth of the other image.
void CISImageEx::CopyPaletteAndInfo(const CISImageEx& other)
{
    m_nPaletteCount = other.m_nPaletteCount;
    std::copy(std::begin(other.m_Palette), std::end(other.m_Palette), m_Palette);
    m_nBitDepth = other.m_nBitDepth;
    CopyInfo(other);
}

// Copies what steers saving and thresholding. What describes the source is the part of CopyInfo.
void CISImageEx::CopySettings(const CISImageEx& other)
{
    m_nThreshold = other.m_nThreshold;
    m_nJpegQuality = other.m_nJpegQuality;
    m_bJpegProgressive = other.m_bJpegProgressive;
    m_nResolutionX = other.m_nResolutionX;
    m_nResolutionY = other.m_nResolutionY;
    m_nResolutionUnit = other.m_nResolutionUnit;
    m_nTiffCompression = other.m_nTiffCompression;
    m_bBmpRle = other.m_bBmpRle;
    m_nTransparentIndex = other.m_nTransparentIndex;
}

// ---- formats and texts ----

ISImageFormat CISImageEx::ImageFormatFromExtension(const char* pszName)
{
    // A null name counts as an empty one and ends in ISFMT_NONE, so SaveToMemory can pass its name
    // on unchecked.
    const CString strName(pszName ? pszName : "");
    const int nDot = strName.ReverseFind('.');
    if (nDot < 0)
        return ISFMT_NONE;
    // The last dot counts and case does not: "a.b.TIF" is cut to ".TIF" and matches ".tif".
    const CString strExtension = strName.Mid(nDot);
    for (const auto& entry : kExtensions)
        if (strExtension.CompareNoCase(entry.pszExtension) == 0)
            return entry.nFormat;
    return ISFMT_NONE;
}

CString CISImageEx::GetErrorText(UINT nCode)
{
    for (const auto& entry : kErrorTexts)
        if (entry.nCode == nCode)
            return entry.pszText;
    CString strText;
    strText.Format("Error #%u!", nCode);
    return strText;
}

ISImageFormat CISImageEx::GetFileFormat(const char* pszPath)
{
    CImageSource source;
    if (!pszPath || source.OpenFile(ToNativePath(pszPath).c_str()) != IMGERR_NONE)
        return ISFMT_NONE;
    return DetectFormat(source, pszPath);
}

// Returns 0 both for a file that cannot be opened and for one that is not a TIFF.
int CISImageEx::GetPageCount(const char* pszPath)
{
    CImageSource source;
    if (!pszPath || source.OpenFile(ToNativePath(pszPath).c_str()) != IMGERR_NONE)
        return 0;
    const ISImageFormat nFormat = DetectFormat(source, pszPath);
    // DetectFormat has already narrowed the format by depth, so the four TIFF variants must be
    // tested, not just the general one.
    if (nFormat != ISFMT_TIFF && nFormat != ISFMT_TIFF_8 && nFormat != ISFMT_TIFF_32 && nFormat != ISFMT_TIFF_1)
        return 0;
    return CImageProbe::CountTiffPages(source.GetData(), source.GetSize());
}

// Found texts are appended and earlier contents of the array stay. False means that the file could
// not be opened or that it held no text.
bool CISImageEx::ReadExifTexts(const char* pszPath, CStringArray& texts)
{
    CImageSource source;
    if (!pszPath || source.OpenFile(ToNativePath(pszPath).c_str()) != IMGERR_NONE)
        return false;
    const std::vector<std::string> found = CImageProbe::ReadExifTexts(source.GetData(), source.GetSize());
    for (const std::string& text : found)
        texts.Add(CString(text));
    return !found.empty();
}

bool CISImageEx::ReadIptcTexts(const char* pszPath, CStringArray& texts)
{
    CImageSource source;
    if (!pszPath || source.OpenFile(ToNativePath(pszPath).c_str()) != IMGERR_NONE)
        return false;
    const std::string text = CImageProbe::ReadIptcText(source.GetData(), source.GetSize());
    if (text.empty())
        return false;
    texts.Add(CString(text));
    return true;
}

// ---- loading ----

UINT CISImageEx::LoadFile(const char* pszPath, bool bAllowAlpha, ISImageFormat nFormat, int nTiffPage)
{
    // The old image goes first, so a failed load leaves an empty image and not the previous
    // picture.
    Free();
    if (!pszPath || !*pszPath)
        return IMGERR_FILE_OPEN;
    if (!IsFormat(nFormat))
        return IMGERR_BAD_PARAM;
    // A file that cannot be opened has no format either: 5, not the open error.
    if (nFormat == ISFMT_NONE)
        nFormat = GetFileFormat(pszPath);
    if (nFormat == ISFMT_NONE)
        return IMGERR_BAD_PARAM;
    // The file is then decoded at 24 bits, so a caller that cannot handle alpha gets no 32-bit
    // pixels from a PNG.
    if (!bAllowAlpha && nFormat == ISFMT_PNG_32)
        nFormat = ISFMT_PNG;
    CImageSource source;
    // GetFileFormat uses a source of its own that is gone by now, so the file is opened again for
    // decoding.
    if (const UINT nCode = source.OpenFile(ToNativePath(pszPath).c_str()))
        return nCode;
    const bool bMetafile = nFormat == ISFMT_WMF || nFormat == ISFMT_EMF;
    const UINT nCode = bMetafile ? RenderMetafile(source, nFormat) : ReadSource(source, nFormat, nTiffPage);
    // A read names its source whatever the outcome; a rendering only when it gave pixels.
    if (!bMetafile || nCode == IMGERR_NONE)
        m_strSourceName = pszPath;
    return nCode;
}

UINT CISImageEx::LoadFromMemory(const void* pBuffer, UINT nSize, bool bAllowAlpha, ISImageFormat nFormat, int nTiffPage)
{
    Free();
    if (!IsFormat(nFormat))
        return IMGERR_BAD_PARAM;
    CImageSource source;
    if (const UINT nCode = source.OpenMemory(pBuffer, nSize))
        return nCode;
    // With no name to fall back on, unknown content is passed on as JPEG and left to the decoder
    // to judge.
    if (nFormat == ISFMT_NONE)
        nFormat = DetectFormat(source, nullptr);
    if (!bAllowAlpha && nFormat == ISFMT_PNG_32)
        nFormat = ISFMT_PNG;
    // Metafiles held in memory are rendered as well: leaving the image empty would be a silent failure.
    const UINT nCode = nFormat == ISFMT_WMF || nFormat == ISFMT_EMF ? RenderMetafile(source, nFormat)
                                                                    : ReadSource(source, nFormat, nTiffPage);
    m_strSourceName = "memory";
    return nCode;
}

// Gives 24-bit pixels without a palette. No resolution is read, so the file resolution and save
// settings keep their earlier values.
UINT CISImageEx::RenderMetafile(const CImageSource& source, ISImageFormat nFormat)
{
    CKitImage image;
    if (const UINT nCode = CImageKit::RenderMetafile(source, kFormats[nFormat].type, image))
        return nCode;
    const int nWidth = image.m_nWidth, nHeight = image.m_nHeight;
    // ReleaseBits gives up the kit image's buffer, and the true flag makes Free return it through
    // FreeKitBits.
    Adopt(image.ReleaseBits(), true, nWidth, nHeight, 24);
    m_nFormat = nFormat;
    m_nTiffPage = 0;
    return IMGERR_NONE;
}

// Decodes to the depth that kFormats gives for the format, then sets resolution, palette and
// pixels. The image must have been emptied by Free before, as Adopt does not release an old
// buffer.
UINT CISImageEx::ReadSource(const CImageSource& source, ISImageFormat nFormat, int nTiffPage)
{
    const CFormatInfo& info = kFormats[nFormat];
    if (info.type == EImageFileType::Unknown)
        return IMGERR_NONE;
    CKitImage image;
    if (const UINT nCode =
            CImageKit::Decode(source, info.type, info.nDepth, nTiffPage, nFormat == ISFMT_JPEG_GREY, image))
        return nCode;
    ReadFileResolution(source, nFormat, m_nFileResX, m_nFileResY, m_nFileResUnit);
    // Saving uses these three and not the file values, so they start out equal. A caller can then
    // change them without losing what the file said.
    m_nResolutionX = static_cast<int>(m_nFileResX);
    m_nResolutionY = static_cast<int>(m_nFileResY);
    m_nResolutionUnit = static_cast<int>(m_nFileResUnit);
    m_nPaletteCount = info.nDepth <= 8 ? static_cast<UINT>(image.m_nPaletteCount) : 0;
    std::copy(image.m_Palette.begin(), image.m_Palette.end(), m_Palette);
    // No pixel byte equals -1, so images in other formats have no transparent colour.
    m_nTransparentIndex = nFormat == ISFMT_GIF ? image.m_nTransparentIndex : -1;
    if (nFormat == ISFMT_JPEG_GREY)
        SetJpegGreyRamp(m_Palette);
    // The palette counts as full whatever number the decoder reported, so FindOrAddColor finds no
    // free entry in such an image.
    if (nFormat == ISFMT_JPEG_GREY || nFormat == ISFMT_TIFF_8 || nFormat == ISFMT_GIF)
        m_nPaletteCount = 256;
    if (nFormat == ISFMT_WBMP)
        m_nPaletteCount = 2;
    const int nWidth = image.m_nWidth, nHeight = image.m_nHeight;
    Adopt(image.ReleaseBits(), true, nWidth, nHeight, static_cast<UINT>(info.nDepth));
    m_nFormat = nFormat;
    if (info.type == EImageFileType::Tiff)
        m_nTiffPage = nTiffPage;
    if (nFormat == ISFMT_TIFF_1) {
        // Entry 0 is white and entry 1 black: turn the bits over when the file had it the other way.
        const auto Brightness = [](const RGBQUAD& q) { return q.rgbRed + q.rgbGreen + q.rgbBlue; };
        // With black as entry 0 and white as entry 1 this compares 0 with 765, and all bytes are
        // inverted, including spare bits at the row ends. The picture looks the same afterwards,
        // because the palette is exchanged below as well.
        if (Brightness(m_Palette[0]) < Brightness(m_Palette[1]))
            for (size_t i = 0, n = RowBytes(nWidth, 1) * nHeight; i < n; ++i)
                m_pLibBits[i] = static_cast<BYTE>(~m_pLibBits[i]);
        m_Palette[0] = {255, 255, 255, 0};
        m_Palette[1] = {0, 0, 0, 0};
        m_nPaletteCount = 2;
    }
    // Images in ISFMT_TIFF_1 and ISFMT_TIFF_32 keep the file's pixel size even when its
    // resolutions differ.
    if (nFormat == ISFMT_TIFF || nFormat == ISFMT_TIFF_8)
        return CorrectTiffAspect();
    return IMGERR_NONE;
}

// Fax-style files with unequal resolutions are stretched to square pixels, within bounds.
UINT CISImageEx::CorrectTiffAspect()
{
    // The test for 0 also keeps the division below defined.
    if (m_nFileResX == m_nFileResY || m_nFileResX == 0)
        return IMGERR_NONE;
    const double dRatio = static_cast<double>(m_nFileResY) / m_nFileResX;
    // A ratio within a quarter of 1 counts as square. At 200 by 100 dots the ratio is 0.5, so a
    // height of 1100 becomes 1100 / 0.5 = 2200. At 200 by 180 the ratio is 0.9 and nothing
    // changes.
    if (dRatio == 0 || std::fabs(1 - dRatio) <= 0.25)
        return IMGERR_NONE;
    const double dHeight = m_nHeight / dRatio;
    // A small ratio can multiply the height up to 64 times, so the new height is checked as a
    // 64-bit number before Resize gets it as an int. A refusal empties the image, so no distorted
    // picture is left behind.
    if (dRatio < 1 / kMaxAspectRatio || dRatio > kMaxAspectRatio ||
        !IsAcceptableSize(m_nWidth, static_cast<long long>(dHeight))) {
        Free();
        return IMGERR_NO_MEMORY;
    }
    // At least one row is kept when a large ratio would shrink a low image to less than that.
    const UINT nCode = Resize(CSize(m_nWidth, std::max(1, static_cast<int>(dHeight))), 0);
    if (nCode)
        Free();
    return nCode;
}

// ---- saving ----

UINT CISImageEx::EncodeView(ISImageFormat nFormat, const CPixelView& view, std::vector<BYTE>& bytes) const
{
    // Settings come from this object while the pixels come from the view, which may belong to a
    // converted copy.
    CEncodeOptions options;
    options.nQuality = m_nJpegQuality;
    options.bProgressive = m_bJpegProgressive;
    options.bRle = m_bBmpRle;
    options.nTiffCompression = m_nTiffCompression;
    options.nTransparentIndex = m_nTransparentIndex;
    if (WritesDensity(nFormat))
        options.density = DensityOf(m_nResolutionX, m_nResolutionY, m_nResolutionUnit);
    // Only the file type is passed on, not the variant, so the view must already have the depth
    // the variant stands for.
    return CImageKit::Encode(view, kFormats[nFormat].type, options, bytes);
}

// The 8-bit copy keeps this image's settings; its transparent index only when the palette is this one.
UINT CISImageEx::EncodeIndexed(ISImageFormat nFormat, std::vector<BYTE>& bytes) const
{
    CISImageEx copy;
    // The WBMP copy holds only the indexes 0 and 1, still with one byte per pixel. The other
    // formats get a full 8-bit conversion.
    if (nFormat == ISFMT_WBMP) {
        if (const UINT nCode = ThresholdInto(copy, m_nThreshold))
            return nCode;
    } else if (const UINT nCode = ConvertTo8BitInto(copy, nullptr, 0)) {
        return nCode;
    }
    copy.CopySettings(*this);
    // After a conversion the palette is a different one, and the old index would mark some
    // unrelated colour as transparent.
    if (m_nBitDepth != 8)
        copy.m_nTransparentIndex = -1;
    if (copy.m_nBitDepth != 8)
        return IMGERR_MISC;
    return copy.EncodeView(nFormat, copy.View(), bytes);
}

UINT CISImageEx::EncodeBilevel(ISImageFormat nFormat, std::vector<BYTE>& bytes) const
{
    CISImageEx copy;
    if (const UINT nCode = ConvertTo1BitInto(copy, m_nThreshold))
        return nCode;
    // The temporary copy has no settings of its own, so the call goes to this object with the view
    // of the copy.
    return EncodeView(nFormat, copy.View(), bytes);
}

UINT CISImageEx::Encode(ISImageFormat nFormat, bool bToMemory, std::vector<BYTE>& bytes) const
{
    // In memory, a 32-bit image asked for as PNG keeps its alpha. A file saved as ISFMT_PNG goes
    // through 24 bits and loses it.
    if (bToMemory && nFormat == ISFMT_PNG && m_nBitDepth == 32)
        nFormat = ISFMT_PNG_32;
    if (Writes24(nFormat)) {
        if (m_nBitDepth == 24)
            return EncodeView(nFormat, View(), bytes);
        // The copy is made only when the depth differs, so an image already at 24 bits is encoded
        // without duplicating its pixels.
        CISImageEx copy;
        if (const UINT nCode = ConvertTo24BitInto(copy))
            return nCode;
        return EncodeView(nFormat, copy.View(), bytes);
    }
    if (nFormat == ISFMT_PNG_32 || nFormat == ISFMT_TIFF_32) {
        if (m_nBitDepth == 32)
            return EncodeView(nFormat, View(), bytes);
        CISImageEx copy;
        if (const UINT nCode = ConvertTo32BitInto(copy))
            return nCode;
        return EncodeView(nFormat, copy.View(), bytes);
    }
    if (Writes8(nFormat) || nFormat == ISFMT_WBMP)
        return EncodeIndexed(nFormat, bytes);
    if (nFormat == ISFMT_TIFF_1 || nFormat == ISFMT_PNG_1 || nFormat == ISFMT_BMP_1)
        return EncodeBilevel(nFormat, bytes);
    return IMGERR_BAD_PARAM;  // grey JPEG and PCD have no writer: nothing is written
}

UINT CISImageEx::SaveFile(const char* pszPath, ISImageFormat nFormat) const
{
    if (!HasImage())
        return IMGERR_BAD_PARAM;
    if (!pszPath || !*pszPath)
        return IMGERR_FILE_OPEN;
    if (nFormat == ISFMT_NONE)
        nFormat = ImageFormatFromExtension(pszPath);
    if (!IsFormat(nFormat) || nFormat == ISFMT_NONE)
        return IMGERR_BAD_PARAM;
    // Encoding finishes in memory before the path is touched, so an encoder error leaves an
    // existing file as it was.
    std::vector<BYTE> bytes;
    if (const UINT nCode = Encode(nFormat, false, bytes))
        return nCode;
    return WriteFileAtomically(pszPath, bytes);
}

UINT CISImageEx::SaveToMemory(BYTE* pBuffer, UINT nBufferSize, ISImageFormat nFormat, const char* pszName,
                              UINT& nBytesWritten) const
{
    // Set first, so the count is 0 on each failing return.
    nBytesWritten = 0;
    if (!HasImage() || !pBuffer)
        return IMGERR_BAD_PARAM;
    if (nFormat == ISFMT_NONE)
        nFormat = ImageFormatFromExtension(pszName);
    if (!IsFormat(nFormat) || nFormat == ISFMT_NONE || nFormat == ISFMT_TIFF_32 || nFormat == ISFMT_GIF)
        return IMGERR_BAD_PARAM;
    std::vector<BYTE> bytes;
    if (const UINT nCode = Encode(nFormat, true, bytes))
        return nCode;
    // A buffer that is too small receives nothing, not a truncated image. The test also keeps the
    // size within a UINT, so the cast below loses nothing.
    if (bytes.size() > nBufferSize)
        return kErrOutputTooSmall;
    std::memcpy(pBuffer, bytes.data(), bytes.size());
    nBytesWritten = static_cast<UINT>(bytes.size());
    return IMGERR_NONE;
}

// ---- conversions ----

namespace {

// The result of a conversion into a new image replaces the image; a failed one leaves it as it was.
template <typename FInto>
UINT ReplaceWithResult(CISImageEx& image, FInto into)
{
    // The image is still intact while temp is filled, so the callable can read from the same image
    // that it will replace. After a failure, the destructor of temp releases what was built.
    CISImageEx temp;
    const UINT nCode = into(temp);
    return nCode ? nCode : image.TakeOver(temp);
}

// Every pixel of the view goes into the raster as the value its colour maps to.
template <typename FValue>
void MapColours(const CPixelView& view, const CRaster& raster, int nWidth, int nHeight, FValue value)
{
    for (int y = 0; y < nHeight; ++y)
        for (int x = 0; x < nWidth; ++x) {
            BYTE rgb[3];
            // Palette entries are resolved here, so the callable gets red, green and blue bytes
            // whatever the depth of the view.
            CRasterOps::GetColour(view, x, y, rgb);
            CRasterOps::SetValue(raster, x, y, value(rgb));
        }
}

}  // namespace

// The target must be another object, since Create would release the source's pixels before they
// are read. The other methods that fill a target keep the same rule.
UINT CISImageEx::ConvertTo24BitInto(CISImageEx& target) const
{
    if (!HasImage() || &target == this)
        return IMGERR_BAD_PARAM;
    if (m_nBitDepth == 24)
        return target.CopyFrom(*this);
    if (const UINT nCode = target.Create(m_nWidth, m_nHeight, 24))
        return nCode;
    CRasterOps::ExpandTo24(View(), target.Raster());
    target.m_nPaletteCount = 0;
    target.CopyInfo(*this);
    return IMGERR_NONE;
}

UINT CISImageEx::ConvertTo24Bit()
{
    // An empty image has depth 0, so it gets past this test and is refused by ConvertTo24BitInto.
    if (m_nBitDepth == 24)
        return IMGERR_NONE;
    return ReplaceWithResult(*this, [&](CISImageEx& t) { return ConvertTo24BitInto(t); });
}

// Takes one of four routes. An 8-bit image is copied with its own palette even when another is
// supplied, and a 32-bit one goes through 24 bits. A 1-bit image keeps its indexes and colours. A
// 24-bit image is dithered to the given palette or, without one, quantised to a palette of its
// own.
UINT CISImageEx::ConvertTo8BitInto(CISImageEx& target, const RGBQUAD* pPalette, UINT nCount) const
{
    if (!HasImage() || &target == this)
        return IMGERR_BAD_PARAM;
    if (m_nBitDepth == 8)
        return target.CopyFrom(*this);
    if (m_nBitDepth == 32) {  // through 24 bits: the alpha has no place in a palette
        CISImageEx rgb;
        const UINT nCode = ConvertTo24BitInto(rgb);
        return nCode ? nCode : rgb.ConvertTo8BitInto(target, pPalette, nCount);
    }
    if (const UINT nCode = target.Create(m_nWidth, m_nHeight, 8))
        return nCode;
    if (m_nBitDepth == 1) {
        // The pixel values 0 and 1 carry over as indexes, so the copied palette gives them the
        // same colours as before.
        CRasterOps::Blit(View(), target.Raster(), 0, 0);
        std::copy(std::begin(m_Palette), std::end(m_Palette), target.m_Palette);
        target.m_nPaletteCount = 256;
    } else if (pPalette && nCount > 0) {
        // The clamp keeps the copy below within the 256 entries of the target's palette.
        nCount = std::min(nCount, 256u);
        CRasterOps::DitherToPalette(View(), pPalette, static_cast<int>(nCount), target.Raster());
        std::copy_n(pPalette, nCount, target.m_Palette);
        target.m_nPaletteCount = nCount;
    } else {
        CKitImage reduced;
        // The target was created before this step and has no valid pixels yet, so it is emptied
        // when quantising fails.
        if (const UINT nCode = CImageKit::Quantize(View(), 256, reduced)) {
            target.Free();
            return nCode;
        }
        // Both buffers hold one byte per pixel without row padding, so a single copy of width *
        // height bytes is enough.
        std::memcpy(target.GetImageBits(), reduced.GetBits(), static_cast<size_t>(m_nWidth) * m_nHeight);
        std::copy(reduced.m_Palette.begin(), reduced.m_Palette.end(), target.m_Palette);
        target.m_nPaletteCount = 256;
    }
    target.CopyInfo(*this);
    return IMGERR_NONE;
}

UINT CISImageEx::ConvertTo8Bit(const RGBQUAD* pPalette, UINT nCount)
{
    if (m_nBitDepth == 8)
        return IMGERR_NONE;
    return ReplaceWithResult(*this, [&](CISImageEx& t) { return ConvertTo8BitInto(t, pPalette, nCount); });
}

UINT CISImageEx::ConvertTo32BitInto(CISImageEx& target) const
{
    if (!HasImage() || &target == this)
        return IMGERR_BAD_PARAM;
    if (m_nBitDepth == 32)
        return target.CopyFrom(*this);
    if (m_nBitDepth != 24) {
        // Palette images get their colours resolved at 24 bits first. The inner call then takes
        // the direct route below, so the recursion is one level deep.
        CISImageEx rgb;
        const UINT nCode = ConvertTo24BitInto(rgb);
        return nCode ? nCode : rgb.ConvertTo32BitInto(target);
    }
    if (const UINT nCode = target.Create(m_nWidth, m_nHeight, 32))
        return nCode;
    const BYTE* pIn = GetImageBits();
    BYTE* pOut = target.GetImageBits();
    for (size_t i = 0, n = static_cast<size_t>(m_nWidth) * m_nHeight; i < n; ++i, pIn += 3, pOut += 4) {
        std::memcpy(pOut, pIn, 3);
        // 255 is opaque: pixels from a source without alpha must not become invisible.
        pOut[3] = 255;
    }
    target.m_nPaletteCount = 0;
    target.CopyInfo(*this);
    return IMGERR_NONE;
}

UINT CISImageEx::ConvertTo32Bit()
{
    if (m_nBitDepth == 32)
        return IMGERR_NONE;
    return ReplaceWithResult(*this, [&](CISImageEx& t) { return ConvertTo32BitInto(t); });
}

// A pixel is white when its squared distance from black exceeds 3 t²: on average each channel above t.
UINT CISImageEx::SplitAtThreshold(CISImageEx& target, int nThreshold, UINT nDepth) const
{
    if (!HasImage() || &target == this)
        return IMGERR_BAD_PARAM;
    // Callers pass a depth of 1 or 8. It changes only the storage, as the values written are 0 and
    // 1 in both cases.
    if (const UINT nCode = target.Create(m_nWidth, m_nHeight, nDepth))
        return nCode;
    // With t = 128 the limit is 3 * 16384 = 49152. Grey 128 gives exactly that and stays black,
    // while grey 129 gives 49923 and turns white. One bright channel can be enough: pure green
    // gives 65025.
    const long nTolerance = 3L * nThreshold * nThreshold;
    MapColours(View(), target.Raster(), m_nWidth, m_nHeight, [nTolerance](const BYTE rgb[3]) -> DWORD {
        const long nDistance = long{rgb[0]} * rgb[0] + long{rgb[1]} * rgb[1] + long{rgb[2]} * rgb[2];
        return nDistance > nTolerance ? 1 : 0;
    });
    SetBlackWhite(target.m_Palette);
    target.m_nPaletteCount = 2;
    target.CopyInfo(*this);
    return IMGERR_NONE;
}

// An image that already has 1 bit is copied with its own palette, and the threshold is ignored.
UINT CISImageEx::ConvertTo1BitInto(CISImageEx& target, int nThreshold) const
{
    if (m_nBitDepth == 1)
        return &target == this ? IMGERR_BAD_PARAM : target.CopyFrom(*this);
    return SplitAtThreshold(target, nThreshold, 1);
}

UINT CISImageEx::ConvertTo1Bit(int nThreshold)
{
    if (m_nBitDepth == 1)
        return IMGERR_NONE;
    return ReplaceWithResult(*this, [&](CISImageEx& t) { return ConvertTo1BitInto(t, nThreshold); });
}

// Unlike ConvertTo1BitInto, this judges a 1-bit source again by its palette colours, and the
// result takes one byte per pixel.
UINT CISImageEx::ThresholdInto(CISImageEx& target, int nThreshold) const
{
    return SplitAtThreshold(target, nThreshold, 8);
}

UINT CISImageEx::Threshold(int nThreshold)
{
    // ThresholdInto would widen a 1-bit image to 8 bits, so such an image is left alone here.
    if (m_nBitDepth == 1)
        return IMGERR_NONE;
    return ReplaceWithResult(*this, [&](CISImageEx& t) { return ThresholdInto(t, nThreshold); });
}

UINT CISImageEx::ConvertToGrayInto(CISImageEx& target) const
{
    if (!HasImage() || &target == this)
        return IMGERR_BAD_PARAM;
    // A 1-bit source becomes an 8-bit image with a palette of two entries, not with the grey ramp
    // used below.
    if (m_nBitDepth == 1)
        return ThresholdInto(target, 128);
    if (const UINT nCode = target.Create(m_nWidth, m_nHeight, 8))
        return nCode;
    // The weights add up to 1, so the level stays within a byte, and the cast drops the fraction.
    // Pure red gives 0.299 * 255 = 76.245, stored as 76.
    MapColours(View(), target.Raster(), m_nWidth, m_nHeight,
               [](const BYTE rgb[3]) { return static_cast<DWORD>(0.587 * rgb[1] + 0.299 * rgb[0] + 0.114 * rgb[2]); });
    SetGreyRamp(target.m_Palette);
    target.m_nPaletteCount = 256;
    target.CopyInfo(*this);
    return IMGERR_NONE;
}

UINT CISImageEx::ConvertToGray()
{
    return ReplaceWithResult(*this, [&](CISImageEx& t) { return ConvertToGrayInto(t); });
}

// Turns the transparent index of an 8-bit image into an alpha channel. Other depths get the plain
// conversion, in which the index plays no part.
UINT CISImageEx::ConvertTo32BitWithTransparency()
{
    if (m_nBitDepth == 32)
        return IMGERR_NONE;
    if (m_nBitDepth != 8)
        return ConvertTo32Bit();
    CISImageEx temp;
    if (const UINT nCode = temp.Create(m_nWidth, m_nHeight, 32))
        return nCode;
    const BYTE* pIn = GetImageBits();
    BYTE* pOut = temp.GetImageBits();
    for (size_t i = 0, n = static_cast<size_t>(m_nWidth) * m_nHeight; i < n; ++i, pOut += 4) {
        const RGBQUAD& q = m_Palette[pIn[i]];
        // With the index at -1 the comparison is false for each byte, and the whole image comes
        // out opaque.
        const bool bClear = pIn[i] == m_nTransparentIndex;
        // Clear pixels are stored as white with alpha 0, so code that ignores the alpha sees white
        // there.
        pOut[0] = bClear ? 255 : q.rgbRed;
        pOut[1] = bClear ? 255 : q.rgbGreen;
        pOut[2] = bClear ? 255 : q.rgbBlue;
        pOut[3] = bClear ? 0 : 255;
    }
    temp.CopyInfo(*this);
    return TakeOver(temp);
}

// Returns 1 for success and 0 for failure, the reverse of the IMGERR codes. CombineAlpha and
// ApplyAlphaMask do the same.
int CISImageEx::SplitAlphaInto(CISImageEx& target) const
{
    if (m_nBitDepth != 32 || !HasImage() || &target == this || target.Create(m_nWidth, m_nHeight, 8) != IMGERR_NONE)
        return 0;
    const BYTE* pIn = GetImageBits();
    BYTE* pOut = target.GetImageBits();
    // Alpha is the last of the four bytes of a pixel, hence 4 * i + 3. With the grey ramp the
    // result can be shown as a picture or given to CombineAlpha.
    for (size_t i = 0, n = static_cast<size_t>(m_nWidth) * m_nHeight; i < n; ++i)
        pOut[i] = pIn[4 * i + 3];
    SetGreyRamp(target.m_Palette);
    target.m_nPaletteCount = 256;
    return 1;
}

int CISImageEx::CombineAlpha(const CISImageEx& alpha)
{
    if (!HasImage() || ConvertTo24Bit() != IMGERR_NONE)
        return 0;
    if (alpha.m_nBitDepth != 8 || alpha.m_nWidth != m_nWidth || alpha.m_nHeight != m_nHeight || &alpha == this)
        return 0;
    CISImageEx temp;
    if (temp.Create(m_nWidth, m_nHeight, 32) != IMGERR_NONE)
        return 0;
    const BYTE* pRGB = GetImageBits();
    const BYTE* pAlpha = alpha.GetImageBits();
    BYTE* pOut = temp.GetImageBits();
    for (size_t i = 0, n = static_cast<size_t>(m_nWidth) * m_nHeight; i < n; ++i) {
        std::memcpy(pOut + 4 * i, pRGB + 3 * i, 3);
        // The pixel byte itself becomes the alpha. The palette is not consulted, unlike in
        // ApplyAlphaMask.
        pOut[4 * i + 3] = pAlpha[i];
    }
    temp.CopyInfo(*this);
    return TakeOver(temp) == IMGERR_NONE ? 1 : 0;
}

int CISImageEx::ApplyAlphaMask(const CISImageEx& mask)
{
    if (!HasImage() || mask.m_nBitDepth != 8 || mask.m_nWidth != m_nWidth || mask.m_nHeight != m_nHeight)
        return 0;
    // The conversion gives an image without alpha an opaque one, which the mask can then scale.
    if (ConvertTo32Bit() != IMGERR_NONE)
        return 0;
    const BYTE* pMask = mask.GetImageBits();
    BYTE* p = GetImageBits();
    for (size_t i = 0, n = static_cast<size_t>(m_nWidth) * m_nHeight; i < n; ++i) {
        // The mask level is the red part of the pixel's palette colour. An index beyond the
        // palette counts as 255.
        const UINT m = pMask[i] < mask.m_nPaletteCount ? mask.m_Palette[pMask[i]].rgbRed : 255;
        // The mask scales the alpha that is already there: level 128 on alpha 255 gives 32640 >> 8
        // = 127.
        p[4 * i + 3] = static_cast<BYTE>((m * p[4 * i + 3]) >> 8);
    }
    return 1;
}

// Returns the index of an equal entry or else appends the colour. With 256 entries in use it
// settles for the nearest. The 0 for a wrong depth or an empty image looks like a valid index, so
// the depth must be checked first.
int CISImageEx::FindOrAddColor(COLORREF colour)
{
    if (m_nBitDepth != 8 || !HasImage())
        return 0;
    const BYTE r = GetRValue(colour), g = GetGValue(colour), b = GetBValue(colour);
    const int nClosest = CRasterOps::FindClosest(m_Palette, static_cast<int>(m_nPaletteCount), r, g, b);
    const RGBQUAD& q = m_Palette[nClosest];
    // The count is tested because an empty palette has no entry that could really be equal.
    const bool bEqual = m_nPaletteCount > 0 && q.rgbRed == r && q.rgbGreen == g && q.rgbBlue == b;
    if (m_nPaletteCount >= 256 || bEqual)
        return nClosest;
    // RGBQUAD starts with blue, the reverse of the byte order of the pixels.
    m_Palette[m_nPaletteCount] = {b, g, r, 0};
    return static_cast<int>(m_nPaletteCount++);
}

// The caller's array must have room for 256 entries whatever the palette count. An image with
// direct colours is quantised anew at each call just to obtain them.
UINT CISImageEx::GetPaletteEntries(RGBQUAD* pEntries) const
{
    if (!HasImage() || !pEntries)
        return IMGERR_BAD_PARAM;
    if (m_nBitDepth <= 8) {
        std::copy(std::begin(m_Palette), std::end(m_Palette), pEntries);
        return IMGERR_NONE;
    }
    CISImageEx reduced;
    if (const UINT nCode = ConvertTo8BitInto(reduced, nullptr, 0))
        return nCode;
    std::copy(std::begin(reduced.m_Palette), std::end(reduced.m_Palette), pEntries);
    return IMGERR_NONE;
}

UINT CISImageEx::CreatePalette(CPalette& palette) const
{
    RGBQUAD entries[256];
    if (const UINT nCode = GetPaletteEntries(entries))
        return nCode;
    CLogPalette logPalette;
    for (int i = 0; i < 256; ++i)
        logPalette.palPalEntry[i] = {entries[i].rgbRed, entries[i].rgbGreen, entries[i].rgbBlue, 0};
    // The old object is deleted only once the entries are known. If creation then fails, the
    // palette is left without an object and the user is told.
    palette.DeleteObject();
    if (!palette.CreatePalette(&logPalette)) {
        GetUserInterface().MessageBox(kOutOfMemoryText, CString(), MB_OK | MB_ICONEXCLAMATION);
        return IMGERR_NO_MEMORY;
    }
    return IMGERR_NONE;
}

// Every depth reaches the true-colour screen as its colours.
UINT CISImageEx::CreateBitmap(CBitmap& bitmap, HPALETTE /*hPalette*/) const
{
    CISImageEx rgb;
    if (const UINT nCode = ConvertTo24BitInto(rgb))
        return nCode;
    // The bitmap is completed in a local object first, so a failure leaves the caller's bitmap as
    // it was. Detach gives up the handle, so the local destructor does not delete it.
    CBitmap made;
    if (!made.CreateBitmap(rgb.m_nWidth, rgb.m_nHeight, 1, 24, rgb.GetImageBits()))
        return IMGERR_NO_MEMORY;
    bitmap.DeleteObject();
    (void)bitmap.Attach(made.Detach());  // cannot fail: the object was just emptied
    return IMGERR_NONE;
}

// ---- geometry ----

namespace {

// Modes 2 and 3 take the box filter for shrinking and an interpolating one otherwise, while the
// other modes ignore the direction. Mode 0 and unknown numbers get the triangle filter.
EScaleFilter FilterOf(int nMode, bool bShrinking)
{
    switch (nMode) {
    case 1:
        return EScaleFilter::Cubic;
    case 2:
        return bShrinking ? EScaleFilter::Box : EScaleFilter::Triangle;
    case 3:
        return bShrinking ? EScaleFilter::Box : EScaleFilter::Cubic;
    case 4:
        return EScaleFilter::Point;
    case 5:
        return EScaleFilter::Mitchell;
    case 6:
        return EScaleFilter::Lanczos;
    case 7:
        return EScaleFilter::Hamming;
    default:
        return EScaleFilter::Triangle;
    }
}

}  // namespace

// Once Create has begun, a failure leaves this image empty and its previous contents lost. Resize
// avoids that by resizing into a temporary image.
UINT CISImageEx::ResizeFrom(const CISImageEx& source, int nWidth, int nHeight, int nMode)
{
    if (!source.HasImage() || &source == this)
        return IMGERR_BAD_PARAM;
    if (source.m_nWidth == nWidth && source.m_nHeight == nHeight)
        return CopyFrom(source);
    if (const UINT nCode = Create(nWidth, nHeight, source.m_nBitDepth)) {
        Free();
        return nCode;
    }
    // Shrinking means that neither side grows: 200 by 100 to 100 by 100 counts, 200 by 100 to 100
    // by 150 does not.
    const bool bShrinking = source.m_nWidth >= nWidth && source.m_nHeight >= nHeight;
    const CPixelView view = source.View();
    if (m_nBitDepth == 8 && nMode == 2 && bShrinking) {
        CRasterOps::Decimate8(view, Raster());
    } else if (m_nBitDepth <= 8) {
        // Palette indexes cannot be blended, as the mean of indexes 3 and 5 may be an unrelated
        // colour, so existing pixels are picked instead.
        CRasterOps::ResizeNearest(view, Raster());
    } else if (const UINT nCode =
                   CImageKit::Scale(view, nWidth, nHeight, FilterOf(nMode, bShrinking), GetImageBits())) {
        Free();
        return nCode;
    }
    m_nPaletteCount = source.m_nPaletteCount;
    std::copy(std::begin(source.m_Palette), std::end(source.m_Palette), m_Palette);
    m_nFormat = source.m_nFormat;
    m_nFileResX = source.m_nFileResX;
    m_nFileResY = source.m_nFileResY;
    m_nFileResUnit = source.m_nFileResUnit;
    return IMGERR_NONE;
}

UINT CISImageEx::Resize(CSize size, int nMode)
{
    return ReplaceWithResult(*this, [&](CISImageEx& t) { return t.ResizeFrom(*this, size, nMode); });
}

UINT CISImageEx::Crop(const CRect& rect)
{
    if (!HasImage())
        return IMGERR_BAD_PARAM;
    // Corners may come in any order and may reach past the image. In a 100 by 80 image, (90, 70,
    // 120, 100) is cut to a 10 by 10 area. A rectangle without any overlap is an error.
    CRect area(rect);
    area.NormalizeRect();
    const CRect whole(0, 0, m_nWidth, m_nHeight);
    if (!area.IntersectRect(&area, &whole))
        return IMGERR_BAD_PARAM;
    CISImageEx temp;
    if (const UINT nCode = temp.Create(area.Width(), area.Height(), m_nBitDepth))
        return nCode;
    temp.CopyPaletteAndInfo(*this);
    CRasterOps::CopyArea(View(), area.left, area.top, temp.Raster());
    return TakeOver(temp);
}

UINT CISImageEx::TrimBorder()
{
    if (!HasImage() || m_nBitDepth == 1)
        return IMGERR_BAD_PARAM;
    // The limit is 32 squared, so a single channel may differ by 32 (1024) but not by 33 (1089).
    constexpr long kTolerance = 1024;  // squared colour distance still counted as border
    const CPixelView view = View();
    BYTE corner[3];
    // The top left pixel sets the border colour for all four sides.
    CRasterOps::GetColour(view, 0, 0, corner);
    // The box starts inside out, so the first pixel that differs sets all four sides. If x1 is
    // still negative after the loops, the image is all border and is left whole.
    int x0 = m_nWidth, y0 = m_nHeight, x1 = -1, y1 = -1;
    for (int y = 0; y < m_nHeight; ++y)
        for (int x = 0; x < m_nWidth; ++x) {
            BYTE rgb[3];
            CRasterOps::GetColour(view, x, y, rgb);
            long nDistance = 0;
            for (int k = 0; k < 3; ++k)
                nDistance += (long{rgb[k]} - corner[k]) * (long{rgb[k]} - corner[k]);
            if (nDistance <= kTolerance)
                continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    if (x1 < 0)
        return IMGERR_NONE;
    // A CRect ends one past its last column and row, hence the + 1.
    return Crop(CRect(x0, y0, x1 + 1, y1 + 1));
}

UINT CISImageEx::Rotate(int nAngle)
{
    // No turn counts as a success even for an empty image.
    if (nAngle == 0)
        return IMGERR_NONE;
    if (nAngle != 90 && nAngle != 180 && nAngle != 270)
        return IMGERR_BAD_PARAM;
    return ReplaceWithResult(*this, [&](CISImageEx& t) { return RotateInto(nAngle, t); });
}

// The target keeps the palette and file information: a rotated palette image needs its colours.
UINT CISImageEx::RotateInto(int nAngle, CISImageEx& target) const
{
    if (nAngle != 90 && nAngle != 180 && nAngle != 270)
        return IMGERR_BAD_PARAM;
    if (!HasImage() || &target == this)
        return IMGERR_BAD_PARAM;
    // A quarter turn swaps the sides: 40 by 30 becomes 30 by 40, while 180 degrees keeps them.
    const bool bTurned = nAngle != 180;
    if (const UINT nCode = target.Create(bTurned ? m_nHeight : m_nWidth, bTurned ? m_nWidth : m_nHeight, m_nBitDepth))
        return nCode;
    target.CopyPaletteAndInfo(*this);
    CRasterOps::RotateQuarter(View(), nAngle, target.Raster());
    return IMGERR_NONE;
}

// Finds the upright box around the rotated image by adding the projections of both sides on each
// axis. An image of 100 by 100 at 45 degrees gives 141.42, rounded up to 142.
void CISImageEx::GetRotatedSize(double dAngle, int& nWidth, int& nHeight) const
{
    if (dAngle == 0) {
        nWidth = m_nWidth;
        nHeight = m_nHeight;
        return;
    }
    const double dRadians = dAngle * 3.14159265358979323846 / 180.0;
    const double c = std::fabs(std::cos(dRadians)), s = std::fabs(std::sin(dRadians));
    // Without the slack, 100 by 50 at 90 degrees can come out a hair above 50 and be rounded up to
    // 51.
    constexpr double kSlack = 1e-6;  // cos(90°) is not exactly 0 in floating point
    nWidth = static_cast<int>(std::ceil(m_nWidth * c + m_nHeight * s - kSlack));
    nHeight = static_cast<int>(std::ceil(m_nWidth * s + m_nHeight * c - kSlack));
}

UINT CISImageEx::RotateByAngle(double dAngle, COLORREF background, bool bSmooth)
{
    if (dAngle == 0)
        return IMGERR_NONE;
    if (!HasImage())
        return IMGERR_BAD_PARAM;
    int nWidth = 0, nHeight = 0;
    GetRotatedSize(dAngle, nWidth, nHeight);
    CISImageEx temp;
    if (const UINT nCode = temp.Create(nWidth, nHeight, m_nBitDepth))
        return nCode;
    // The palette must be in place before Fill, which looks up the background in it. Fill in turn
    // must come before the rotation, because Create leaves the pixels undefined and the rotated
    // image does not cover the corners.
    temp.CopyPaletteAndInfo(*this);
    if (const UINT nCode = temp.Fill(background))
        return nCode;
    CRasterOps::RotateAny(View(), dAngle, bSmooth, temp.Raster());
    return TakeOver(temp);
}

// Direction 0 is accepted and changes nothing. The flips work on the image's own buffer, without a
// temporary image to take over.
UINT CISImageEx::Flip(int nDirection)
{
    if (!HasImage() || nDirection < 0 || nDirection > 2)
        return IMGERR_BAD_PARAM;
    if (nDirection == 1)
        CRasterOps::FlipHorizontal(Raster());
    else if (nDirection == 2)
        CRasterOps::FlipVertical(Raster());
    return IMGERR_NONE;
}

// The side with the larger ratio fills its limit and the other follows. For 400 by 200 in 100 by
// 100 the ratios are 4 and 2, so the result is 100 by 50. Smaller images are enlarged in the same
// way. The size (0, 0) means that there is no image or no room.
CSize CISImageEx::GetFitSize(int nMaxWidth, int nMaxHeight) const
{
    if (!HasImage() || nMaxWidth <= 0 || nMaxHeight <= 0)
        return CSize(0, 0);
    const double rw = static_cast<double>(m_nWidth) / nMaxWidth, rh = static_cast<double>(m_nHeight) / nMaxHeight;
    if (rw == 0 || rh == 0)
        return CSize(0, 0);
    CSize size(nMaxWidth, nMaxHeight);
    if (rw > rh)
        size = CSize(nMaxWidth, static_cast<int>(m_nHeight / rw));
    else if (rw < rh)
        size = CSize(static_cast<int>(m_nWidth / rh), nMaxHeight);
    // A very flat image, such as 1000 by 1 in 100 by 100, would come out with height 0, so 1 is
    // the least.
    return CSize(std::max<int>(size.cx, 1), std::max<int>(size.cy, 1));
}

// Scales the image to fit, centres it in a new image of the full frame size and takes that over.
// The border runs around the picture and not around the frame.
UINT CISImageEx::FitIntoFrame(int nFrameWidth, int nFrameHeight, COLORREF background, bool bBorder,
                              COLORREF borderColour)
{
    if (!HasImage())
        return IMGERR_BAD_PARAM;
    CSize fit = GetFitSize(nFrameWidth, nFrameHeight);
    if (bBorder && (fit.cx < 2 || fit.cy <= 1))
        bBorder = false;
    // One pixel on each side is reserved for the border lines, so 100 by 50 becomes 98 by 48.
    if (bBorder)
        fit = CSize(fit.cx - 2, fit.cy - 2);
    if (const UINT nCode = Resize(fit, 0))
        return nCode;
    CISImageEx frame;
    if (const UINT nCode = frame.Create(nFrameWidth, nFrameHeight, m_nBitDepth))
        return nCode;
    if (const UINT nCode = PlaceInFrame(frame, bBorder, background, borderColour))
        return nCode;
    return TakeOver(frame);
}

// Frame pixels are palette indexes at depths 1 and 8 (8 first adds the two colours when there is room).
UINT CISImageEx::PlaceInFrame(CISImageEx& frame, bool bBorder, COLORREF background, COLORREF borderColour)
{
    // The colours go into this image's palette before the frame copies it, so the blitted pixels
    // and the fill values refer to the same entries.
    if (m_nBitDepth == 8) {
        for (COLORREF colour : {background, borderColour})
            if (m_nPaletteCount < 256)
                (void)FindOrAddColor(colour);
    }
    frame.CopyPaletteAndInfo(*this);
    const CRaster raster = frame.Raster();
    CRasterOps::FillRect(raster, 0, 0, frame.m_nWidth, frame.m_nHeight, ValueOf(background));
    // A picture of 98 by 48 in a frame of 100 by 100 starts at (1, 26). Its border then runs from
    // (0, 25) to (99, 74), one pixel outside the picture on each side.
    const int x = (frame.m_nWidth - m_nWidth) / 2, y = (frame.m_nHeight - m_nHeight) / 2;
    CRasterOps::Blit(View(), raster, x, y);
    if (bBorder) {
        const DWORD nBorder = ValueOf(borderColour);
        const int l = x - 1, t = y - 1, r = x + m_nWidth, b = y + m_nHeight;
        CRasterOps::DrawLine(raster, l, t, r, t, nBorder);
        CRasterOps::DrawLine(raster, r, t, r, b, nBorder);
        CRasterOps::DrawLine(raster, r, b, l, b, nBorder);
        CRasterOps::DrawLine(raster, l, b, l, t, nBorder);
    }
    return IMGERR_NONE;
}

// ---- drawing and effects ----

UINT CISImageEx::DrawWith(IImageCanvas* pCanvas, int x, int y, int nDestWidth, int nDestHeight) const
{
    if (!pCanvas)
        return IMGERR_DEVICE_CONTEXT;
    if (!HasImage())
        return IMGERR_BAD_PARAM;
    // The canvas receives 3 or 4 bytes per pixel. Lower depths are drawn through a 24-bit copy
    // that takes this branch in turn, so the recursion ends after one step.
    if (m_nBitDepth == 24 || m_nBitDepth == 32) {
        const bool bDrawn = pCanvas->DrawPixels(GetImageBits(), static_cast<int>(m_nBitDepth / 8), m_nWidth, m_nHeight,
                                                x, y, nDestWidth, nDestHeight);
        return bDrawn ? IMGERR_NONE : IMGERR_DEVICE_CONTEXT;
    }
    CISImageEx rgb;
    if (const UINT nCode = ConvertTo24BitInto(rgb))
        return nCode;
    return rgb.DrawWith(pCanvas, x, y, nDestWidth, nDestHeight);
}

UINT CISImageEx::Draw(IImageCanvas* pCanvas, CPoint point) const
{
    return DrawWith(pCanvas, point.x, point.y, m_nWidth, m_nHeight);
}

UINT CISImageEx::StretchDraw(IImageCanvas* pCanvas, const CRect& rect) const
{
    return DrawWith(pCanvas, rect.left, rect.top, rect.Width(), rect.Height());
}

UINT CISImageEx::DrawTransparent(IImageCanvas* pCanvas, CPoint point, COLORREF transparent) const
{
    if (!pCanvas)
        return IMGERR_DEVICE_CONTEXT;
    if (!HasImage())
        return IMGERR_BAD_PARAM;
    // Other depths return success and leave the canvas untouched.
    if (m_nBitDepth != 24)
        return IMGERR_NONE;
    CISImageEx rgba;
    if (const UINT nCode = ConvertTo32BitInto(rgba))
        return nCode;
    BYTE* p = rgba.GetImageBits();
    // A pixel becomes clear only when red, green and blue all match exactly. The top byte of the
    // COLORREF is ignored.
    for (size_t i = 0, n = static_cast<size_t>(m_nWidth) * m_nHeight; i < n; ++i, p += 4)
        if (RGB(p[0], p[1], p[2]) == (transparent & 0xFFFFFF))
            p[3] = 0;
    return rgba.Draw(pCanvas, point);
}

// Right and bottom lie one past the captured area. Reversed bounds give a negative size, which
// Create refuses.
UINT CISImageEx::CaptureFromDC(IImageCanvas* pCanvas, int nLeft, int nTop, int nRight, int nBottom)
{
    Free();
    if (!pCanvas)
        return IMGERR_DEVICE_CONTEXT;
    if (const UINT nCode = Create(nRight - nLeft, nBottom - nTop, 24))
        return nCode;
    if (!pCanvas->CapturePixels(nLeft, nTop, m_nWidth, m_nHeight, GetImageBits())) {
        // The buffer was allocated but not validly filled, so it is dropped and the image is left
        // empty.
        Free();
        return IMGERR_DEVICE_CONTEXT;
    }
    return IMGERR_NONE;
}

// A palette image gets the nearest existing entry, as Fill adds no colour to the palette.
UINT CISImageEx::Fill(COLORREF colour)
{
    if (!HasImage())
        return IMGERR_BAD_PARAM;
    CRasterOps::FillRect(Raster(), 0, 0, m_nWidth, m_nHeight, ValueOf(colour));
    return IMGERR_NONE;
}

UINT CISImageEx::DrawText(const char* pszText, const char* pszFontName, UINT nFontPixels, int nLeft, int nTop,
                          COLORREF colour)
{
    if (!HasImage())
        return IMGERR_BAD_PARAM;
    if (!pszText || !pszFontName || nFontPixels == 0 || m_nBitDepth == 32)
        return IMGERR_NONE;
    // The text's rectangle ends before the last column and row, and what lies outside it is cut.
    const CRect area(std::max(nLeft, 0), std::max(nTop, 0), m_nWidth - 1, m_nHeight - 1);
    if (area.IsRectEmpty())
        return IMGERR_NONE;
    CTextRasterizer text;
    if (const UINT nCode = text.SelectFace(pszFontName, nFontPixels))
        return nCode;
    // The trailing () sets the coverage to zero before the text is drawn into it.
    std::unique_ptr<BYTE[]> pCoverage(new (std::nothrow) BYTE[static_cast<size_t>(area.Width()) * area.Height()]());
    if (!pCoverage)
        return IMGERR_NO_MEMORY;
    // Offsets are relative to the clipped area. With nLeft at -10, area.left is 0 and the text
    // starts at -10, so its first ten columns are cut.
    text.Draw(pszText, nLeft - area.left, nTop - area.top, area.Width(), area.Height(), pCoverage.get());
    CRasterOps::PaintCoverage(Raster(), pCoverage.get(), area.left, area.top, area.Width(), area.Height(),
                              ValueOf(colour));
    return IMGERR_NONE;
}

UINT CISImageEx::Overlay(const CISImageEx& other, int x, int y, double dOpacity)
{
    if (!HasImage() || !other.HasImage() || &other == this)
        return IMGERR_BAD_PARAM;
    // Two colours leave nothing to blend, so the other image is thresholded and copied over, and
    // the opacity is ignored.
    if (m_nBitDepth == 1) {
        CISImageEx bits;
        if (const UINT nCode = other.ConvertTo1BitInto(bits, 128))
            return nCode;
        CRasterOps::Blit(bits.View(), Raster(), x, y);
        return IMGERR_NONE;
    }
    CISImageEx rgb;  // the other's colours, blended with ours by the opacity
    if (const UINT nCode = other.ConvertTo24BitInto(rgb))
        return nCode;
    const double a = std::clamp(dOpacity, 0.0, 1.0);
    const CPixelView mine = View(), theirs = rgb.View();
    const CRaster raster = Raster();
    // The bounds visit just the overlap: with x = -5 the first five columns of the other image are
    // skipped.
    for (int sy = std::max(0, -y); sy < rgb.m_nHeight && sy + y < m_nHeight; ++sy)
        for (int sx = std::max(0, -x); sx < rgb.m_nWidth && sx + x < m_nWidth; ++sx) {
            BYTE under[3], over[3], mixed[3];
            // The view and the raster share one buffer. Each pixel is read before it is written
            // and not visited again, so one result does not feed into the next.
            CRasterOps::GetColour(mine, sx + x, sy + y, under);
            CRasterOps::GetColour(theirs, sx, sy, over);
            // Adding 0.5 rounds to the nearest level: half opacity with 100 under 201 gives 150.5
            // + 0.5 = 151.
            for (int k = 0; k < 3; ++k)
                mixed[k] = static_cast<BYTE>(under[k] * (1 - a) + over[k] * a + 0.5);
            // At 8 bits the mix is replaced by the nearest colour of the existing palette. At 32
            // bits the alpha already in this image is kept, and that of the other image has no
            // effect.
            DWORD nValue = mixed[0] | (mixed[1] << 8) | (mixed[2] << 16);
            if (m_nBitDepth == 8)
                nValue = static_cast<DWORD>(CRasterOps::FindClosest(m_Palette, static_cast<int>(m_nPaletteCount),
                                                                    mixed[0], mixed[1], mixed[2]));
            else if (m_nBitDepth == 32)
                nValue |= CRasterOps::GetValue(mine, sx + x, sy + y) & 0xFF000000u;
            CRasterOps::SetValue(raster, sx + x, sy + y, nValue);
        }
    return IMGERR_NONE;
}

// Shared by Sharpen and Blur. The image must have 24 bits, and the caller converts other depths
// beforehand.
UINT CISImageEx::ApplyFilter(bool bSharpen, int nLevel)
{
    if (!HasImage())
        return IMGERR_BAD_PARAM;
    if (m_nBitDepth != 24)
        return IMGERR_WRONG_DEPTH;
    // The result goes to a second buffer, so a failed filter leaves the image as it was.
    CISImageEx temp;
    if (const UINT nCode = temp.Create(m_nWidth, m_nHeight, 24))
        return nCode;
    // Level 3 gives a sigma of 1.5, and negative levels count as 0.
    const double dSigma = std::max(nLevel, 0) / 2.0;  // level in half pixels of spread
    const UINT nCode = bSharpen ? CImageKit::Sharpen(View(), dSigma, temp.GetImageBits())
                                : CImageKit::Blur(View(), dSigma, temp.GetImageBits());
    if (nCode)
        return nCode;
    temp.CopyPaletteAndInfo(*this);
    return TakeOver(temp);
}

UINT CISImageEx::Sharpen(int nLevel)
{
    return ApplyFilter(true, nLevel);
}

UINT CISImageEx::Blur(int nLevel)
{
    return ApplyFilter(false, nLevel);
}
