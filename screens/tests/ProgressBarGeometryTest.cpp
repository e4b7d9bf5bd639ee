#include "screens/ProgressBarGeometry.h"

#include <gtest/gtest.h>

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
