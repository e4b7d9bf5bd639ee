#include "common/VLEvent.h"

#include "common/XMLDocument.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/MemFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

CXMLDocument ParsedUnderRoot(const std::string& strInner)
{
    CXMLDocument doc(("<Root>" + strInner + "</Root>").c_str());
    EXPECT_TRUE(doc.FindNextElement("Root"));
    return doc;
}

}  // namespace

TEST(VLEventTest, BookmarksTravelAsBase64WithTheirCount)
{
    CVLEvent event("On Preload", "x = 1", "");
    event.m_BookMarks.Add(3);
    event.m_BookMarks.Add(10);
    CXMLDocument doc;
    ASSERT_TRUE(doc.InsertElement("Root", nullptr, 0));
    ASSERT_TRUE(event.WriteXML(doc));
    EXPECT_NE(doc.GetDocumentText().Find("<BookMarks count=\"2\">\r\nAwAAAAoAAAA=\r\n</BookMarks>"), -1);

    CXMLDocument read(doc.GetDocumentText());
    ASSERT_TRUE(read.FindNextElement("Root"));
    ASSERT_TRUE(read.FindNextChildElement("Event"));
    CVLEvent copy;
    ASSERT_TRUE(copy.ReadXML(read));
    EXPECT_EQ(copy.m_Name, "On Preload");
    EXPECT_EQ(copy.m_Script, "x = 1");
    ASSERT_EQ(copy.m_BookMarks.GetSize(), 2);
    EXPECT_EQ(copy.m_BookMarks[1], 10u);
}

TEST(VLEventTest, BookmarkCountIsBoundedByTheData)
{
    struct {
        const char* pszBookMarks;
        INT_PTR nLines;
    } const rows[] = {
        {"<BookMarks count='0'>\r\n</BookMarks>", 0},
        {"<BookMarks count='1'>AwAAAAoAAAA=</BookMarks>", 1},
        {"<BookMarks count='2000000000'>AwAAAAoAAAA=</BookMarks>", 2},
        {"<BookMarks count='-5'>AwAAAAoAAAA=</BookMarks>", 0},
        {"<BookMarks count='3'/>", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszBookMarks);
        CXMLDocument doc = ParsedUnderRoot(std::string("<Event><Name>E</Name><Script/>") + row.pszBookMarks + "</Event>");
        ASSERT_TRUE(doc.FindNextChildElement("Event"));
        CVLEvent event;
        ASSERT_TRUE(event.ReadXML(doc));
        ASSERT_EQ(event.m_BookMarks.GetSize(), row.nLines);
        if (row.nLines > 0) {
            EXPECT_EQ(event.m_BookMarks[0], 3u);
        }
    }
}

TEST(VLEventTest, NameAndScriptAreRequiredAndTheCursorComesBack)
{
    CXMLDocument doc = ParsedUnderRoot("<Event><Name>E</Name><Args>a</Args></Event>");
    ASSERT_TRUE(doc.FindNextChildElement("Event"));
    CVLEvent event;
    event.m_Args = "kept";
    EXPECT_FALSE(event.ReadXML(doc));
    EXPECT_EQ(event.m_Args, "kept");
    EXPECT_EQ(doc.GetCurrentName(), "Root");
    EXPECT_EQ(doc.GetChildName(), "Event");

    CXMLDocument other = ParsedUnderRoot("<event><Name>E</Name><Script/></event>");
    ASSERT_TRUE(other.FindNextChildElement("event"));
    EXPECT_FALSE(event.ReadXML(other));
}

TEST(VLEventTest, ReadingInsideTheEventStaysThere)
{
    CXMLDocument doc = ParsedUnderRoot("<Event><Name>E</Name><Script>s</Script></Event>");
    ASSERT_TRUE(doc.FindNextChildElement("Event"));
    ASSERT_TRUE(doc.EnterElement());
    CVLEvent event;
    ASSERT_TRUE(event.ReadXML(doc));
    EXPECT_EQ(event.m_Script, "s");
    EXPECT_EQ(doc.GetCurrentName(), "Event");
}

TEST(VLEventTest, ArchiveCarriesArgsNameAndScriptOnly)
{
    CVLEvent source("On Shutdown", "s()", "number n");
    source.m_BookMarks.Add(4);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ASSERT_TRUE(SerializeSafely(source, ar));
    }
    const BYTE expected[] = {1, 0, 0, 0, 8, 'n', 'u', 'm', 'b', 'e', 'r', ' ', 'n', 11, 'O', 'n', ' ', 'S', 'h',
                             'u', 't', 'd', 'o', 'w', 'n', 3, 's', '(', ')'};
    ASSERT_EQ(file.GetLength(), sizeof(expected));
    EXPECT_EQ(0, std::memcmp(file.GetBuffer(), expected, sizeof(expected)));
    file.SeekToBegin();
    CVLEvent copy;
    CArchive ar(&file, CArchive::load);
    ASSERT_TRUE(SerializeSafely(copy, ar));
    EXPECT_EQ(copy.m_Args, "number n");
    EXPECT_EQ(copy.m_Name, "On Shutdown");
    EXPECT_TRUE(copy.m_BookMarks.IsEmpty());
}
