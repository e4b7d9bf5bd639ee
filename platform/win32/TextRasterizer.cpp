/*
 * Draws text into a coverage buffer with FreeType, working in 26.6 fixed point, where 64 units
 * make one pixel. SelectFace finds a font file and passes it to SelectFontFile, whose library and
 * face stay open until the next selection or the destructor. Draw splits the text into lines,
 * DrawLine moves the pen from glyph to glyph, and RenderGlyph clips each outline before AddSpans
 * merges its spans into the buffer.
 */
#include "platform/win32/TextRasterizer.h"

#include "platform/base/CodePage.h"
#include "platform/mfc/NativePath.h"
#include "platform/win32/LogFont.h"
#include "platform/win32/SystemFonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <string>
#include <string_view>

namespace {

// Where the spans of one glyph land: the glyph's local x 0 is area column nLeft, its local scanline 0
// the area row just above nBaseline.
struct CSpanTarget {
    BYTE* pCoverage;
    int nWidth;
    int nHeight;
    // Negative when the glyph starts left of the area.
    long long nLeft;
    long long nBaseline;
};

void AddSpans(int y, int nCount, const FT_Span* pSpans, void* pUser)
{
    const CSpanTarget& t = *static_cast<const CSpanTarget*>(pUser);
    // With the baseline at 10, scanline 0 lands in row 9 and scanline -1, the first one of a
    // descender, in row 10.
    const long long nRow = t.nBaseline - 1 - y;  // scanlines count upwards
    if (nRow < 0 || nRow >= t.nHeight)
        return;
    BYTE* pRow = t.pCoverage + static_cast<size_t>(nRow) * static_cast<size_t>(t.nWidth);
    for (int i = 0; i < nCount; ++i) {
        const long long x0 = std::max<long long>(t.nLeft + pSpans[i].x, 0);
        const long long x1 = std::min<long long>(t.nLeft + pSpans[i].x + pSpans[i].len, t.nWidth);
        for (long long x = x0; x < x1; ++x)
            pRow[x] = std::max(pRow[x], pSpans[i].coverage);
    }
}

// Renders the glyph outline with its origin at the pen (26.6) on the baseline row, cut to the area. The
// raster takes 16-bit span columns: the glyph is rendered near its own origin and only the part of the
// area it covers is handed to it.
void RenderGlyph(FT_Library library, FT_Outline& outline, long long nPen, long long nBaseline, int nWidth, int nHeight,
                 BYTE* pCoverage)
{
    // Splits the pen into a whole column and a fraction: 100 gives column 1 and 36/64. It holds
    // left of the area too, as -10 gives column -1 and 54/64.
    const long long nLeft = nPen >> 6;
    FT_Outline_Translate(&outline, static_cast<FT_Pos>(nPen & 63), 0);
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    // Rounds the box outwards to whole pixels and cuts it to the area in glyph coordinates, where
    // area column 0 is -nLeft and the bottom row is scanline nBaseline - nHeight.
    const long long x0 = std::max<long long>(box.xMin >> 6, -nLeft);
    const long long x1 = std::min<long long>((box.xMax + 63) >> 6, nWidth - nLeft);
    const long long y0 = std::max<long long>(box.yMin >> 6, nBaseline - nHeight);
    const long long y1 = std::min<long long>((box.yMax + 63) >> 6, nBaseline);
    // Also the way out for glyphs without ink, such as a space.
    if (x0 >= x1 || y0 >= y1)
        return;
    CSpanTarget target{pCoverage, nWidth, nHeight, nLeft, nBaseline};
    FT_Raster_Params params{};
    params.source = &outline;
    // DIRECT sends the spans to the callback instead of a bitmap, and CLIP makes the raster honour
    // clip_box.
    params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
    params.gray_spans = AddSpans;
    params.user = &target;
    params.clip_box = {static_cast<FT_Pos>(x0), static_cast<FT_Pos>(y0), static_cast<FT_Pos>(x1),
                       static_cast<FT_Pos>(y1)};
    (void)FT_Outline_Render(library, &outline, &params);  // a glyph the raster refuses stays blank
}

}  // namespace

CTextRasterizer::~CTextRasterizer()
{
    Release();
}

void CTextRasterizer::Release()
{
    // The face goes first, because closing the library destroys its faces as well. The null
    // pointers set afterwards make a repeated call harmless.
    if (m_pFace)
        FT_Done_Face(m_pFace);
    if (m_pLibrary)
        FT_Done_FreeType(m_pLibrary);
    m_pFace = nullptr;
    m_pLibrary = nullptr;
}

UINT CTextRasterizer::SelectFace(const char* pszFace, UINT nPixels)
{
    CFontMatch match;
    // When no file is found here, the face selected before stays in use; once SelectFontFile runs,
    // the old face is gone even if the new one fails.
    if (!pszFace || !CSystemFonts::FindFontFile(pszFace, FW_NORMAL, false, ANSI_CHARSET, match))
        return IMGERR_FONT;
    return SelectFontFile(match.strFile, match.nFace, nPixels);
}

UINT CTextRasterizer::SelectFontFile(const char* pszFile, int nFace, UINT nPixels)
{
    Release();
    if (!pszFile || FT_Init_FreeType(&m_pLibrary) != 0) {
        m_pLibrary = nullptr;
        return IMGERR_FONT;
    }
    if (FT_New_Face(m_pLibrary, ToNativePath(pszFile).c_str(), nFace, &m_pFace) != 0) {
        m_pFace = nullptr;
        Release();
        return IMGERR_FONT;
    }
    // A width of 0 means the same as the height.
    if (!FT_IS_SCALABLE(m_pFace) || FT_Set_Pixel_Sizes(m_pFace, 0, nPixels) != 0) {
        Release();
        return IMGERR_FONT;
    }
    return IMGERR_NONE;
}

void CTextRasterizer::Draw(const char* pszText, int x, int y, int nWidth, int nHeight, BYTE* pCoverage) const
{
    if (!m_pFace || !pszText || !pCoverage || nWidth <= 0 || nHeight <= 0)
        return;
    const FT_Size_Metrics& metrics = m_pFace->size->metrics;
    const std::string_view text(pszText);
    // With y = 10 and an ascender of 15 pixels this is 640 + 960 = 1600, a baseline at row 25.
    long long nBaseline64 = 64LL * y + metrics.ascender;
    for (size_t nStart = 0; nStart <= text.size(); nBaseline64 += metrics.height) {
        size_t nEnd = std::min(text.find('\n', nStart), text.size());
        // Drops a CR right before the line's end. The nEnd > nStart test keeps an empty line from
        // looking at the character before it.
        const size_t nLength = nEnd > nStart && text[nEnd - 1] == '\r' ? nEnd - 1 - nStart : nEnd - nStart;
        // A line height of margin: accents may rise above the ascender.
        if ((nBaseline64 - metrics.ascender - metrics.height) >> 6 >= nHeight)
            break;
        // A line above the area is skipped without ending the loop, since later lines may reach
        // into it. The baseline is rounded to the nearest row: 1640 / 64 = 25.6 becomes 26.
        if ((nBaseline64 + metrics.height) >> 6 >= 0)
            DrawLine(text.data() + nStart, nLength, 64LL * x, (nBaseline64 + 32) >> 6, nWidth, nHeight, pCoverage);
        nStart = nEnd + 1;
    }
}

void CTextRasterizer::DrawLine(const char* pszLine, size_t nLength, long long nPen, long long nBaseline, int nWidth,
                               int nHeight, BYTE* pCoverage) const
{
    for (const char16_t ch : CCodePage::ToUtf16(std::string_view(pszLine, nLength))) {
        // The pen has passed the right edge. Glyphs left of the area still have to be loaded, as
        // their advances bring the pen into it.
        if (nPen >= 64LL * nWidth)
            break;
        if (FT_Load_Char(m_pFace, ch, FT_LOAD_NO_BITMAP) != 0)
            continue;
        // The slot belongs to the face and the next load overwrites it, so RenderGlyph may shift
        // its outline in place.
        const FT_GlyphSlot pGlyph = m_pFace->glyph;
        if (pGlyph->format == FT_GLYPH_FORMAT_OUTLINE)
            RenderGlyph(m_pLibrary, pGlyph->outline, nPen, nBaseline, nWidth, nHeight, pCoverage);
        nPen += pGlyph->advance.x;
    }
}
