#include "project/TSYLanguageMap.h"

#include "LanguageTables.h"

#include "common/XMLDocument.h"

#include <gtest/gtest.h>

namespace {

// Puts the document's child cursor on its first "Language".
void PlaceOnLanguage(CXMLDocument& doc)
{
    ASSERT_TRUE(doc.FindNextElement(nullptr));
    ASSERT_TRUE(doc.FindNextChildElement("Language"));
}

}  // namespace

TEST(TSYLanguageMapXmlTest, WritesTheChildrenInOrderWithRTLOnlyWhenSet)
{
    const struct {
        BOOL bRTL;
        const char* pszText;
    } rows[] = {
        {FALSE,
         "<Root>\r\n<Language>\r\n<Name>Hebrew</Name>\r\n<Default>0</Default>\r\n<Primary>13</Primary>\r\n"
         "<Secondary>\r\n<ID>1</ID>\r\n</Secondary>\r\n</Language>\r\n</Root>\r\n"},
        {TRUE,
         "<Root>\r\n<Language>\r\n<Name>Hebrew</Name>\r\n<RTL>1</RTL>\r\n<Default>0</Default>\r\n"
         "<Primary>13</Primary>\r\n<Secondary>\r\n<ID>1</ID>\r\n</Secondary>\r\n</Language>\r\n</Root>\r\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bRTL);
        CTSYLanguageMap language;
        SetLanguage(language, {"Hebrew", 13, {1}});
        language.m_RTL = row.bRTL;
        language.m_MsgFile = "/never/written.xml";
        CXMLDocument doc("<Root/>\r\n");
        ASSERT_TRUE(doc.FindNextElement("Root"));
        ASSERT_TRUE(language.WriteXML(doc));
        EXPECT_EQ(doc.GetDocumentText(), row.pszText);
    }
}

TEST(TSYLanguageMapXmlTest, WritesAnEmptySecondaryWhenThereAreNoIds)
{
    CTSYLanguageMap language;
    SetLanguage(language, {"English", 9, {}});
    CXMLDocument doc("<Root/>");
    ASSERT_TRUE(doc.FindNextElement("Root"));
    ASSERT_TRUE(language.WriteXML(doc));
    EXPECT_NE(doc.GetDocumentText().Find("<Secondary/>"), -1);
}

TEST(TSYLanguageMapXmlTest, ReadsChildrenInAnyOrderWithDefaultsForTheOptionalOnes)
{
    CXMLDocument doc("<Map><Language><Secondary><ID>265</ID><ID>2</ID></Secondary><Primary>7</Primary>"
                     "<MsgFile>/x/german.xml</MsgFile><Name>Deutsch</Name></Language></Map>");
    PlaceOnLanguage(doc);
    CTSYLanguageMap language;
    SetLanguage(language, {"Old", 1, {4, 4, 4}, TRUE});
    language.m_RTL = TRUE;
    ASSERT_TRUE(language.ReadXML(doc));
    EXPECT_EQ(language.m_Name, "Deutsch");
    EXPECT_EQ(language.m_Primary, 7);
    EXPECT_EQ(language.m_RTL, FALSE);
    EXPECT_EQ(language.m_Default, FALSE);
    EXPECT_EQ(language.m_MsgFile, "/x/german.xml");
    ASSERT_EQ(language.m_Secondary.GetSize(), 2);
    EXPECT_EQ(language.m_Secondary[0], 9) << "only the low eight bits of 265";
    EXPECT_EQ(language.m_Secondary[1], 2);
    EXPECT_EQ(doc.GetCurrentName(), "Map");
    EXPECT_EQ(doc.GetChildName(), "Language");
}

TEST(TSYLanguageMapXmlTest, ReadsTheCurrentElementInPlace)
{
    CXMLDocument doc("<Language><Name>English</Name><Primary>9</Primary><Default>1</Default></Language>");
    ASSERT_TRUE(doc.FindNextElement("Language"));
    CTSYLanguageMap language;
    ASSERT_TRUE(language.ReadXML(doc));
    EXPECT_EQ(language.m_Name, "English");
    EXPECT_EQ(language.m_Default, TRUE);
}

TEST(TSYLanguageMapXmlTest, WithoutNameOrPrimaryItFailsAndKeepsEntryAndCursor)
{
    const char* const xmls[] = {
        "<Map><Language><Primary>9</Primary></Language></Map>",
        "<Map><Language><Name>English</Name></Language></Map>",
        "<Map><Other><Name>English</Name><Primary>9</Primary></Other></Map>",
    };
    for (const char* pszXml : xmls) {
        SCOPED_TRACE(pszXml);
        CXMLDocument doc(pszXml);
        ASSERT_TRUE(doc.FindNextElement(nullptr));
        ASSERT_TRUE(doc.FindNextChildElement(nullptr));
        const int nChild = doc.GetChildPos();
        CTSYLanguageMap language;
        SetLanguage(language, {"Kept", 3, {1}});
        EXPECT_FALSE(language.ReadXML(doc));
        EXPECT_EQ(language.m_Name, "Kept");
        EXPECT_EQ(language.m_Primary, 3);
        EXPECT_EQ(doc.GetCurrentName(), "Map");
        EXPECT_EQ(doc.GetChildPos(), nChild);
    }
}
