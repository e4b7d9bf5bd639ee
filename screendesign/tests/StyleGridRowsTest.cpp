#include "screendesign/StyleGridRows.h"

#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using R = CStyleGridRows;

std::set<int> ReadOnlyRows(bool bOverride, const CStyleData& style)
{
    std::set<int> rows;
    for (const R::SRow& row : R::GetRows())
        if (R::IsReadOnly(row.nId, bOverride, style))
            rows.insert(row.nId);
    return rows;
}

}  // namespace

TEST(StyleGridRowsTest, EveryRowIdOnceEachAfterItsParentAndEveryBoundRowHasItsField)
{
    std::set<int> seen;
    CStyleData style;
    for (const R::SRow& row : R::GetRows()) {
        SCOPED_TRACE(row.nId);
        EXPECT_TRUE(seen.insert(row.nId).second);
        if (row.nParent >= 0) {
            EXPECT_TRUE(seen.count(row.nParent));
        }
        switch (row.kind) {
        case R::ROW_BOOL:
            EXPECT_NE(R::FlagOf(style, row.nId), nullptr);
            break;
        case R::ROW_COLOR:
            EXPECT_NE(R::ColorOf(style, row.nId), nullptr);
            break;
        case R::ROW_FONT:
            EXPECT_NE(R::FontOf(style, row.nId), nullptr);
            break;
        case R::ROW_IMAGE:
            EXPECT_NE(R::ImageOf(style, row.nId), nullptr);
            break;
        case R::ROW_SPIN:
            EXPECT_NE(R::NumberOf(style, row.nId), nullptr);
            break;
        case R::ROW_SUMMARY:
            EXPECT_NE(R::OffsetSetOf(style, row.nId), nullptr);
            break;
        case R::ROW_CATEGORY:
            EXPECT_EQ(row.nParent, -1);
            break;
        }
    }
    EXPECT_EQ(seen.size(), 50u);
    EXPECT_EQ(R::ColorOf(style, 2), &style.m_TBBG);
    EXPECT_EQ(R::ColorOf(style, 16), &style.m_C3DSHDK);
    EXPECT_EQ(R::NumberOf(style, 46), &style.m_CAOff[STYLE_OFFSETS_NO_BANNER].m_Right);
    EXPECT_EQ(R::NumberOf(style, 49), &style.m_TBTXTY);
}

TEST(StyleGridRowsTest, WithoutTheOverrideEveryRowIsReadOnly)
{
    CStyleData style;
    style.m_CstClrs = TRUE;
    style.m_CstFnts = TRUE;
    EXPECT_EQ(ReadOnlyRows(false, style).size(), 50u);
}

TEST(StyleGridRowsTest, TheCustomSwitchesMakeTheirColourAndFontRowsEditable)
{
    struct {
        BOOL bColors;
        BOOL bFonts;
        size_t nReadOnly;  // the three summaries, plus 15 colours and 5 fonts while their switch is off
    } const rows[] = {{FALSE, FALSE, 23}, {TRUE, FALSE, 8}, {FALSE, TRUE, 18}, {TRUE, TRUE, 3}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nReadOnly);
        CStyleData style;
        style.m_CstClrs = row.bColors;
        style.m_CstFnts = row.bFonts;
        const std::set<int> readOnly = ReadOnlyRows(true, style);
        EXPECT_EQ(readOnly.size(), row.nReadOnly);
        EXPECT_EQ(readOnly.count(2) == 1, !row.bColors);
        EXPECT_EQ(readOnly.count(23) == 1, !row.bFonts);
        EXPECT_FALSE(readOnly.count(R::ROW_CUSTOM_COLORS));
        EXPECT_TRUE(readOnly.count(R::ROW_SIDE_BANNER_OFFSETS));
    }
}

TEST(StyleGridRowsTest, AnOffsetSummaryReadsLeftTopRightBottomAndEachSpinBelongsToItsGroup)
{
    EXPECT_EQ(R::FormatOffsets(CStyleControlAreaOffsets(10, 5, 10, 0)), "10, 5, 10, 0");
    EXPECT_EQ(R::FormatOffsets(CStyleControlAreaOffsets(-3, 0, 120, 7)), "-3, 0, 120, 7");
    const std::pair<int, int> groups[] = {{34, 33}, {37, 33}, {39, 38}, {42, 38}, {44, 43},
                                          {47, 43}, {33, -1}, {48, -1}, {2, -1}};
    for (const auto& [nRow, nSummary] : groups)
        EXPECT_EQ(R::GetSummaryRowOf(nRow), nSummary) << nRow;
}

TEST(StyleGridRowsTest, TheOverrideResolvesOnlyABareNameNotFoundInTheProgramFolder)
{
    CTempTree tree;
    const CString strProgram = tree.MakeFolder("program");
    tree.Write("program/found.png", "x");
    const CString strTheme = tree.MakeFolder("themes/Blue");
    struct {
        const char* pszImage;
        std::string strExpected;
    } const rows[] = {
        {"banner.png", std::string(strTheme.GetString()) + "/banner.png"},
        {"found.png", "found.png"},
        {"C:banner.png", "C:banner.png"},
        {"C:\\art\\banner.png", "C:\\art\\banner.png"},
        {"art/banner.png", "art/banner.png"},
        {"", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszImage);
        EXPECT_EQ(std::string(R::ResolveInThemeFolder(row.pszImage, strProgram, strTheme + "/").GetString()),
                  row.strExpected);
    }
    EXPECT_EQ(R::ResolveInThemeFolder("banner.png", strProgram, CString()), "banner.png");
}

TEST(StyleGridRowsTest, APickedImageInsideTheThemeFolderIsStoredByNameAndASiblingFolderIsOutside)
{
    CTempTree tree;
    const CString strTheme = tree.MakeFolder("themes/Blue");
    tree.MakeFolder("themes/Blue2");
    const CString strInside = tree.Write("themes/Blue/top.png", "x");
    const CString strSibling = tree.Write("themes/Blue2/top.png", "x");
    bool bOutside = true;
    EXPECT_EQ(R::ThemeImageValue(strInside, strTheme, bOutside), "top.png");
    EXPECT_FALSE(bOutside);
    EXPECT_EQ(R::ThemeImageValue(strSibling, strTheme, bOutside), strSibling);
    EXPECT_TRUE(bOutside);
    EXPECT_EQ(R::ThemeImageValue(strTheme, strTheme, bOutside), strTheme);
    EXPECT_TRUE(bOutside);
}
