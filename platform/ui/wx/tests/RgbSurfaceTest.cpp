// A picture of red, green and blue bytes drawn where it is asked, with every byte as it was given, and
// taken again at the same or another size.

#include "platform/ui/wx/RgbSurface.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<unsigned char> Gradient(int nWidth, int nHeight, int nSeed)
{
    std::vector<unsigned char> pixels;
    for (int y = 0; y < nHeight; ++y)
        for (int x = 0; x < nWidth; ++x)
            for (int c = 0; c < 3; ++c)
                pixels.push_back(static_cast<unsigned char>((x * 7 + y * 13 + c * 50 + nSeed) & 0xFF));
    return pixels;
}

wxImage DrawnAt(const CRgbSurface& surface, const wxPoint& at)
{
    wxBitmap canvas(40, 30, 24);
    {
        wxMemoryDC dc(canvas);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        EXPECT_TRUE(surface.Draw(dc, at));
    }
    return canvas.ConvertToImage();
}

void ExpectPixelsAt(const wxImage& image, const std::vector<unsigned char>& pixels, const wxSize& size,
                    const wxPoint& at)
{
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(size.x) + static_cast<size_t>(x)) * 3;
            ASSERT_EQ(image.GetRed(at.x + x, at.y + y), pixels[i]) << x << "," << y;
            ASSERT_EQ(image.GetGreen(at.x + x, at.y + y), pixels[i + 1]) << x << "," << y;
            ASSERT_EQ(image.GetBlue(at.x + x, at.y + y), pixels[i + 2]) << x << "," << y;
        }
}

}  // namespace

TEST(RgbSurfaceTest, EveryByteIsDrawnWhereAskedAtEachSizeItIsGiven)
{
    CRgbSurface surface;
    EXPECT_FALSE(surface.IsOk());
    const struct {
        wxSize size;
        wxPoint at;
        int nSeed;
    } cases[] = {
        {wxSize(9, 5), wxPoint(3, 4), 0}, {wxSize(9, 5), wxPoint(20, 10), 99}, {wxSize(17, 12), wxPoint(0, 0), 5}};
    for (const auto& picture : cases) {
        const std::vector<unsigned char> pixels = Gradient(picture.size.x, picture.size.y, picture.nSeed);
        surface.Assign(pixels.data(), picture.size.x, picture.size.y);
        ASSERT_TRUE(surface.IsOk());
        EXPECT_EQ(surface.GetSize(), picture.size);
        const wxImage drawn = DrawnAt(surface, picture.at);
        ExpectPixelsAt(drawn, pixels, picture.size, picture.at);
        EXPECT_EQ(drawn.GetRed(picture.at.x + picture.size.x, picture.at.y), 0) << "drawn past its right edge";
    }
}

TEST(RgbSurfaceTest, NoPixelsMakeNoPictureAndDrawNothing)
{
    CRgbSurface surface;
    const std::vector<unsigned char> pixels = Gradient(4, 4, 1);
    surface.Assign(pixels.data(), 4, 4);
    surface.Assign(nullptr, 4, 4);
    EXPECT_FALSE(surface.IsOk());
    surface.Assign(pixels.data(), 0, 4);
    EXPECT_FALSE(surface.IsOk());
    wxBitmap canvas(8, 8, 24);
    wxMemoryDC dc(canvas);
    EXPECT_FALSE(surface.Draw(dc, wxPoint(0, 0)));
}
