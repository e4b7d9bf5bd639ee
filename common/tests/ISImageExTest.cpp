#include "common/ISImageEx.h"

#include "ImageTestHelpers.h"
#include "TempTree.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

enum class ESource { Pattern, Gradient, Checker };

void MakeSource(CISImageEx& image, ESource source)
{
    switch (source) {
    case ESource::Pattern: MakePattern(image, 37, 23); break;
    case ESource::Gradient: MakeGradient(image, 48, 32); break;
    case ESource::Checker: MakeChecker(image, 37, 23); break;
    }
}

// An 8 x 8 grey JPEG with one component, columns 0, 32, ..., 224.
const std::vector<BYTE> kGreyJpeg = {
    0xFF,0xD8,0xFF,0xE0,0x00,0x10,0x4A,0x46,0x49,0x46,0x00,0x01,0x01,0x01,0x00,0x48,
    0x00,0x48,0x00,0x00,0xFF,0xDB,0x00,0x43,0x00,0x03,0x02,0x02,0x03,0x02,0x02,0x03,
    0x03,0x03,0x03,0x04,0x03,0x03,0x04,0x05,0x08,0x05,0x05,0x04,0x04,0x05,0x0A,0x07,
    0x07,0x06,0x08,0x0C,0x0A,0x0C,0x0C,0x0B,0x0A,0x0B,0x0B,0x0D,0x0E,0x12,0x10,0x0D,
    0x0E,0x11,0x0E,0x0B,0x0B,0x10,0x16,0x10,0x11,0x13,0x14,0x15,0x15,0x15,0x0C,0x0F,
    0x17,0x18,0x16,0x14,0x18,0x12,0x14,0x15,0x14,0xFF,0xC0,0x00,0x0B,0x08,0x00,0x08,
    0x00,0x08,0x01,0x01,0x11,0x00,0xFF,0xC4,0x00,0x14,0x00,0x01,0x00,0x00,0x00,0x00,
    0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x06,0xFF,0xC4,0x00,0x17,
    0x10,0x00,0x03,0x01,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,
    0x00,0x00,0x09,0x45,0x82,0xFF,0xDA,0x00,0x08,0x01,0x01,0x00,0x00,0x3F,0x00,0x28,
    0xB6,0xE5,0xE4,0xFF,0xD9,
};

}  // namespace

TEST(ISImageExTest, EveryWritableFormatSurvivesSaveLoadConvertAndSaveAgain)
{
    struct {
        ISImageFormat nFormat;
        const char* pszExtension;
        ESource source;
        double dMeanTolerance;
        ISImageFormat nReloaded;
    } const rows[] = {
        {ISFMT_JPEG, "jpg", ESource::Gradient, 3, ISFMT_JPEG},
        {ISFMT_BMP, "bmp", ESource::Pattern, 0, ISFMT_BMP},
        {ISFMT_BMP_8, "bmp", ESource::Pattern, 0, ISFMT_BMP_8},
        {ISFMT_PCX, "pcx", ESource::Pattern, 0, ISFMT_PCX},
        {ISFMT_PCX_8, "pcx", ESource::Pattern, 0, ISFMT_PCX_8},
        {ISFMT_PNG, "png", ESource::Pattern, 0, ISFMT_PNG},
        {ISFMT_PNG_8, "png", ESource::Pattern, 0, ISFMT_PNG_8},
        {ISFMT_PNG_32, "png", ESource::Pattern, 0, ISFMT_PNG_32},
        {ISFMT_TIFF, "tif", ESource::Pattern, 0, ISFMT_TIFF},
        {ISFMT_TIFF_8, "tif", ESource::Pattern, 0, ISFMT_TIFF_8},
        {ISFMT_TIFF_32, "tif", ESource::Pattern, 0, ISFMT_TIFF_32},
        {ISFMT_TGA, "tga", ESource::Pattern, 0, ISFMT_TGA},
        {ISFMT_TGA_8, "tga", ESource::Pattern, 0, ISFMT_TGA_8},
        {ISFMT_WMF, "wmf", ESource::Gradient, 4, ISFMT_WMF},
        {ISFMT_EMF, "emf", ESource::Pattern, 0, ISFMT_EMF},
        {ISFMT_PSD, "psd", ESource::Pattern, 0, ISFMT_PSD},
        {ISFMT_PSD_8, "psd", ESource::Pattern, 0, ISFMT_PSD_8},
        {ISFMT_WBMP, "wbmp", ESource::Checker, 0, ISFMT_WBMP},
        {ISFMT_TIFF_1, "tif", ESource::Checker, 0, ISFMT_TIFF_1},
        {ISFMT_PNG_1, "png", ESource::Checker, 0, ISFMT_PNG_1},
        {ISFMT_BMP_1, "bmp", ESource::Checker, 0, ISFMT_BMP_1},
        {ISFMT_GIF, "gif", ESource::Pattern, 0, ISFMT_GIF},
    };
    CTempTree tree;
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "format " << row.nFormat);
        CISImageEx original;
        MakeSource(original, row.source);
        const CString strFirst = tree.Path("first." + std::string(row.pszExtension));
        ASSERT_EQ(original.SaveFile(strFirst, row.nFormat), 0u);

        CISImageEx loaded;
        ASSERT_EQ(loaded.LoadFile(strFirst), 0u);
        EXPECT_EQ(loaded.GetFormat(), row.nReloaded);
        EXPECT_EQ(loaded.GetSourceName(), strFirst);
        ASSERT_EQ(loaded.ConvertTo24Bit(), 0u);
        const CDifference first = Compare(original, loaded);
        EXPECT_LE(first.dMean, row.dMeanTolerance);
        if (row.dMeanTolerance == 0) {
            EXPECT_EQ(first.nMax, 0);
        }

        const CString strSecond = tree.Path("second." + std::string(row.pszExtension));
        ASSERT_EQ(loaded.SaveFile(strSecond, row.nFormat), 0u);
        CISImageEx reloaded;
        ASSERT_EQ(reloaded.LoadFile(strSecond), 0u);
        EXPECT_EQ(reloaded.GetFormat(), row.nReloaded);
        EXPECT_LE(Compare(original, reloaded).dMean, 2 * row.dMeanTolerance);
    }
}

TEST(ISImageExTest, PngAlphaLoadsAs32BitOnlyWhenAllowed)
{
    CTempTree tree;
    CISImageEx original;
    MakePattern(original, 16, 8, 32);
    BYTE* p = original.GetImageBits();
    for (int i = 0; i < 16 * 8; ++i)
        p[4 * i + 3] = static_cast<BYTE>(i * 2);
    const CString strPath = tree.Path("alpha.png");
    ASSERT_EQ(original.SaveFile(strPath, ISFMT_PNG_32), 0u);

    CISImageEx withAlpha, withoutAlpha;
    ASSERT_EQ(withAlpha.LoadFile(strPath, true), 0u);
    EXPECT_EQ(withAlpha.GetFormat(), ISFMT_PNG_32);
    ASSERT_EQ(withAlpha.GetBitDepth(), 32u);
    EXPECT_EQ(std::memcmp(withAlpha.GetImageBits(), original.GetImageBits(), 16 * 8 * 4), 0);
    ASSERT_EQ(withoutAlpha.LoadFile(strPath, false), 0u);
    EXPECT_EQ(withoutAlpha.GetFormat(), ISFMT_PNG);
    EXPECT_EQ(withoutAlpha.GetBitDepth(), 24u);
}

TEST(ISImageExTest, ContentDecidesBeforeTheExtension)
{
    CTempTree tree;
    CISImageEx original;
    MakePattern(original, 8, 8);
    const CString strPath = tree.Path("photo.bmp");
    ASSERT_EQ(original.SaveFile(strPath, ISFMT_PNG), 0u);
    EXPECT_EQ(CISImageEx::GetFileFormat(strPath), ISFMT_PNG);
    CISImageEx loaded;
    ASSERT_EQ(loaded.LoadFile(strPath), 0u);
    EXPECT_EQ(loaded.GetFormat(), ISFMT_PNG);
}

TEST(ISImageExTest, UnrecognisedContentFallsBackToTheExtension)
{
    CTempTree tree;
    struct { const char* pszName; ISImageFormat nFormat; UINT nLoad; } const rows[] = {
        {"noise.jpg", ISFMT_JPEG, 9},
        {"noise.PNG", ISFMT_PNG, 15},
        {"noise.gif", ISFMT_GIF, 17},
        {"noise.xyz", ISFMT_NONE, 5},
        {"noise", ISFMT_NONE, 5},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        const CString strPath = tree.Write(row.pszName, "this is no picture at all");
        EXPECT_EQ(CISImageEx::GetFileFormat(strPath), row.nFormat);
        CISImageEx image;
        EXPECT_EQ(image.LoadFile(strPath), row.nLoad);
        EXPECT_FALSE(image.HasImage());
    }
}

TEST(ISImageExTest, UnrecognisedMemoryIsReadAsJpeg)
{
    const char szNoise[] = "this is no picture at all";
    CISImageEx image;
    EXPECT_EQ(image.LoadFromMemory(szNoise, sizeof szNoise), 9u);
    EXPECT_EQ(image.GetSourceName(), "memory");
    EXPECT_FALSE(image.HasImage());
}

TEST(ISImageExTest, LoadingWithAnEmptyPathEmptiesTheImage)
{
    CISImageEx image;
    MakePattern(image, 4, 4);
    EXPECT_EQ(image.LoadFile(""), 2u);
    EXPECT_FALSE(image.HasImage());
    EXPECT_EQ(image.GetWidth(), 0);
    EXPECT_EQ(image.LoadFile("/no/such/file.png"), 2u);
}

TEST(ISImageExTest, GreyJpegLoadsWithAGreyRamp)
{
    CISImageEx image;
    ASSERT_EQ(image.LoadFromMemory(kGreyJpeg.data(), static_cast<UINT>(kGreyJpeg.size())), 0u);
    EXPECT_EQ(image.GetFormat(), ISFMT_JPEG_GREY);
    ASSERT_EQ(image.GetBitDepth(), 8u);
    ASSERT_EQ(image.GetPaletteCount(), 256u);
    for (int i = 0; i < 256; ++i) {
        const RGBQUAD& q = image.GetPalette()[i];
        ASSERT_TRUE(q.rgbRed == i && q.rgbGreen == i && q.rgbBlue == i && q.rgbReserved == 0) << i;
    }
    EXPECT_NEAR(image.GetImageBits()[7], 224, 6);
}

TEST(ISImageExTest, SavedDensityReadsBackInTheFormatsUnits)
{
    struct { ISImageFormat nFormat; const char* pszName; UINT nX, nY, nUnit; } const rows[] = {
        {ISFMT_BMP, "d.bmp", 118, 118, 3},   // pixels per metre, read as per centimetre
        {ISFMT_PNG, "d.png", 118, 118, 3},
        {ISFMT_JPEG, "d.jpg", 300, 300, 2},
        {ISFMT_TIFF, "d.tif", 300, 300, 2},
        {ISFMT_PCX, "d.pcx", 300, 300, 1},   // no density record
    };
    CTempTree tree;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        CISImageEx image;
        MakePattern(image, 8, 8);
        image.m_nResolutionUnit = 2;
        ASSERT_EQ(image.SaveFile(tree.Path(row.pszName), row.nFormat), 0u);
        CISImageEx loaded;
        ASSERT_EQ(loaded.LoadFile(tree.Path(row.pszName)), 0u);
        EXPECT_EQ(loaded.GetFileResolutionX(), row.nX);
        EXPECT_EQ(loaded.GetFileResolutionY(), row.nY);
        EXPECT_EQ(loaded.GetFileResolutionUnit(), row.nUnit);
        EXPECT_EQ(loaded.m_nResolutionX, static_cast<int>(row.nX));
    }
}

TEST(ISImageExTest, TiffWithUnequalResolutionsIsStretchedToSquarePixels)
{
    struct { int nX, nY, nHeightAfter; UINT nCode; } const rows[] = {
        {204, 98, 20 * 204 / 98, 0},  // fax resolution: height / (98 / 204)
        {300, 240, 20, 0},            // ratio 0.8: within a quarter, kept
        {300, 300, 20, 0},
        {6400, 1, 0, 1},              // absurd: refused, nothing allocated
    };
    CTempTree tree;
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.nX << "x" << row.nY);
        CISImageEx image;
        MakePattern(image, 30, 20);
        image.m_nResolutionX = row.nX;
        image.m_nResolutionY = row.nY;
        image.m_nResolutionUnit = 2;
        ASSERT_EQ(image.SaveFile(tree.Path("fax.tif"), ISFMT_TIFF), 0u);
        CISImageEx loaded;
        EXPECT_EQ(loaded.LoadFile(tree.Path("fax.tif")), row.nCode);
        EXPECT_EQ(loaded.GetHeight(), row.nHeightAfter);
        EXPECT_EQ(loaded.GetWidth(), row.nCode ? 0 : 30);
    }
}

TEST(ISImageExTest, SavingToJpegWritesACopyAndLeavesTheImageAlone)
{
    CTempTree tree;
    for (UINT nDepth : {1u, 8u}) {
        SCOPED_TRACE(nDepth);
        CISImageEx image, before;
        MakeChecker(image, 16, 16);
        ASSERT_EQ(nDepth == 1 ? image.ConvertTo1Bit(128) : image.ConvertTo8Bit(), 0u);
        ASSERT_EQ(before.CopyFrom(image), 0u);
        ASSERT_EQ(image.SaveFile(tree.Path("copy.jpg"), ISFMT_JPEG), 0u);
        EXPECT_EQ(image.GetBitDepth(), nDepth);
        EXPECT_EQ(image.GetPaletteCount(), before.GetPaletteCount());
        EXPECT_EQ(std::memcmp(image.GetImageBits(), before.GetImageBits(), image.GetRowBytes() * 16), 0);
        CISImageEx loaded;
        ASSERT_EQ(loaded.LoadFile(tree.Path("copy.jpg")), 0u);
        EXPECT_EQ(loaded.GetBitDepth(), 24u);
    }
}

TEST(ISImageExTest, FormatsWithoutAWriterWriteNothingAndSaySo)
{
    CTempTree tree;
    CISImageEx image;
    MakePattern(image, 8, 8);
    struct { ISImageFormat nFormat; const char* pszName; } const rows[] = {
        {ISFMT_JPEG_GREY, "grey.jpg"}, {ISFMT_PCD, "photo.pcd"}, {ISFMT_NONE, "picture.xyz"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        EXPECT_EQ(image.SaveFile(tree.Path(row.pszName), row.nFormat), 5u);
        EXPECT_FALSE(tree.Exists(row.pszName));
    }
    BYTE buffer[4096];
    for (ISImageFormat nFormat : {ISFMT_JPEG_GREY, ISFMT_TIFF_32, ISFMT_PCD, ISFMT_GIF}) {
        SCOPED_TRACE(nFormat);
        UINT nWritten = 99;
        EXPECT_EQ(image.SaveToMemory(buffer, sizeof buffer, nFormat, nullptr, nWritten), 5u);
        EXPECT_EQ(nWritten, 0u);
    }
    CISImageEx empty;
    EXPECT_EQ(empty.SaveFile(tree.Path("empty.bmp"), ISFMT_BMP), 5u);
}

TEST(ISImageExTest, SaveToMemoryWritesTheFileFormAndRefusesASmallBuffer)
{
    CISImageEx image;
    MakePattern(image, 8, 8, 32);
    std::vector<BYTE> buffer(8192);
    UINT nWritten = 0;
    ASSERT_EQ(image.SaveToMemory(buffer.data(), 8192, ISFMT_NONE, "x.png", nWritten), 0u);
    ASSERT_GT(nWritten, 8u);
    CISImageEx loaded;
    ASSERT_EQ(loaded.LoadFromMemory(buffer.data(), nWritten), 0u);
    EXPECT_EQ(loaded.GetFormat(), ISFMT_PNG_32);  // a 32-bit image keeps its alpha in memory
    EXPECT_EQ(image.SaveToMemory(buffer.data(), 10, ISFMT_BMP, nullptr, nWritten), 30u);
    EXPECT_EQ(nWritten, 0u);
}

TEST(ISImageExTest, ResavedGifKeepsItsTransparentIndex)
{
    CTempTree tree;
    CISImageEx image;
    MakePattern(image, 12, 9, 8);
    image.m_nTransparentIndex = 2;
    ASSERT_EQ(image.SaveFile(tree.Path("a.gif"), ISFMT_GIF), 0u);
    CISImageEx loaded;
    ASSERT_EQ(loaded.LoadFile(tree.Path("a.gif")), 0u);
    EXPECT_EQ(loaded.m_nTransparentIndex, 2);
    ASSERT_EQ(loaded.SaveFile(tree.Path("b.gif"), ISFMT_GIF), 0u);
    CISImageEx again;
    ASSERT_EQ(again.LoadFile(tree.Path("b.gif")), 0u);
    EXPECT_EQ(again.m_nTransparentIndex, 2);
    EXPECT_EQ(Compare(loaded, again).nMax, 0);
}

TEST(ISImageExTest, SaveReplacesAnExistingFileWhole)
{
    CTempTree tree;
    const CString strPath = tree.Write("old.bmp", std::string(100000, 'x'));
    CISImageEx image;
    MakePattern(image, 4, 4);
    ASSERT_EQ(image.SaveFile(strPath, ISFMT_BMP), 0u);
    EXPECT_LT(ReadBytes(strPath).size(), 1000u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tree.Native("")), {}), 1);
    EXPECT_EQ(image.SaveFile(tree.Path("missing/folder/x.bmp"), ISFMT_BMP), 2u);
}

TEST(ISImageExTest, TruncatedAndGarbageFilesOfEveryFormatFailCleanly)
{
    struct { ISImageFormat nFormat; ESource source; } const rows[] = {
        {ISFMT_JPEG, ESource::Gradient}, {ISFMT_BMP, ESource::Pattern},  {ISFMT_BMP_8, ESource::Pattern},
        {ISFMT_PCX, ESource::Gradient},  {ISFMT_PNG, ESource::Gradient}, {ISFMT_PNG_8, ESource::Pattern},
        {ISFMT_TIFF, ESource::Gradient}, {ISFMT_TGA, ESource::Gradient}, {ISFMT_WMF, ESource::Pattern},
        {ISFMT_EMF, ESource::Pattern},   {ISFMT_PSD, ESource::Pattern},  {ISFMT_PSD_8, ESource::Pattern},
        {ISFMT_WBMP, ESource::Checker},  {ISFMT_GIF, ESource::Pattern},
    };
    CTempTree tree;
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "format " << row.nFormat);
        CISImageEx original;
        MakeSource(original, row.source);
        const CString strPath = tree.Path("whole");
        ASSERT_EQ(original.SaveFile(strPath, row.nFormat), 0u);
        const std::vector<BYTE> buffer = ReadBytes(strPath);
        const UINT nWritten = static_cast<UINT>(buffer.size());

        CISImageEx image;
        EXPECT_NE(image.LoadFromMemory(buffer.data(), nWritten / 2, true, row.nFormat), 0u);
        EXPECT_FALSE(image.HasImage());
        EXPECT_NE(image.LoadFromMemory(buffer.data(), 12, true, row.nFormat), 0u);
        std::vector<BYTE> garbage(buffer);
        for (size_t i = 4; i < garbage.size(); ++i)
            garbage[i] = static_cast<BYTE>(i * 131 + 7);
        (void)image.LoadFromMemory(garbage.data(), static_cast<UINT>(garbage.size()));  // any code; no crash
    }
}

TEST(ISImageExTest, ErrorTextsNameTheKnownCodesAndNumberTheRest)
{
    struct { UINT nCode; const char* pszText; } const rows[] = {
        {0, "no err"},
        {2, "error on file open"},
        {5, "bad user param"},
        {16, "internal PNG lib behavior - contact smaller animals s.w."},
        {28, "the image was not of the required bit-depth"},
        {29, "a call to BitBlt failed."},
        {32, "bad TGA File"},
        {36, "LZW de/compression is not permitted"},
        {8, "Error #8!"},
        {12, "Error #12!"},
        {33, "Error #33!"},
        {34, "Error #34!"},
        {4000000000u, "Error #4000000000!"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nCode);
        EXPECT_STREQ(CISImageEx::GetErrorText(row.nCode), row.pszText);
    }
}

TEST(ISImageExTest, ExtensionTableIgnoresCaseAndUsesTheLastDot)
{
    struct { const char* pszName; ISImageFormat nFormat; } const rows[] = {
        {"a.BMP", ISFMT_BMP},       {"a.gif", ISFMT_GIF},    {"a.wbmp", ISFMT_WBMP}, {"a.wbm", ISFMT_WBMP},
        {"a.tga", ISFMT_TGA},       {"a.Jpeg", ISFMT_JPEG},  {"a.jpg", ISFMT_JPEG},  {"a.tif", ISFMT_TIFF},
        {"a.tiff", ISFMT_TIFF},     {"a.pcx", ISFMT_PCX},    {"a.png", ISFMT_PNG},   {"a.wmf", ISFMT_WMF},
        {"a.emf", ISFMT_EMF},       {"a.psd", ISFMT_NONE},   {"a.png.txt", ISFMT_NONE}, {"noext", ISFMT_NONE},
        {"dir.png/name", ISFMT_NONE},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        EXPECT_EQ(CISImageEx::ImageFormatFromExtension(row.pszName), row.nFormat);
    }
}

TEST(ISImageExTest, TiffPagesAreCounted)
{
    CTempTree tree;
    CISImageEx image;
    MakePattern(image, 8, 8);
    ASSERT_EQ(image.SaveFile(tree.Path("one.tif"), ISFMT_TIFF), 0u);
    ASSERT_EQ(image.SaveFile(tree.Path("one.png"), ISFMT_PNG), 0u);
    EXPECT_EQ(CISImageEx::GetPageCount(tree.Path("one.tif")), 1);
    EXPECT_EQ(CISImageEx::GetPageCount(tree.Path("one.png")), 0);
    EXPECT_EQ(CISImageEx::GetPageCount(tree.Path("none.tif")), 0);
}
