/*
 * Checks ToWxImage against small hand-written bitmaps at 1, 8, 24 and 32 bits per pixel.
 * MakePicture fills a three by two CISImageEx from literal rows and a two-entry palette, the
 * picture is converted, and the six pixels are compared with the expected colours. A second test
 * converts a picture that was never created.
 */
#include "common/ui/WxImageConversion.h"

#include "common/ISImageEx.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using CRgb = std::array<BYTE, 3>;

// A picture of three by two pixels at the depth, its rows of bytes given top row first.
void MakePicture(UINT nDepth, const std::vector<std::vector<BYTE>>& rows, CISImageEx& picture)
{
    // A fatal assertion only leaves this helper, so the caller wraps the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_EQ(picture.Create(3, 2, nDepth), 0u);
    // Rows are placed by GetRowBytes and not by their own length, so a stride wider than the 9
    // bytes of a 24-bit row does not shift the second row.
    for (size_t y = 0; y < rows.size(); ++y)
        std::copy(rows[y].begin(), rows[y].end(), picture.GetImageBits() + y * picture.GetRowBytes());
    // RGBQUAD holds blue first: entry 0 must come out as red 30, green 20, blue 10, the colour
    // named first in the test.
    picture.GetPalette()[0] = RGBQUAD{10, 20, 30, 0};  // blue, green, red
    picture.GetPalette()[1] = RGBQUAD{200, 150, 100, 0};
}

}  // namespace

TEST(WxImageConversionTest, EveryDepthGivesEachPixelItsColourInPlace)
{
    const CRgb red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, grey{7, 8, 9}, first{30, 20, 10},
        second{100, 150, 200};
    struct SRow {
        const char* pszWhat;
        UINT nDepth;
        std::vector<std::vector<BYTE>> rows;
        std::array<CRgb, 6> expected;  // row by row, top row first
    };
    // Pixels of 24 and 32 bits are given red first, unlike the palette. At 1 bit the highest bit
    // is the leftmost pixel: 0b01000000 gives the indices 0, 1, 0.
    const SRow rows[] = {
        {"24 bits: red, green and blue bytes",
         24,
         {{255, 0, 0, 0, 255, 0, 0, 0, 255}, {7, 8, 9, 0, 0, 255, 255, 0, 0}},
         {red, green, blue, grey, blue, red}},
        {"32 bits: the fourth byte is not a colour",
         32,
         {{255, 0, 0, 99, 0, 255, 0, 99, 0, 0, 255, 99}, {7, 8, 9, 0, 255, 0, 0, 0, 0, 0, 255, 1}},
         {red, green, blue, grey, red, blue}},
        {"8 bits: the palette's colours", 8, {{0, 1, 1}, {1, 0, 0}}, {first, second, second, second, first, first}},
        {"1 bit: the palette's colours",
         1,
         {{0b01000000}, {0b10100000}},
         {first, second, first, second, first, second}},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszWhat);
        CISImageEx picture;
        ASSERT_NO_FATAL_FAILURE(MakePicture(row.nDepth, row.rows, picture));
        const wxImage image = ToWxImage(picture);
        ASSERT_TRUE(image.IsOk());
        ASSERT_EQ(image.GetSize(), wxSize(3, 2));
        for (int n = 0; n < 6; ++n) {
            SCOPED_TRACE(n);
            // Row by row, as in expected: n = 4 is x = 1, y = 1.
            const int x = n % 3, y = n / 3;
            EXPECT_EQ((CRgb{image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)}), row.expected[n]);
        }
    }
}

TEST(WxImageConversionTest, PictureWithoutPixelsGivesAnImageThatIsNotOk)
{
    EXPECT_FALSE(ToWxImage(CISImageEx()).IsOk());
}
