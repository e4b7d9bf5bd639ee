#include "common/VersionCompare.h"

#include <gtest/gtest.h>

TEST(VersionCompareTest, ComparesNumberByNumber)
{
    struct {
        const char* pszFirst;
        const char* pszSecond;
        int nResult;
    } const rows[] = {
        {"8.0", "8.0.0.0", 0}, {"8.0", "8.0.0.1", -1}, {"8.0.0.1", "8.0", 1}, {"v8.1", "8.1", 0},
        {"V8.1", "8.1", 0},    {"8.10", "8.9", 1},     {"8.1a", "8.0", 0},    {"1..2", "1.0.2", 0},
        {"-1.0", "0.0", -1},   {"", "0", 0},           {"+.1", "0.1", 0},     {"99999999999", "2147483647", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszFirst + std::string(" vs ") + row.pszSecond);
        EXPECT_EQ(CompareVersionStrings(row.pszFirst, row.pszSecond), row.nResult);
    }
}

TEST(VersionCompareTest, ParseCountsEveryPartAndLeavesNonNumbersAtZero)
{
    CVersionNumbers anNumbers{};
    EXPECT_EQ(ParseVersionNumbers("v1..2.x3.", anNumbers), 5);
    EXPECT_EQ(anNumbers[0], 1);
    EXPECT_EQ(anNumbers[1], 0);
    EXPECT_EQ(anNumbers[2], 2);
    EXPECT_EQ(anNumbers[3], 0);
    EXPECT_EQ(anNumbers[4], 0);
}

TEST(VersionCompareTest, ParseReadsAtMost200Numbers)
{
    std::string strLong = "1";
    for (int i = 0; i < 250; ++i)
        strLong += ".1";
    CVersionNumbers anNumbers{};
    EXPECT_EQ(ParseVersionNumbers(strLong.c_str(), anNumbers), kMaxVersionNumbers);
    EXPECT_EQ(CompareVersionStrings(strLong.c_str(), (strLong + ".5").c_str()), 0);
}

TEST(VersionCompareTest, IsVersionNumberAcceptsOneNumberPart)
{
    struct {
        const char* pszText;
        bool bNumber;
    } const rows[] = {
        {"12", true}, {"+3", true},  {"-3", true},     {"-", true},   {".5", true},  {"1.5", true},
        {"", false},  {"1.", false}, {"1.2.3", false}, {"1a", false}, {"a1", false}, {"1-2", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        EXPECT_EQ(IsVersionNumber(row.pszText), row.bNumber);
    }
}
