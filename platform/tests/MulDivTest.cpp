#include "platform/win32/MulDiv.h"

#include <gtest/gtest.h>

#include <climits>

TEST(MulDivTest, RoundsHalfAwayFromZeroThroughA64BitProduct)
{
    struct {
        int a, b, c, nResult;
    } const rows[] = {
        {10, 96, 72, 13},
        {-16, 72, 96, -12},
        {9, 96, 72, 12},
        {3, 1, 2, 2},
        {-3, 1, 2, -2},
        {3, 1, -2, -2},
        {-3, -1, 2, 2},
        {0, 5, 7, 0},
        {INT_MAX, 2, 2, INT_MAX},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {1, 1, 0, -1},
        {INT_MAX, 2, 1, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.a << " * " << row.b << " / " << row.c);
        EXPECT_EQ(MulDiv(row.a, row.b, row.c), row.nResult);
    }
}
