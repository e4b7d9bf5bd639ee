#include "common/ImageInfo.h"

#include "platform/mfc/MemFile.h"

#include <gtest/gtest.h>

#include <vector>

TEST(ImageInfoTest, StoresBothPathsThenTheUseCodeAsAnObject)
{
    CImageInfo info;
    info.m_strSourcePath = "a.png";
    info.m_strConvertedPath = "/t/VLIMG1.BMP";
    info.m_nUseCode = 5;
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ASSERT_TRUE(ArchiveSafely(ar, [&](CArchive& a) { a << static_cast<const CObject*>(&info); }));
    }
    const std::vector<BYTE> expected = {
        0xFF, 0xFF, 0x00, 0x00, 0x0A, 0x00, 'C',  'I',  'm', 'a', 'g', 'e', 'I', 'n', 'f', 'o',  // new class, schema 0
        0x05, 'a',  '.',  'p',  'n',  'g',  0x0D, '/',  't', '/', 'V', 'L', 'I', 'M', 'G', '1',
        '.',  'B',  'M',  'P',  0x05, 0x00, 0x00, 0x00,
    };
    const BYTE* p = file.GetBuffer();
    ASSERT_EQ(std::vector<BYTE>(p, p + file.GetLength()), expected);

    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    CImageInfo* pLoaded = nullptr;
    ASSERT_TRUE(ArchiveSafely(ar, [&](CArchive& a) { a >> pLoaded; }));
    ASSERT_NE(pLoaded, nullptr);
    EXPECT_EQ(pLoaded->m_strSourcePath, "a.png");
    EXPECT_EQ(pLoaded->m_strConvertedPath, "/t/VLIMG1.BMP");
    EXPECT_EQ(pLoaded->m_nUseCode, 5);
    delete pLoaded;
}

TEST(ImageInfoTest, FileNameIsTheLastPartOfTheConvertedPath)
{
    struct {
        const char* pszConverted;
        const char* pszName;
    } const rows[] = {
        {"/tmp/build/VLIMG3.BMP", "VLIMG3.BMP"},
        {"C:\\Temp\\VLIMG1.JPG", "VLIMG1.JPG"},
        {"VLIMG2.BMP", "VLIMG2.BMP"},
        {"C:\\Temp\\", "C:\\Temp\\"},
        {"", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszConverted);
        CImageInfo info;
        info.m_strConvertedPath = row.pszConverted;
        EXPECT_STREQ(info.GetFileName(), row.pszName);
    }
}
