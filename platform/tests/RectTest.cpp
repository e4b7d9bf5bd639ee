/*
 * Checks point, size and rectangle arithmetic against values worked out by hand. The first two
 * tests compare results directly. The third runs the editing calls first, stores their results in
 * a table with the expected rectangles, and compares them in one loop whose trace names the
 * failing row.
 */
#include "platform/mfc/Rect.h"

#include <gtest/gtest.h>

namespace {

TEST(RectTest, PointsAndSizesCombine)
{
    CPoint pt(3, 4);
    pt += CSize(1, 1);
    EXPECT_EQ(pt, CPoint(4, 5));
    EXPECT_EQ(pt - CPoint(1, 2), CSize(3, 3));
    EXPECT_EQ(pt + CSize(-4, -5), CPoint(0, 0));
    EXPECT_EQ(CSize(1, 2) + CPoint(10, 20), CPoint(11, 22));
    EXPECT_EQ(-CSize(1, 2), CSize(-1, -2));
    // The low word becomes x and the high word y, both read as signed 16-bit numbers: 0x0003 is 3
    // and 0xFFFE is -2.
    EXPECT_EQ(CPoint(static_cast<DWORD>(0xFFFE0003)), CPoint(3, -2));
}

TEST(RectTest, MeasuresAndHitTestsWithExclusiveEdges)
{
    const CRect rc(10, 20, 40, 60);
    EXPECT_EQ(rc.Width(), 30);
    EXPECT_EQ(rc.Height(), 40);
    EXPECT_EQ(rc.Size(), CSize(30, 40));
    EXPECT_EQ(rc.CenterPoint(), CPoint(25, 40));
    EXPECT_TRUE(rc.PtInRect(CPoint(10, 20)));
    // x equals the right edge, 40, so the point is outside, while the left and top edges above
    // count as inside.
    EXPECT_FALSE(rc.PtInRect(CPoint(40, 30)));
    EXPECT_FALSE(rc.PtInRect(CPoint(20, 60)));
    EXPECT_TRUE(CRect(5, 5, 5, 9).IsRectEmpty());
    EXPECT_TRUE(CRect().IsRectNull());
    EXPECT_EQ(CRect(CPoint(1, 2), CSize(3, 4)), CRect(1, 2, 4, 6));
}

TEST(RectTest, EditingOperations)
{
    struct Row {
        const char* pszName;
        CRect result;
        CRect expected;
    };
    CRect offset(0, 0, 10, 10);
    offset.OffsetRect(5, -5);
    CRect inflated(10, 10, 20, 20);
    inflated.InflateRect(1, 2);
    CRect deflated(10, 10, 20, 20);
    // Each side has its own amount, in the order left, top, right, bottom: 10+1, 10+2, 20-3, 20-4.
    deflated.DeflateRect(1, 2, 3, 4);
    CRect normalized(20, 30, 10, 5);
    normalized.NormalizeRect();
    CRect moved(10, 10, 20, 30);
    moved.MoveToXY(0, 1);
    CRect disjoint;
    const bool bOverlap = disjoint.IntersectRect(CRect(0, 0, 5, 5), CRect(6, 6, 9, 9));
    const Row rows[] = {
        {"offset", offset, CRect(5, -5, 15, 5)},
        {"inflate", inflated, CRect(9, 8, 21, 22)},
        {"deflate", deflated, CRect(11, 12, 17, 16)},
        {"normalize", normalized, CRect(10, 5, 20, 30)},
        {"move", moved, CRect(0, 1, 10, 21)},
        {"intersect", CRect(0, 0, 10, 10) & CRect(5, 5, 20, 20), CRect(5, 5, 10, 10)},
        {"intersect none", disjoint, CRect()},
        {"union", CRect(0, 0, 10, 10) | CRect(5, 5, 20, 20), CRect(0, 0, 20, 20)},
        {"union with empty", CRect(1, 1, 2, 2) | CRect(50, 50, 50, 50), CRect(1, 1, 2, 2)},
        {"plus point", CRect(0, 0, 1, 1) + CPoint(2, 3), CRect(2, 3, 3, 4)},
    };
    EXPECT_FALSE(bOverlap);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszName);
        EXPECT_EQ(row.result, row.expected);
    }
}

}  // namespace
