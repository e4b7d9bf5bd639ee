#include "screens/TSYLanguageFile.h"

#include "project/tests/ArchiveTestSupport.h"
#include "project/tests/XmlTestSupport.h"
#include "screens/StaticLanguageManager.h"
#include "screens/TSYLanguageMapManager.h"
#include "screens/TSYMessageID.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

void SetSecondary(CByteArray& ids, std::vector<BYTE> values)
{
    ids.RemoveAll();
    for (BYTE n : values)
        ids.Add(n);
}

CTSYLanguageFile* NewTable(int nPrimary, std::vector<BYTE> secondary, BOOL bDefault = FALSE)
{
    auto* pTable = new CTSYLanguageFile;
    pTable->m_Language.m_Primary = nPrimary;
    SetSecondary(pTable->m_Language.m_Secondary, secondary);
    pTable->m_Language.m_Default = bDefault;
    return pTable;
}

}  // namespace

TEST(TSYLanguageFileTest, LanguageXmlWritesRtlOnlyWhenSetAndReadsTheLowByteOfIds)
{
    CTSYLanguageMap language;
    language.m_Name = "English";
    language.m_Primary = 9;
    SetSecondary(language.m_Secondary, {1, 2});
    language.m_MsgFile = "/data/Languages/english.xml";
    auto pDoc = NewRootDocument();
    ASSERT_TRUE(language.WriteXML(*pDoc));
    EXPECT_EQ(pDoc->GetDocumentText(),
              "<Root>\r\n<Language>\r\n<Name>English</Name>\r\n<Default>0</Default>\r\n<Primary>9</Primary>\r\n"
              "<Secondary>\r\n<ID>1</ID>\r\n<ID>2</ID>\r\n</Secondary>\r\n</Language>\r\n</Root>\r\n");

    auto pRead = ParseUnderRoot("<Language><Primary>7</Primary><Name>German</Name><RTL>1</RTL>"
                                "<Secondary><ID>265</ID></Secondary><MsgFile>g.xml</MsgFile></Language>");
    ASSERT_TRUE(pRead->FindNextChildElement("Language"));
    CTSYLanguageMap read;
    ASSERT_TRUE(read.ReadXML(*pRead));
    EXPECT_EQ(read.m_Name, "German");
    EXPECT_EQ(read.m_Primary, 7);
    EXPECT_EQ(read.m_RTL, TRUE);
    EXPECT_EQ(read.m_MsgFile, "g.xml");
    ASSERT_EQ(read.m_Secondary.GetSize(), 1);
    EXPECT_EQ(read.m_Secondary[0], 9);
}

TEST(TSYLanguageFileTest, LanguageWithoutNameOrPrimaryIsRejectedWithTheCursorKept)
{
    for (const char* pszXml : {"<Language><Primary>9</Primary></Language>", "<Language><Name>E</Name></Language>"}) {
        SCOPED_TRACE(pszXml);
        auto pDoc = ParseUnderRoot(pszXml);
        ASSERT_TRUE(pDoc->FindNextChildElement("Language"));
        CTSYLanguageMap language;
        EXPECT_FALSE(language.ReadXML(*pDoc));
        EXPECT_EQ(pDoc->GetCurrentName(), "Root");
        EXPECT_EQ(pDoc->GetChildName(), "Language");
    }
}

TEST(TSYLanguageFileTest, TableRoundTripsInXmlAndBinary)
{
    CTSYLanguageFile table;
    table.m_Language.m_Name = "English";
    table.m_Language.m_Primary = 9;
    table.m_Language.m_Default = TRUE;
    table.m_Messages.AddTail(new CTSYMessageID("IDS_A", "Hello & bye"));
    table.m_Messages.AddTail(new CTSYMessageID("IDS_B", ""));

    auto pDoc = NewRootDocument();
    ASSERT_TRUE(table.WriteXML(*pDoc, FALSE));
    EXPECT_NE(pDoc->GetDocumentText().Find("<Messages>\r\n<IDS_A>Hello &amp; bye</IDS_A>\r\n<IDS_B/>\r\n</Messages>"), -1);
    CTSYLanguageFile viaXml;
    auto pRead = Reparse(*pDoc, "TSY70Messages");
    ASSERT_TRUE(viaXml.ReadXML(*pRead));
    EXPECT_EQ(StoreBytes(viaXml), StoreBytes(table));

    CTSYLanguageFile viaBinary;
    viaBinary.m_Messages.AddTail(new CTSYMessageID("OLD", "x"));
    ASSERT_TRUE(BinaryCopy(table, viaBinary));
    EXPECT_EQ(viaBinary.m_Messages.GetCount(), 2);
    EXPECT_EQ(StoreBytes(viaBinary), StoreBytes(table));

    CXMLDocument root;
    ASSERT_TRUE(table.WriteXML(root, TRUE));
    EXPECT_EQ(root.GetDocumentText().Left(17), "<TSY70Messages>\r\n");
    CXMLDocument file(root.GetDocumentText());
    ASSERT_TRUE(file.FindNextElement("TSY70Messages"));
    CTSYLanguageFile fromFile;
    ASSERT_TRUE(fromFile.ReadXML(file));
    EXPECT_EQ(fromFile.m_Messages.GetCount(), 2);
}

TEST(TSYLanguageFileTest, TableWithoutMessagesKeepsItsOldOnes)
{
    auto pDoc = ParseUnderRoot("<TSY70Messages><Language><Name>E</Name><Primary>9</Primary></Language>"
                               "</TSY70Messages>");
    ASSERT_TRUE(pDoc->FindNextChildElement("TSY70Messages"));
    CTSYLanguageFile table;
    table.m_Messages.AddTail(new CTSYMessageID("IDS_A", "a"));
    EXPECT_FALSE(table.ReadXML(*pDoc));
    EXPECT_EQ(table.m_Messages.GetCount(), 1);
    EXPECT_EQ(pDoc->GetChildName(), "TSY70Messages");
}

TEST(TSYLanguageFileTest, TablesAndKnownLanguagesMatchBySecondaryIds)
{
    CObList tables;
    tables.AddTail(NewTable(9, {}));
    tables.AddTail(NewTable(7, {1, 2}, TRUE));
    CStaticLanguageManager access;
    CByteArray request;
    EXPECT_EQ(access.FindLanguageFile(9, request), nullptr);
    access.SetLanguageFiles(&tables);
    struct {
        int nPrimary;
        std::vector<BYTE> secondary;
        int nTable;  // -1 = none
    } const rows[] = {{9, {1}, 0}, {9, {}, 0}, {7, {2}, 1}, {7, {}, 1}, {7, {3}, -1}, {8, {}, -1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nPrimary);
        SetSecondary(request, row.secondary);
        const CTSYLanguageFile* pExpected =
            row.nTable < 0 ? nullptr : static_cast<CTSYLanguageFile*>(tables.GetAt(tables.FindIndex(row.nTable)));
        EXPECT_EQ(access.FindLanguageFile(row.nPrimary, request), pExpected);
    }
    EXPECT_EQ(access.GetDefaultLanguageFile(), tables.GetTail());

    CTSYLanguageMapManager known;
    auto* pEnglish = new CTSYLanguageMap;
    pEnglish->m_Primary = 9;
    known.m_Languages.AddTail(pEnglish);
    SetSecondary(request, {1});
    EXPECT_EQ(known.FindLanguage(9, request), nullptr);
    SetSecondary(request, {});
    EXPECT_EQ(known.FindLanguage(9, request), pEnglish);

    while (!tables.IsEmpty())
        delete tables.RemoveHead();
}
