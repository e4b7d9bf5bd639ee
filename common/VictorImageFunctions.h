#pragma once
// Image file helpers by file-name extension: size, loading (optionally resized), resizing, cropping and
// colour reduction of a CISImageEx. Results: 0 success, kUnknownImageType for an extension they do not
// know, else the image object's code negated.

#include "common/ISImageEx.h"

enum ImageFileType {
    IMGTYPE_UNKNOWN = 0,
    IMGTYPE_BMP,
    IMGTYPE_GIF,
    IMGTYPE_JPEG,
    IMGTYPE_PCX,
    IMGTYPE_TGA,
    IMGTYPE_TIFF,
    IMGTYPE_PNG
};

constexpr int kUnknownImageType = -11;

/// By the last three characters of the name, without regard to case ("photo.jpeg" is unknown).
ImageFileType GetImageTypeFromExtension(const char* pszName);
/// Width and height from the file's header, read as the extension's type.
[[nodiscard]] int GetImageFileSize(const char* pszName, int& nWidth, int& nHeight);
/// Loads the file as the extension's type; resized to the size when both numbers are positive.
[[nodiscard]] int LoadImageFile(const char* pszName, CISImageEx& image, int nWidth = 0, int nHeight = 0);
/// Each loads a file whose content is of its type; other content fails and leaves the image empty.
[[nodiscard]] int LoadBmpImage(const char* pszName, CISImageEx& image);
[[nodiscard]] int LoadGifImage(const char* pszName, CISImageEx& image);
[[nodiscard]] int LoadJpegImage(const char* pszName, CISImageEx& image);
[[nodiscard]] int LoadPcxImage(const char* pszName, CISImageEx& image);
[[nodiscard]] int LoadTgaImage(const char* pszName, CISImageEx& image);
[[nodiscard]] int LoadTiffImage(const char* pszName, CISImageEx& image);
[[nodiscard]] int LoadPngImage(const char* pszName, CISImageEx& image);

/// Bicubic; the image is kept when it fails.
[[nodiscard]] int ResizeImageTo(CISImageEx& image, int nWidth, int nHeight);
/// 256 colours chosen for the image.
[[nodiscard]] int ReduceImageTo8Bit(CISImageEx& image);
[[nodiscard]] int ReduceImageTo256Colors(CISImageEx& image);
/// Dithered to a fixed palette: 0 a 6 x 6 x 6 colour cube with 40 greys, anything else 8 x 8 x 4 levels.
[[nodiscard]] int ConvertImageToPalette(CISImageEx& image, int nPalette);
/// At most nColours colours (0 or 16: sixteen), without and with dithering.
[[nodiscard]] int ReduceImageColors(CISImageEx& image, int nColours);
[[nodiscard]] int ReduceImageColorsEx(CISImageEx& image, int nColours);
/// 0 at once for an image without a palette.
[[nodiscard]] int ConvertImageTo24Bit(CISImageEx& image);
/// The top-left nWidth x nHeight when both are smaller than the image; else 0 and the image is kept.
[[nodiscard]] int CropImageTo(CISImageEx& image, int nWidth, int nHeight);
/// 24-bit images first become 256 colours; then, unless bSkip: method 0 ConvertImageToPalette(nArgument),
/// 1 ReduceImageColors(nArgument), 2 ReduceImageColorsEx(nArgument); other methods do nothing.
[[nodiscard]] int PrepareImageColors(CISImageEx& image, int nArgument, bool bSkip, int nMethod);

/// The fixed palettes of ConvertImageToPalette (256 entries).
const RGBQUAD* GetStandardPalette(int nPalette);
