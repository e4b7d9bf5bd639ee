/*
 * Draws short texts with CTextRasterizer into byte arrays of coverage and examines the pixels.
 * Draw makes a fresh 48 by 48 area, InkOf finds the bounds of what was drawn, and Shifted builds
 * the picture expected after a move. A face has to be selected before drawing, and a select call
 * returns 0 on success. Most checks compare drawings with each other, so they need no stored
 * images.
 */
#include "platform/win32/TextRasterizer.h"

#include "FontTestTools.h"

#include <algorithm>
#include <vector>

using namespace fonttest;

namespace {

// Width and height of the test area. Pixel (x, y) is at y * kSide + x, and the helpers below rely
// on this layout.
constexpr int kSide = 48;

// Bounds of the drawn pixels, edges included. The start values are inside out, so the first pixel
// sets all four edges; without ink nRight stays -1, and the tests use that to detect an empty
// drawing.
struct CInk {
    int nLeft = kSide, nTop = kSide, nRight = -1, nBottom = -1;
    int Height() const { return nBottom - nTop + 1; }
};

std::vector<BYTE> Draw(const CTextRasterizer& text, const char* pszText, int x, int y)
{
    // The area starts at zero, so any other value comes from the rasterizer.
    std::vector<BYTE> coverage(kSide * kSide, 0);
    text.Draw(pszText, x, y, kSide, kSide, coverage.data());
    return coverage;
}

// Rows above nFromRow are ignored, which lets a caller measure the second line by itself.
CInk InkOf(const std::vector<BYTE>& coverage, int nFromRow = 0)
{
    CInk ink;
    for (int y = nFromRow; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            if (coverage[y * kSide + x]) {
                ink.nLeft = std::min(ink.nLeft, x);
                ink.nTop = std::min(ink.nTop, y);
                ink.nRight = std::max(ink.nRight, x);
                ink.nBottom = std::max(ink.nBottom, y);
            }
    return ink;
}

// The coverage moved by (dx, dy); what leaves the area is lost.
std::vector<BYTE> Shifted(const std::vector<BYTE>& coverage, int dx, int dy)
{
    std::vector<BYTE> out(coverage.size(), 0);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            if (x + dx >= 0 && x + dx < kSide && y + dy >= 0 && y + dy < kSide)
                out[(y + dy) * kSide + x + dx] = coverage[y * kSide + x];
    return out;
}

}  // namespace

TEST(TextRasterizerTest, GlyphsCoverTheirShapeAndMoveWithTheirOrigin)
{
    FONT_SKIP_WITHOUT_DEJAVU();
    CTextRasterizer text;
    ASSERT_EQ(text.SelectFontFile(kDejaVuSans, 0, 20), 0u);
    const std::vector<BYTE> atOrigin = Draw(text, "L", 0, 0);
    const CInk ink = InkOf(atOrigin);
    ASSERT_GE(ink.nRight, 0);
    EXPECT_GT(ink.nTop, 0);  // the ascender leaves room above a capital
    // A capital fills about 15 of the 20 pixels; the tolerance of 1 leaves room for rounding at
    // the edges.
    EXPECT_NEAR(ink.Height(), 15, 1);
    EXPECT_EQ(*std::max_element(atOrigin.begin(), atOrigin.end()), 255);
    // Moving by whole pixels must not change the glyph's edge smoothing, so the arrays have to
    // match byte for byte.
    EXPECT_EQ(Draw(text, "L", 7, 5), Shifted(atOrigin, 7, 5));
    // With a negative origin the glyph is cut at the left and top, just as Shifted drops those
    // pixels.
    EXPECT_EQ(Draw(text, "L", -3, -4), Shifted(atOrigin, -3, -4));
}

TEST(TextRasterizerTest, LineBreaksStartTheNextLineBelow)
{
    FONT_SKIP_WITHOUT_DEJAVU();
    CTextRasterizer text;
    ASSERT_EQ(text.SelectFontFile(kDejaVuSans, 0, 16), 0u);
    const std::vector<BYTE> oneLine = Draw(text, "L", 0, 0);
    const std::vector<BYTE> twoLines = Draw(text, "L\nL", 0, 0);
    EXPECT_EQ(Draw(text, "L\r\nL", 0, 0), twoLines);
    const CInk first = InkOf(oneLine);
    // The search begins below the last row of the first "L", so it meets only the second one.
    const CInk second = InkOf(twoLines, first.nBottom + 1);
    // Both lines hold the same glyph, so the distance between their tops is the line spacing: 16 *
    // 1.16 = 18.56, about 19 pixels.
    const int nLineHeight = second.nTop - first.nTop;
    EXPECT_NEAR(nLineHeight, 19, 1);  // the face's line spacing of 1.16 em
    EXPECT_EQ(second.nLeft, first.nLeft);
    std::vector<BYTE> both = Shifted(oneLine, 0, nLineHeight);
    // Lays the first line over its shifted copy. The larger value wins, so the zeros of one
    // picture do not erase the ink of the other.
    for (size_t i = 0; i < both.size(); ++i)
        both[i] = std::max(both[i], oneLine[i]);
    EXPECT_EQ(twoLines, both);
}

TEST(TextRasterizerTest, NothingIsWrittenOutsideTheArea)
{
    FONT_SKIP_WITHOUT_DEJAVU();
    CTextRasterizer text;
    ASSERT_EQ(text.SelectFontFile(kDejaVuSans, 0, 40), 0u);
    // The area takes 60 bytes between two guards of 64. A write before its first or after its last
    // byte changes a guard.
    constexpr int nWidth = 10, nHeight = 6, nGuard = 64;
    struct {
        int x, y;
        // Whether some of the text falls inside the area. Offsets of 1000 move it out entirely,
        // while the small negative ones leave part of a glyph within.
        bool bInk;
    } const rows[] = {
        {-5, -10, true}, {3, -20, true}, {1000, -10, false}, {0, 1000, false}, {-1000, -10, false}, {0, -1000, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.x << ", " << row.y);
        std::vector<BYTE> buffer(nGuard + nWidth * nHeight + nGuard, 0xEE);
        // Only the area is cleared; the guards keep 0xEE, so ink and stray writes can be told
        // apart.
        std::fill_n(buffer.begin() + nGuard, nWidth * nHeight, 0);
        text.Draw("WWWW\nWWWW", row.x, row.y, nWidth, nHeight, buffer.data() + nGuard);
        EXPECT_TRUE(std::all_of(buffer.begin(), buffer.begin() + nGuard, [](BYTE b) { return b == 0xEE; }));
        EXPECT_TRUE(std::all_of(buffer.end() - nGuard, buffer.end(), [](BYTE b) { return b == 0xEE; }));
        const bool bInk = std::any_of(buffer.begin() + nGuard, buffer.end() - nGuard, [](BYTE b) { return b != 0; });
        EXPECT_EQ(bInk, row.bInk);
    }
}

TEST(TextRasterizerTest, ThePixelHeightScalesTheGlyphs)
{
    FONT_SKIP_WITHOUT_DEJAVU();
    CTextRasterizer small, large;
    ASSERT_EQ(small.SelectFontFile(kDejaVuSans, 0, 16), 0u);
    ASSERT_EQ(large.SelectFontFile(kDejaVuSans, 0, 32), 0u);
    const int nSmall = InkOf(Draw(small, "L", 0, 0)).Height(), nLarge = InkOf(Draw(large, "L", 0, 0)).Height();
    // Both heights are whole pixels, and doubling the small one doubles its rounding error, hence
    // the tolerance of 2.
    EXPECT_NEAR(nLarge, 2 * nSmall, 2);
}

TEST(TextRasterizerTest, OnlyAScalableFaceCanBeSelected)
{
    FONT_SKIP_WITHOUT_DEJAVU();
    CTempTree tree;
    // This file exists and can be read, so it is refused for its content, unlike the missing file.
    // The table takes strText as a plain pointer, so the string must live as long as the loop.
    const CString strText = tree.Write("notafont.ttf", "this is no font at all");
    struct {
        const char* pszWhat;
        const char* pszFile;
        int nFace;
    } const rows[] = {
        {"not a font", strText, 0},
        {"missing file", "/no/such/font.ttf", 0},
        {"no such face", kDejaVuSans, 5},
        {"no file", nullptr, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszWhat);
        CTextRasterizer text;
        // A valid face is selected first, so that the empty drawing below proves the failed call
        // dropped it.
        ASSERT_EQ(text.SelectFontFile(kDejaVuSans, 0, 20), 0u);
        EXPECT_EQ(text.SelectFontFile(row.pszFile, row.nFace, 20), 18u);
        EXPECT_EQ(Draw(text, "L", 0, 0), std::vector<BYTE>(kSide * kSide, 0));  // the old face is gone too
    }
}

TEST(TextRasterizerTest, AFaceIsChosenByNameWithASubstituteForAMissingOne)
{
    FONT_SKIP_WITHOUT_DEJAVU();
    CTextRasterizer named, substitute, none;
    ASSERT_EQ(named.SelectFace("DejaVu Sans", 20), 0u);
    CTextRasterizer byFile;
    ASSERT_EQ(byFile.SelectFontFile(kDejaVuSans, 0, 20), 0u);
    // Equal pixels show that the name led to the same regular face as the file.
    EXPECT_EQ(Draw(named, "L", 0, 0), Draw(byFile, "L", 0, 0));
    ASSERT_EQ(substitute.SelectFace("No Such Face Anywhere", 20), 0u);
    // Which font steps in depends on the system, so the test asks only for some ink.
    EXPECT_GE(InkOf(Draw(substitute, "L", 0, 0)).nRight, 0);
    EXPECT_EQ(none.SelectFace(nullptr, 20), 18u);
    // No face was ever selected here, and drawing then leaves the area untouched.
    EXPECT_EQ(Draw(none, "L", 0, 0), std::vector<BYTE>(kSide * kSide, 0));
}
