#include "project/TSYLanguageFile.h"

#include "LanguageTables.h"

#include "platform/mfc/Archive.h"
#include "platform/mfc/MemFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;
using MessageList = std::vector<std::pair<CString, CString>>;

Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

Bytes Text(const std::string& s)
{
    Bytes bytes(s.size() + 1);
    bytes[0] = static_cast<BYTE>(s.size());
    std::copy(s.begin(), s.end(), bytes.begin() + 1);
    return bytes;
}

Bytes Store(CObject& object)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    EXPECT_TRUE(SerializeSafely(object, ar));
    return Bytes(file.GetBuffer(), file.GetBuffer() + file.GetLength());
}

bool Load(CObject& object, const Bytes& bytes)
{
    CMemFile file(const_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    return SerializeSafely(object, ar);
}

// A default English table with two messages, as the setup runtime reads it.
const Bytes kEnglishTable = Cat({
    {1, 0, 0, 0},  // version
    {1, 0, 0, 0},
    Text("English"),
    Text(""),  // language: version, Name, MsgFile
    {0, 0, 0, 0},
    {1, 0, 0, 0},
    {9, 0, 0, 0},  // RTL, Default, Primary
    {1, 0, 1},  // Secondary: count 1, id 1
    {2, 0},  // message count
    {0xFF, 0xFF, 1, 0, 13, 0},
    {'C', 'T', 'S', 'Y', 'M', 'e', 's', 's', 'a', 'g', 'e', 'I', 'D'},
    {1, 0, 0, 0},
    Text("IDS_A"),
    Text("Hi"),
    {0x01, 0x80},  // the class again, by its tag
    {1, 0, 0, 0},
    Text("IDS_B"),
    Text("Yo"),
});

}  // namespace

TEST(TSYLanguageFileTest, BinaryFormMatchesTheGoldenBytes)
{
    std::unique_ptr<CTSYLanguageFile> pTable(MakeTable({"English", 9, {1}, TRUE}, {{"IDS_A", "Hi"}, {"IDS_B", "Yo"}}));
    EXPECT_EQ(Store(*pTable), kEnglishTable);
}

// The setup configuration file carries the tables as an object list: one tag map for both classes.
TEST(TSYLanguageFileTest, ObjectListFormTagsBothClassesOnce)
{
    COwnedTables tables;
    tables.Add(MakeTable({"E", 9, {}, TRUE}, {{"A", "a"}}));
    tables.Add(MakeTable({"D", 7, {}}, {{"B", "b"}}));
    const Bytes expected = Cat({
        {2, 0},
        {0xFF, 0xFF, 1, 0, 16, 0},
        {'C', 'T', 'S', 'Y', 'L', 'a', 'n', 'g', 'u', 'a', 'g', 'e', 'F', 'i', 'l', 'e'},
        {1, 0, 0, 0},
        {1, 0, 0, 0},
        Text("E"),
        Text(""),
        {0, 0, 0, 0},
        {1, 0, 0, 0},
        {9, 0, 0, 0},
        {0, 0},
        {1, 0},
        {0xFF, 0xFF, 1, 0, 13, 0},
        {'C', 'T', 'S', 'Y', 'M', 'e', 's', 's', 'a', 'g', 'e', 'I', 'D'},
        {1, 0, 0, 0},
        Text("A"),
        Text("a"),
        {0x01, 0x80},  // CTSYLanguageFile: tag 1
        {1, 0, 0, 0},
        {1, 0, 0, 0},
        Text("D"),
        Text(""),
        {0, 0, 0, 0},
        {0, 0, 0, 0},
        {7, 0, 0, 0},
        {0, 0},
        {1, 0},
        {0x03, 0x80},  // CTSYMessageID: tag 3, after the first table (2)
        {1, 0, 0, 0},
        Text("B"),
        Text("b"),
    });
    EXPECT_EQ(Store(tables.List()), expected);

    COwnedTables loaded;
    ASSERT_TRUE(Load(loaded.List(), expected));
    ASSERT_EQ(loaded.List().GetCount(), 2);
    EXPECT_EQ(Messages(*static_cast<CTSYLanguageFile*>(loaded.List().GetTail())), (MessageList{{"B", "b"}}));
}

TEST(TSYLanguageFileTest, LoadingReplacesTheLanguageAndTheMessages)
{
    std::unique_ptr<CTSYLanguageFile> pTable(MakeTable({"Old", 7, {3, 4}}, {{"IDS_OLD", "gone"}}));
    ASSERT_TRUE(Load(*pTable, kEnglishTable));
    EXPECT_EQ(pTable->m_Language.m_Name, "English");
    EXPECT_EQ(pTable->m_Language.m_Primary, 9);
    EXPECT_EQ(pTable->m_Language.m_Default, TRUE);
    ASSERT_EQ(pTable->m_Language.m_Secondary.GetSize(), 1);
    EXPECT_EQ(pTable->m_Language.m_Secondary[0], 1);
    EXPECT_EQ(Messages(*pTable), (MessageList{{"IDS_A", "Hi"}, {"IDS_B", "Yo"}}));
}

TEST(TSYLanguageFileTest, RoundTripKeepsDuplicateIdsInOrder)
{
    std::unique_ptr<CTSYLanguageFile> pTable(
        MakeTable({"Deutsch", 7, {1, 2, 3}}, {{"IDS_X", "eins"}, {"IDS_X", "zwei"}, {"IDS_Y", ""}}));
    pTable->m_Language.m_RTL = TRUE;
    pTable->m_Language.m_MsgFile = "/usr/share/tessaly/Languages/german.xml";
    CTSYLanguageFile copy;
    ASSERT_TRUE(Load(copy, Store(*pTable)));
    EXPECT_EQ(copy.m_Language.m_Name, "Deutsch");
    EXPECT_EQ(copy.m_Language.m_RTL, TRUE);
    EXPECT_EQ(copy.m_Language.m_MsgFile, "/usr/share/tessaly/Languages/german.xml");
    EXPECT_EQ(copy.m_Language.m_Secondary.GetSize(), 3);
    EXPECT_EQ(Messages(copy), Messages(*pTable));
}

TEST(TSYLanguageFileTest, LoadingRefusesAnObjectOfAnotherClassInTheMessageList)
{
    Bytes bytes(kEnglishTable.begin(), kEnglishTable.begin() + 32);  // up to the message count
    bytes = Cat({bytes, {1, 0}, {0xFF, 0xFF, 0, 0, 10, 0}, {'C', 'B', 'y', 't', 'e', 'A', 'r', 'r', 'a', 'y'}, {0, 0}});
    CTSYLanguageFile table;
    EXPECT_FALSE(Load(table, bytes));
    EXPECT_TRUE(table.m_Messages.IsEmpty());
}

TEST(TSYLanguageFileTest, FindMessageComparesIdsExactly)
{
    std::unique_ptr<CTSYLanguageFile> pTable(MakeTable({"English", 9, {}}, {{"IDS_A", "1"}, {"IDS_A", "2"}}));
    ASSERT_NE(pTable->FindMessage("IDS_A"), nullptr);
    EXPECT_EQ(pTable->FindMessage("IDS_A")->m_Text, "1");
    EXPECT_EQ(pTable->FindMessage("ids_a"), nullptr);
}
