/*
 * Holds the program's picture table to its rules. One test walks the whole table and collects
 * paths and kind-and-id pairs in sets, so a duplicate shows up as a refused insert. The other pins
 * three entries to their exact paths below the program's data folder.
 */
#include "shell/ProgramPictures.h"

#include "shell/DirectoryManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

TEST(ProgramPicturesTest, EachPictureHasOneEntryAndOneFile)
{
    std::set<std::pair<int, int>> resources;
    std::set<std::string> files;
    for (const SProgramPicture& picture : CProgramPictures::GetAll()) {
        const std::string strFile = CProgramPictures::GetDataPath(picture).GetString();
        SCOPED_TRACE(strFile);
        EXPECT_TRUE(files.insert(strFile).second);
        if (picture.nKind != PICTURE_FILE) {
            // PICTURE_FILE entries are exempt here, so they may share an id. Comparing addresses
            // proves that Find returns the table's own entry, not a copy.
            EXPECT_TRUE(resources.insert({picture.nKind, picture.nId}).second);
            EXPECT_EQ(CProgramPictures::Find(picture.nKind, picture.nId), &picture);
        }
        if (picture.nKind == PICTURE_BITMAP) {
            // A strip of 5 images, each 16 high, must be 80 wide.
            EXPECT_EQ(picture.nWidth, picture.nHeight * picture.nImages);  // square images side by side
        }
    }
}

TEST(ProgramPicturesTest, ResourcesAreFilesOfTheDataFolderNamedByKindAndId)
{
    const CDirectoryManager dirs("/opt/tessaly", "/home/u/.config/Tessaly");
    struct {
        EProgramPictureKind nKind;
        int nId;
        const char* pszPath;
    } const rows[] = {
        {PICTURE_BITMAP, BITMAP_CHECK_BOXES, "/opt/tessaly/Data/Pictures/bmp219.bmp"},
        {PICTURE_ICON, ICON_BROWSE, "/opt/tessaly/Data/Pictures/ico659.ico"},
        {PICTURE_BITMAP, BITMAP_BROWSE, "/opt/tessaly/Data/Pictures/bmp659.bmp"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszPath);
        const SProgramPicture* pPicture = CProgramPictures::Find(row.nKind, row.nId);
        ASSERT_NE(pPicture, nullptr);
        EXPECT_EQ(CProgramPictures::GetPath(dirs, *pPicture), row.pszPath);
    }
    // Kind and id form the key together: the check boxes' id is a bitmap's, so asking for an icon
    // finds nothing.
    EXPECT_EQ(CProgramPictures::Find(PICTURE_ICON, BITMAP_CHECK_BOXES), nullptr);
}
