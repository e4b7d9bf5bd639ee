#include "common/RandomValueMaker.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(RandomValueMakerTest, PatternCharactersBecomeDigitsAndLetters)
{
    CRandomValueMaker maker;
    for (int i = 0; i < 200; ++i) {
        CString strValue = maker.MakeValue("##-**@?x");
        ASSERT_EQ(strValue.GetLength(), 8);
        EXPECT_TRUE(isdigit(strValue[0]) && isdigit(strValue[1])) << strValue;
        EXPECT_EQ(strValue[2], '-');
        EXPECT_TRUE(isupper(strValue[3]) && isupper(strValue[4])) << strValue;
        EXPECT_TRUE(islower(strValue[5])) << strValue;
        EXPECT_TRUE(isdigit(strValue[6]) || isupper(strValue[6])) << strValue;
        EXPECT_EQ(strValue[7], 'x');
    }
}

TEST(RandomValueMakerTest, LettersAndDigitsCoverTheirWholeAlphabet)
{
    CRandomValueMaker maker;
    std::set<char> upper, lower, digits, mixed;
    for (int i = 0; i < 200; ++i) {
        CString strValue = maker.MakeValue("**********@@@@@@@@@@##########??????????");
        for (int j = 0; j < 40; ++j)
            (j < 10 ? upper : j < 20 ? lower : j < 30 ? digits : mixed).insert(strValue[j]);
    }
    // 2000 draws of 26 letters leave one out with a probability below 1e-30.
    EXPECT_EQ(upper.size(), 26u);
    EXPECT_EQ(lower.size(), 26u);
    EXPECT_EQ(digits.size(), 10u);
    EXPECT_EQ(mixed.size(), 36u);
    EXPECT_TRUE(upper.count('Z') && lower.count('z'));
}

TEST(RandomValueMakerTest, TwoValuesDiffer)
{
    CRandomValueMaker first, second;
    EXPECT_NE(first.MakeValue(CString('*', 32)), second.MakeValue(CString('*', 32)));
}

TEST(RandomValueMakerTest, LongPatternsAreCutTo249Characters)
{
    CRandomValueMaker maker;
    EXPECT_EQ(maker.MakeValue(CString('#', 300)).GetLength(), 249);
    EXPECT_EQ(maker.MakeValue(""), "");
}

TEST(RandomValueMakerTest, RandomInRangeStaysWithinTheBounds)
{
    CRandomValueMaker maker;
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        int n = maker.RandomInRange(-2, 2);
        ASSERT_GE(n, -2);
        ASSERT_LE(n, 2);
        seen.insert(n);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(maker.RandomInRange(7, 7), 7);
    EXPECT_EQ(maker.RandomInRange(7, 3), 7);
}
