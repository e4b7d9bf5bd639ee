/*
 * Loads the program's pictures through the loader and holds each one against its entry in
 * CProgramPictures. The first test walks the whole table and picks a helper by kind: strips are
 * cut into images, icons are loaded in two sizes, and files are read by the image object. The
 * other two cover the mask colour of a strip and the empty results for ids that name no picture of
 * the asked kind.
 */
#include "common/ui/ProgramPictureLoader.h"

#include "common/ISImageEx.h"
#include "shell/DirectoryManager.h"
#include "shell/ProgramPictures.h"

#include <wx/image.h>
#include <wx/imaglist.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Names the picture in a failure message, since one test runs through the whole table.
std::string NameOf(const SProgramPicture& picture)
{
    return CProgramPictures::GetDataPath(picture).GetString();
}

// A failed ASSERT leaves this helper alone; the calling loop goes on with the next picture.
void ExpectStripLoads(const SProgramPicture& strip)
{
    const wxBitmap whole = CProgramPictureLoader::LoadBitmap(strip.nId);
    ASSERT_TRUE(whole.IsOk());
    EXPECT_EQ(whole.GetWidth(), strip.nWidth);
    EXPECT_EQ(whole.GetHeight(), strip.nHeight);
    EXPECT_EQ(whole.GetDepth(), 24);
    for (int i = 0; i < strip.nImages; ++i) {
        SCOPED_TRACE(i);
        const wxBitmap image = CProgramPictureLoader::LoadStripImage(strip.nId, i);
        ASSERT_TRUE(image.IsOk());
        // The images of a strip are squares as wide as the strip is high, set side by side.
        EXPECT_EQ(image.GetWidth(), strip.nHeight);
        EXPECT_EQ(image.GetHeight(), strip.nHeight);
    }
    // Indices run from 0 to nImages - 1, so nImages itself is the first one that must give an
    // invalid bitmap.
    EXPECT_FALSE(CProgramPictureLoader::LoadStripImage(strip.nId, strip.nImages).IsOk());
    wxImageList* pList = CProgramPictureLoader::CreateImageList(strip.nId, strip.nMask);
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->GetImageCount(), strip.nImages);
    // The list comes back as a plain pointer that the caller owns.
    delete pList;
}

void ExpectIconLoads(const SProgramPicture& icon)
{
    for (int nSize : {CProgramPictures::kSmallIconSize, CProgramPictures::kLargeIconSize}) {
        SCOPED_TRACE(nSize);
        const wxIcon image = CProgramPictureLoader::LoadIcon(icon.nId, nSize);
        ASSERT_TRUE(image.IsOk());
        EXPECT_EQ(image.GetWidth(), nSize);
        EXPECT_EQ(image.GetHeight(), nSize);
    }
    // The bundle holds two icons, matching the number of sizes tried above.
    EXPECT_EQ(CProgramPictureLoader::LoadIcons(icon.nId).GetIconCount(), 2u);
    EXPECT_TRUE(CProgramPictureLoader::LoadIconPicture(icon.nId).IsOk());
}

// The wizards read their pictures through the image object, which takes the format from the content.
void ExpectFileLoads(const SProgramPicture& file)
{
    CISImageEx picture;
    // LoadFile reports success as 0, so anything else ends the helper before the sizes are read.
    ASSERT_EQ(picture.LoadFile(CProgramPictures::GetPath(CDirectoryManager::Get(), file)), 0u);
    EXPECT_EQ(picture.GetWidth(), file.nWidth);
    EXPECT_EQ(picture.GetHeight(), file.nHeight);
}

}  // namespace

TEST(ProgramPictureLoaderTest, EveryPictureOfTheProgramIsThereAtItsSize)
{
    for (const SProgramPicture& picture : CProgramPictures::GetAll()) {
        SCOPED_TRACE(NameOf(picture));
        switch (picture.nKind) {
        case PICTURE_BITMAP:
            ExpectStripLoads(picture);
            break;
        case PICTURE_ICON:
            ExpectIconLoads(picture);
            break;
        case PICTURE_FILE:
            ExpectFileLoads(picture);
            break;
        }
    }
}

TEST(ProgramPictureLoaderTest, UndrawnPixelsOfAStripAreItsMaskColour)
{
    // The check boxes' first image is never shown: all of it is the mask colour.
    const SProgramPicture* pBoxes = CProgramPictures::Find(PICTURE_BITMAP, BITMAP_CHECK_BOXES);
    ASSERT_NE(pBoxes, nullptr);
    const wxImage strip = CProgramPictureLoader::LoadBitmap(BITMAP_CHECK_BOXES).ConvertToImage();
    ASSERT_TRUE(strip.IsOk());
    const int nSide = pBoxes->nHeight;
    // The first image covers x and y from 0 to nSide - 1, because its width equals the strip's
    // height.
    for (int y = 0; y < nSide; ++y)
        for (int x = 0; x < nSide; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            // RGB packs the three channels into one value, the form in which nMask is kept.
            EXPECT_EQ(RGB(strip.GetRed(x, y), strip.GetGreen(x, y), strip.GetBlue(x, y)), pBoxes->nMask);
        }
    // Cut out as a single image, the same square must carry a mask that makes the mask colour
    // transparent.
    const wxImage masked = CProgramPictureLoader::LoadStripImage(BITMAP_CHECK_BOXES, 0).ConvertToImage();
    ASSERT_TRUE(masked.HasMask());
    EXPECT_TRUE(masked.IsTransparent(0, 0));
    // A drawn image keeps an opaque pixel in its middle, so the mask does not simply hide
    // everything.
    EXPECT_FALSE(CProgramPictureLoader::LoadStripImage(BITMAP_CHECK_BOXES, 2).ConvertToImage().IsTransparent(7, 7));
}

TEST(ProgramPictureLoaderTest, AnIdThatIsNoPictureOfTheProgramGivesNone)
{
    // An id that the loader must not find, whichever call it is given to.
    constexpr int kNoPicture = 1;
    EXPECT_FALSE(CProgramPictureLoader::LoadBitmap(kNoPicture).IsOk());
    EXPECT_FALSE(CProgramPictureLoader::LoadMaskedBitmap(kNoPicture).IsOk());
    // The image list is returned by pointer, so failure is null here; the bitmap and icon calls
    // return an object that is not IsOk().
    EXPECT_EQ(CProgramPictureLoader::CreateImageList(kNoPicture, CProgramPictures::kMagenta), nullptr);
    EXPECT_FALSE(CProgramPictureLoader::LoadIcon(kNoPicture, CProgramPictures::kSmallIconSize).IsOk());
    EXPECT_TRUE(CProgramPictureLoader::LoadIcons(kNoPicture).IsEmpty());
    EXPECT_FALSE(CProgramPictureLoader::LoadIconPicture(kNoPicture).IsOk());
    // An icon's id is not a bitmap's: each kind has its own ids.
    EXPECT_FALSE(CProgramPictureLoader::LoadBitmap(ICON_DIALOG).IsOk());
}
