#include "settings/ProgressPercentText.h"

#include <gtest/gtest.h>

TEST(ProgressPercentTextTest, ShowsThePercentOfTheRangeWithExactlyAHundredKept)
{
    struct {
        int nLower;
        int nUpper;
        int nPosition;
        const char* pszText;
    } const rows
        [] =
            {
                {0, 100, 0, "0%"},    {0, 100, 37, "37%"}, {0, 100, 100, "100%"},
                {0, 100, 250, "50%"}, {10, 20, 15, "50%"}, {0, 3, 2, "66%"},
                {0, 200, 199, "99%"}, {0, 100, 200, "0%"}, {5, 5, 5, "0%"},  // an empty range divides by nothing
            };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        EXPECT_EQ(CProgressPercentText::Format(row.nLower, row.nUpper, row.nPosition), CString(row.pszText));
    }
}
