#include "common/VictorImageFunctions.h"

#include "ImageTestHelpers.h"
#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

TEST(VictorImageFunctionsTest, TypeComesFromTheLastThreeCharacters)
{
    struct {
        const char* pszName;
        ImageFileType type;
    } const rows[] = {
        {"photo.jpeg", IMGTYPE_UNKNOWN}, {"photo.Jpg", IMGTYPE_JPEG}, {"a.bmp", IMGTYPE_BMP},
        {"a.GIF", IMGTYPE_GIF},          {"a.pcx", IMGTYPE_PCX},      {"a.tga", IMGTYPE_TGA},
        {"a.tiff", IMGTYPE_UNKNOWN},     {"a.tif", IMGTYPE_TIFF},     {"a.png", IMGTYPE_PNG},
        {"a.vld", IMGTYPE_BMP},          {"a.VLX", IMGTYPE_PCX},      {"a.pnx", IMGTYPE_PNG},
        {"a.dah", IMGTYPE_PNG},          {"xbmp", IMGTYPE_BMP},       {"bm", IMGTYPE_UNKNOWN},
        {"", IMGTYPE_UNKNOWN},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        EXPECT_EQ(GetImageTypeFromExtension(row.pszName), row.type);
    }
}

TEST(VictorImageFunctionsTest, SizeAndLoadGoByTheExtensionsType)
{
    CTempTree tree;
    CISImageEx source;
    MakePattern(source, 30, 20);
    ASSERT_EQ(source.SaveFile(tree.Path("pic.png"), ISFMT_PNG), 0u);
    ASSERT_EQ(source.SaveFile(tree.Path("disguised.bmp"), ISFMT_PNG), 0u);
    ASSERT_EQ(source.SaveFile(tree.Path("pic.psd"), ISFMT_PSD), 0u);

    int nWidth = 0, nHeight = 0;
    ASSERT_EQ(GetImageFileSize(tree.Path("pic.png"), nWidth, nHeight), 0);
    EXPECT_EQ(nWidth, 30);
    EXPECT_EQ(nHeight, 20);
    EXPECT_EQ(GetImageFileSize(tree.Path("pic.psd"), nWidth, nHeight), kUnknownImageType);

    CISImageEx image;
    ASSERT_EQ(LoadImageFile(tree.Path("pic.png"), image, 15, 10), 0);
    EXPECT_EQ(image.GetSize(), CSize(15, 10));
    ASSERT_EQ(LoadImageFile(tree.Path("pic.png"), image), 0);
    EXPECT_EQ(image.GetSize(), CSize(30, 20));
    EXPECT_EQ(LoadImageFile(tree.Path("pic.psd"), image), kUnknownImageType);
    EXPECT_LT(LoadImageFile(tree.Path("disguised.bmp"), image), 0);
    EXPECT_FALSE(image.HasImage());
    EXPECT_EQ(LoadPngImage(tree.Path("disguised.bmp"), image), 0);
    EXPECT_EQ(LoadImageFile(tree.Path("missing.png"), image), -5);  // a file that cannot be opened has no format
}

TEST(VictorImageFunctionsTest, CropOnlyWhenBothSidesShrink)
{
    CISImageEx image;
    MakePattern(image, 30, 20);
    EXPECT_EQ(CropImageTo(image, 30, 10), 0);
    EXPECT_EQ(image.GetSize(), CSize(30, 20));
    ASSERT_EQ(CropImageTo(image, 12, 10), 0);
    EXPECT_EQ(image.GetSize(), CSize(12, 10));
    EXPECT_EQ(ColourAt(image, 11, 9), PatternColour(11, 9));
}

TEST(VictorImageFunctionsTest, ColourReductionsLimitThePalette)
{
    CISImageEx original;
    MakeGradient(original, 40, 40);
    struct {
        int nColours;
        UINT nMaxCount;
        bool bDither;
    } const rows[] = {{4, 4, false}, {4, 4, true}, {0, 16, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nColours);
        CISImageEx image;
        ASSERT_EQ(image.CopyFrom(original), 0u);
        ASSERT_EQ(row.bDither ? ReduceImageColorsEx(image, row.nColours) : ReduceImageColors(image, row.nColours), 0);
        EXPECT_EQ(image.GetBitDepth(), 8u);
        EXPECT_LE(image.GetPaletteCount(), row.nMaxCount);
        std::set<int> used(image.GetImageBits(), image.GetImageBits() + 1600);
        EXPECT_LE(used.size(), row.nMaxCount);
    }
    CISImageEx image;
    ASSERT_EQ(image.CopyFrom(original), 0u);
    EXPECT_EQ(ReduceImageColors(image, 300), -5);

    ASSERT_EQ(ConvertImageToPalette(image, 0), 0);
    EXPECT_EQ(std::memcmp(image.GetPalette(), GetStandardPalette(0), 256 * sizeof(RGBQUAD)), 0);
    EXPECT_LT(Compare(original, image).dMean, 30);
    ASSERT_EQ(ConvertImageTo24Bit(image), 0);
    EXPECT_EQ(image.GetBitDepth(), 24u);
    EXPECT_EQ(ConvertImageTo24Bit(image), 0);
}

TEST(VictorImageFunctionsTest, PrepareReducesThenAppliesTheMethod)
{
    struct {
        bool bSkip;
        int nMethod;
        int nArgument;
        UINT nMaxColours;
    } const rows[] = {
        {true, 1, 4, 256}, {false, 1, 4, 4}, {false, 2, 8, 8}, {false, 0, 1, 256}, {false, 9, 4, 256},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.bSkip << " method " << row.nMethod);
        CISImageEx image;
        MakeGradient(image, 20, 20);
        ASSERT_EQ(PrepareImageColors(image, row.nArgument, row.bSkip, row.nMethod), 0);
        EXPECT_EQ(image.GetBitDepth(), 8u);
        EXPECT_LE(image.GetPaletteCount(), row.nMaxColours);
    }
}
