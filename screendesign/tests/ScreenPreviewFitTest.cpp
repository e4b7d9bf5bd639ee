#include "screendesign/ScreenPreviewFit.h"

#include <gtest/gtest.h>

TEST(ScreenPreviewFitTest, APictureThatFitsIsUnscaledElseTheSmallerRatioCounts)
{
    struct SRow {
        CRect rcImage;
        CRect rcArea;
        int nPercent;
    };
    const SRow rows[] = {
        {CRect(0, 0, 497, 362), CRect(0, 0, 500, 400), 0},
        {CRect(0, 0, 497, 362), CRect(0, 0, 497, 362), 0},
        {CRect(0, 0, 1000, 500), CRect(0, 0, 500, 400), 50},
        {CRect(0, 0, 497, 362), CRect(0, 0, 300, 300), 60},  // 60.36 by width, 82.87 by height
        {CRect(0, 0, 400, 800), CRect(0, 0, 400, 200), 25},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.rcImage.Width());
        EXPECT_EQ(CScreenPreviewFit::GetFitPercent(row.rcImage, row.rcArea), row.nPercent);
    }
}

TEST(ScreenPreviewFitTest, TheDrawnPictureKeepsItsAspectAndIsCentred)
{
    EXPECT_EQ(CScreenPreviewFit::GetDrawSize(CSize(497, 362), 0), CSize(497, 362));
    EXPECT_EQ(CScreenPreviewFit::GetDrawSize(CSize(999, 499), 50), CSize(500, 250));
    EXPECT_EQ(CScreenPreviewFit::GetDrawOrigin(CRect(0, 0, 110, 60), CSize(50, 20)), CPoint(30, 20));
}
