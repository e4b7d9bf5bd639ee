/*
 * Tests CISImageEx: saving and loading in each format, conversions, geometry, drawing and
 * metadata. Most tests make a small picture with known colours, run one operation and compare
 * pixels through Compare or ColourAt. Results are plain codes where 0 is success; 5 stands for an
 * empty image or a bad argument, 2 for a file that cannot be opened and 10 for a canvas that
 * fails. A few alpha functions return 1 for success instead. Files go into a CTempTree, and
 * CRecordingCanvas takes the place of a screen.
 */
#include "common/ISImageEx.h"

#include "ImageTestHelpers.h"
#include "platform/image/KitImage.h"
#include "platform/mfc/Bitmap.h"
#include "platform/tests/FontTestTools.h"
#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace {

enum class ESource { Pattern, Gradient, Checker };

// Draws one of the three test pictures. The helpers fix the colours, so two calls with the same
// source give the same picture.
void MakeSource(CISImageEx& image, ESource source)
{
    switch (source) {
    case ESource::Pattern:
        MakePattern(image, 37, 23);
        break;
    case ESource::Gradient:
        MakeGradient(image, 48, 32);
        break;
    case ESource::Checker:
        MakeChecker(image, 37, 23);
        break;
    }
}

// An 8 x 8 grey JPEG with one component, columns 0, 32, ..., 224.
const std::vector<BYTE> kGreyJpeg = {
    0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 0x4A, 0x46, 0x49, 0x46, 0x00, 0x01, 0x01, 0x01, 0x00, 0x48, 0x00, 0x48, 0x00,
    0x00, 0xFF, 0xDB, 0x00, 0x43, 0x00, 0x03, 0x02, 0x02, 0x03, 0x02, 0x02, 0x03, 0x03, 0x03, 0x03, 0x04, 0x03, 0x03,
    0x04, 0x05, 0x08, 0x05, 0x05, 0x04, 0x04, 0x05, 0x0A, 0x07, 0x07, 0x06, 0x08, 0x0C, 0x0A, 0x0C, 0x0C, 0x0B, 0x0A,
    0x0B, 0x0B, 0x0D, 0x0E, 0x12, 0x10, 0x0D, 0x0E, 0x11, 0x0E, 0x0B, 0x0B, 0x10, 0x16, 0x10, 0x11, 0x13, 0x14, 0x15,
    0x15, 0x15, 0x0C, 0x0F, 0x17, 0x18, 0x16, 0x14, 0x18, 0x12, 0x14, 0x15, 0x14, 0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00,
    0x08, 0x00, 0x08, 0x01, 0x01, 0x11, 0x00, 0xFF, 0xC4, 0x00, 0x14, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0xFF, 0xC4, 0x00, 0x17, 0x10, 0x00, 0x03, 0x01, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x09, 0x45, 0x82, 0xFF, 0xDA, 0x00,
    0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00, 0x28, 0xB6, 0xE5, 0xE4, 0xFF, 0xD9,
};

}  // namespace

TEST(ISImageExTest, EveryWritableFormatSurvivesSaveLoadConvertAndSaveAgain)
{
    // The source suits the format: the pattern has few enough colours for a palette, the checker
    // is black and white for the one-bit formats, and the gradient goes with the two formats that
    // get a tolerance. A tolerance of 0 asks for identical pixels.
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
        // No format is passed, so it has to be recognised from the file, down to the variant: an
        // 8-bit BMP must come back as ISFMT_BMP_8 and not as ISFMT_BMP.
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
        // The image has 24 bits by now, so for the 1-bit and 8-bit formats the writer must reduce
        // it again by itself.
        ASSERT_EQ(loaded.SaveFile(strSecond, row.nFormat), 0u);
        CISImageEx reloaded;
        ASSERT_EQ(reloaded.LoadFile(strSecond), 0u);
        EXPECT_EQ(reloaded.GetFormat(), row.nReloaded);
        // Two lossy saves lie between these pictures, hence twice the tolerance; for the exact
        // formats it stays 0.
        EXPECT_LE(Compare(original, reloaded).dMean, 2 * row.dMeanTolerance);
    }
}

TEST(ISImageExTest, PngAlphaLoadsAs32BitOnlyWhenAllowed)
{
    CTempTree tree;
    CISImageEx original;
    MakePattern(original, 16, 8, 32);
    BYTE* p = original.GetImageBits();
    // The 128 pixels get the alpha values 0, 2, ..., 254, no two alike, so a lost or shifted value
    // shows up in the comparison.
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
    // With alpha disallowed the same file is also reported as the plain PNG format, so that format
    // and depth agree.
    EXPECT_EQ(withoutAlpha.GetFormat(), ISFMT_PNG);
    EXPECT_EQ(withoutAlpha.GetBitDepth(), 24u);
}

TEST(ISImageExTest, ContentDecidesBeforeTheExtension)
{
    CTempTree tree;
    CISImageEx original;
    MakePattern(original, 8, 8);
    const CString strPath = tree.Path("photo.bmp");
    // Writes PNG data under a .bmp name; the explicit format wins over the extension when saving
    // too.
    ASSERT_EQ(original.SaveFile(strPath, ISFMT_PNG), 0u);
    EXPECT_EQ(CISImageEx::GetFileFormat(strPath), ISFMT_PNG);
    CISImageEx loaded;
    ASSERT_EQ(loaded.LoadFile(strPath), 0u);
    EXPECT_EQ(loaded.GetFormat(), ISFMT_PNG);
}

TEST(ISImageExTest, UnrecognisedContentFallsBackToTheExtension)
{
    CTempTree tree;
    // The code shows which reader was tried: 9 comes from JPEG, 15 from PNG and 17 from GIF.
    // Without a known extension no reader is chosen, and the load ends with 5.
    struct {
        const char* pszName;
        ISImageFormat nFormat;
        UINT nLoad;
    } const rows[] = {
        {"noise.jpg", ISFMT_JPEG, 9}, {"noise.PNG", ISFMT_PNG, 15}, {"noise.gif", ISFMT_GIF, 17},
        {"noise.xyz", ISFMT_NONE, 5}, {"noise", ISFMT_NONE, 5},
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
    // Memory has no extension to fall back on, so unknown data goes to the JPEG reader, which
    // gives the same 9 as noise.jpg above.
    EXPECT_EQ(image.LoadFromMemory(szNoise, sizeof szNoise), 9u);
    EXPECT_EQ(image.GetSourceName(), "memory");
    EXPECT_FALSE(image.HasImage());
}

TEST(ISImageExTest, LoadingWithAnEmptyPathEmptiesTheImage)
{
    CISImageEx image;
    MakePattern(image, 4, 4);
    // An empty path is reported as a failed open (2), unlike a missing file whose format had to be
    // found (5). The image is emptied in both cases.
    EXPECT_EQ(image.LoadFile(""), 2u);
    EXPECT_FALSE(image.HasImage());
    EXPECT_EQ(image.GetWidth(), 0);
    EXPECT_EQ(image.LoadFile("/no/such/file.png"), 5u);
}

// A format to be found by the content needs the file open: when it cannot be opened there is no format
// (5); a given format reports the open error itself (2).
TEST(ISImageExTest, AFileThatCannotBeOpenedHasNoFormatToFind)
{
    CTempTree tree;
    const CString strFolder = tree.MakeFolder("folder.png");
    struct {
        const char* pszWhat;
        CString strPath;
        ISImageFormat nFormat;
        bool bAllowAlpha;
        UINT nCode;
    } const rows[] = {
        {"missing, found by content", tree.Path("gone.png"), ISFMT_NONE, true, 5},
        {"missing, no extension", tree.Path("gone"), ISFMT_NONE, true, 5},
        {"missing, no alpha", tree.Path("gone.png"), ISFMT_NONE, false, 5},
        {"a folder, found by content", strFolder, ISFMT_NONE, true, 5},
        {"missing BMP", tree.Path("gone.bmp"), ISFMT_BMP, true, 2},
        {"a folder as BMP", strFolder, ISFMT_BMP, true, 2},
        {"missing 8-bit BMP", tree.Path("gone.bmp"), ISFMT_BMP_8, true, 2},
        {"missing PNG with alpha", tree.Path("gone.png"), ISFMT_PNG_32, false, 2},
        {"missing TIFF", tree.Path("gone.tif"), ISFMT_TIFF, true, 2},
        {"missing WMF", tree.Path("gone.wmf"), ISFMT_WMF, true, 2},
        {"missing EMF", tree.Path("gone.emf"), ISFMT_EMF, true, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszWhat);
        // The extension is not consulted for a file that cannot be opened: gone.png has no format
        // either.
        EXPECT_EQ(CISImageEx::GetFileFormat(row.strPath), ISFMT_NONE);
        CISImageEx image;
        // Filled beforehand, so that the checks below show the failed load clearing the old
        // picture.
        MakePattern(image, 4, 4);
        EXPECT_EQ(image.LoadFile(row.strPath, row.bAllowAlpha, row.nFormat), row.nCode);
        EXPECT_FALSE(image.HasImage());
        EXPECT_EQ(image.GetFormat(), ISFMT_NONE);
        EXPECT_TRUE(image.GetSourceName().IsEmpty());
    }
}

// A read names its source even when it fails; a metafile rendering only when it gives pixels.
TEST(ISImageExTest, SourceNameFollowsTheReadOrTheRendering)
{
    CTempTree tree;
    CISImageEx picture;
    MakePattern(picture, 8, 6);
    const CString strWmf = tree.Path("good.wmf");
    ASSERT_EQ(picture.SaveFile(strWmf, ISFMT_WMF), 0u);
    struct {
        const char* pszName;
        ISImageFormat nFormat;
        bool bLoads;
        bool bNamed;
    } const rows[] = {
        {"noise.bmp", ISFMT_BMP, false, true},  {"noise.png", ISFMT_PNG_8, false, true},
        {"noise.wmf", ISFMT_WMF, false, false}, {"noise.emf", ISFMT_EMF, false, false},
        {"good.wmf", ISFMT_WMF, true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        // The readable file was saved above and must not be overwritten; the others are created
        // here with text as content.
        const CString strPath = row.bLoads ? tree.Path(row.pszName) : tree.Write(row.pszName, "no picture at all");
        CISImageEx image;
        EXPECT_EQ(image.LoadFile(strPath, true, row.nFormat) == 0, row.bLoads);
        EXPECT_EQ(image.HasImage(), row.bLoads);
        // A BMP or PNG reader that fails still leaves the path as the source name, whereas a
        // failed metafile leaves it empty.
        EXPECT_EQ(image.GetSourceName(), row.bNamed ? strPath : CString());
    }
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
        // The reserved byte follows the ramp as well, so code that compares whole entries must not
        // expect 0 there.
        ASSERT_TRUE(q.rgbRed == i && q.rgbGreen == i && q.rgbBlue == i && q.rgbReserved == i) << i;
    }
    // The last of eight columns, 7 x 32 = 224. JPEG is lossy, hence the margin.
    EXPECT_NEAR(image.GetImageBits()[7], 224, 6);
}

TEST(ISImageExTest, SavedDensityReadsBackInTheFormatsUnits)
{
    // The same density appears in two units: 300 per inch (unit 2) is 300 / 2.54 = 118 per
    // centimetre (unit 3).
    struct {
        ISImageFormat nFormat;
        const char* pszName;
        UINT nX, nY, nUnit;
    } const rows[] = {
        {ISFMT_BMP, "d.bmp", 118, 118, 3},  // pixels per metre, read as per centimetre
        {ISFMT_PNG, "d.png", 118, 118, 3},  {ISFMT_JPEG, "d.jpg", 300, 300, 2},
        {ISFMT_TIFF, "d.tif", 300, 300, 2}, {ISFMT_PCX, "d.pcx", 300, 300, 1},  // no density record
    };
    CTempTree tree;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        CISImageEx image;
        MakePattern(image, 8, 8);
        // Only the unit is set; the 300 expected below is the value a new image starts with.
        image.m_nResolutionUnit = 2;
        ASSERT_EQ(image.SaveFile(tree.Path(row.pszName), row.nFormat), 0u);
        CISImageEx loaded;
        ASSERT_EQ(loaded.LoadFile(tree.Path(row.pszName)), 0u);
        EXPECT_EQ(loaded.GetFileResolutionX(), row.nX);
        EXPECT_EQ(loaded.GetFileResolutionY(), row.nY);
        EXPECT_EQ(loaded.GetFileResolutionUnit(), row.nUnit);
        // Loading also takes the density over into the image's own fields, so a later save passes
        // it on.
        EXPECT_EQ(loaded.m_nResolutionX, static_cast<int>(row.nX));
    }
}

TEST(ISImageExTest, TiffWithUnequalResolutionsIsStretchedToSquarePixels)
{
    // The height grows by the ratio of the two resolutions: 20 x 204 / 98 = 41, cut to a whole
    // number, while the width stays 30. At 6400 to 1 the same rule would ask for 128000 rows, and
    // the load gives code 1 instead.
    struct {
        int nX, nY, nHeightAfter;
        UINT nCode;
    } const rows[] = {
        {204, 98, 20 * 204 / 98, 0},  // fax resolution: height / (98 / 204)
        {300, 240, 20, 0},  // ratio 0.8: within a quarter, kept
        {300, 300, 20, 0},
        {6400, 1, 0, 1},  // absurd: refused, nothing allocated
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
        // After a refusal both sides are 0: the picture as read is not kept in its unstretched
        // form.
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
        // Both depths use a palette, which JPEG cannot store, so the writer needs a 24-bit version
        // of the picture.
        ASSERT_EQ(nDepth == 1 ? image.ConvertTo1Bit(128) : image.ConvertTo8Bit(), 0u);
        // A second image to compare with, because the conversion must happen on a copy and not in
        // the image being saved.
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
    struct {
        ISImageFormat nFormat;
        const char* pszName;
    } const rows[] = {{ISFMT_JPEG_GREY, "grey.jpg"}, {ISFMT_PCD, "photo.pcd"}, {ISFMT_NONE, "picture.xyz"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        EXPECT_EQ(image.SaveFile(tree.Path(row.pszName), row.nFormat), 5u);
        // The refusal must come before the file is created, or an empty one would be left behind.
        EXPECT_FALSE(tree.Exists(row.pszName));
    }
    BYTE buffer[4096];
    // Fewer formats can be written to memory than to a file: ISFMT_TIFF_32 and ISFMT_GIF save to a
    // path in the tests above but are refused here.
    for (ISImageFormat nFormat : {ISFMT_JPEG_GREY, ISFMT_TIFF_32, ISFMT_PCD, ISFMT_GIF}) {
        SCOPED_TRACE(nFormat);
        // Preset to a wrong count, so that the 0 below must come from the call.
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
    // With ISFMT_NONE the format is taken from the extension of the name, which serves for nothing
    // else here as no file is written.
    ASSERT_EQ(image.SaveToMemory(buffer.data(), 8192, ISFMT_NONE, "x.png", nWritten), 0u);
    ASSERT_GT(nWritten, 8u);
    CISImageEx loaded;
    ASSERT_EQ(loaded.LoadFromMemory(buffer.data(), nWritten), 0u);
    EXPECT_EQ(loaded.GetFormat(), ISFMT_PNG_32);  // a 32-bit image keeps its alpha in memory
    // Ten bytes cannot hold even the headers. The call gives 30 and sets the count back to 0, so a
    // caller cannot mistake the earlier size for this one.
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
    // Saved from the loaded image without setting the index again: it must travel with the image
    // through load and save.
    ASSERT_EQ(loaded.SaveFile(tree.Path("b.gif"), ISFMT_GIF), 0u);
    CISImageEx again;
    ASSERT_EQ(again.LoadFile(tree.Path("b.gif")), 0u);
    EXPECT_EQ(again.m_nTransparentIndex, 2);
    EXPECT_EQ(Compare(loaded, again).nMax, 0);
}

TEST(ISImageExTest, SaveReplacesAnExistingFileWhole)
{
    CTempTree tree;
    // Much longer than the new picture: if the old file were only overwritten from the start, its
    // tail would remain and the size check would fail.
    const CString strPath = tree.Write("old.bmp", std::string(100000, 'x'));
    CISImageEx image;
    MakePattern(image, 4, 4);
    ASSERT_EQ(image.SaveFile(strPath, ISFMT_BMP), 0u);
    EXPECT_LT(ReadBytes(strPath).size(), 1000u);
    // Counts the entries in the folder: the picture alone, so no temporary file may stay beside
    // it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tree.Native("")), {}), 1);
    // Folders are not created on the way; a missing one is a failed open.
    EXPECT_EQ(image.SaveFile(tree.Path("missing/folder/x.bmp"), ISFMT_BMP), 2u);
}

TEST(ISImageExTest, TruncatedAndGarbageFilesOfEveryFormatFailCleanly)
{
    struct {
        ISImageFormat nFormat;
        ESource source;
    } const rows[] = {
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
        // The path has no extension, so the format is given. Going through a file also covers GIF,
        // which SaveToMemory refuses.
        ASSERT_EQ(original.SaveFile(strPath, row.nFormat), 0u);
        const std::vector<BYTE> buffer = ReadBytes(strPath);
        const UINT nWritten = static_cast<UINT>(buffer.size());

        CISImageEx image;
        // The format is passed along, so the cut data reaches its own reader instead of being
        // dropped as unrecognised.
        EXPECT_NE(image.LoadFromMemory(buffer.data(), nWritten / 2, true, row.nFormat), 0u);
        EXPECT_FALSE(image.HasImage());
        EXPECT_NE(image.LoadFromMemory(buffer.data(), 12, true, row.nFormat), 0u);
        std::vector<BYTE> garbage(buffer);
        // The first four bytes stay as they were, so that a signature held there still leads to
        // its reader; the rest becomes a fixed sequence of noise that is the same in every run.
        for (size_t i = 4; i < garbage.size(); ++i)
            garbage[i] = static_cast<BYTE>(i * 131 + 7);
        (void)image.LoadFromMemory(garbage.data(), static_cast<UINT>(garbage.size()));  // any code; no crash
    }
}

TEST(ISImageExTest, ErrorTextsNameTheKnownCodesAndNumberTheRest)
{
    // Codes without a text of their own are put into "Error #n!". The last row needs unsigned
    // formatting: 4000000000 does not fit a signed 32-bit number and would come out negative.
    struct {
        UINT nCode;
        const char* pszText;
    } const rows[] = {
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
    // A .psd name gives no format although PSD can be saved and is recognised by its content. In
    // "dir.png/name" the last dot belongs to the folder, so it must not count as an extension.
    struct {
        const char* pszName;
        ISImageFormat nFormat;
    } const rows[] = {
        {"a.BMP", ISFMT_BMP},         {"a.gif", ISFMT_GIF},   {"a.wbmp", ISFMT_WBMP},    {"a.wbm", ISFMT_WBMP},
        {"a.tga", ISFMT_TGA},         {"a.Jpeg", ISFMT_JPEG}, {"a.jpg", ISFMT_JPEG},     {"a.tif", ISFMT_TIFF},
        {"a.tiff", ISFMT_TIFF},       {"a.pcx", ISFMT_PCX},   {"a.png", ISFMT_PNG},      {"a.wmf", ISFMT_WMF},
        {"a.emf", ISFMT_EMF},         {"a.psd", ISFMT_NONE},  {"a.png.txt", ISFMT_NONE}, {"noext", ISFMT_NONE},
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
    // A page count is given for TIFF files; other formats and missing files give 0, not 1 or an
    // error.
    EXPECT_EQ(CISImageEx::GetPageCount(tree.Path("one.tif")), 1);
    EXPECT_EQ(CISImageEx::GetPageCount(tree.Path("one.png")), 0);
    EXPECT_EQ(CISImageEx::GetPageCount(tree.Path("none.tif")), 0);
}

// ---- conversions, geometry and drawing ----

namespace {

// Records what the image object asks of a canvas.
class CRecordingCanvas : public IImageCanvas {
public:
    // Stores a copy of the pixels, since the buffer need not outlive the call, and turns position
    // and size into a rectangle. The call is recorded even when m_bWorks makes it report failure.
    bool DrawPixels(const BYTE* pPixels, int nBytesPerPixel, int nWidth, int nHeight, int xDest, int yDest,
                    int nDestWidth, int nDestHeight) override
    {
        m_nBytesPerPixel = nBytesPerPixel;
        m_pixels.assign(pPixels, pPixels + static_cast<size_t>(nBytesPerPixel) * nWidth * nHeight);
        m_dest = CRect(xDest, yDest, xDest + nDestWidth, yDest + nDestHeight);
        return m_bWorks;
    }
    bool CapturePixels(int, int, int nWidth, int nHeight, BYTE* pRGB) override
    {
        // A fixed byte that the capture test can recognise: three bytes per pixel, rows without
        // padding.
        std::memset(pRGB, 0x5A, static_cast<size_t>(nWidth) * nHeight * 3);
        return m_bWorks;
    }

    // Set to false to act as a device that fails.
    bool m_bWorks = true;
    int m_nBytesPerPixel = 0;
    std::vector<BYTE> m_pixels;
    CRect m_dest;
};

}  // namespace

TEST(ISImageExTest, ConvertingIntoATargetLeavesTheSourceUnchanged)
{
    CISImageEx source, before;
    MakePattern(source, 20, 10, 8);
    ASSERT_EQ(before.CopyFrom(source), 0u);
    CISImageEx rgb;
    ASSERT_EQ(source.ConvertTo24BitInto(rgb), 0u);
    EXPECT_EQ(source.GetBitDepth(), 8u);
    EXPECT_EQ(std::memcmp(source.GetPalette(), before.GetPalette(), 256 * sizeof(RGBQUAD)), 0);
    // One byte per pixel: 20 x 10 = 200.
    EXPECT_EQ(std::memcmp(source.GetImageBits(), before.GetImageBits(), 200), 0);
    EXPECT_EQ(Compare(source, rgb).nMax, 0);
}

TEST(ISImageExTest, DepthConversionsKeepTheColours)
{
    // Each change between 8, 24 and 32 bits. The result must be exact even at 8 bits, because the
    // pattern's few colours fit a palette.
    struct {
        UINT nFrom, nTo;
    } const rows[] = {
        {24, 8}, {24, 32}, {8, 24}, {8, 32}, {32, 24}, {32, 8},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.nFrom << " to " << row.nTo);
        CISImageEx image, original;
        // The reference stays at 24 bits, so that reducing the test image to its starting depth is
        // checked along with the conversion.
        MakePattern(original, 21, 13);
        MakePattern(image, 21, 13, row.nFrom);
        const UINT nCode = row.nTo == 8 ? image.ConvertTo8Bit()
            : row.nTo == 24             ? image.ConvertTo24Bit()
                                        : image.ConvertTo32Bit();
        ASSERT_EQ(nCode, 0u);
        EXPECT_EQ(image.GetBitDepth(), row.nTo);
        EXPECT_EQ(Compare(original, image).nMax, 0);
    }
}

TEST(ISImageExTest, ThresholdMakesBrightPixelsWhite)
{
    CISImageEx image;
    MakeChecker(image, 8, 2);
    CISImageEx bits, bytes;
    // The same threshold in two forms: ConvertTo1BitInto packs eight pixels to the byte, while
    // ThresholdInto spends a byte on each pixel.
    ASSERT_EQ(image.ConvertTo1BitInto(bits, 128), 0u);
    ASSERT_EQ(image.ThresholdInto(bytes, 128), 0u);
    EXPECT_EQ(bits.GetBitDepth(), 1u);
    EXPECT_EQ(bytes.GetBitDepth(), 8u);
    EXPECT_EQ(bits.GetPaletteCount(), 2u);
    EXPECT_EQ(Compare(image, bits).nMax, 0);
    EXPECT_EQ(Compare(image, bytes).nMax, 0);
    // The bytes are palette indexes 0 and 1, not grey values 0 and 255.
    EXPECT_EQ(bytes.GetImageBits()[0], 0);  // black
    EXPECT_EQ(bytes.GetImageBits()[2], 1);  // white
    // The squares are two pixels wide and the leftmost pixel is the highest bit: black, black,
    // white, white twice over is 0011 0011.
    EXPECT_EQ(bits.GetImageBits()[0], 0x33);
}

TEST(ISImageExTest, GreyUsesTheLuminanceWeightsAndARamp)
{
    CISImageEx image;
    ASSERT_EQ(image.Create(3, 1, 24), 0u);
    const BYTE rgb[] = {255, 0, 0, 0, 255, 0, 0, 0, 255};
    std::memcpy(image.GetImageBits(), rgb, sizeof rgb);
    // The fractions are cut off rather than rounded: 0.587 x 255 is 149.7 and gives 149.
    ASSERT_EQ(image.ConvertToGray(), 0u);
    ASSERT_EQ(image.GetBitDepth(), 8u);
    EXPECT_EQ(image.GetImageBits()[0], 76);  // 0.299 x 255
    EXPECT_EQ(image.GetImageBits()[1], 149);  // 0.587 x 255
    EXPECT_EQ(image.GetImageBits()[2], 29);  // 0.114 x 255
    EXPECT_EQ(image.GetPalette()[200].rgbGreen, 200);
}

TEST(ISImageExTest, TransparentIndexBecomesTransparentWhite)
{
    CISImageEx image;
    MakePattern(image, 8, 3, 8);
    // Takes the index of the first pixel, so that the pattern's first band, the columns 0 to 3,
    // becomes transparent.
    image.m_nTransparentIndex = image.GetImageBits()[0];
    ASSERT_EQ(image.ConvertTo32BitWithTransparency(), 0u);
    ASSERT_EQ(image.GetBitDepth(), 32u);
    const BYTE* p = image.GetImageBits();
    // The colour under a transparent pixel is set to white, so whoever ignores the alpha value
    // sees white and not the old palette colour.
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(p[3], 0);
    EXPECT_EQ(p[4 * 4 + 3], 255);  // x = 4 lies in the next band
}

TEST(ISImageExTest, AlphaSplitsCombinesAndTakesAMask)
{
    CISImageEx image;
    MakePattern(image, 4, 1, 32);
    // Alpha runs 0, 60, 120, 180 from left to right.
    for (int i = 0; i < 4; ++i)
        image.GetImageBits()[4 * i + 3] = static_cast<BYTE>(60 * i);
    CISImageEx alpha;
    // The alpha functions return 1 for success and 0 for refusal, the reverse of the codes used
    // elsewhere in the class.
    ASSERT_EQ(image.SplitAlphaInto(alpha), 1);
    EXPECT_EQ(alpha.GetBitDepth(), 8u);
    EXPECT_EQ(alpha.GetImageBits()[3], 180);

    CISImageEx rgb;
    MakePattern(rgb, 4, 1);
    ASSERT_EQ(rgb.CombineAlpha(alpha), 1);
    // Splitting the alpha off and combining it with the same colours must give back all four
    // pixels of four bytes.
    EXPECT_EQ(std::memcmp(rgb.GetImageBits(), image.GetImageBits(), 16), 0);

    CISImageEx mask;
    ASSERT_EQ(mask.Create(4, 1, 8), 0u);
    std::memset(mask.GetImageBits(), 0, 4);
    // Palette entries are written blue, green, red, so this is a red of 128. All mask pixels are 0
    // and take this entry.
    mask.GetPalette()[0] = {0, 0, 128, 0};
    ASSERT_EQ(mask.FindOrAddColor(RGB(128, 0, 0)), 0);  // count 0: the colour becomes entry 0
    // The mask scales the alpha already there and does not replace it: 128 x 180 / 256 = 90 for
    // the last pixel.
    ASSERT_EQ(rgb.ApplyAlphaMask(mask), 1);
    EXPECT_EQ(rgb.GetImageBits()[4 * 3 + 3], (128 * 180) >> 8);

    CISImageEx small;
    ASSERT_EQ(small.Create(2, 1, 8), 0u);
    // A mask of another size is refused rather than stretched.
    EXPECT_EQ(rgb.ApplyAlphaMask(small), 0);
    CISImageEx notAlpha;
    MakePattern(notAlpha, 4, 1);
    // There is nothing to split off an image of 24 bits.
    EXPECT_EQ(notAlpha.SplitAlphaInto(alpha), 0);
}

TEST(ISImageExTest, FindOrAddColorAddsOnlyWhileThePaletteHasRoom)
{
    CISImageEx image;
    MakePattern(image, 20, 3, 8);
    ASSERT_EQ(image.Create(2, 2, 8), 0u);
    // Leaves entries in the palette that the count does not cover.
    for (int i = 0; i < 3; ++i)
        image.GetPalette()[i] = {static_cast<BYTE>(i), 0, 0, 0};
    // Create keeps the palette but not the count.
    EXPECT_EQ(image.GetPaletteCount(), 0u);
    // With a count of 0 the entries written above are not searched: the new colour takes the place
    // of entry 0. The second call finds it there and adds nothing.
    EXPECT_EQ(image.FindOrAddColor(RGB(9, 9, 9)), 0);
    EXPECT_EQ(image.FindOrAddColor(RGB(9, 9, 9)), 0);
    EXPECT_EQ(image.FindOrAddColor(RGB(200, 0, 0)), 1);
    EXPECT_EQ(image.GetPaletteCount(), 2u);

    CISImageEx full;
    ASSERT_EQ(full.LoadFromMemory(kGreyJpeg.data(), static_cast<UINT>(kGreyJpeg.size())), 0u);
    ASSERT_EQ(full.GetPaletteCount(), 256u);
    // The grey closest to (250, 0, 0) lies at the mean of its parts, 250 / 3 = 83.
    EXPECT_EQ(full.FindOrAddColor(RGB(250, 0, 0)), 83);  // the nearest grey, nothing added
    EXPECT_EQ(full.GetPaletteCount(), 256u);
    CISImageEx rgb;
    MakePattern(rgb, 2, 2);
    // At 24 bits there is no palette, and the answer is 0. It cannot be told from a real index 0,
    // so callers have to know the depth.
    EXPECT_EQ(rgb.FindOrAddColor(RGB(1, 2, 3)), 0);
}

TEST(ISImageExTest, ResizeToTheSameSizeCopiesAndModesChooseTheirFilter)
{
    CISImageEx source;
    MakePattern(source, 40, 30);
    CISImageEx same;
    ASSERT_EQ(same.ResizeFrom(source, 40, 30, 5), 0u);
    EXPECT_EQ(Compare(source, same).nMax, 0);
    // All eight modes must give exactly the size asked for, here narrower and taller at once.
    for (int nMode = 0; nMode <= 7; ++nMode) {
        SCOPED_TRACE(nMode);
        CISImageEx resized;
        ASSERT_EQ(resized.ResizeFrom(source, 17, 61, nMode), 0u);
        EXPECT_EQ(resized.GetSize(), CSize(17, 61));
    }

    // 8 bits, two pixels into one: decimation averages, the nearest pixel does not.
    CISImageEx pair;
    ASSERT_EQ(pair.Create(2, 1, 8), 0u);
    pair.GetImageBits()[0] = 0;
    pair.GetImageBits()[1] = 1;
    const RGBQUAD palette[] = {{0, 0, 0, 0}, {255, 255, 255, 0}, {128, 128, 128, 0}};
    std::copy(std::begin(palette), std::end(palette), pair.GetPalette());
    ASSERT_EQ(pair.ConvertTo8Bit(), 0u);
    CISImageEx paired;
    // AttachBits takes over the array made with new[], so the test must not delete it.
    ASSERT_EQ(paired.AttachBits(new BYTE[2]{0, 1}, 2, 1, 8, 3, palette), 0u);
    CISImageEx decimated, nearest, grown;
    // Black and white average to a middle grey, and the closest palette entry is number 2.
    // Averaging the indexes 0 and 1 instead of their colours would give a wrong entry.
    ASSERT_EQ(decimated.ResizeFrom(paired, 1, 1, 2), 0u);
    ASSERT_EQ(nearest.ResizeFrom(paired, 1, 1, 0), 0u);
    // When the image grows, mode 2 repeats pixels: the four columns become 0, 0, 1, 1.
    ASSERT_EQ(grown.ResizeFrom(paired, 4, 1, 2), 0u);
    EXPECT_EQ(decimated.GetImageBits()[0], 2);
    EXPECT_EQ(nearest.GetImageBits()[0], 0);
    EXPECT_EQ(grown.GetImageBits()[1], 0);
    EXPECT_EQ(grown.GetImageBits()[2], 1);
}

TEST(ISImageExTest, CropNormalisesTheRectangleAndCutsItToTheImage)
{
    CISImageEx image;
    MakePattern(image, 30, 20);
    CISImageEx reversed, clipped;
    ASSERT_EQ(reversed.CopyFrom(image), 0u);
    // The corners are given in reverse and stand for the square from (0, 0) to (10, 10).
    ASSERT_EQ(reversed.Crop(CRect(10, 10, 0, 0)), 0u);
    EXPECT_EQ(reversed.GetSize(), CSize(10, 10));
    EXPECT_EQ(ColourAt(reversed, 9, 9), PatternColour(9, 9));
    ASSERT_EQ(clipped.CopyFrom(image), 0u);
    // The image ends at 30 x 20, so 5 columns and 5 rows of the rectangle are left.
    ASSERT_EQ(clipped.Crop(CRect(25, 15, 40, 40)), 0u);
    EXPECT_EQ(clipped.GetSize(), CSize(5, 5));
    EXPECT_EQ(ColourAt(clipped, 0, 0), PatternColour(25, 15));
    // A rectangle wholly outside is an error that keeps the picture, unlike a failed load, which
    // empties it.
    EXPECT_EQ(clipped.Crop(CRect(50, 50, 60, 60)), 5u);
    EXPECT_TRUE(clipped.HasImage());

    CISImageEx bits;
    MakeChecker(bits, 13, 5);
    ASSERT_EQ(bits.ConvertTo1Bit(128), 0u);
    CISImageEx expected;
    ASSERT_EQ(expected.CopyFrom(bits), 0u);
    // Starts at column 3, in the middle of a byte, so the packed bits have to be shifted and not
    // just copied.
    ASSERT_EQ(bits.Crop(CRect(3, 1, 12, 5)), 0u);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 9; ++x)
            ASSERT_EQ(ColourAt(bits, x, y), ColourAt(expected, x + 3, y + 1));
}

TEST(ISImageExTest, TrimBorderCutsAwayTheCornerColour)
{
    CISImageEx image;
    ASSERT_EQ(image.Create(20, 10, 24), 0u);
    ASSERT_EQ(image.Fill(RGB(255, 255, 255)), 0u);
    // Clearing one component is enough to differ from the white corner. The two marks lie at (6,
    // 4) and (12, 7), so the smallest rectangle around them is 12 - 6 + 1 = 7 wide and 7 - 4 + 1 =
    // 4 high.
    image.GetImageBits()[(4 * 20 + 6) * 3] = 0;
    image.GetImageBits()[(7 * 20 + 12) * 3] = 0;
    ASSERT_EQ(image.TrimBorder(), 0u);
    EXPECT_EQ(image.GetSize(), CSize(7, 4));
}

TEST(ISImageExTest, RotateTurnsClockwiseInQuarterTurnsOnly)
{
    for (UINT nDepth : {1u, 8u, 24u, 32u}) {
        SCOPED_TRACE(nDepth);
        CISImageEx image, original;
        MakePattern(original, 100, 50);
        // The one-bit case starts from 24 bits here and is replaced by a checker just below.
        MakePattern(image, 100, 50, nDepth == 1 ? 24 : nDepth);
        if (nDepth == 1) {
            MakeChecker(original, 100, 50);
            ASSERT_EQ(original.ConvertTo1Bit(128), 0u);
            ASSERT_EQ(image.CopyFrom(original), 0u);
        }
        // Other angles are refused here; RotateByAngle is the function that takes them. Zero is
        // accepted and changes nothing.
        EXPECT_EQ(image.Rotate(45), 5u);
        EXPECT_EQ(image.Rotate(0), 0u);
        ASSERT_EQ(image.Rotate(90), 0u);
        EXPECT_EQ(image.GetSize(), CSize(50, 100));
        // Turning clockwise takes the top left corner to the top right; turning the other way
        // would put it at the bottom left.
        EXPECT_EQ(ColourAt(image, 49, 0), ColourAt(original, 0, 0));
        EXPECT_EQ(ColourAt(image, 0, 99), ColourAt(original, 99, 49));
        ASSERT_EQ(image.Rotate(180), 0u);
        EXPECT_EQ(ColourAt(image, 0, 99), ColourAt(original, 0, 0));
        ASSERT_EQ(image.Rotate(90), 0u);
        // The turns of 90, 180 and 90 degrees add up to a full circle, so the original must come
        // back exactly.
        EXPECT_EQ(Compare(image, original).nMax, 0);
    }
}

TEST(ISImageExTest, RotateByAngleGrowsTheImageAndFillsTheCorners)
{
    CISImageEx image;
    MakePattern(image, 40, 20);
    int nWidth = 0, nHeight = 0;
    // A quarter turn must give exactly 20 x 40: a tiny error in the sine or cosine may not add a
    // pixel when sizes are rounded up.
    image.GetRotatedSize(90, nWidth, nHeight);
    EXPECT_EQ(nWidth, 20);
    EXPECT_EQ(nHeight, 40);
    image.GetRotatedSize(45, nWidth, nHeight);
    EXPECT_EQ(nWidth, 43);  // (40 + 20) x 0.7071 = 42.4
    EXPECT_EQ(nHeight, 43);
    for (bool bSmooth : {false, true}) {
        CISImageEx turned;
        ASSERT_EQ(turned.CopyFrom(image), 0u);
        ASSERT_EQ(turned.RotateByAngle(45, RGB(1, 2, 3), bSmooth), 0u);
        EXPECT_EQ(turned.GetSize(), CSize(43, 43));
        // The corner lies outside the turned picture and gets the fill colour.
        EXPECT_EQ(ColourAt(turned, 0, 0), (CRgb{1, 2, 3}));
        // The centre maps onto the centre. Smoothing may mix in neighbouring pixels, so the exact
        // colour is asked for without it alone.
        if (!bSmooth) {
            EXPECT_EQ(ColourAt(turned, 21, 21), PatternColour(20, 10));
        }
    }
    EXPECT_EQ(image.RotateByAngle(0, 0, false), 0u);
    EXPECT_EQ(image.GetSize(), CSize(40, 20));
}

TEST(ISImageExTest, FlipMirrorsEitherWay)
{
    CISImageEx image, original;
    MakePattern(original, 9, 7);
    ASSERT_EQ(image.CopyFrom(original), 0u);
    // Mode 1 swaps left and right: the first pixel now comes from column 8, the last of 9.
    ASSERT_EQ(image.Flip(1), 0u);
    EXPECT_EQ(ColourAt(image, 0, 0), PatternColour(8, 0));
    // A second flip undoes the first, so what follows tests mode 2 alone, which swaps top and
    // bottom.
    ASSERT_EQ(image.Flip(1), 0u);
    ASSERT_EQ(image.Flip(2), 0u);
    EXPECT_EQ(ColourAt(image, 0, 0), PatternColour(0, 6));
    EXPECT_EQ(image.Flip(3), 5u);
}

TEST(ISImageExTest, FitSizeKeepsTheAspectWithinTheBox)
{
    // The side that is relatively longer fills the box and the other follows: 400 x 200 becomes
    // 100 x 50. For 1 x 1000 the width would be 0.1, and it is held at 1 so the picture does not
    // vanish. A box with a side of 0 gives no size at all.
    struct {
        int w, h, nMaxW, nMaxH;
        CSize fit;
    } const rows[] = {
        {400, 200, 100, 100, CSize(100, 50)},  {1, 1000, 100, 100, CSize(1, 100)}, {200, 400, 100, 100, CSize(50, 100)},
        {300, 300, 100, 100, CSize(100, 100)}, {1000, 1, 100, 100, CSize(100, 1)}, {50, 50, 0, 100, CSize(0, 0)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.w << "x" << row.h);
        CISImageEx image;
        ASSERT_EQ(image.Create(row.w, row.h, 8), 0u);
        EXPECT_EQ(image.GetFitSize(row.nMaxW, row.nMaxH), row.fit);
    }
    EXPECT_EQ(CISImageEx().GetFitSize(100, 100), CSize(0, 0));
}

TEST(ISImageExTest, FitIntoFrameCentresTheImageWithAnOptionalBorder)
{
    CISImageEx image;
    ASSERT_EQ(image.Create(40, 20, 24), 0u);
    ASSERT_EQ(image.Fill(RGB(0, 0, 255)), 0u);
    CISImageEx framed;
    ASSERT_EQ(framed.CopyFrom(image), 0u);
    ASSERT_EQ(framed.FitIntoFrame(100, 100, RGB(255, 255, 255), true, RGB(255, 0, 0)), 0u);
    EXPECT_EQ(framed.GetSize(), CSize(100, 100));
    // Fit 100 x 50, less 2 for the border: 98 x 48 at (1, 26); the border runs around it.
    EXPECT_EQ(ColourAt(framed, 50, 10), (CRgb{255, 255, 255}));
    EXPECT_EQ(ColourAt(framed, 50, 25), (CRgb{255, 0, 0}));
    EXPECT_EQ(ColourAt(framed, 0, 50), (CRgb{255, 0, 0}));
    // The first image pixel: the 100 x 50 frame starts at row (100 - 50) / 2 = 25, and the border
    // takes one. The image then fills rows 26 to 73, with border rows at 25 and 74.
    EXPECT_EQ(ColourAt(framed, 1, 26), (CRgb{0, 0, 255}));
    EXPECT_EQ(ColourAt(framed, 98, 73), (CRgb{0, 0, 255}));
    EXPECT_EQ(ColourAt(framed, 50, 74), (CRgb{255, 0, 0}));

    // A palette with room receives the background colour.
    const RGBQUAD palette[] = {{0, 0, 200, 0}, {0, 200, 0, 0}};
    CISImageEx indexed;
    // The parentheses clear the array, so all pixels use entry 0, which is a red of 200.
    ASSERT_EQ(indexed.AttachBits(new BYTE[40 * 20](), 40, 20, 8, 2, palette), 0u);
    ASSERT_EQ(indexed.FitIntoFrame(60, 60, RGB(1, 2, 3), false, 0), 0u);
    // The count goes from 2 to 4: two entries are added although the border is switched off.
    EXPECT_EQ(indexed.GetPaletteCount(), 4u);
    EXPECT_EQ(ColourAt(indexed, 0, 0), (CRgb{1, 2, 3}));
    EXPECT_EQ(ColourAt(indexed, 30, 30), (CRgb{200, 0, 0}));
}

TEST(ISImageExTest, OverlayBlendsByOpacity)
{
    CISImageEx base, top;
    ASSERT_EQ(base.Create(10, 10, 24), 0u);
    ASSERT_EQ(base.Fill(RGB(0, 0, 0)), 0u);
    ASSERT_EQ(top.Create(4, 4, 24), 0u);
    ASSERT_EQ(top.Fill(RGB(200, 100, 50)), 0u);
    // The 4 x 4 picture hangs over the top right corner: of columns 8 to 11 and rows -2 to 1, the
    // part at columns 8 and 9, rows 0 and 1 is left. At half opacity over black, 200 becomes 100.
    ASSERT_EQ(base.Overlay(top, 8, -2, 0.5), 0u);
    EXPECT_EQ(ColourAt(base, 9, 1), (CRgb{100, 50, 25}));
    // One pixel to the left of the overlap and one below it must stay black.
    EXPECT_EQ(ColourAt(base, 7, 1), (CRgb{0, 0, 0}));
    EXPECT_EQ(ColourAt(base, 9, 2), (CRgb{0, 0, 0}));
}

TEST(ISImageExTest, SharpenAndBlurNeed24Bits)
{
    CISImageEx image;
    MakeChecker(image, 16, 16);
    CISImageEx blurred;
    ASSERT_EQ(blurred.CopyFrom(image), 0u);
    ASSERT_EQ(blurred.Blur(4), 0u);
    // Blurring mixes black and white squares into greys, so the average difference is large. The
    // bound only guards against a blur that does nothing.
    EXPECT_GT(Compare(image, blurred).dMean, 20);
    ASSERT_EQ(image.ConvertTo8Bit(), 0u);
    // An index cannot be averaged like a colour, so an image with a palette is refused with 28 and
    // has to be converted first.
    EXPECT_EQ(image.Sharpen(2), 28u);
    EXPECT_EQ(image.Blur(2), 28u);
    EXPECT_EQ(CISImageEx().Blur(2), 5u);
}

TEST(ISImageExTest, DrawingHandsRgbRowsToTheCanvas)
{
    CRecordingCanvas canvas;
    CISImageEx image;
    MakePattern(image, 6, 4, 8);
    // The image has 8 bits, yet the canvas receives three bytes per pixel: the palette is resolved
    // before drawing. The target is the point (3, 5) plus the size 6 x 4.
    ASSERT_EQ(image.Draw(&canvas, CPoint(3, 5)), 0u);
    EXPECT_EQ(canvas.m_nBytesPerPixel, 3);
    EXPECT_EQ(canvas.m_dest, CRect(3, 5, 9, 9));
    EXPECT_EQ(canvas.m_pixels[0], PatternColour(0, 0)[0]);
    ASSERT_EQ(image.StretchDraw(&canvas, CRect(0, 0, 60, 40)), 0u);
    EXPECT_EQ(canvas.m_dest, CRect(0, 0, 60, 40));

    CISImageEx rgb;
    MakePattern(rgb, 6, 4);
    // The colour given is that of the pattern's first band. A transparent drawing hands over four
    // bytes per pixel, with alpha 0 where the colour matches and 255 elsewhere, as in column 4.
    ASSERT_EQ(rgb.DrawTransparent(&canvas, CPoint(0, 0), RGB(200, 30, 40)), 0u);
    EXPECT_EQ(canvas.m_nBytesPerPixel, 4);
    EXPECT_EQ(canvas.m_pixels[3], 0);
    EXPECT_EQ(canvas.m_pixels[4 * 4 + 3], 255);

    // A missing canvas and one that fails both give 10, while an empty image gives 5 even though
    // the canvas is there.
    EXPECT_EQ(image.Draw(nullptr, CPoint(0, 0)), 10u);
    canvas.m_bWorks = false;
    EXPECT_EQ(image.Draw(&canvas, CPoint(0, 0)), 10u);
    EXPECT_EQ(CISImageEx().Draw(&canvas, CPoint(0, 0)), 5u);
}

namespace {

// An image of the depth with the pattern's colours (a checker at depth 1).
void MakeOfDepth(CISImageEx& image, UINT nDepth)
{
    if (nDepth == 1) {
        MakeChecker(image, 13, 7);
        // A failed ASSERT leaves just this helper, not the calling test. The macro needs a
        // function returning void, which is why these helpers hand back their image through a
        // parameter.
        ASSERT_EQ(image.ConvertTo1Bit(128), 0u);
        return;
    }
    MakePattern(image, 13, 7, nDepth);
}

// A palette image of the size with its own palette, filled with entry 0.
void MakeIndexed(CISImageEx& image, int nWidth, int nHeight, UINT nDepth, std::initializer_list<RGBQUAD> palette)
{
    // GetBufferSize supplies the bytes for the depth, and the trailing parentheses clear them to
    // index 0. AttachBits then takes over the array.
    BYTE* pBits = new BYTE[CISImageEx::GetBufferSize(nWidth, nHeight, nDepth)]();
    ASSERT_EQ(image.AttachBits(pBits, nWidth, nHeight, nDepth, static_cast<UINT>(palette.size()), palette.begin()), 0u);
}

std::vector<BYTE> BitsOf(const CISImageEx& image)
{
    // Copies the pixel buffer so it can be compared after the image has changed. The image must
    // not be empty.
    const BYTE* p = image.GetImageBits();
    return std::vector<BYTE>(p,
                             p + CISImageEx::GetBufferSize(image.GetWidth(), image.GetHeight(), image.GetBitDepth()));
}

// The pixels that the drawing changed, as (x, y) pairs.
std::vector<CPoint> ChangedPixels(const CISImageEx& before, const CISImageEx& after)
{
    // Walks over the second image and compares colours, not indexes. Both images must have the
    // same size.
    std::vector<CPoint> changed;
    for (int y = 0; y < after.GetHeight(); ++y)
        for (int x = 0; x < after.GetWidth(); ++x)
            if (ColourAt(before, x, y) != ColourAt(after, x, y))
                changed.emplace_back(x, y);
    return changed;
}

}  // namespace

TEST(ISImageExTest, CreatePaletteHoldsTheEntriesOfEveryDepth)
{
    for (const UINT nDepth : {1u, 8u, 24u}) {
        SCOPED_TRACE(nDepth);
        CISImageEx image;
        MakeOfDepth(image, nDepth);
        RGBQUAD expected[256];
        ASSERT_EQ(image.GetPaletteEntries(expected), 0u);
        CPalette palette;
        CLogPalette old;
        // A palette that already exists must be released and replaced; with 2 entries it cannot be
        // taken for the new one.
        old.palNumEntries = 2;
        ASSERT_TRUE(palette.CreatePalette(&old));

        ASSERT_EQ(image.CreatePalette(palette), 0u);
        // There are 256 entries at each depth, even for a one-bit image that uses two.
        ASSERT_EQ(palette.GetEntryCount(), 256);
        PALETTEENTRY entries[256];
        ASSERT_EQ(palette.GetPaletteEntries(0, 256, entries), 256u);
        for (int i = 0; i < 256; ++i) {
            // The two structures name the same colours but store red and blue in opposite order,
            // so the fields are compared one by one.
            const PALETTEENTRY& e = entries[i];
            ASSERT_TRUE(e.peRed == expected[i].rgbRed && e.peGreen == expected[i].rgbGreen &&
                        e.peBlue == expected[i].rgbBlue && e.peFlags == 0)
                << i;
        }
        if (nDepth == 24) {  // the reduced palette holds the pattern's few colours
            // The bands are four columns wide, so steps of 4 visit each colour once.
            for (int x = 0; x < 20; x += 4) {
                const CRgb c = PatternColour(x, 0);
                EXPECT_TRUE(std::any_of(entries, entries + 256, [&](const PALETTEENTRY& e) {
                    return e.peRed == c[0] && e.peGreen == c[1] && e.peBlue == c[2];
                })) << x;
            }
        }
    }
}

TEST(ISImageExTest, CreatePaletteOfAnEmptyImageKeepsTheOldPalette)
{
    CPalette palette;
    CLogPalette old;
    old.palNumEntries = 2;
    ASSERT_TRUE(palette.CreatePalette(&old));
    // The image is checked before the old palette is given up, so the failure costs nothing.
    EXPECT_EQ(CISImageEx().CreatePalette(palette), 5u);
    EXPECT_EQ(palette.GetEntryCount(), 2);
}

TEST(ISImageExTest, CreateBitmapHoldsTheColoursOfEveryDepth)
{
    for (const UINT nDepth : {1u, 8u, 24u, 32u}) {
        SCOPED_TRACE(nDepth);
        CISImageEx image;
        MakeOfDepth(image, nDepth);
        if (nDepth == 32)
            image.GetImageBits()[3] = 0;  // the first pixel fully transparent
        CPalette palette;
        ASSERT_EQ(image.CreatePalette(palette), 0u);
        CBitmap bitmap, withPalette;
        // An old bitmap of another size, which the call has to replace.
        ASSERT_TRUE(bitmap.CreateBitmap(1, 1, 1, 24, nullptr));

        ASSERT_EQ(image.CreateBitmap(bitmap, nullptr), 0u);
        BITMAP info{};
        ASSERT_NE(bitmap.GetBitmap(&info), 0);
        EXPECT_EQ(info.bmWidth, image.GetWidth());
        EXPECT_EQ(info.bmHeight, image.GetHeight());
        // Sized by the row length the bitmap reports, which may be more than three bytes per
        // pixel. The loop below steps from row to row by the same value.
        std::vector<BYTE> rows(static_cast<size_t>(info.bmWidthBytes) * info.bmHeight);
        ASSERT_EQ(bitmap.GetBitmapBits(static_cast<DWORD>(rows.size()), rows.data()), rows.size());
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x) {
                const BYTE* p = rows.data() + static_cast<size_t>(y) * info.bmWidthBytes + 3 * x;
                const CRgb expected = nDepth == 32 && x == 0 && y == 0 ? CRgb{255, 255, 255} : ColourAt(image, x, y);
                ASSERT_EQ((CRgb{p[0], p[1], p[2]}), expected) << x << ", " << y;
            }

        // The palette is for palette devices: the true-colour screen shows the same colours.
        ASSERT_EQ(image.CreateBitmap(withPalette, palette.GetSafeHandle()), 0u);
        std::vector<BYTE> same(rows.size());
        ASSERT_EQ(withPalette.GetBitmapBits(static_cast<DWORD>(same.size()), same.data()), same.size());
        EXPECT_EQ(same, rows);
    }
}

TEST(ISImageExTest, CreateBitmapOfAnEmptyImageKeepsTheOldBitmap)
{
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(3, 2, 1, 24, nullptr));
    // Comparing the handle shows that the old bitmap itself is kept and not rebuilt.
    const HBITMAP hOld = bitmap.GetSafeHandle();
    EXPECT_EQ(CISImageEx().CreateBitmap(bitmap, nullptr), 5u);
    EXPECT_EQ(bitmap.GetSafeHandle(), hOld);
    BITMAP info{};
    ASSERT_NE(bitmap.GetBitmap(&info), 0);
    EXPECT_EQ(info.bmWidth, 3);
}

TEST(ISImageExTest, DrawTextPaintsTheColourAntialiasedAt24Bits)
{
    // Skips the test where the font is not installed, as the pixel checks depend on its letters.
    FONT_SKIP_WITHOUT_DEJAVU();
    CISImageEx image, before;
    ASSERT_EQ(image.Create(40, 30, 24), 0u);
    ASSERT_EQ(image.Fill(RGB(255, 255, 255)), 0u);
    ASSERT_EQ(before.CopyFrom(image), 0u);
    ASSERT_EQ(image.DrawText("LO", "DejaVu Sans", 20, 3, 2, RGB(255, 0, 0)), 0u);

    const std::vector<CPoint> changed = ChangedPixels(before, image);
    ASSERT_FALSE(changed.empty());
    // The letters need a solid inside (pure red) as well as edge pixels between red and white;
    // without the latter the text would not be smoothed.
    bool bFull = false, bPartial = false;
    for (const CPoint& pt : changed) {
        const CRgb c = ColourAt(image, pt.x, pt.y);
        ASSERT_TRUE(c[0] == 255 && c[1] == c[2]) << pt.x << ", " << pt.y;  // on the way from white to red
        bFull = bFull || c[1] == 0;
        bPartial = bPartial || (c[1] > 0 && c[1] < 255);
        // Nothing may be painted to the left of or above the position given, (3, 2).
        EXPECT_GE(pt.x, 3);
        EXPECT_GE(pt.y, 2);
    }
    EXPECT_TRUE(bFull);
    EXPECT_TRUE(bPartial);
}

// The text's rectangle ends before the last column and row: a text that runs over them leaves them.
TEST(ISImageExTest, DrawTextLeavesTheLastColumnAndRow)
{
    FONT_SKIP_WITHOUT_DEJAVU();
    // Two sizes one pixel apart tell the edge rule from a gap in the letters: column 11 must stay
    // blank when it is the last of 12, and must be painted when it is one before the last of 13.
    for (const int nSide : {12, 13}) {
        SCOPED_TRACE(nSide);
        CISImageEx image, before;
        ASSERT_EQ(image.Create(nSide, nSide, 24), 0u);
        ASSERT_EQ(image.Fill(RGB(255, 255, 255)), 0u);
        ASSERT_EQ(before.CopyFrom(image), 0u);
        // Letters this large, started above and to the left of the image, run over all of its
        // edges.
        ASSERT_EQ(image.DrawText("MMMM", "DejaVu Sans", 40, -3, -12, RGB(0, 0, 0)), 0u);
        const std::vector<CPoint> changed = ChangedPixels(before, image);
        const auto InColumn = [&](int x) {
            return std::any_of(changed.begin(), changed.end(), [x](CPoint pt) { return pt.x == x; });
        };
        const auto InRow = [&](int y) {
            return std::any_of(changed.begin(), changed.end(), [y](CPoint pt) { return pt.y == y; });
        };
        EXPECT_FALSE(InColumn(nSide - 1));
        EXPECT_FALSE(InRow(nSide - 1));
        EXPECT_TRUE(InColumn(10));  // where the smaller image has its last column, the larger one is painted
        EXPECT_TRUE(InRow(10));
        EXPECT_EQ(InColumn(11), nSide == 13);
        EXPECT_EQ(InRow(11), nSide == 13);
    }
}

TEST(ISImageExTest, DrawTextUsesTheNearestPaletteEntryAtDepthsOneAndEight)
{
    FONT_SKIP_WITHOUT_DEJAVU();
    // Entry 1 of the first palette is red and entry 2 blue, as the fields are stored blue first.
    // The colour (250, 10, 10) must pick entry 1; exchanging red and blue would pick 2.
    struct {
        UINT nDepth;
        std::initializer_list<RGBQUAD> palette;
        COLORREF background, colour;
        DWORD nBackground, nText;  // the indexes they take
    } const rows[] = {
        {8, {{255, 255, 255, 0}, {0, 0, 255, 0}, {255, 0, 0, 0}}, RGB(255, 255, 255), RGB(250, 10, 10), 0, 1},
        {1, {{0, 0, 0, 0}, {255, 255, 255, 0}}, RGB(255, 255, 255), RGB(30, 30, 30), 1, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nDepth);
        CISImageEx image;
        MakeIndexed(image, 30, 24, row.nDepth, row.palette);
        ASSERT_EQ(image.Fill(row.background), 0u);
        ASSERT_EQ(image.DrawText("LO", "DejaVu Sans", 18, 1, 1, row.colour), 0u);
        // The text colour is not in the palette and must not be added to it; the nearest entry
        // stands in.
        EXPECT_EQ(image.GetPaletteCount(), row.palette.size());
        const CPixelView view{image.GetImageBits(), 30, 24, static_cast<int>(row.nDepth), nullptr, 0};
        int nText = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x) {
                const DWORD n = CRasterOps::GetValue(view, x, y);
                // Either the background or the text, nothing between: with a palette the letters
                // are drawn without smoothing.
                ASSERT_TRUE(n == row.nBackground || n == row.nText) << x << ", " << y;
                nText += n == row.nText;
            }
        EXPECT_GT(nText, 20);
    }
}

TEST(ISImageExTest, DrawTextWithoutItsArgumentsOrOnA32BitImageDrawsNothing)
{
    FONT_SKIP_WITHOUT_DEJAVU();
    // All of these count as success with nothing to draw. The two position rows use the edge rule:
    // in a 13 x 7 image, column 12 and row 6 are the last and are never painted.
    struct {
        const char* pszWhat;
        UINT nDepth;
        const char* pszText;
        const char* pszFont;
        UINT nPixels;
        int nLeft, nTop;
    } const rows[] = {
        {"32 bits", 32, "LO", "DejaVu Sans", 20, 0, 0},
        {"no text", 24, nullptr, "DejaVu Sans", 20, 0, 0},
        {"no font", 24, "LO", nullptr, 20, 0, 0},
        {"no size", 24, "LO", "DejaVu Sans", 0, 0, 0},
        {"left of the last column", 24, "LO", "DejaVu Sans", 20, 12, -8},
        {"at the last row", 24, "LO", "DejaVu Sans", 20, 0, 6},
        {"empty text", 24, "", "DejaVu Sans", 20, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszWhat);
        CISImageEx image;
        MakePattern(image, 13, 7, row.nDepth);
        // The raw bytes are compared rather than colours, so a changed alpha value in the 32-bit
        // row would be noticed too.
        const std::vector<BYTE> before = BitsOf(image);
        EXPECT_EQ(image.DrawText(row.pszText, row.pszFont, row.nPixels, row.nLeft, row.nTop, RGB(0, 0, 0)), 0u);
        EXPECT_EQ(BitsOf(image), before);
    }
    EXPECT_EQ(CISImageEx().DrawText("LO", "DejaVu Sans", 20, 0, 0, RGB(0, 0, 0)), 5u);
}

TEST(ISImageExTest, CaptureTakesTheCanvasArea)
{
    CRecordingCanvas canvas;
    CISImageEx image;
    // The numbers are the left, top, right and bottom edges: 30 - 10 by 25 - 20 gives 20 x 5.
    ASSERT_EQ(image.CaptureFromDC(&canvas, 10, 20, 30, 25), 0u);
    EXPECT_EQ(image.GetSize(), CSize(20, 5));
    EXPECT_EQ(image.GetBitDepth(), 24u);
    EXPECT_EQ(image.GetImageBits()[0], 0x5A);
    canvas.m_bWorks = false;
    // The buffer is made before the canvas is asked, and a failed capture must not leave it behind
    // as a picture; the earlier capture is gone as well.
    EXPECT_EQ(image.CaptureFromDC(&canvas, 0, 0, 5, 5), 10u);
    EXPECT_FALSE(image.HasImage());
}

TEST(ISImageExTest, CreateAttachCopyAndTakeOverManageTheBuffer)
{
    CISImageEx image;
    EXPECT_EQ(image.Create(0, 5, 24), 5u);
    EXPECT_EQ(image.Create(5, 5, 7), 5u);
    // At three bytes per pixel this is 14.7 thousand million bytes, more than 32 bits can count.
    // The size has to be found too large and not wrap around to a small one.
    EXPECT_EQ(image.Create(70000, 70000, 24), 1u);
    EXPECT_EQ(image.AttachBits(nullptr, 1, 1, 8, 0, nullptr), 5u);
    // Rows are filled up to whole bytes and no further: 9 one-bit pixels take 2 bytes, so 3 rows
    // take 6. There is no padding to four bytes as in a bitmap file.
    EXPECT_EQ(CISImageEx::GetBufferSize(9, 3, 1), 6u);
    EXPECT_EQ(CISImageEx::GetBufferSize(9, 3, 24), 81u);

    MakePattern(image, 12, 6, 8);
    CISImageEx taker;
    // Moves the picture: the source is left empty, and the taker keeps size, palette and pixels.
    ASSERT_EQ(taker.TakeOver(image), 0u);
    EXPECT_FALSE(image.HasImage());
    EXPECT_EQ(taker.GetSize(), CSize(12, 6));
    EXPECT_EQ(ColourAt(taker, 5, 0), PatternColour(5, 0));
    CISImageEx empty;
    EXPECT_EQ(image.TakeOver(empty), 5u);

    // AttachGlobalBits takes memory from AllocKitBits, AttachBits an array from new[]. The image
    // frees the buffer itself, so the way of attaching must match the way of allocating.
    BYTE* pBits = AllocKitBits(4);
    ASSERT_EQ(image.AttachGlobalBits(pBits, 1, 1, 32, 0, nullptr), 0u);
    // The same address shows that the buffer is taken over and not copied.
    EXPECT_EQ(image.GetImageBits(), pBits);
    image.Free();
    EXPECT_EQ(image.GetBitDepth(), 0u);
    EXPECT_EQ(image.GetPaletteCount(), 0u);
}

// ---- what the build's image conversion relies on ----

namespace {

void MakeColumns(CISImageEx& image, int nWidth, int nHeight)
{
    ASSERT_EQ(image.Create(nWidth, nHeight, 24), 0u);
    BYTE* p = image.GetImageBits();
    for (int y = 0; y < nHeight; ++y)
        for (int x = 0; x < nWidth; ++x, p += 3) {
            // The column number is spread over two bytes, as widths go beyond 255, so each column
            // has its own colour and a crop that is off by one is noticed. The row goes into the
            // third byte.
            p[0] = static_cast<BYTE>(x);
            p[1] = static_cast<BYTE>(x >> 8);
            p[2] = static_cast<BYTE>(y);
        }
}

int BmpBitCount(const std::vector<BYTE>& bytes)
{
    // The bit count is a 16-bit value at offset 28, low byte first. Data too short to hold it
    // gives 0, which matches no depth.
    return bytes.size() > 29 ? bytes[28] | (bytes[29] << 8) : 0;
}

}  // namespace

TEST(ISImageExTest, TopBannerCropKeepsTheRightmostColumnsAsA24BitBmp)
{
    CTempTree tree;
    CISImageEx source;
    MakeColumns(source, 600, 400);
    ASSERT_EQ(source.SaveFile(tree.Path("banner.png"), ISFMT_PNG), 0u);

    CISImageEx image;
    ASSERT_EQ(image.LoadFile(tree.Path("banner.png")), 0u);
    ASSERT_EQ(image.ConvertTo24Bit(), 0u);
    // Keeps the right edge: the crop starts at column 600 - 497 = 103, so column 0 of the result
    // is source column 103 and column 496 is 599.
    ASSERT_EQ(image.Crop(CRect(600 - 497, 0, 600, 362)), 0u);
    ASSERT_EQ(image.SaveFile(tree.Path("VLIMG1.BMP"), ISFMT_BMP), 0u);
    EXPECT_EQ(BmpBitCount(ReadBytes(tree.Path("VLIMG1.BMP"))), 24);

    CISImageEx converted;
    ASSERT_EQ(converted.LoadFile(tree.Path("VLIMG1.BMP")), 0u);
    EXPECT_EQ(converted.GetFormat(), ISFMT_BMP);
    ASSERT_EQ(converted.GetSize(), CSize(497, 362));
    // The first row, one in the middle and the last of 362.
    for (int y : {0, 200, 361}) {
        EXPECT_EQ(ColourAt(converted, 0, y), ColourAt(source, 103, y));
        EXPECT_EQ(ColourAt(converted, 496, y), ColourAt(source, 599, y));
    }
}

TEST(ISImageExTest, ColourJpegLoadsAs24BitSoItNeedsNoConversion)
{
    CTempTree tree;
    CISImageEx source;
    MakeGradient(source, 300, 200);
    ASSERT_EQ(source.SaveFile(tree.Path("photo.jpg"), ISFMT_JPEG), 0u);
    const std::vector<BYTE> before = ReadBytes(tree.Path("photo.jpg"));
    CISImageEx image;
    ASSERT_EQ(image.LoadFile(tree.Path("photo.jpg")), 0u);
    EXPECT_EQ(image.GetFormat(), ISFMT_JPEG);
    EXPECT_EQ(image.GetBitDepth(), 24u);
    EXPECT_EQ(image.GetSize(), CSize(300, 200));
    EXPECT_EQ(image.ConvertTo24Bit(), 0u);  // nothing to do
    // Conversion works on the image in memory; the file it came from keeps its bytes.
    EXPECT_EQ(ReadBytes(tree.Path("photo.jpg")), before);
}

TEST(ISImageExTest, PaletteImagesBecome24BitBmp)
{
    CTempTree tree;
    CISImageEx source;
    MakePattern(source, 50, 30, 8);
    ASSERT_EQ(source.SaveFile(tree.Path("logo.gif"), ISFMT_GIF), 0u);
    CISImageEx image;
    ASSERT_EQ(image.LoadFile(tree.Path("logo.gif")), 0u);
    ASSERT_EQ(image.GetBitDepth(), 8u);
    // The depth is changed before saving, since an image with a palette would have to be expanded
    // by the writer otherwise. The comparison at the end shows that no colour was lost on the way.
    ASSERT_EQ(image.ConvertTo24Bit(), 0u);
    ASSERT_EQ(image.SaveFile(tree.Path("VLIMG1.BMP"), ISFMT_BMP), 0u);
    EXPECT_EQ(BmpBitCount(ReadBytes(tree.Path("VLIMG1.BMP"))), 24);
    CISImageEx converted;
    ASSERT_EQ(converted.LoadFile(tree.Path("VLIMG1.BMP")), 0u);
    EXPECT_EQ(Compare(source, converted).nMax, 0);
}

// ---- metadata ----

namespace {

void Append16(std::vector<BYTE>& b, unsigned n, bool bBig)
{
    // Adds two bytes in the order asked for: the TIFF part is written low byte first, the JPEG and
    // Photoshop lengths high byte first.
    b.push_back(static_cast<BYTE>(bBig ? n >> 8 : n));
    b.push_back(static_cast<BYTE>(bBig ? n : n >> 8));
}
void Append32(std::vector<BYTE>& b, DWORD n, bool bBig)
{
    // The halves change places along with the bytes inside them; turning the bytes alone would
    // give neither order.
    Append16(b, bBig ? n >> 16 : n & 0xFFFF, bBig);
    Append16(b, bBig ? n & 0xFFFF : n >> 16, bBig);
}
void AppendText(std::vector<BYTE>& b, const std::string& s)
{
    b.insert(b.end(), s.begin(), s.end());
}

// A little-endian TIFF structure: the main directory with a make and a link to an EXIF directory with a date.
std::vector<BYTE> MakeExif()
{
    std::vector<BYTE> t;
    // The byte order mark "II" and the number 42, whose low byte is the star. The length is given
    // because the text contains a NUL.
    AppendText(t, std::string("II*\0", 4));
    Append32(t, 8, false);
    Append16(t, 2, false);  // main directory at 8: two entries
    // An entry takes 12 bytes: tag, type, count and value. This text has 4 characters with its NUL
    // and so fits into the value field itself.
    Append16(t, 0x010F, false);
    Append16(t, 2, false);
    Append32(t, 4, false);
    AppendText(t, std::string("Cam\0", 4));
    Append16(t, 0x8769, false);
    Append16(t, 4, false);
    Append32(t, 1, false);
    // The offset of the second directory: 8 for the header, 2 for the count, 2 x 12 for the
    // entries and 4 for the link make 38. Adding an entry above moves it.
    Append32(t, 38, false);
    Append32(t, 0, false);  // no thumbnail directory
    Append16(t, 1, false);  // EXIF directory at 38
    Append16(t, 0x9003, false);
    Append16(t, 2, false);
    Append32(t, 20, false);
    // Twenty characters do not fit into the value field, so it holds their offset: 38 + 2 + 12 + 4
    // = 56.
    Append32(t, 56, false);
    Append32(t, 0, false);
    AppendText(t, std::string("2024:01:02 03:04:05\0", 20));  // at 56
    return t;
}

std::vector<BYTE> Segment(BYTE nMarker, const std::vector<BYTE>& body)
{
    std::vector<BYTE> s = {0xFF, nMarker};
    // The stored length includes its own two bytes but not the marker.
    Append16(s, static_cast<unsigned>(body.size() + 2), true);
    s.insert(s.end(), body.begin(), body.end());
    return s;
}

}  // namespace

TEST(ISImageExTest, ExifAndIptcTextsAreReadFromAJpeg)
{
    CTempTree tree;
    CISImageEx image;
    MakeGradient(image, 16, 16);
    ASSERT_EQ(image.SaveFile(tree.Path("plain.jpg"), ISFMT_JPEG), 0u);
    std::vector<BYTE> jpeg = ReadBytes(tree.Path("plain.jpg"));

    std::vector<BYTE> exif;
    AppendText(exif, std::string("Exif\0\0", 6));
    const std::vector<BYTE> tiff = MakeExif();
    exif.insert(exif.end(), tiff.begin(), tiff.end());
    // Two records, each with 0x1C, the record number 2, the dataset number, a length of two bytes
    // and the text. Together they take 18 bytes, an even number, so the block needs no filling
    // byte behind it.
    std::vector<BYTE> iptc = {0x1C, 2, 120, 0, 5, 'h', 'e', 'l', 'l', 'o', 0x1C, 2, 80, 0, 3, 'A', 'n', 'n'};
    std::vector<BYTE> photoshop;
    AppendText(photoshop, std::string("Photoshop 3.0\0", 14));
    AppendText(photoshop, "8BIM");
    Append16(photoshop, 0x0404, true);
    Append16(photoshop, 0, true);  // empty name, padded
    Append32(photoshop, static_cast<DWORD>(iptc.size()), true);
    photoshop.insert(photoshop.end(), iptc.begin(), iptc.end());
    const std::vector<BYTE> app1 = Segment(0xE1, exif), app13 = Segment(0xED, photoshop);
    // Both go in behind the two bytes that open a JPEG file. The one inserted last ends up first,
    // so APP1 stands before APP13.
    jpeg.insert(jpeg.begin() + 2, app13.begin(), app13.end());
    jpeg.insert(jpeg.begin() + 2, app1.begin(), app1.end());
    WriteBytes(tree.Path("tagged.jpg"), jpeg);

    CStringArray texts;
    ASSERT_TRUE(CISImageEx::ReadExifTexts(tree.Path("tagged.jpg"), texts));
    ASSERT_EQ(texts.GetSize(), 2);
    EXPECT_STREQ(texts[0], "0x010F=Cam\r\n");
    EXPECT_STREQ(texts[1], "0x9003=2024:01:02 03:04:05\r\n");
    ASSERT_TRUE(CISImageEx::ReadIptcTexts(tree.Path("tagged.jpg"), texts));
    // The texts are added to the array passed in: two from the EXIF call and one more from this
    // one.
    ASSERT_EQ(texts.GetSize(), 3);
    // All IPTC records share one string in the order they are stored, whereas each EXIF entry has
    // its own.
    EXPECT_STREQ(texts[2], "2:120=hello\r\n2:80=Ann\r\n");

    CISImageEx loaded;
    // The extra segments must not disturb the reading of the picture itself.
    EXPECT_EQ(loaded.LoadFile(tree.Path("tagged.jpg")), 0u);
    CStringArray none;
    // A file without such data and a file that is missing both give false, and the array stays
    // empty.
    EXPECT_FALSE(CISImageEx::ReadExifTexts(tree.Path("plain.jpg"), none));
    EXPECT_FALSE(CISImageEx::ReadIptcTexts(tree.Path("plain.jpg"), none));
    EXPECT_FALSE(CISImageEx::ReadExifTexts(tree.Path("missing.jpg"), none));
    EXPECT_EQ(none.GetSize(), 0);
}
