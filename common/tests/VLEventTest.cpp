/*
 * Checks the two stored forms of a CVLEvent: the XML element handled by WriteXML and ReadXML, and
 * the binary archive form. The XML tests put the document's cursor on Events, write or find an
 * Event child there, and then compare both the fields and the place where the cursor ends up.
 * Bookmarks travel in the XML as base64 text with a count attribute, and the count decides the
 * size of the array. The archive form leaves them out.
 */
#include "common/VLEvent.h"

#include "common/XMLDocument.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/MemFile.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Leaves the cursor on Events, the element under which WriteXML adds its Event. EXPECT_TRUE is
// used because the ASSERT macros return without a value and so do not compile in a function that
// returns one.
CXMLDocument EventsDocument(const char* pszText = "<Events/>\r\n")
{
    CXMLDocument doc(pszText);
    EXPECT_TRUE(doc.FindNextElement("Events"));
    return doc;
}

std::vector<DWORD> BookMarksOf(const CVLEvent& event)
{
    return std::vector<DWORD>(event.m_BookMarks.GetData(), event.m_BookMarks.GetData() + event.m_BookMarks.GetSize());
}

}  // namespace

TEST(VLEventTest, ConstructorTakesNameScriptAndArgs)
{
    CVLEvent event("On Preload", "x = 1", "a, b");
    EXPECT_EQ(event.m_Name, "On Preload");
    EXPECT_EQ(event.m_Script, "x = 1");
    EXPECT_EQ(event.m_Args, "a, b");
    EXPECT_EQ(event.m_BookMarks.GetSize(), 0);
}

TEST(VLEventTest, WritesNameArgsScriptAndBase64BookMarks)
{
    // The script holds a "<" and line breaks: the first must come out as an entity, the second
    // must pass through unchanged.
    CVLEvent event("On Preload", "if a < b then\r\n  go()\r\nend", "");
    event.m_BookMarks.Add(3);
    event.m_BookMarks.Add(10);
    CXMLDocument doc = EventsDocument();
    ASSERT_TRUE(event.WriteXML(doc));
    EXPECT_EQ(doc.GetDocumentText(),
              "<Events>\r\n<Event>\r\n<Name>On Preload</Name>\r\n<Args/>\r\n"
              "<Script>if a &lt; b then\r\n  go()\r\nend</Script>\r\n"
              "<BookMarks count=\"2\">\r\nAwAAAAoAAAA=\r\n</BookMarks>\r\n</Event>\r\n</Events>\r\n");

    // A second document built from the text alone shows that the written form is complete, with
    // nothing carried over from the first document's state.
    CXMLDocument reread = EventsDocument(doc.GetDocumentText());
    ASSERT_TRUE(reread.FindNextChildElement("Event"));
    CVLEvent read;
    ASSERT_TRUE(read.ReadXML(reread));
    EXPECT_EQ(read.m_Name, "On Preload");
    EXPECT_EQ(read.m_Args, "");
    EXPECT_EQ(read.m_Script, event.m_Script);
    EXPECT_EQ(BookMarksOf(read), (std::vector<DWORD>{3, 10}));
}

TEST(VLEventTest, AnEventWithoutBookMarksWritesCountZero)
{
    CXMLDocument doc = EventsDocument();
    ASSERT_TRUE(CVLEvent("On Startup", "", "").WriteXML(doc));
    EXPECT_NE(doc.GetDocumentText().Find("<BookMarks count=\"0\">\r\n</BookMarks>"), -1);
    CXMLDocument reread = EventsDocument(doc.GetDocumentText());
    ASSERT_TRUE(reread.FindNextChildElement("Event"));
    CVLEvent read;
    // An entry put in beforehand shows that reading replaces the array; without it, an untouched
    // array would pass as well.
    read.m_BookMarks.Add(5);
    ASSERT_TRUE(read.ReadXML(reread));
    EXPECT_TRUE(BookMarksOf(read).empty());
}

TEST(VLEventTest, RequiredChildrenAndTheCursor)
{
    // Name and Script are required, Args is optional, and element names are compared with their
    // case.
    struct {
        const char* pszEvent;
        bool bRead;
    } const rows[] = {
        {"<Event><Name>n</Name><Script>s</Script></Event>", true},
        {"<Event><Script>s</Script></Event>", false},
        {"<Event><Name>n</Name><Args>a</Args></Event>", false},
        {"<event><Name>n</Name><Script>s</Script></event>", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszEvent);
        // The Next element gives the child cursor somewhere to go, so a reader that moved one
        // child too far would be noticed below.
        CXMLDocument doc = EventsDocument((CString("<Events>") + row.pszEvent + "<Next/></Events>").GetString());
        // The "*" matches an element of whatever name, which lets the lower-case "event" row reach
        // ReadXML too.
        ASSERT_TRUE(doc.FindNextChildElement("*"));
        const int nChild = doc.GetChildPos();
        CVLEvent event("old", "old script", "old args");
        EXPECT_EQ(event.ReadXML(doc), row.bRead);
        EXPECT_EQ(doc.GetElementName(doc.GetCurrentPos()), "Events");
        EXPECT_EQ(doc.GetChildPos(), nChild);
        // A failed read changes nothing halfway: the third row does hold a Name and an Args, yet
        // both fields keep their old values because Script is absent.
        EXPECT_EQ(event.m_Name, row.bRead ? "n" : "old");
        EXPECT_EQ(event.m_Args, "old args");  // a missing Args leaves it unchanged
    }
}

TEST(VLEventTest, BookMarkCountRulesTheArray)
{
    // A negative or missing count gives an empty array, even though the text holds a number.
    struct {
        const char* pszBookMarks;
        std::vector<DWORD> bookMarks;
    } const rows[] = {
        // A count of 1 with two numbers in the text yields only the first.
        {"<BookMarks count=\"1\">AwAAAAoAAAA=</BookMarks>", {3}},
        // Entries the text does not hold are 0.
        {"<BookMarks count=\"3\">AwAAAAoAAAA=</BookMarks>", {3, 10, 0}},
        {"<BookMarks count=\"2\"></BookMarks>", {0, 0}},
        {"<BookMarks count=\"-4\">AwAAAA==</BookMarks>", {}},
        {"<BookMarks>AwAAAA==</BookMarks>", {}},
        {"<BookMarks count=\"1\">AAAAAQ==</BookMarks>", {0x01000000}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszBookMarks);
        CXMLDocument doc = EventsDocument((CString("<Events><Event><Name>n</Name><Script>a()\r\nb()\r\nc()</Script>") +
                                           row.pszBookMarks + "</Event></Events>")
                                              .GetString());
        ASSERT_TRUE(doc.FindNextChildElement("Event"));
        CVLEvent event;
        ASSERT_TRUE(event.ReadXML(doc));
        EXPECT_EQ(BookMarksOf(event), row.bookMarks);
    }
}

TEST(VLEventTest, ADamagedCountCannotTakeAllMemory)
{
    CXMLDocument doc = EventsDocument(
        "<Events><Event><Name>n</Name><Script>abc</Script><BookMarks count=\"2000000000\">AwAAAA==</BookMarks>"
        "</Event></Events>");
    ASSERT_TRUE(doc.FindNextChildElement("Event"));
    CVLEvent event;
    ASSERT_TRUE(event.ReadXML(doc));
    // The count of 2000000000 is cut down to 4 entries before memory is taken for it, and the
    // number held by the text still arrives in the first one.
    EXPECT_EQ(event.m_BookMarks.GetSize(), 4);
    EXPECT_EQ(event.m_BookMarks[0], 3u);
}

TEST(VLEventTest, ReadsInPlaceWhenTheCallerEnteredTheEvent)
{
    CXMLDocument doc("<Events><Event><Name>n</Name><Script>s</Script></Event></Events>");
    ASSERT_TRUE(doc.FindNextElement("Events"));
    // Entering Events makes Event the current element instead of a child of it. ReadXML must
    // accept this position as well, and must leave the cursor on Event.
    ASSERT_TRUE(doc.EnterElement());
    ASSERT_TRUE(doc.FindNextElement("Event"));
    CVLEvent event;
    ASSERT_TRUE(event.ReadXML(doc));
    EXPECT_EQ(event.m_Name, "n");
    EXPECT_EQ(doc.GetElementName(doc.GetCurrentPos()), "Event");
    EXPECT_EQ(doc.GetElementName(doc.GetParentPos()), "Events");
}

TEST(VLEventTest, ArchiveFormHoldsArgsNameAndScript)
{
    CVLEvent event("On Preload", "go()", "x");
    // Set only to show that it gets lost: the loaded event must have no bookmarks.
    event.m_BookMarks.Add(7);
    CMemFile file;
    {
        // The inner scope ends the storing archive before the file's bytes are compared and read
        // again.
        CArchive ar(&file, CArchive::store);
        ASSERT_TRUE(SerializeSafely(event, ar));
    }
    // The readable characters show the order of the fields: args, then name, then script. It
    // differs from the constructor's order, and changing it would make archives already written
    // unreadable.
    const std::vector<BYTE> golden = {0x01, 0x00, 0x00, 0x00, 0x01, 'x', 0x0A, 'O', 'n', ' ', 'P',
                                      'r',  'e',  'l',  'o',  'a',  'd', 0x04, 'g', 'o', '(', ')'};
    EXPECT_EQ(std::vector<BYTE>(file.GetBuffer(), file.GetBuffer() + file.GetLength()), golden);
    // Writing left the file position at the end, so loading needs it back at the start.
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    CVLEvent read;
    ASSERT_TRUE(SerializeSafely(read, ar));
    EXPECT_EQ(read.m_Args, "x");
    EXPECT_EQ(read.m_Name, "On Preload");
    EXPECT_EQ(read.m_Script, "go()");
    EXPECT_EQ(read.m_BookMarks.GetSize(), 0);
}
