#include "common/ImageInfoList.h"

#include "platform/mfc/MemFile.h"

#include <gtest/gtest.h>

TEST(ImageInfoListTest, OneEntryPerPathIgnoringCaseAndUseCode)
{
    CImageInfoList list;
    list.AddImage("/pics/Top.bmp", 5);
    list.AddImage("/PICS/top.BMP", 5);
    EXPECT_EQ(list.GetCount(), 1);
    list.AddImage("/pics/Top.bmp", 1);
    EXPECT_EQ(list.GetCount(), 2);
    list.AddImage("", 1);
    EXPECT_EQ(list.GetCount(), 2);

    EXPECT_TRUE(list.FindImage("/pics/TOP.bmp", 1));
    EXPECT_FALSE(list.FindImage("/pics/Top.bmp", 3));
    CImageInfo* pInfo = list.GetImage("/pics/top.bmp", 5);
    ASSERT_NE(pInfo, nullptr);
    EXPECT_EQ(pInfo->m_strSourcePath, "/pics/Top.bmp");
    EXPECT_EQ(pInfo->m_nUseCode, 5);
    EXPECT_EQ(list.GetImage("/other.bmp", 5), nullptr);

    list.RemoveAll();
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(ImageInfoListTest, ListRoundTripsThroughTheArchive)
{
    CImageInfoList list;
    list.AddImage("a.png", 1);
    list.AddImage("b.jpg", 3);
    static_cast<CImageInfo*>(list.GetTail())->m_strConvertedPath = "/t/VLIMG2.JPG";
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ASSERT_TRUE(SerializeSafely(list, ar));
    }
    file.SeekToBegin();
    CImageInfoList loaded;
    CArchive ar(&file, CArchive::load);
    ASSERT_TRUE(SerializeSafely(loaded, ar));
    ASSERT_EQ(loaded.GetCount(), 2);
    const CImageInfo* pSecond = loaded.GetImage("B.JPG", 3);
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(pSecond->m_strConvertedPath, "/t/VLIMG2.JPG");
}
