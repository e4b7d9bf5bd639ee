/*
 * Checks the readers and writers of three record lists: events, primer files and dependency
 * modules. Each reader gets a document and a list; the tests look at the return value and the list
 * separately, because a reader can report failure and still deliver the good items.
 */
#include "project/XmlRecordLists.h"

#include "common/ObjectListFunctions.h"
#include "common/VLEvent.h"
#include "common/tests/XmlTestSupport.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/ObjectsOf.h"
#include "project/PrimerFile.h"
#include "project/SetupDependency.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Frees the objects that the readers and the tests put into the list, which a plain CObList would
// leave behind.
class COwnedList : public CObList {
public:
    ~COwnedList() override { DeleteAllObjects(*this); }
};

std::vector<CString> EventNames(const CObList& list)
{
    std::vector<CString> names;
    for (const auto* pEvent : ObjectsOf<const CVLEvent>(list))
        names.push_back(pEvent->m_Name);
    return names;
}

}  // namespace

// Each list starts with one item, so an empty list afterwards shows that the reader clears old
// content even when its element is absent. Absence counts as success.
TEST(XmlRecordListsTest, MissingListElementReadsEmptyAndTrue)
{
    auto pDoc = ParseUnderRoot("<Other/>");
    COwnedList events;
    events.AddTail(new CVLEvent("Old", "", ""));
    COwnedList primers;
    primers.AddTail(new CPrimerFile);
    COwnedList modules;
    modules.AddTail(new CSetupDependency);
    EXPECT_TRUE(XmlReadEventList(*pDoc, events));
    EXPECT_TRUE(XmlReadPrimerFileList(*pDoc, primers));
    EXPECT_TRUE(XmlReadDependencyModuleList(*pDoc, modules));
    EXPECT_TRUE(events.IsEmpty());
    EXPECT_TRUE(primers.IsEmpty());
    EXPECT_TRUE(modules.IsEmpty());
}

TEST(XmlRecordListsTest, AnItemThatFailsIsLeftOutAndTheRestAreRead)
{
    // B has no Script and therefore fails. The result is FALSE, yet C after it is still read,
    // leaving A and C.
    auto pDoc = ParseUnderRoot("<Events><Event><Name>A</Name><Script>a</Script></Event>"
                               "<Event><Name>B</Name></Event>"
                               "<Event><Name>C</Name><Script>c</Script></Event></Events>");
    COwnedList events;
    EXPECT_FALSE(XmlReadEventList(*pDoc, events));
    EXPECT_EQ(EventNames(events), (std::vector<CString>{"A", "C"}));
    EXPECT_EQ(static_cast<CVLEvent*>(events.GetTail())->m_Script, "c");
}

TEST(XmlRecordListsTest, ListsRoundTripInOrder)
{
    COwnedList primers;
    for (const char* pszPath : {"/a.dll", "/b.dll", "/c.dll"}) {
        auto* pPrimer = new CPrimerFile;
        pPrimer->m_SourcePath = pszPath;
        primers.AddTail(pPrimer);
    }
    COwnedList events;
    events.AddTail(new CVLEvent("On Startup", "x()", ""));
    events.AddTail(new CVLEvent("On Shutdown", "y()", ""));
    auto pDoc = NewRootDocument();
    ASSERT_TRUE(XmlWritePrimerFileList(*pDoc, primers));
    ASSERT_TRUE(XmlWriteEventList(*pDoc, events));

    auto pRead = Reparse(*pDoc, "PrimerFiles");
    COwnedList readPrimers;
    COwnedList readEvents;
    // Both lists come from one document, so reading the primer files must leave it where the
    // events can still be found.
    ASSERT_TRUE(XmlReadPrimerFileList(*pRead, readPrimers));
    ASSERT_TRUE(XmlReadEventList(*pRead, readEvents));
    ASSERT_EQ(readPrimers.GetCount(), 3);
    EXPECT_EQ(static_cast<CPrimerFile*>(readPrimers.GetTail())->m_SourcePath, "/c.dll");
    EXPECT_EQ(EventNames(readEvents), (std::vector<CString>{"On Startup", "On Shutdown"}));
}

// The Junk elements between the records must neither fail the read nor count as items.
TEST(XmlRecordListsTest, ManyItemsReadWithoutTrouble)
{
    std::string strXml = "<DependencyModules>";
    for (int i = 0; i < 5000; ++i)
        strXml += "<Dependency><Name>" + std::to_string(i) + "</Name></Dependency><Junk/>";
    strXml += "</DependencyModules>";
    auto pDoc = ParseUnderRoot(strXml);
    COwnedList modules;
    EXPECT_TRUE(XmlReadDependencyModuleList(*pDoc, modules));
    ASSERT_EQ(modules.GetCount(), 5000);
    // Names run from 0, so the last of 5000 is 4999; together with the count this shows that the
    // end of the list was reached.
    EXPECT_EQ(static_cast<CSetupDependency*>(modules.GetTail())->m_Name, "4999");
}
