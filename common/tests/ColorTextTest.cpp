/*
 * Checks the conversion of colours to hexadecimal and decimal text and back, including how badly
 * typed text is read.
 */
#include "common/ColorText.h"

#include <gtest/gtest.h>

TEST(ColorTextTest, HexTextIsRedGreenBlueInUpperCase)
{
    EXPECT_EQ(ColorToHexText(RGB(255, 128, 64)), "#FF8040");
    EXPECT_EQ(ColorToHexText(RGB(0, 0, 0)), "#000000");
}

TEST(ColorTextTest, TypedHexTextGivesTheColour)
{
    // The digits form one number that ends at the first other character: "#FF00zz" is 0xFF00,
    // which is pure green.
    struct {
        const char* pszText;
        COLORREF color;
    } const rows[] = {
        {"#ff8040", RGB(255, 128, 64)},
        {"FF8040", RGB(255, 128, 64)},
        {"  # FF8040 \t", RGB(255, 128, 64)},
        {"#0000FF", RGB(0, 0, 255)},
        {"#FF00zz", RGB(0, 0xFF, 0)},
        {"red", RGB(0, 0, 0)},
        {"", RGB(0, 0, 0)},
        {"#FFFFFFFFFF", RGB(255, 255, 255)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        EXPECT_EQ(HexTextToColor(row.pszText), row.color);
    }
}

TEST(ColorTextTest, RgbTextRoundTripsAndLimitsEachPart)
{
    EXPECT_EQ(ColorToRgbText(RGB(255, 128, 64)), "255; 128; 64");
    // Parts above 255 are cut to 255, missing or unreadable ones count as 0, and a fourth is
    // ignored.
    struct {
        const char* pszText;
        COLORREF color;
    } const rows[] = {
        {"255; 128; 64", RGB(255, 128, 64)},
        {"300; 128; 0", RGB(255, 128, 0)},
        {"  7;8", RGB(7, 8, 0)},
        {"x; 5; 6; 9", RGB(0, 5, 6)},
        {"", RGB(0, 0, 0)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        EXPECT_EQ(RgbTextToColor(row.pszText), row.color);
    }
}
