#include "common/VLVictorImage.h"

#include "ImageTestHelpers.h"
#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

namespace {

class CCountingCanvas : public IImageCanvas {
public:
    bool DrawPixels(const BYTE*, int, int nWidth, int nHeight, int, int, int, int) override
    {
        ++m_nDraws;
        m_nWidth = nWidth;
        m_nHeight = nHeight;
        return true;
    }
    bool CapturePixels(int, int, int, int, BYTE*) override { return false; }

    int m_nDraws = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
};

}  // namespace

TEST(VLVictorImageTest, LoadsBmpAndJpegByExtensionOnly)
{
    CTempTree tree;
    CISImageEx source;
    MakePattern(source, 24, 16);
    ASSERT_EQ(source.SaveFile(tree.Path("photo.jpeg"), ISFMT_JPEG), 0u);
    ASSERT_EQ(source.SaveFile(tree.Path("pic.BMP"), ISFMT_BMP), 0u);
    ASSERT_EQ(source.SaveFile(tree.Path("photo.png"), ISFMT_PNG), 0u);

    CVLVictorImage image;
    ASSERT_EQ(image.LoadFile(tree.Path("photo.jpeg")), 0);
    EXPECT_TRUE(image.IsLoaded());
    EXPECT_EQ(image.GetType(), CVLVictorImage::TYPE_JPEG);
    EXPECT_EQ(image.GetWidth(), 24);
    EXPECT_EQ(image.GetBitsPerPixel(), 24);
    ASSERT_EQ(image.LoadFile(tree.Path("pic.BMP")), 0);
    EXPECT_EQ(image.GetType(), CVLVictorImage::TYPE_BMP);

    struct {
        const char* pszName;
        int nCode;
    } const rows[] = {{"photo.png", 2}, {"missing.bmp", 1}, {"", 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        EXPECT_EQ(image.LoadFile(*row.pszName ? tree.Path(row.pszName).GetString() : ""), row.nCode);
        EXPECT_FALSE(image.IsLoaded());
        EXPECT_EQ(image.GetWidth(), 0);
    }
}

TEST(VLVictorImageTest, ResizeReduceAndDrawNeedAnImage)
{
    CTempTree tree;
    CISImageEx source;
    MakePattern(source, 24, 16);
    ASSERT_EQ(source.SaveFile(tree.Path("pic.bmp"), ISFMT_BMP), 0u);
    CVLVictorImage image;
    CCountingCanvas canvas;
    EXPECT_EQ(image.Resize(10, 10), 1);
    EXPECT_EQ(image.ReduceTo8Bit(), 1);
    EXPECT_EQ(image.Draw(&canvas, 0, 0), 1);

    ASSERT_EQ(image.LoadFile(tree.Path("pic.bmp")), 0);
    const BYTE* pBefore = image.GetImage().GetImageBits();
    EXPECT_EQ(image.Resize(24, 16), 0);
    EXPECT_EQ(image.GetImage().GetImageBits(), pBefore);
    ASSERT_EQ(image.Resize(12, 8), 0);
    EXPECT_EQ(image.GetWidth(), 12);
    EXPECT_EQ(image.GetHeight(), 8);
    ASSERT_EQ(image.ReduceTo8Bit(), 0);
    EXPECT_EQ(image.GetBitsPerPixel(), 8);

    EXPECT_EQ(image.Draw(nullptr, 0, 0), 3);
    ASSERT_EQ(image.Draw(&canvas, 5, 5), 0);
    ASSERT_EQ(image.Draw(&canvas, 5, 5, 4, 2), 0);
    EXPECT_EQ(canvas.m_nDraws, 2);
    EXPECT_EQ(canvas.m_nWidth, 8);
    EXPECT_EQ(canvas.m_nHeight, 6);
    EXPECT_EQ(image.FreeImage(), 0);
    EXPECT_FALSE(image.IsLoaded());
}
