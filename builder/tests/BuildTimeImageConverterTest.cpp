/*
 * Converts generated pictures with the build's image converter and loads the results again to
 * check size, format and pixels. Two-colour pictures show which side of an image was cut off, and
 * gradients saved as JPEG show whether a file was copied or written anew. The remaining tests
 * cover the numbering of output files, the error texts and the fallback for a missing output
 * folder.
 */
#include "builder/BuildTimeImageConverter.h"

#include "common/tests/ImageTestHelpers.h"
#include "platform/tests/TempTree.h"
#include "platform/win32/FileSystem.h"

#include <gtest/gtest.h>

namespace {

constexpr CRgb kLeft = {200, 30, 40};
constexpr CRgb kRight = {30, 40, 220};

// Columns below nSplit in one colour, the rest in another.
CString WriteTwoColourImage(const CTempTree& tree, const std::string& name, int nWidth, int nHeight, int nSplit)
{
    CISImageEx image;
    EXPECT_EQ(image.Create(nWidth, nHeight, 24), 0u);
    BYTE* p = image.GetImageBits();
    // The pixels are written as one run of three bytes each with nothing skipped at the end of a
    // row, so a row of 20 pixels takes exactly 60 bytes.
    for (int y = 0; y < nHeight; ++y)
        for (int x = 0; x < nWidth; ++x, p += 3) {
            const CRgb& c = x < nSplit ? kLeft : kRight;
            p[0] = static_cast<BYTE>(c[0]);
            p[1] = static_cast<BYTE>(c[1]);
            p[2] = static_cast<BYTE>(c[2]);
        }
    const CString strPath = tree.Path(name);
    // ISFMT_NONE names no format, so the extension in the path is what tells PNG here.
    EXPECT_EQ(image.SaveFile(strPath, ISFMT_NONE), 0u);
    return strPath;
}

}  // namespace

TEST(BuildTimeImageConverterTest, LargeImagesAreCutByKind)
{
    CTempTree tree;
    // The split at 103 is 600 - 497, the number of columns a cut removes. If the left side is
    // removed, the first column left is the right colour; if the right side is removed, it stays
    // the left colour. One pixel therefore tells which part was kept.
    const CString strSource = WriteTwoColourImage(tree, "big.png", 600, 400, 103);
    struct {
        int nKind;
        int nWidth;
        int nHeight;
        CRgb firstColumn;
    } const rows[] = {
        {BUILD_IMAGE_TOP_BANNER, 497, 362, kRight}, {BUILD_IMAGE_SIDE_BANNER, 497, 362, kLeft},
        {BUILD_IMAGE_BODY, 497, 362, kLeft},        {BUILD_IMAGE_FILLED_BODY, 497, 362, kLeft},
        {BUILD_IMAGE_BACKGROUND, 600, 400, kLeft},
    };
    CBuildTimeImageConverter converter;
    converter.SetOutputFolder(tree.MakeFolder("out"));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nKind);
        CString strConverted;
        ASSERT_TRUE(converter.Convert(strSource, strConverted, row.nKind));
        // A PNG source comes out as BMP for each of these kinds, including the background, which
        // keeps its full 600 x 400.
        EXPECT_EQ(strConverted.Right(4), ".BMP");
        CISImageEx result;
        ASSERT_EQ(result.LoadFile(strConverted), 0u);
        EXPECT_EQ(result.GetWidth(), row.nWidth);
        EXPECT_EQ(result.GetHeight(), row.nHeight);
        EXPECT_EQ(result.GetBitDepth(), 24u);
        EXPECT_EQ(ColourAt(result, 0, 0), row.firstColumn);
    }
}

TEST(BuildTimeImageConverterTest, ConvertedFilesTakeTheFirstFreeNumber)
{
    CTempTree tree;
    const CString strFolder = tree.MakeFolder("out");
    const CString strSource = WriteTwoColourImage(tree, "small.png", 20, 10, 5);
    CBuildTimeImageConverter converter;
    // The added separator must not show up twice in the names expected below.
    converter.SetOutputFolder(strFolder + "/");
    CString strFirst;
    CString strSecond;
    ASSERT_TRUE(converter.Convert(strSource, strFirst, BUILD_IMAGE_BODY));
    ASSERT_TRUE(converter.Convert(strSource, strSecond, BUILD_IMAGE_BODY));
    EXPECT_STREQ(strFirst, tree.Path("out/VLIMG1.BMP"));
    // The first conversion left VLIMG1.BMP in the folder, so the same source and kind get number
    // 2.
    EXPECT_STREQ(strSecond, tree.Path("out/VLIMG2.BMP"));
    // Numbers are free per extension: VLIMG1.BMP exists, but VLIMG1.JPG does not.
    EXPECT_STREQ(converter.MakeOutputName(true), tree.Path("out/VLIMG1.JPG"));
}

TEST(BuildTimeImageConverterTest, SmallColourJpegIsCopiedUnchanged)
{
    CTempTree tree;
    CISImageEx image;
    // 300 x 200 lies within the 497 x 362 that the larger images are cut to, so nothing has to be
    // cut.
    MakeGradient(image, 300, 200);
    const CString strSource = tree.Path("photo.jpg");
    ASSERT_EQ(image.SaveFile(strSource, ISFMT_JPEG), 0u);

    CBuildTimeImageConverter converter;
    converter.SetOutputFolder(tree.MakeFolder("out"));
    CString strConverted;
    ASSERT_TRUE(converter.Convert(strSource, strConverted, BUILD_IMAGE_TOP_BANNER));
    EXPECT_STREQ(strConverted, tree.Path("out/VLIMG1.JPG"));
    // Comparing the bytes proves a plain copy, because saving a JPEG again would hardly give the
    // same file.
    EXPECT_EQ(tree.Read("out/VLIMG1.JPG"), tree.Read("photo.jpg"));
}

TEST(BuildTimeImageConverterTest, LargeJpegIsWrittenAgainAsJpeg)
{
    CTempTree tree;
    CISImageEx image;
    // Larger than 497 x 362 in both directions, so the file has to be cut and cannot simply be
    // copied.
    MakeGradient(image, 600, 400);
    const CString strSource = tree.Path("photo.jpg");
    ASSERT_EQ(image.SaveFile(strSource, ISFMT_JPEG), 0u);

    CBuildTimeImageConverter converter;
    converter.SetOutputFolder(tree.MakeFolder("out"));
    CString strConverted;
    ASSERT_TRUE(converter.Convert(strSource, strConverted, BUILD_IMAGE_SIDE_BANNER));
    CISImageEx result;
    ASSERT_EQ(result.LoadFile(strConverted), 0u);
    // The format is read from the loaded file, not judged by its name.
    EXPECT_EQ(result.GetFormat(), ISFMT_JPEG);
    EXPECT_EQ(result.GetWidth(), 497);
    EXPECT_EQ(result.GetHeight(), 362);
}

TEST(BuildTimeImageConverterTest, FailuresSayWhy)
{
    CTempTree tree;
    // This file exists, so it gets past the search for the file and fails only when it is loaded.
    const CString strNotAnImage = tree.Write("text.png", "not a picture");
    struct {
        CString strSource;
        const char* pszError;
    } const rows[] = {
        {"", "Source path is empty."},
        {tree.Path("missing.png"), "File not found."},
        {strNotAnImage, "Failed to load image. Code "},
    };
    CBuildTimeImageConverter converter;
    converter.SetOutputFolder(tree.Root());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.strSource.GetString());
        // Filled beforehand to show that a failed conversion clears the output path; a caller
        // cannot pick up an old name by mistake.
        CString strConverted = "stale";
        EXPECT_FALSE(converter.Convert(row.strSource, strConverted, BUILD_IMAGE_BODY));
        EXPECT_TRUE(strConverted.IsEmpty());
        // Only the start of the text is compared, since the last message goes on with a code that
        // the test does not fix.
        EXPECT_EQ(converter.GetErrorText().Find(row.pszError), 0) << converter.GetErrorText().GetString();
    }
}

TEST(BuildTimeImageConverterTest, MissingOutputFolderFallsBackToTheTemporaryFolder)
{
    CTempTree tree;
    CBuildTimeImageConverter converter;
    converter.SetOutputFolder(tree.Path("does/not/exist"));
    const CString strName = converter.MakeOutputName(false);
    char szTemp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, szTemp);
    // The trailing separator is cut from the system's folder, so the comparison does not depend on
    // how the converter joins folder and name.
    EXPECT_EQ(strName.Find(CString(szTemp).TrimRight('/')), 0) << strName.GetString();
    EXPECT_EQ(strName.Find("does"), -1);
}
