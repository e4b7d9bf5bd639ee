#pragma once
// CISImageEx: the one in-memory raster image. It loads files and memory images (the format told by the
// content, else the extension), converts between depths, resizes, crops, rotates, flips, fills, overlays,
// draws on a canvas and saves in a chosen format. Operations return 0 or an EImageError code
// (GetErrorText gives its text); none shows a message.

#include "common/RasterOps.h"
#include "platform/image/ImageCanvas.h"
#include "platform/image/ImageTypes.h"
#include "platform/mfc/Palette.h"
#include "platform/mfc/Rect.h"
#include "platform/mfc/String.h"
#include "platform/mfc/StringArray.h"

#include <vector>

// The format numbers: each fixes a file type and the depth that reading produces.
enum ISImageFormat : int {
    ISFMT_JPEG = 0,
    ISFMT_JPEG_GREY = 1,
    ISFMT_BMP = 2,
    ISFMT_BMP_8 = 3,
    ISFMT_PCX = 4,
    ISFMT_PCX_8 = 5,
    ISFMT_PNG = 6,
    ISFMT_PNG_8 = 7,
    ISFMT_PNG_32 = 8,
    ISFMT_TIFF = 9,
    ISFMT_TIFF_8 = 10,
    ISFMT_TIFF_32 = 11,
    ISFMT_TGA = 12,
    ISFMT_TGA_8 = 13,
    ISFMT_WMF = 14,
    ISFMT_EMF = 15,
    ISFMT_PSD = 16,
    ISFMT_PSD_8 = 17,
    ISFMT_WBMP = 18,
    ISFMT_TIFF_1 = 19,
    ISFMT_PNG_1 = 20,
    ISFMT_BMP_1 = 21,
    ISFMT_PCD = 22,
    ISFMT_NONE = 23,  // passed in: choose by content or extension; also the format of an image never loaded
    ISFMT_GIF = 24,
};

class CBitmap;
class CImageSource;

class CISImageEx {
public:
    CISImageEx() = default;
    virtual ~CISImageEx();
    CISImageEx(const CISImageEx&) = delete;
    CISImageEx& operator=(const CISImageEx&) = delete;

    /// Releases the pixels; width, height, depth and palette count become 0, everything else stays.
    virtual void Free();

    bool HasImage() const { return GetImageBits() != nullptr; }
    BYTE* GetImageBits() { return m_bLibBuffer ? m_pLibBits : m_pHeapBits; }
    const BYTE* GetImageBits() const { return m_bLibBuffer ? m_pLibBits : m_pHeapBits; }
    CSize GetSize() const { return CSize(m_nWidth, m_nHeight); }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    UINT GetBitDepth() const { return m_nBitDepth; }
    /// Bytes of one unpadded row at the image's depth; 0 for any other depth.
    UINT GetRowBytes() const { return static_cast<UINT>(RowBytes(m_nWidth, static_cast<int>(m_nBitDepth))); }
    static UINT GetBufferSize(int nWidth, int nHeight, UINT nDepth);
    RGBQUAD* GetPalette() { return m_Palette; }
    const RGBQUAD* GetPalette() const { return m_Palette; }
    UINT GetPaletteCount() const { return m_nPaletteCount; }
    ISImageFormat GetFormat() const { return m_nFormat; }
    const CString& GetSourceName() const { return m_strSourceName; }
    int GetTiffPage() const { return m_nTiffPage; }
    UINT GetFileResolutionX() const { return m_nFileResX; }
    UINT GetFileResolutionY() const { return m_nFileResY; }
    UINT GetFileResolutionUnit() const { return m_nFileResUnit; }

    /// A heap buffer of the size and depth (1, 8, 24 or 32), contents not cleared; the palette stays.
    [[nodiscard]] UINT Create(int nWidth, int nHeight, UINT nDepth);
    [[nodiscard]] UINT Create(CSize size, UINT nDepth) { return Create(size.cx, size.cy, nDepth); }
    /// Adopts a buffer allocated with new[]; the palette (may be null) gives nPaletteCount entries.
    [[nodiscard]] UINT AttachBits(BYTE* pBits, int nWidth, int nHeight, UINT nDepth, UINT nPaletteCount,
                                  const RGBQUAD* pPalette);
    /// Adopts a buffer allocated with AllocKitBits.
    [[nodiscard]] UINT AttachGlobalBits(BYTE* pBits, int nWidth, int nHeight, UINT nDepth, UINT nPaletteCount,
                                        const RGBQUAD* pPalette);
    [[nodiscard]] UINT CopyFrom(const CISImageEx& other);
    /// Moves the other's pixels here and leaves it empty.
    [[nodiscard]] UINT TakeOver(CISImageEx& other);
    /// File resolution, source name, TIFF page and format.
    void CopyInfo(const CISImageEx& other);
    /// Palette count and entries, depth, then CopyInfo.
    void CopyPaletteAndInfo(const CISImageEx& other);

    /// Format 23: by the content, else the extension; 5 when neither tells it, a file that cannot be opened
    /// included. Without bAllowAlpha a PNG with alpha loads as 24 bits.
    [[nodiscard]] UINT LoadFile(const char* pszPath, bool bAllowAlpha = true, ISImageFormat nFormat = ISFMT_NONE,
                                int nTiffPage = 0);
    [[nodiscard]] UINT LoadFromMemory(const void* pBuffer, UINT nSize, bool bAllowAlpha = true,
                                      ISImageFormat nFormat = ISFMT_NONE, int nTiffPage = 0);
    static ISImageFormat GetFileFormat(const char* pszPath);
    static ISImageFormat ImageFormatFromExtension(const char* pszName);
    static int GetPageCount(const char* pszPath);
    /// One text per EXIF directory of the file (main, EXIF, GPS, interoperability, thumbnail) that holds
    /// text tags, "0xTTTT=value" per line; true when a text was appended.
    static bool ReadExifTexts(const char* pszPath, CStringArray& texts);
    /// The file's IPTC datasets as one text, "record:dataset=value" per line; true when it was appended.
    static bool ReadIptcTexts(const char* pszPath, CStringArray& texts);
    static CString GetErrorText(UINT nCode);

    /// Writes the image (format 23: by the path's extension) through a temporary file beside the target.
    [[nodiscard]] UINT SaveFile(const char* pszPath, ISImageFormat nFormat) const;
    /// Writes into the caller's buffer (format 23: by the name's extension); 30 when it is too small.
    [[nodiscard]] UINT SaveToMemory(BYTE* pBuffer, UINT nBufferSize, ISImageFormat nFormat, const char* pszName,
                                    UINT& nBytesWritten) const;

    [[nodiscard]] UINT ConvertTo24BitInto(CISImageEx& target) const;
    [[nodiscard]] UINT ConvertTo24Bit();
    [[nodiscard]] UINT ConvertTo8BitInto(CISImageEx& target, const RGBQUAD* pPalette, UINT nCount) const;
    [[nodiscard]] UINT ConvertTo8Bit(const RGBQUAD* pPalette = nullptr, UINT nCount = 0);
    [[nodiscard]] UINT ConvertTo32BitInto(CISImageEx& target) const;
    [[nodiscard]] UINT ConvertTo32Bit();
    /// Pixels farther from black than the threshold in each channel on average become 1 (white), others 0.
    [[nodiscard]] UINT ConvertTo1BitInto(CISImageEx& target, int nThreshold) const;
    [[nodiscard]] UINT ConvertTo1Bit(int nThreshold);
    /// The same split as ConvertTo1BitInto, one byte per pixel.
    [[nodiscard]] UINT ThresholdInto(CISImageEx& target, int nThreshold) const;
    [[nodiscard]] UINT Threshold(int nThreshold);
    [[nodiscard]] UINT ConvertToGrayInto(CISImageEx& target) const;
    [[nodiscard]] UINT ConvertToGray();
    /// 32 bits in which the transparent index becomes transparent white.
    [[nodiscard]] UINT ConvertTo32BitWithTransparency();
    /// 1 when the target received the alpha channel of this 32-bit image (grey palette), else 0.
    int SplitAlphaInto(CISImageEx& target) const;
    /// 1 when this image became 32-bit with the 8-bit image's indexes as alpha, else 0.
    int CombineAlpha(const CISImageEx& alpha);
    /// 1 when every alpha byte was scaled by the red of the mask's palette entry, else 0.
    int ApplyAlphaMask(const CISImageEx& mask);
    /// 8-bit images: the nearest entry, or a new one when it differs and the palette has room; else 0.
    int FindOrAddColor(COLORREF colour);
    /// 256 entries: the palette, or for 24 and 32 bits a reduced palette of the pixels.
    [[nodiscard]] UINT GetPaletteEntries(RGBQUAD* pEntries) const;
    /// Replaces the palette object's palette by the 256 entries of GetPaletteEntries (flags 0). 1, shown
    /// to the user first, when the palette cannot be had; the object is then empty.
    [[nodiscard]] UINT CreatePalette(CPalette& palette) const;
    /// Replaces the bitmap object's bitmap by a screen bitmap of the image (32-bit images blended onto
    /// white) only when one could be made; 1 when the memory for it cannot be had. hPalette is what a
    /// palette device would realise the colours through: the screen is a true-colour device, so every
    /// colour stays as it is.
    [[nodiscard]] UINT CreateBitmap(CBitmap& bitmap, HPALETTE hPalette) const;

    /// Modes: 0 bilinear, 1 bicubic, 2 box average when both sides shrink, 3 box when shrinking else
    /// bicubic, 4 nearest pixel, 5 Mitchell, 6 Lanczos, 7 Hamming (palette images take the nearest pixel).
    [[nodiscard]] UINT ResizeFrom(const CISImageEx& source, int nWidth, int nHeight, int nMode);
    [[nodiscard]] UINT ResizeFrom(const CISImageEx& source, CSize size, int nMode)
    {
        return ResizeFrom(source, size.cx, size.cy, nMode);
    }
    [[nodiscard]] UINT Resize(CSize size, int nMode);
    /// Keeps the rectangle (normalised, cut to the image).
    [[nodiscard]] UINT Crop(const CRect& rect);
    /// Crops away a border of the top-left pixel's colour.
    [[nodiscard]] UINT TrimBorder();
    /// Clockwise by 0, 90, 180 or 270 degrees.
    [[nodiscard]] UINT Rotate(int nAngle);
    [[nodiscard]] UINT RotateInto(int nAngle, CISImageEx& target) const;
    [[nodiscard]] UINT RotateByAngle(double dAngle, COLORREF background, bool bSmooth);
    void GetRotatedSize(double dAngle, int& nWidth, int& nHeight) const;
    /// 0 none, 1 horizontal (mirror), 2 vertical.
    [[nodiscard]] UINT Flip(int nDirection);
    CSize GetFitSize(int nMaxWidth, int nMaxHeight) const;
    [[nodiscard]] UINT FitIntoFrame(int nFrameWidth, int nFrameHeight, COLORREF background, bool bBorder,
                                    COLORREF borderColour);

    [[nodiscard]] UINT Draw(IImageCanvas* pCanvas, CPoint point) const;
    [[nodiscard]] UINT StretchDraw(IImageCanvas* pCanvas, const CRect& rect) const;
    /// 24-bit images only: draws without the pixels of the colour.
    [[nodiscard]] UINT DrawTransparent(IImageCanvas* pCanvas, CPoint point, COLORREF transparent) const;
    [[nodiscard]] UINT CaptureFromDC(IImageCanvas* pCanvas, int nLeft, int nTop, int nRight, int nBottom);
    [[nodiscard]] UINT Fill(COLORREF colour);
    /// The text (LF or CR LF starts a line) in the font (a substitute when it is not installed) of
    /// nFontPixels per character, its first line's top left at (nLeft, nTop), within the image less its
    /// last column and row; 24-bit images are painted antialiased, depths 1 and 8 with the palette entry
    /// nearest the colour, 32-bit images are left alone. 0, drawing nothing, when the text, the font name
    /// or the size is missing; 18 when no font can be had.
    [[nodiscard]] UINT DrawText(const char* pszText, const char* pszFontName, UINT nFontPixels, int nLeft, int nTop,
                                COLORREF colour);
    [[nodiscard]] UINT Overlay(const CISImageEx& other, int x, int y, double dOpacity);
    [[nodiscard]] UINT Sharpen(int nLevel);
    [[nodiscard]] UINT Blur(int nLevel);

    // Settings that saving reads; owners write them directly.
    int m_nThreshold = 128;
    int m_nJpegQuality = 75;
    bool m_bJpegProgressive = false;
    int m_nResolutionX = 300;
    int m_nResolutionY = 300;
    int m_nResolutionUnit = 1;  // 1 none, 2 inch, 3 centimetre
    int m_nTiffCompression = 1;
    bool m_bBmpRle = false;
    int m_nTransparentIndex = -1;

private:
    CPixelView View() const;
    CRaster Raster();
    DWORD ValueOf(COLORREF colour) const;
    void CopySettings(const CISImageEx& other);
    void Adopt(BYTE* pBits, bool bLibBuffer, int nWidth, int nHeight, UINT nDepth);
    UINT AttachPixels(BYTE* pBits, bool bLibBuffer, int nWidth, int nHeight, UINT nDepth, UINT nPaletteCount,
                      const RGBQUAD* pPalette);
    [[nodiscard]] UINT ReadSource(const CImageSource& source, ISImageFormat nFormat, int nTiffPage);
    [[nodiscard]] UINT RenderMetafile(const CImageSource& source, ISImageFormat nFormat);
    [[nodiscard]] UINT CorrectTiffAspect();
    [[nodiscard]] UINT Encode(ISImageFormat nFormat, bool bToMemory, std::vector<BYTE>& bytes) const;
    [[nodiscard]] UINT EncodeBilevel(ISImageFormat nFormat, std::vector<BYTE>& bytes) const;
    [[nodiscard]] UINT EncodeIndexed(ISImageFormat nFormat, std::vector<BYTE>& bytes) const;
    [[nodiscard]] UINT EncodeView(ISImageFormat nFormat, const CPixelView& view, std::vector<BYTE>& bytes) const;
    [[nodiscard]] UINT SplitAtThreshold(CISImageEx& target, int nThreshold, UINT nDepth) const;
    [[nodiscard]] UINT DrawWith(IImageCanvas* pCanvas, int x, int y, int nDestWidth, int nDestHeight) const;
    [[nodiscard]] UINT ApplyFilter(bool bSharpen, int nLevel);
    [[nodiscard]] UINT PlaceInFrame(CISImageEx& frame, bool bBorder, COLORREF background, COLORREF borderColour);

    UINT m_nFileResX = 0;
    UINT m_nFileResY = 0;
    UINT m_nFileResUnit = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    UINT m_nBitDepth = 0;
    UINT m_nPaletteCount = 0;
    RGBQUAD m_Palette[256] = {};
    ISImageFormat m_nFormat = ISFMT_NONE;
    CString m_strSourceName;
    int m_nTiffPage = 0;
    bool m_bLibBuffer = true;
    BYTE* m_pHeapBits = nullptr;
    BYTE* m_pLibBits = nullptr;
};
