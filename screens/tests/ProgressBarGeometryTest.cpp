#include "screens/ProgressBarGeometry.h"

#include <gtest/gtest.h>

#include <string>

TEST(ProgressBarGeometryTest, TheFractionIsNotNegativeNotCappedAndAbsentForAnEmptyRange)
{
    struct SRow {
        int nPosition, nLow, nHigh;
        std::optional<double> fraction;
    };
    const SRow rows[] = {
        {50, 0, 100, 0.5}, {-10, 0, 100, 0.0}, {150, 0, 100, 1.5}, {5, 5, 5, std::nullopt}, {0, 10, 10, std::nullopt},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.nPosition);
        EXPECT_EQ(CProgressBarGeometry::GetFraction(row.nPosition, row.nLow, row.nHigh), row.fraction);
    }
}

TEST(ProgressBarGeometryTest, BlocksTakeTheirLengthAndGap)
{
    EXPECT_EQ(CProgressBarGeometry::GetBlockLength(true, 20), 8);
    EXPECT_EQ(CProgressBarGeometry::GetBlockLength(false, 20), 13);
    EXPECT_EQ(CProgressBarGeometry::GetBlockCount(100, 8), 10);
    EXPECT_EQ(CProgressBarGeometry::GetBlockCount(9, 8), 0);
}

TEST(ProgressBarGeometryTest, GradientBandsCoverTheExtentFromTheFirstColourToTheLast)
{
    int nStart = 0, nEnd = 0, nCovered = 0;
    for (int k = 0; k < CProgressBarGeometry::kBands; ++k) {
        CProgressBarGeometry::GetBandSpan(k, 100, nStart, nEnd);
        EXPECT_EQ(nStart, nCovered) << k;
        nCovered = nEnd;
    }
    EXPECT_EQ(nCovered, 100);
    EXPECT_EQ(CProgressBarGeometry::GetBandColor(0, RGB(255, 255, 255), RGB(40, 210, 43)), RGB(255, 255, 255));
    EXPECT_EQ(CProgressBarGeometry::GetBandColor(255, RGB(255, 255, 255), RGB(40, 210, 43)), RGB(40, 210, 43));
    EXPECT_EQ(CProgressBarGeometry::GetBandColor(128, RGB(0, 0, 0), RGB(255, 255, 255)), RGB(128, 128, 128));
}

namespace {

std::string Rect(const CRect& rect)
{
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) + "," +
        std::to_string(rect.bottom);
}

}  // namespace

TEST(ProgressBarGeometryTest, BlocksRunFromTheLeftOrFromTheBottomAndAFullBarFillsTheSpaceAfterTheLast)
{
    const CRect area(3, 3, 97, 17);  // a 100 x 20 bar less its frame
    const CRect client(0, 0, 20, 100);  // a vertical bar
    struct {
        const char* pszCase;
        CRect rect;
        const char* pszExpected;
    } const rows[] = {
        {"first horizontal block", CProgressBarGeometry::GetHorizontalBlock(area, 0, 9), "3,3,12,17"},
        {"eighth horizontal block", CProgressBarGeometry::GetHorizontalBlock(area, 7, 9), "80,3,89,17"},
        {"after eight blocks", CProgressBarGeometry::GetHorizontalFullFill(area, 100, 8, 9), "91,3,99,17"},
        {"first vertical block", CProgressBarGeometry::GetVerticalBlock(client, 0, 13), "0,86,20,99"},
        {"sixth vertical block", CProgressBarGeometry::GetVerticalBlock(client, 5, 13), "0,11,20,24"},
        {"above six blocks", CProgressBarGeometry::GetVerticalFullFill(client, 6, 13), "0,1,20,9"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        EXPECT_EQ(Rect(row.rect), row.pszExpected);
    }
}

TEST(ProgressBarGeometryTest, TheTurnedTextOfAVerticalBarIsCentredOnTheBar)
{
    struct {
        const char* pszCase;
        CRect bar;
        int nTextWidth, nFontHeight;
        const char* pszExpected;
    } const rows[] = {
        {"a font narrower than the bar", CRect(10, 20, 40, 220), 80, 14, "18,20,48,314"},
        {"a font as wide as the bar", CRect(0, 0, 14, 100), 50, 14, "0,0,21,164"},
        {"a font wider than the bar", CRect(0, 0, 10, 100), 50, 16, "-3,0,15,166"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        EXPECT_EQ(Rect(CProgressBarGeometry::GetTurnedTextRect(row.bar, row.nTextWidth, row.nFontHeight)),
                  row.pszExpected);
    }
}
