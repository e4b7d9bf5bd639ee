#pragma once
// Text drawn with the system's fonts (fontconfig and FreeType) as antialiased coverage: one byte per
// pixel, from 0 (untouched) to 255 (inside a glyph), for the image object to paint with.

#include "platform/image/ImageTypes.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

class CTextRasterizer {
public:
    CTextRasterizer() = default;
    ~CTextRasterizer();
    CTextRasterizer(const CTextRasterizer&) = delete;
    CTextRasterizer& operator=(const CTextRasterizer&) = delete;

    /// The face the system draws the name with (a substitute when it is not installed), nPixels high per
    /// character; 18 when no font can be had.
    [[nodiscard]] UINT SelectFace(const char* pszFace, UINT nPixels);
    /// Face nFace of a font file; 18 when the file holds no scalable face of that number.
    [[nodiscard]] UINT SelectFontFile(const char* pszFile, int nFace, UINT nPixels);
    /// Draws the text (code page bytes; LF or CR LF starts a line) with the top left of its first line at
    /// (x, y) of an area of nWidth x nHeight coverage bytes, rows top first; what falls outside is cut.
    /// Where glyphs overlap the larger coverage stays. Nothing is drawn before a face was selected.
    void Draw(const char* pszText, int x, int y, int nWidth, int nHeight, BYTE* pCoverage) const;

private:
    void Release();
    void DrawLine(const char* pszLine, size_t nLength, long long nPen, long long nBaseline, int nWidth, int nHeight,
                  BYTE* pCoverage) const;

    FT_LibraryRec_* m_pLibrary = nullptr;
    FT_FaceRec_* m_pFace = nullptr;
};
