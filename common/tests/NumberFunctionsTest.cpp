/*
 * Checks the number and byte-size formatters against tables of input and expected text; the text
 * also labels a failing row.
 */
#include "common/NumberFunctions.h"

#include <gtest/gtest.h>

TEST(NumberFunctionsTest, GroupsThousandsWithCommas)
{
    // 999.6 becomes 1,000, so rounding comes before grouping, and -123456 gets no comma right
    // after its sign.
    struct {
        double dValue;
        const char* pszText;
    } const rows[] = {
        {1234567, "1,234,567"}, {123456, "123,456"}, {12, "12"},   {0, "0"},         {1000, "1,000"},
        {-123456, "-123,456"},  {-1234, "-1,234"},   {-12, "-12"}, {999.6, "1,000"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        EXPECT_EQ(FormatNumberGroupedReal(row.dValue), row.pszText);
        EXPECT_EQ(FormatNumberGrouped(row.dValue), row.pszText);
    }
    EXPECT_EQ(FormatNumberGroupedUnsigned(4294967295u), "4,294,967,295");
    EXPECT_EQ(FormatNumberGroupedUnsigned(100), "100");
    EXPECT_EQ(FormatNumberGrouped64(18446744073709551615ull), "18,446,744,073,709,551,615");
}

TEST(NumberFunctionsTest, FormatByteSizeUsesKilobytesAndMegabytes)
{
    // Sizes are cut, not rounded: 2047 gives 1 K, and 103809023, one byte below 99 * 1048576,
    // gives 98.9 MB. A size under 1024, even 0, shows as 1 K, and from 99 MB on the decimal is
    // dropped.
    struct {
        ULONGLONG nBytes;
        const char* pszText;
    } const rows[] = {
        {0, "1 K"},
        {1023, "1 K"},
        {1024, "1 K"},
        {2047, "1 K"},
        {2048, "2 K"},
        {1048575, "1023 K"},
        {1048576, "1.0 MB"},
        {1572864, "1.5 MB"},
        {103809023, "98.9 MB"},
        {103809024, "99 MB"},
        {5368709120ull, "5120 MB"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nBytes);
        EXPECT_EQ(FormatByteSize(row.nBytes), row.pszText);
    }
}
