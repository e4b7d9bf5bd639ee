/*
 * Checks how a number range brings typed and spun numbers between its bounds, with two zeros
 * standing for no range at all.
 */
#include "scripting/SpinNumberRange.h"

#include <gtest/gtest.h>

#include <climits>

TEST(SpinNumberRangeTest, ARangeOfTwoZerosTakesEveryNumber)
{
    const CSpinNumberRange open;
    EXPECT_FALSE(open.IsInForce());
    for (int n : {INT_MIN, -7, 0, 250, INT_MAX}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(open.Clamp(n), n);
    }
    EXPECT_EQ(open.FromText("-42"), -42);
}

TEST(SpinNumberRangeTest, TypedAndSpunNumbersAreBroughtIntoTheRange)
{
    const CSpinNumberRange range(1, 5);
    EXPECT_TRUE(range.IsInForce());
    // Text without a number ends at the lower bound, digits before other characters are used, and
    // a number too large for an int ends at 5.
    struct {
        const char* pszText;
        int nNumber;
    } const rows[] = {
        {"9", 5}, {"3", 3}, {"0", 1}, {"-4", 1}, {" 4px", 4}, {"x", 1}, {"", 1}, {"99999999999", 5},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        EXPECT_EQ(range.FromText(row.pszText), row.nNumber);
    }
    EXPECT_TRUE(CSpinNumberRange(0, 10).IsInForce());
}
