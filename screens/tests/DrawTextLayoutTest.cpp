/*
 * Checks how CDrawTextLayout splits text into lines, strips mnemonic marks, aligns the lines and
 * computes their bounding size. The layouts measure with a fixed grid instead of a real font, so
 * expected positions can be worked out by hand. Word breaking also depends on the current code
 * page, which the last test switches and then puts back.
 */
#include "screens/DrawTextLayout.h"

#include "platform/base/CodePage.h"
#include "platform/win32/WindowStyles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every character 6 pixels wide, lines 10 high.
constexpr int kChar = 6;
constexpr int kLine = 10;

// The width function counts bytes, not characters, so a double-byte character measures 12 pixels.
CDrawTextLayout MakeLayout()
{
    return CDrawTextLayout([](const CString& strText) { return strText.GetLength() * kChar; }, kLine);
}

std::vector<std::string> LineTexts(const CDrawTextLayout& layout)
{
    std::vector<std::string> texts;
    for (const SDrawTextLine& line : layout.GetLines())
        texts.emplace_back(static_cast<const char*>(line.strText));
    return texts;
}

}  // namespace

TEST(DrawTextLayoutTest, LinesBreakAtLineEndsAndBetweenWords)
{
    struct SRow {
        const char* pszText;
        UINT nFormat;
        int nWidth;
        std::vector<std::string> lines;
    };
    // Eight columns are 48 pixels: "one two" takes 42 and fits, the whole text takes 78 and
    // breaks, and the space at the break is dropped. A word wider than the rectangle stays whole
    // on its own line. Empty text still yields one empty line, and the tab after "a" fills up to
    // column 8 with seven spaces.
    const SRow rows[] = {
        {"one two three", DT_WORDBREAK, 8 * kChar, {"one two", "three"}},
        {"one two three", 0, 8 * kChar, {"one two three"}},
        {"first\r\nsecond\nthird", 0, 100, {"first", "second", "third"}},
        {"first\r\nsecond", DT_SINGLELINE, 100, {"first\r\nsecond"}},
        {"unbreakablewordhere ok", DT_WORDBREAK, 4 * kChar, {"unbreakablewordhere", "ok"}},
        {"", DT_WORDBREAK, 100, {""}},
        {"a\tb", DT_EXPANDTABS, 100, {"a       b"}},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszText);
        CDrawTextLayout layout = MakeLayout();
        layout.Layout(row.pszText, CRect(0, 0, row.nWidth, 100), row.nFormat);
        EXPECT_EQ(LineTexts(layout), row.lines);
    }
}

TEST(DrawTextLayoutTest, TheMnemonicMarkIsDroppedAndItsCharacterUnderlined)
{
    struct SRow {
        const char* pszText;
        UINT nFormat;
        const char* pszShown;
        int nUnderline;
    };
    // The underline is an index into the shown text, not the source: in "Save & Quit" the Q is at
    // 7, after the doubled mark has shrunk to one. -1 means nothing is underlined.
    const SRow rows[] = {
        {"&Next >", 0, "Next >", 0},
        {"Save && &Quit", 0, "Save & Quit", 7},
        {"trailing&", 0, "trailing", -1},
        {"&Next >", DT_NOPREFIX, "&Next >", -1},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszText);
        CDrawTextLayout layout = MakeLayout();
        layout.Layout(row.pszText, CRect(0, 0, 200, 20), row.nFormat);
        ASSERT_EQ(layout.GetLines().size(), 1u);
        EXPECT_EQ(layout.GetLines()[0].strText, CString(row.pszShown));
        EXPECT_EQ(layout.GetLines()[0].nUnderline, row.nUnderline);
    }
}

TEST(DrawTextLayoutTest, LinesAreAlignedAndTheCalculatedRectangleBoundsThem)
{
    CDrawTextLayout layout = MakeLayout();
    // "ab" is 12 wide in a rectangle of 100, so it starts 44 in, at 54. The calculated rectangle
    // keeps the given left and top and takes its width from the longest line, 24, without
    // following the centring.
    layout.Layout("ab\nabcd", CRect(10, 20, 110, 120), DT_CENTER);
    ASSERT_EQ(layout.GetLines().size(), 2u);
    EXPECT_EQ(layout.GetLines()[0].rect,
              CRect(10 + (100 - 2 * kChar) / 2, 20, 10 + (100 - 2 * kChar) / 2 + 2 * kChar, 30));
    EXPECT_EQ(layout.GetLines()[1].rect.top, 30);
    EXPECT_EQ(layout.GetCalcRect(), CRect(10, 20, 10 + 4 * kChar, 20 + 2 * kLine));

    // A second call on the same object replaces the earlier lines. The top is (40 - 10) / 2 = 15.
    layout.Layout("ab", CRect(0, 0, 100, 40), DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
    EXPECT_EQ(layout.GetLines()[0].rect, CRect(100 - 2 * kChar, 15, 100, 25));
}

TEST(DrawTextLayoutTest, ADoubleBytePageBreaksLinesBetweenItsCharactersAndNeverInsideOne)
{
    // "インストール" in code page 932; each byte one column, as a full-width character takes two.
    const std::string kInstall = "\x83\x43\x83\x93\x83\x58\x83\x67\x81\x5B\x83\x8B";
    struct SRow {
        UINT nPage;
        std::string text;
        int nColumns;
        std::vector<std::string> lines;
    };
    // Five columns hold two and a half characters, so each line takes two and no pair is split.
    // "Setup " plus one character fills eight columns exactly, so a break may fall right after it.
    const SRow rows[] = {
        {932, kInstall, 6, {"\x83\x43\x83\x93\x83\x58", "\x83\x67\x81\x5B\x83\x8B"}},
        {932, kInstall, 5, {"\x83\x43\x83\x93", "\x83\x58\x83\x67", "\x81\x5B\x83\x8B"}},
        {932, "Setup " + kInstall, 8, {"Setup \x83\x43", "\x83\x93\x83\x58\x83\x67\x81\x5B", "\x83\x8B"}},
        {932, "\x83\x5C\x83\x5C ok", 4, {"\x83\x5C\x83\x5C", "ok"}},  // "ソソ": trail bytes that are "\"
        {1252, kInstall, 6, {kInstall}},  // the same bytes are one word of twelve letters there
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.nPage);
        // Set before the layout runs, because the page decides which bytes form pairs.
        ASSERT_TRUE(CCodePage::SetACP(row.nPage));
        CDrawTextLayout layout = MakeLayout();
        layout.Layout(row.text.c_str(), CRect(0, 0, row.nColumns * kChar, 100), DT_WORDBREAK);
        EXPECT_EQ(LineTexts(layout), row.lines);
    }
    // The page outlives the layouts, so it is put back for the tests that follow.
    ASSERT_TRUE(CCodePage::SetACP(CP_WINDOWS_1252));
}
