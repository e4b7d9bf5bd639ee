#include "project/XmlRecordLists.h"

#include "common/ObjectListFunctions.h"
#include "common/VLEvent.h"
#include "platform/mfc/ObList.h"
#include "project/PrimerFile.h"
#include "project/SetupDependency.h"
#include "project/tests/XmlTestSupport.h"
#include "screens/ScreenFactory.h"
#include "screens/TSYLanguageFile.h"
#include "screens/TSYMessageID.h"
#include "screens/TSYScreenBase.h"
#include "screens/tests/LanguageTables.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class COwnedList : public CObList {
public:
    ~COwnedList() override { DeleteAllObjects(*this); }
};

std::vector<CString> EventNames(const CObList& list)
{
    std::vector<CString> names;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        names.push_back(static_cast<const CVLEvent*>(list.GetNext(pos))->m_Name);
    return names;
}

}  // namespace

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
    ASSERT_TRUE(XmlReadPrimerFileList(*pRead, readPrimers));
    ASSERT_TRUE(XmlReadEventList(*pRead, readEvents));
    ASSERT_EQ(readPrimers.GetCount(), 3);
    EXPECT_EQ(static_cast<CPrimerFile*>(readPrimers.GetTail())->m_SourcePath, "/c.dll");
    EXPECT_EQ(EventNames(readEvents), (std::vector<CString>{"On Startup", "On Shutdown"}));
}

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
    EXPECT_EQ(static_cast<CSetupDependency*>(modules.GetTail())->m_Name, "4999");
}

namespace {

struct SScreenSpec {
    UINT nKind;
    const char* pszName;
    const char* pszMessage;
};

CTSYScreenBase* MakeScreen(const SScreenSpec& spec)
{
    CTSYScreenBase* pScreen = CreateScreenByType(spec.nKind);
    EXPECT_NE(pScreen, nullptr);
    pScreen->m_Name = spec.pszName;
    pScreen->GetLanguageFiles().AddTail(
        MakeTable({"English", 9, {1}, TRUE}, {{"IDS_HEADER_TEXT", spec.pszMessage}}));
    pScreen->GetLanguageFiles().AddTail(MakeTable({"German", 7, {}}, {{"IDS_HEADER_TEXT", "Kopf"}}));
    return pScreen;
}

// The text of one written "Screen" element, to be set among hostile siblings.
std::string ScreenElementText(const SScreenSpec& spec)
{
    std::unique_ptr<CTSYScreenBase> pScreen(MakeScreen(spec));
    auto pDoc = NewRootDocument();
    EXPECT_TRUE(pScreen->WriteXML(*pDoc, TRUE));
    const std::string strText = pDoc->GetDocumentText().GetString();
    const size_t nBegin = strText.find("<Screen>");
    const size_t nEnd = strText.rfind("</Screen>");
    EXPECT_NE(nBegin, std::string::npos);
    EXPECT_NE(nEnd, std::string::npos);
    return strText.substr(nBegin, nEnd + 9 - nBegin);
}

std::vector<std::pair<std::int32_t, CString>> KindsAndNames(const CObList& list)
{
    std::vector<std::pair<std::int32_t, CString>> result;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        const auto* pScreen = static_cast<const CTSYScreenBase*>(list.GetNext(pos));
        result.emplace_back(pScreen->m_ScreenKind, pScreen->m_Name);
    }
    return result;
}

}  // namespace

TEST(XmlRecordListsTest, ScreenListRoundTripsKindsOrderAndLanguageTables)
{
    const std::vector<SScreenSpec> specs = {
        {100, "Welcome", "Hello"}, {135, "Folder", "Where to"}, {170, "Custom", "Own"}, {120, "Progress", "Busy"}};
    COwnedList screens;
    for (const SScreenSpec& spec : specs)
        screens.AddTail(MakeScreen(spec));
    auto pDoc = NewRootDocument();
    ASSERT_TRUE(XmlWriteScreenList(*pDoc, screens, "BeforeScreens"));

    auto pRead = Reparse(*pDoc, "BeforeScreens");
    COwnedList read;
    read.AddTail(CreateScreenByType(105));  // reading empties the list first
    ASSERT_TRUE(XmlReadScreenList(*pRead, read, "BeforeScreens"));
    ASSERT_EQ(read.GetCount(), static_cast<INT_PTR>(specs.size()));
    POSITION pos = read.GetHeadPosition();
    for (const SScreenSpec& spec : specs) {
        SCOPED_TRACE(spec.pszName);
        auto* pScreen = static_cast<CTSYScreenBase*>(read.GetNext(pos));
        EXPECT_EQ(pScreen->m_ScreenKind, static_cast<std::int32_t>(spec.nKind));
        EXPECT_EQ(pScreen->m_Name, spec.pszName);
        CObList& tables = pScreen->GetLanguageFiles();
        ASSERT_EQ(tables.GetCount(), 2);
        const auto* pEnglish = static_cast<const CTSYLanguageFile*>(tables.GetHead());
        EXPECT_EQ(pEnglish->m_Language.m_Name, "English");
        ASSERT_NE(pEnglish->FindMessage("IDS_HEADER_TEXT"), nullptr);
        EXPECT_EQ(pEnglish->FindMessage("IDS_HEADER_TEXT")->m_Text, spec.pszMessage);
        const auto* pGerman = static_cast<const CTSYLanguageFile*>(tables.GetTail());
        EXPECT_EQ(pGerman->m_Language.m_Primary, 7);
        ASSERT_NE(pGerman->FindMessage("IDS_HEADER_TEXT"), nullptr);
        EXPECT_EQ(pGerman->FindMessage("IDS_HEADER_TEXT")->m_Text, "Kopf");
    }
}

TEST(XmlRecordListsTest, ScreenListSkipsScreensOfNoKnownKindAndStillSucceeds)
{
    const std::string strGood = ScreenElementText({125, "Good", "x"});
    std::string strBroken = ScreenElementText({130, "Broken", "y"});
    strBroken.replace(strBroken.find("<Name>"), 6, "<Nom>");
    strBroken.replace(strBroken.find("</Name>"), 7, "</Nom>");
    auto pDoc = ParseUnderRoot("<Screens>"
                               "<Screen><Type>999</Type><Name>Unknown</Name></Screen>"
                               "<Screen><Name>NoType</Name></Screen>"
                               "<Screen><Type>abc</Type><Name>Letters</Name></Screen>"
                               "<Screen><Type>-100</Type></Screen>"
                               "<Screen/>" +
                               strGood + "<Other/>" + strBroken + strGood + "</Screens>");
    COwnedList screens;
    EXPECT_TRUE(XmlReadScreenList(*pDoc, screens, "Screens"));
    const std::vector<std::pair<std::int32_t, CString>> expected = {{125, "Good"}, {125, "Good"}};
    EXPECT_EQ(KindsAndNames(screens), expected);
}

TEST(XmlRecordListsTest, MissingScreenListElementReadsEmptyAndTrue)
{
    auto pDoc = ParseUnderRoot("<Screens>" + ScreenElementText({100, "Elsewhere", "x"}) + "</Screens>");
    COwnedList screens;
    screens.AddTail(CreateScreenByType(100));
    EXPECT_TRUE(XmlReadScreenList(*pDoc, screens, "AfterScreens"));
    EXPECT_TRUE(screens.IsEmpty());
}

TEST(XmlRecordListsTest, EmptyScreenListWritesAnEmptyListElement)
{
    COwnedList screens;
    auto pDoc = NewRootDocument();
    ASSERT_TRUE(XmlWriteScreenList(*pDoc, screens, "Screens"));
    auto pRead = Reparse(*pDoc, "Screens");
    COwnedList read;
    EXPECT_TRUE(XmlReadScreenList(*pRead, read, "Screens"));
    EXPECT_TRUE(read.IsEmpty());
}

TEST(XmlRecordListsTest, ThousandsOfHostileScreensReadWithoutTrouble)
{
    std::string strXml = "<Screens>";
    for (int i = 0; i < 4000; ++i)
        strXml += i % 2 ? "<Screen><Type>abc</Type></Screen>" : "<Screen><Type>4294967295</Type></Screen><Junk/>";
    strXml += ScreenElementText({150, "Last", "z"}) + "</Screens>";
    auto pDoc = ParseUnderRoot(strXml);
    COwnedList screens;
    EXPECT_TRUE(XmlReadScreenList(*pDoc, screens, "Screens"));
    const std::vector<std::pair<std::int32_t, CString>> expected = {{150, "Last"}};
    EXPECT_EQ(KindsAndNames(screens), expected);
}
