#include "common/VictorImageFunctions.h"

#include "platform/image/ImageKit.h"
#include "platform/image/ImageProbe.h"
#include "platform/image/ImageSource.h"
#include "platform/mfc/NativePath.h"

#include <array>
#include <cstring>

namespace {

struct CTypeName {
    const char* pszSuffix;
    ImageFileType type;
};
constexpr CTypeName kSuffixes[] = {
    {"BMP", IMGTYPE_BMP}, {"GIF", IMGTYPE_GIF},  {"JPG", IMGTYPE_JPEG}, {"PCX", IMGTYPE_PCX},
    {"TGA", IMGTYPE_TGA}, {"TIF", IMGTYPE_TIFF}, {"PNG", IMGTYPE_PNG},  {"VLD", IMGTYPE_BMP},
    {"VLX", IMGTYPE_PCX}, {"PNX", IMGTYPE_PNG},  {"DAH", IMGTYPE_PNG},
};

constexpr EImageFileType kKitTypes[] = {EImageFileType::Unknown, EImageFileType::Bmp, EImageFileType::Gif,
                                        EImageFileType::Jpeg,    EImageFileType::Pcx, EImageFileType::Tga,
                                        EImageFileType::Tiff,    EImageFileType::Png};

int Negated(UINT nCode)
{
    return -static_cast<int>(nCode);
}

ImageFileType TypeOfFormat(ISImageFormat nFormat)
{
    switch (nFormat) {
    case ISFMT_BMP:
    case ISFMT_BMP_8:
    case ISFMT_BMP_1:
        return IMGTYPE_BMP;
    case ISFMT_GIF:
        return IMGTYPE_GIF;
    case ISFMT_JPEG:
    case ISFMT_JPEG_GREY:
        return IMGTYPE_JPEG;
    case ISFMT_PCX:
    case ISFMT_PCX_8:
        return IMGTYPE_PCX;
    case ISFMT_TGA:
    case ISFMT_TGA_8:
        return IMGTYPE_TGA;
    case ISFMT_TIFF:
    case ISFMT_TIFF_8:
    case ISFMT_TIFF_32:
    case ISFMT_TIFF_1:
        return IMGTYPE_TIFF;
    case ISFMT_PNG:
    case ISFMT_PNG_8:
    case ISFMT_PNG_32:
    case ISFMT_PNG_1:
        return IMGTYPE_PNG;
    default:
        return IMGTYPE_UNKNOWN;
    }
}

int LoadOfType(const char* pszName, ImageFileType type, CISImageEx& image)
{
    if (const UINT nCode = image.LoadFile(pszName))
        return Negated(nCode);
    if (TypeOfFormat(image.GetFormat()) == type)
        return 0;
    image.Free();
    return Negated(IMGERR_BAD_PARAM);
}

int Reduce(CISImageEx& image, int nColours, bool bDither)
{
    if (nColours == 0)
        nColours = 16;
    if (nColours < 2 || nColours > 256)
        return Negated(IMGERR_BAD_PARAM);
    CISImageEx rgb;
    if (const UINT nCode = image.ConvertTo24BitInto(rgb))
        return Negated(nCode);
    CKitImage reduced;
    const CPixelView view{rgb.GetImageBits(), rgb.GetWidth(), rgb.GetHeight(), 24, nullptr, 0};
    if (const UINT nCode = CImageKit::Quantize(view, nColours, reduced, bDither))
        return Negated(nCode);
    const size_t nBytes = static_cast<size_t>(rgb.GetWidth()) * rgb.GetHeight();
    BYTE* pBits = new BYTE[nBytes];
    std::memcpy(pBits, reduced.GetBits(), nBytes);
    CISImageEx result;
    if (const UINT nCode = result.AttachBits(pBits, rgb.GetWidth(), rgb.GetHeight(), 8,
                                             static_cast<UINT>(reduced.m_nPaletteCount), reduced.m_Palette.data()))
        return Negated(nCode);
    result.CopyInfo(image);
    return Negated(image.TakeOver(result));
}

std::array<RGBQUAD, 256> MakeCubePalette()
{
    std::array<RGBQUAD, 256> palette{};
    int n = 0;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                palette[n++] = {static_cast<BYTE>(51 * b), static_cast<BYTE>(51 * g), static_cast<BYTE>(51 * r), 0};
    for (int i = 0; n < 256; ++i) {
        const BYTE v = static_cast<BYTE>(6 + i * 249 / 39);
        palette[n++] = {v, v, v, 0};
    }
    return palette;
}

std::array<RGBQUAD, 256> MakeLevelPalette()
{
    std::array<RGBQUAD, 256> palette{};
    for (int i = 0; i < 256; ++i)
        palette[i] = {static_cast<BYTE>((i & 3) * 255 / 3), static_cast<BYTE>(((i >> 2) & 7) * 255 / 7),
                      static_cast<BYTE>((i >> 5) * 255 / 7), 0};
    return palette;
}

}  // namespace

ImageFileType GetImageTypeFromExtension(const char* pszName)
{
    CString strSuffix = CString(pszName ? pszName : "").Right(3);
    strSuffix.MakeUpper();
    for (const auto& entry : kSuffixes)
        if (strSuffix == entry.pszSuffix)
            return entry.type;
    return IMGTYPE_UNKNOWN;
}

int GetImageFileSize(const char* pszName, int& nWidth, int& nHeight)
{
    const ImageFileType type = GetImageTypeFromExtension(pszName);
    if (type == IMGTYPE_UNKNOWN)
        return kUnknownImageType;
    CImageSource source;
    if (const UINT nCode = source.OpenFile(ToNativePath(pszName).c_str()))
        return Negated(nCode);
    CImageHeaderInfo info;
    if (!CImageProbe::Query(source.GetData(), source.GetSize(), kKitTypes[type], info))
        return Negated(IMGERR_BAD_PARAM);
    nWidth = info.nWidth;
    nHeight = info.nHeight;
    return 0;
}

int LoadImageFile(const char* pszName, CISImageEx& image, int nWidth, int nHeight)
{
    const ImageFileType type = GetImageTypeFromExtension(pszName);
    if (type == IMGTYPE_UNKNOWN)
        return kUnknownImageType;
    const int nCode = LoadOfType(pszName, type, image);
    if (nCode || nWidth <= 0 || nHeight <= 0)
        return nCode;
    return ResizeImageTo(image, nWidth, nHeight);
}

int LoadBmpImage(const char* pszName, CISImageEx& image)
{
    return LoadOfType(pszName, IMGTYPE_BMP, image);
}
int LoadGifImage(const char* pszName, CISImageEx& image)
{
    return LoadOfType(pszName, IMGTYPE_GIF, image);
}
int LoadJpegImage(const char* pszName, CISImageEx& image)
{
    return LoadOfType(pszName, IMGTYPE_JPEG, image);
}
int LoadPcxImage(const char* pszName, CISImageEx& image)
{
    return LoadOfType(pszName, IMGTYPE_PCX, image);
}
int LoadTgaImage(const char* pszName, CISImageEx& image)
{
    return LoadOfType(pszName, IMGTYPE_TGA, image);
}
int LoadTiffImage(const char* pszName, CISImageEx& image)
{
    return LoadOfType(pszName, IMGTYPE_TIFF, image);
}
int LoadPngImage(const char* pszName, CISImageEx& image)
{
    return LoadOfType(pszName, IMGTYPE_PNG, image);
}

int ResizeImageTo(CISImageEx& image, int nWidth, int nHeight)
{
    return Negated(image.Resize(CSize(nWidth, nHeight), 1));
}

int ReduceImageTo8Bit(CISImageEx& image)
{
    return Negated(image.ConvertTo8Bit());
}

int ReduceImageTo256Colors(CISImageEx& image)
{
    return ReduceImageTo8Bit(image);
}

int ConvertImageToPalette(CISImageEx& image, int nPalette)
{
    if (image.GetBitDepth() == 8) {
        if (const UINT nCode = image.ConvertTo24Bit())
            return Negated(nCode);
    }
    return Negated(image.ConvertTo8Bit(GetStandardPalette(nPalette), 256));
}

int ReduceImageColors(CISImageEx& image, int nColours)
{
    return Reduce(image, nColours, false);
}

int ReduceImageColorsEx(CISImageEx& image, int nColours)
{
    return Reduce(image, nColours, true);
}

int ConvertImageTo24Bit(CISImageEx& image)
{
    if (image.GetBitDepth() > 8)
        return 0;
    return Negated(image.ConvertTo24Bit());
}

int CropImageTo(CISImageEx& image, int nWidth, int nHeight)
{
    if (nWidth >= image.GetWidth() || nHeight >= image.GetHeight())
        return 0;
    return Negated(image.Crop(CRect(0, 0, nWidth, nHeight)));
}

int PrepareImageColors(CISImageEx& image, int nArgument, bool bSkip, int nMethod)
{
    if (image.GetBitDepth() == 24) {
        if (const int nCode = ReduceImageTo256Colors(image))
            return nCode;
    }
    if (bSkip)
        return 0;
    switch (nMethod) {
    case 0:
        return ConvertImageToPalette(image, nArgument);
    case 1:
        return ReduceImageColors(image, nArgument);
    case 2:
        return ReduceImageColorsEx(image, nArgument);
    default:
        return 0;
    }
}

const RGBQUAD* GetStandardPalette(int nPalette)
{
    static const std::array<RGBQUAD, 256> s_cube = MakeCubePalette();
    static const std::array<RGBQUAD, 256> s_levels = MakeLevelPalette();
    return nPalette == 0 ? s_cube.data() : s_levels.data();
}
