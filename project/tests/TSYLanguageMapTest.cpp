#include "project/TSYLanguageMap.h"

#include "platform/mfc/Archive.h"
#include "platform/mfc/MemFile.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

CTSYLanguageMap MakeLanguage(const char* pszName, int nPrimary, std::initializer_list<BYTE> secondary)
{
    CTSYLanguageMap language;
    language.m_Name = pszName;
    language.m_Primary = nPrimary;
    for (BYTE n : secondary)
        language.m_Secondary.Add(n);
    return language;
}

std::vector<BYTE> Bytes(const CByteArray& array)
{
    return std::vector<BYTE>(array.GetData(), array.GetData() + array.GetSize());
}

}  // namespace

TEST(TSYLanguageMapTest, NewEntryHasNoLanguage)
{
    const CTSYLanguageMap language;
    EXPECT_TRUE(language.m_Name.IsEmpty());
    EXPECT_EQ(language.m_Primary, -1);
    EXPECT_TRUE(language.m_Secondary.IsEmpty());
    EXPECT_EQ(language.m_RTL, FALSE);
    EXPECT_TRUE(language.m_MsgFile.IsEmpty());
    EXPECT_EQ(language.m_Default, FALSE);
}

TEST(TSYLanguageMapTest, IsSameLanguageDependsOnTheOrderOfItsArguments)
{
    const CTSYLanguageMap anyEnglish = MakeLanguage("English", 9, {});
    const CTSYLanguageMap usEnglish = MakeLanguage("English (US)", 9, {1});
    const CTSYLanguageMap britishAndUs = MakeLanguage("English", 9, {2, 1});
    const CTSYLanguageMap german = MakeLanguage("German", 7, {});
    const struct {
        const char* pszCase;
        const CObject* pFirst;
        const CObject* pSecond;
        BOOL bSame;
    } rows[] = {
        {"no ids first matches a variant", &anyEnglish, &usEnglish, TRUE},
        {"ids first against no ids", &usEnglish, &anyEnglish, FALSE},
        {"ids contained", &usEnglish, &britishAndUs, TRUE},
        {"ids not contained", &britishAndUs, &usEnglish, FALSE},
        {"other primary", &anyEnglish, &german, FALSE},
        {"null second", &anyEnglish, nullptr, FALSE},
        {"null first", nullptr, &anyEnglish, FALSE},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        EXPECT_EQ(CTSYLanguageMap::IsSameLanguage(row.pFirst, row.pSecond), row.bSame);
    }
}

TEST(TSYLanguageMapTest, IsSameLanguageRefusesObjectsOfOtherClasses)
{
    const CTSYLanguageMap language = MakeLanguage("English", 9, {});
    const CObject* pOther = RUNTIME_CLASS(CByteArray)->CreateObject();
    EXPECT_FALSE(CTSYLanguageMap::IsSameLanguage(&language, pOther));
    EXPECT_FALSE(CTSYLanguageMap::IsSameLanguage(pOther, &language));
    delete pOther;
}

TEST(TSYLanguageMapTest, CopyLanguageCopiesEveryFieldAndReplacesTheIds)
{
    CTSYLanguageMap source = MakeLanguage("Arabic", 1, {1, 2});
    source.m_RTL = TRUE;
    source.m_MsgFile = "/data/Languages/arabic.xml";
    source.m_Default = TRUE;
    CTSYLanguageMap target = MakeLanguage("Old", 5, {9, 9, 9});
    CTSYLanguageMap::CopyLanguage(&source, &target);
    EXPECT_EQ(target.m_Name, "Arabic");
    EXPECT_EQ(target.m_Primary, 1);
    EXPECT_EQ(Bytes(target.m_Secondary), (std::vector<BYTE>{1, 2}));
    EXPECT_EQ(target.m_RTL, TRUE);
    EXPECT_EQ(target.m_MsgFile, "/data/Languages/arabic.xml");
    EXPECT_EQ(target.m_Default, TRUE);
}

TEST(TSYLanguageMapTest, CopyLanguageWithAnotherClassDoesNothing)
{
    CTSYLanguageMap target = MakeLanguage("Kept", 7, {1});
    CObject* pOther = RUNTIME_CLASS(CByteArray)->CreateObject();
    CTSYLanguageMap::CopyLanguage(pOther, &target);
    CTSYLanguageMap::CopyLanguage(&target, pOther);
    CTSYLanguageMap::CopyLanguage(nullptr, &target);
    EXPECT_EQ(target.m_Name, "Kept");
    EXPECT_EQ(Bytes(target.m_Secondary), (std::vector<BYTE>{1}));
    delete pOther;
}

TEST(TSYLanguageMapTest, AssigningAnEntryToItselfKeepsIt)
{
    CTSYLanguageMap language = MakeLanguage("French", 12, {1, 3});
    CTSYLanguageMap& alias = language;
    language = alias;
    EXPECT_EQ(language.m_Name, "French");
    EXPECT_EQ(Bytes(language.m_Secondary), (std::vector<BYTE>{1, 3}));
}

TEST(TSYLanguageMapTest, BinaryFormIsTheFixedFieldOrder)
{
    CTSYLanguageMap language = MakeLanguage("De", 7, {1, 2});
    language.m_MsgFile = "f";
    language.m_RTL = TRUE;
    language.m_Default = TRUE;
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ASSERT_TRUE(SerializeSafely(language, ar));
    }
    const std::vector<BYTE> expected = {
        1, 0,   0,   0,  // version
        2, 'D', 'e',  // Name
        1, 'f',  // MsgFile
        1, 0,   0,   0,  // RTL
        1, 0,   0,   0,  // Default
        7, 0,   0,   0,  // Primary
        2, 0,   1,   2,  // Secondary: count, bytes
    };
    ASSERT_EQ(file.GetLength(), expected.size());
    EXPECT_EQ(std::vector<BYTE>(file.GetBuffer(), file.GetBuffer() + expected.size()), expected);

    file.SeekToBegin();
    CTSYLanguageMap loaded = MakeLanguage("Old", 1, {5, 6, 7});
    CArchive ar(&file, CArchive::load);
    ASSERT_TRUE(SerializeSafely(loaded, ar));
    EXPECT_EQ(loaded.m_Name, "De");
    EXPECT_EQ(loaded.m_MsgFile, "f");
    EXPECT_EQ(loaded.m_RTL, TRUE);
    EXPECT_EQ(loaded.m_Default, TRUE);
    EXPECT_EQ(loaded.m_Primary, 7);
    EXPECT_EQ(Bytes(loaded.m_Secondary), (std::vector<BYTE>{1, 2}));
}
