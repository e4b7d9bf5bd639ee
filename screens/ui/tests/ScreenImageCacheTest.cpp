// The pictures screens draw, kept by file and size for the program's run: a second drawing reads nothing,
// a file changed on disk is read again, and what is no picture draws nothing.

#include "screens/ui/ScreenImageCache.h"

#include <wx/filename.h>
#include <wx/image.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace {

class ScreenImageCacheTest : public ::testing::Test {
protected:
    ScreenImageCacheTest() : m_strPath(wxFileName::CreateTempFileName("screen-image").ToStdString()) {}
    ~ScreenImageCacheTest() override { std::remove(m_strPath.c_str()); }

    void WritePicture(int nSide, unsigned char red, unsigned char blue) const
    {
        wxImage image(nSide, nSide);
        image.SetRGB(wxRect(0, 0, nSide, nSide), red, 0, blue);
        ASSERT_TRUE(image.SaveFile(m_strPath, wxBITMAP_TYPE_BMP));
    }
    const wxBitmap* Get(const wxSize& size) const { return CScreenImageCache::Get(CString(m_strPath.c_str()), size); }
    static unsigned char RedOf(const wxBitmap* pBitmap) { return pBitmap->ConvertToImage().GetRed(0, 0); }

    std::string m_strPath;
};

}  // namespace

TEST_F(ScreenImageCacheTest, APictureIsKeptByFileAndSizeUntilTheFileChanges)
{
    WritePicture(4, 255, 0);
    const wxBitmap* pFirst = Get(wxSize(2, 2));
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->GetSize(), wxSize(2, 2));
    EXPECT_EQ(RedOf(pFirst), 255);
    const wxBitmap* pAgain = Get(wxSize(2, 2));
    ASSERT_EQ(pAgain, pFirst);
    EXPECT_TRUE(pAgain->IsSameAs(*pFirst));  // the same picture, not read again
    const wxBitmap* pOtherSize = Get(wxSize(3, 3));
    ASSERT_NE(pOtherSize, nullptr);
    EXPECT_EQ(pOtherSize->GetSize(), wxSize(3, 3));

    WritePicture(8, 0, 255);  // another picture of another length
    const wxBitmap* pChanged = Get(wxSize(2, 2));
    ASSERT_NE(pChanged, nullptr);
    EXPECT_EQ(RedOf(pChanged), 0);
    EXPECT_EQ(pChanged->ConvertToImage().GetBlue(0, 0), 255);
}

TEST_F(ScreenImageCacheTest, WhatIsNoPictureDrawsNothing)
{
    struct SRow {
        const char* pszCase;
        const char* pszContents;  // null: no file
        wxSize size;
    };
    const SRow rows[] = {
        {"no file", nullptr, wxSize(2, 2)},
        {"text", "not a picture", wxSize(2, 2)},
        {"an empty size", "", wxSize(0, 2)},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszCase);
        std::remove(m_strPath.c_str());
        if (row.pszContents)
            std::ofstream(m_strPath, std::ios::binary) << row.pszContents;
        EXPECT_EQ(Get(row.size), nullptr);
    }
    WritePicture(4, 255, 0);  // a file that becomes a picture is read anew
    EXPECT_NE(Get(wxSize(2, 2)), nullptr);
}
