/*
 * Checks that screen lists survive being written to XML and read back, and that reading passes
 * over elements it cannot use without reporting failure. MakeScreen builds a screen with an
 * English and a German table, and ScreenElementText turns one into the text of its element, which
 * some tests place among malformed neighbours. The tests then compare kinds, names and order.
 */
#include "screens/XmlScreenLists.h"

#include "common/ObjectListFunctions.h"
#include "common/tests/XmlTestSupport.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/ObjectsOf.h"
#include "project/TSYLanguageFile.h"
#include "project/TSYMessageID.h"
#include "project/tests/LanguageTables.h"
#include "screens/ScreenFactory.h"
#include "screens/TSYScreenBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Deletes its screens on destruction, so a test that an ASSERT ends early does not leak them.
class COwnedList : public CObList {
public:
    ~COwnedList() override { DeleteAllObjects(*this); }
};

struct SScreenSpec {
    UINT nKind;
    const char* pszName;
    const char* pszMessage;
};

// The caller owns the result. Only the English message comes from the spec; the German one is the
// same for each screen.
CTSYScreenBase* MakeScreen(const SScreenSpec& spec)
{
    CTSYScreenBase* pScreen = CreateScreenByType(spec.nKind);
    EXPECT_NE(pScreen, nullptr);
    pScreen->m_Name = spec.pszName;
    pScreen->GetLanguageFiles().AddTail(MakeTable({"English", 9, {1}, TRUE}, {{"IDS_HEADER_TEXT", spec.pszMessage}}));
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
    // Searching from the end finds the last closing tag, so the cut spans the whole element.
    const size_t nEnd = strText.rfind("</Screen>");
    EXPECT_NE(nBegin, std::string::npos);
    EXPECT_NE(nEnd, std::string::npos);
    // The 9 is the length of "</Screen>", which keeps the closing tag in the result.
    return strText.substr(nBegin, nEnd + 9 - nBegin);
}

std::vector<std::pair<std::int32_t, CString>> KindsAndNames(const CObList& list)
{
    std::vector<std::pair<std::int32_t, CString>> result;
    for (const auto* pScreen : ObjectsOf<const CTSYScreenBase>(list)) {
        result.emplace_back(pScreen->m_ScreenKind, pScreen->m_Name);
    }
    return result;
}

}  // namespace

TEST(XmlScreenListsTest, ScreenListRoundTripsKindsOrderAndLanguageTables)
{
    // The kinds are deliberately not in numeric order, so a list sorted on the way would be
    // noticed.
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
        // The order of the tables is kept too: English was added first and is the head, German is
        // the tail.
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

TEST(XmlScreenListsTest, ScreenListSkipsScreensOfNoKnownKindAndStillSucceeds)
{
    const std::string strGood = ScreenElementText({125, "Good", "x"});
    std::string strBroken = ScreenElementText({130, "Broken", "y"});
    // Renames the first name element, opening and closing tag alike, so the text stays well
    // formed. Type 130 is still a known kind, so this screen is dropped for its content, not for
    // its type.
    strBroken.replace(strBroken.find("<Name>"), 6, "<Nom>");
    strBroken.replace(strBroken.find("</Name>"), 7, "</Nom>");
    // The types here are in turn an unknown number, absent, letters and negative; the last element
    // is empty altogether.
    auto pDoc = ParseUnderRoot("<Screens>"
                               "<Screen><Type>999</Type><Name>Unknown</Name></Screen>"
                               "<Screen><Name>NoType</Name></Screen>"
                               "<Screen><Type>abc</Type><Name>Letters</Name></Screen>"
                               "<Screen><Type>-100</Type></Screen>"
                               "<Screen/>" +
                               strGood + "<Other/>" + strBroken + strGood + "</Screens>");
    COwnedList screens;
    EXPECT_TRUE(XmlReadScreenList(*pDoc, screens, "Screens"));
    // The good screen stands once before and once after the foreign and the broken element, so two
    // entries show that neither of them ends the reading.
    const std::vector<std::pair<std::int32_t, CString>> expected = {{125, "Good"}, {125, "Good"}};
    EXPECT_EQ(KindsAndNames(screens), expected);
}

TEST(XmlScreenListsTest, MissingScreenListElementReadsEmptyAndTrue)
{
    // The screens stand under another element than the one asked for, so none of them may turn up
    // in the result.
    auto pDoc = ParseUnderRoot("<Screens>" + ScreenElementText({100, "Elsewhere", "x"}) + "</Screens>");
    COwnedList screens;
    // Filled beforehand to show that the list is emptied even when its element is missing.
    screens.AddTail(CreateScreenByType(100));
    EXPECT_TRUE(XmlReadScreenList(*pDoc, screens, "AfterScreens"));
    EXPECT_TRUE(screens.IsEmpty());
}

TEST(XmlScreenListsTest, EmptyScreenListWritesAnEmptyListElement)
{
    COwnedList screens;
    auto pDoc = NewRootDocument();
    // An empty list still succeeds at writing, and reading it back gives an empty list rather than
    // an error.
    ASSERT_TRUE(XmlWriteScreenList(*pDoc, screens, "Screens"));
    auto pRead = Reparse(*pDoc, "Screens");
    COwnedList read;
    EXPECT_TRUE(XmlReadScreenList(*pRead, read, "Screens"));
    EXPECT_TRUE(read.IsEmpty());
}

TEST(XmlScreenListsTest, ThousandsOfHostileScreensReadWithoutTrouble)
{
    std::string strXml = "<Screens>";
    // Even turns add 4294967295, the largest unsigned 32-bit value, which would become -1 if
    // forced into a signed one, plus a foreign element; odd turns add letters. That makes 2000 of
    // each.
    for (int i = 0; i < 4000; ++i)
        strXml += i % 2 ? "<Screen><Type>abc</Type></Screen>" : "<Screen><Type>4294967295</Type></Screen><Junk/>";
    strXml += ScreenElementText({150, "Last", "z"}) + "</Screens>";
    auto pDoc = ParseUnderRoot(strXml);
    COwnedList screens;
    EXPECT_TRUE(XmlReadScreenList(*pDoc, screens, "Screens"));
    // Only the valid screen at the very end survives, so the reader got past all 4000 bad ones.
    const std::vector<std::pair<std::int32_t, CString>> expected = {{150, "Last"}};
    EXPECT_EQ(KindsAndNames(screens), expected);
}
