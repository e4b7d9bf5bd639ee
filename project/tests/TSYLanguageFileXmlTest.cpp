#include "project/TSYLanguageFile.h"

#include "LanguageTables.h"

#include "common/XMLDocument.h"
#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using MessageList = std::vector<std::pair<CString, CString>>;

const char kGoldenEnglishFile[] = "<TSY70Messages>\r\n"
                                  "<Language>\r\n"
                                  "<Name>English</Name>\r\n"
                                  "<Default>1</Default>\r\n"
                                  "<Primary>9</Primary>\r\n"
                                  "<Secondary>\r\n"
                                  "<ID>1</ID>\r\n"
                                  "<ID>2</ID>\r\n"
                                  "</Secondary>\r\n"
                                  "</Language>\r\n"
                                  "<Messages>\r\n"
                                  "<IDS_CTRL_BUTTON_BACK>&lt; Back</IDS_CTRL_BUTTON_BACK>\r\n"
                                  "<IDS_TWO_LINES>one\r\ntwo</IDS_TWO_LINES>\r\n"
                                  "<IDS_EMPTY/>\r\n"
                                  "</Messages>\r\n"
                                  "</TSY70Messages>\r\n";

std::unique_ptr<CTSYLanguageFile> EnglishTable()
{
    return std::unique_ptr<CTSYLanguageFile>(
        MakeTable({"English", 9, {1, 2}, TRUE},
                  {{"IDS_CTRL_BUTTON_BACK", "< Back"}, {"IDS_TWO_LINES", "one\r\ntwo"}, {"IDS_EMPTY", ""}}));
}

}  // namespace

TEST(TSYLanguageFileXmlTest, WrittenAsRootMatchesTheGoldenText)
{
    CXMLDocument doc;
    ASSERT_TRUE(EnglishTable()->WriteXML(doc, TRUE));
    EXPECT_EQ(doc.GetDocumentText(), kGoldenEnglishFile);
}

TEST(TSYLanguageFileXmlTest, AsRootRefusesADocumentThatHasARootAlready)
{
    CXMLDocument doc("<Other/>\r\n");
    EXPECT_FALSE(EnglishTable()->WriteXML(doc, TRUE));
    EXPECT_EQ(doc.GetDocumentText(), "<Other/>\r\n");
}

TEST(TSYLanguageFileXmlTest, WrittenAsChildIsAppendedAndLeft)
{
    CXMLDocument doc("<Screen>\r\n<Name>Welcome</Name>\r\n</Screen>\r\n");
    ASSERT_TRUE(doc.FindNextElement("Screen"));
    ASSERT_TRUE(EnglishTable()->WriteXML(doc, FALSE));
    EXPECT_EQ(doc.GetDocumentText(),
              CString("<Screen>\r\n<Name>Welcome</Name>\r\n") + kGoldenEnglishFile + "</Screen>\r\n");
    EXPECT_EQ(doc.GetCurrentName(), "Screen");
    EXPECT_EQ(doc.GetChildName(), "TSY70Messages");
}

TEST(TSYLanguageFileXmlTest, RoundTripKeepsLanguageAndMessagesInOrder)
{
    std::unique_ptr<CTSYLanguageFile> pTable(
        MakeTable({"Arabic", 1, {1, 255}}, {{"IDS_A", "x & y \"quoted\""}, {"IDS_A", "again"}, {"IDS_TAB", "a\tb"}}));
    pTable->m_Language.m_RTL = TRUE;
    CXMLDocument doc;
    ASSERT_TRUE(pTable->WriteXML(doc, TRUE));
    CXMLDocument parsed(doc.GetDocumentText());
    ASSERT_TRUE(parsed.FindNextElement("TSY70Messages"));
    CTSYLanguageFile copy;
    ASSERT_TRUE(copy.ReadXML(parsed));
    EXPECT_EQ(copy.m_Language.m_Name, "Arabic");
    EXPECT_EQ(copy.m_Language.m_RTL, TRUE);
    EXPECT_EQ(copy.m_Language.m_Default, FALSE);
    ASSERT_EQ(copy.m_Language.m_Secondary.GetSize(), 2);
    EXPECT_EQ(copy.m_Language.m_Secondary[1], 255);
    EXPECT_EQ(Messages(copy), Messages(*pTable));
}

TEST(TSYLanguageFileXmlTest, ReadsTheElementAtTheChildCursorAndLeavesIt)
{
    CXMLDocument doc(CString("<Languages>\r\n") + kGoldenEnglishFile + kGoldenEnglishFile + "</Languages>\r\n");
    ASSERT_TRUE(doc.FindNextElement("Languages"));
    int nRead = 0;
    while (doc.FindNextChildElement("TSY70Messages")) {
        CTSYLanguageFile table;
        ASSERT_TRUE(table.ReadXML(doc));
        EXPECT_EQ(table.m_Messages.GetCount(), 3);
        ++nRead;
    }
    EXPECT_EQ(nRead, 2);
}

TEST(TSYLanguageFileXmlTest, EveryChildOfMessagesIsAMessageWhateverItsName)
{
    CXMLDocument doc("<TSY70Messages><Language><Name>N</Name><Primary>7</Primary></Language>"
                     "<Messages><Anything>1</Anything><Language>2</Language></Messages></TSY70Messages>");
    ASSERT_TRUE(doc.FindNextElement("TSY70Messages"));
    CTSYLanguageFile table;
    ASSERT_TRUE(table.ReadXML(doc));
    EXPECT_EQ(Messages(table), (MessageList{{"Anything", "1"}, {"Language", "2"}}));
}

TEST(TSYLanguageFileXmlTest, AnIncompleteElementKeepsTheTableAndTheCursor)
{
    const struct {
        const char* pszCase;
        const char* pszXml;
    } rows[] = {
        {"no Messages", "<TSY70Messages><Language><Name>N</Name><Primary>7</Primary></Language></TSY70Messages>"},
        {"no Language", "<TSY70Messages><Messages><IDS_X>x</IDS_X></Messages></TSY70Messages>"},
        {"Language without Primary", "<TSY70Messages><Language><Name>N</Name></Language><Messages/></TSY70Messages>"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        CXMLDocument doc(row.pszXml);
        ASSERT_TRUE(doc.FindNextElement("TSY70Messages"));
        const int nCurrent = doc.GetCurrentPos();
        std::unique_ptr<CTSYLanguageFile> pTable = EnglishTable();
        EXPECT_FALSE(pTable->ReadXML(doc));
        EXPECT_EQ(pTable->m_Language.m_Name, "English");
        EXPECT_EQ(pTable->m_Messages.GetCount(), 3);
        EXPECT_EQ(doc.GetCurrentPos(), nCurrent);
        EXPECT_EQ(doc.GetChildPos(), 0);
    }
}

TEST(TSYLanguageFileXmlTest, AMessageIdThatIsNoXmlNameFailsTheWriteButNotTheOthers)
{
    std::unique_ptr<CTSYLanguageFile> pTable(
        MakeTable({"English", 9, {}}, {{"IDS_OK", "a"}, {"BAD ID", "b"}, {"IDS_AFTER", "c"}}));
    CXMLDocument doc;
    EXPECT_FALSE(pTable->WriteXML(doc, TRUE));
    CXMLDocument parsed(doc.GetDocumentText());
    ASSERT_TRUE(parsed.FindNextElement("TSY70Messages"));
    CTSYLanguageFile copy;
    ASSERT_TRUE(copy.ReadXML(parsed));
    EXPECT_EQ(Messages(copy), (MessageList{{"IDS_OK", "a"}, {"IDS_AFTER", "c"}}));
}

TEST(TSYLanguageFileXmlTest, ReadFromFileReadsAMessageFile)
{
    CTempTree tree;
    const CString strPath =
        tree.Write("english.xml", std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n") + kGoldenEnglishFile);
    CTSYLanguageFile table;
    ASSERT_TRUE(CTSYLanguageFile::ReadFromFile(strPath, &table));
    EXPECT_EQ(table.m_Language.m_Name, "English");
    EXPECT_EQ(table.m_Messages.GetCount(), 3);
}

TEST(TSYLanguageFileXmlTest, ReadFromFileRefusesWhatIsNoMessageFile)
{
    CTempTree tree;
    CTSYLanguageFile table;
    const struct {
        const char* pszCase;
        CString strPath;
        CTSYLanguageFile* pTable;
    } rows[] = {
        {"null table", tree.Write("ok.xml", kGoldenEnglishFile), nullptr},
        {"missing file", tree.Path("missing.xml"), &table},
        {"folder", tree.MakeFolder("folder.xml"), &table},
        {"not well formed", tree.Write("broken.xml", "<TSY70Messages><Language>"), &table},
        {"another root", tree.Write("map.xml", "<TSY70LanguageMap><Language/></TSY70LanguageMap>"), &table},
        {"no Messages",
         tree.Write("part.xml",
                    "<TSY70Messages><Language><Name>N</Name><Primary>7</Primary>"
                    "</Language></TSY70Messages>"),
         &table},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        EXPECT_FALSE(CTSYLanguageFile::ReadFromFile(row.strPath, row.pTable));
    }
}
