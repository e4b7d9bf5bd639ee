#include "screens/TSYMessageDuplicator.h"

#include "project/tests/LanguageTables.h"

#include "project/LanguageNotifier.h"
#include "project/StaticLanguageManager.h"

#include "common/XMLDocument.h"
#include "platform/mfc/StringList.h"

#include <gtest/gtest.h>

namespace {

using MessageList = std::vector<std::pair<CString, CString>>;

class CRecordingNotifier : public ILanguageNotifier {
public:
    void Notify(const CString& strText) override { m_texts.push_back(strText); }
    std::vector<CString> m_texts;
};

class TSYMessageDuplicatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_patterns.AddTail("IDS_CTRL_BUTTON_%02d");
        m_patterns.AddTail("IDS_CTRL_STATICTEXT_LABEL_%02d");
        m_target.SetLanguageFiles(&m_targetTables.List());
        m_target.SetNotifier(&m_notifier);
    }

    // The clipboard text of the button page: its item elements, then the source screen's tables.
    CXMLDocument Clipboard(CObList& sourceTables)
    {
        CXMLDocument doc;
        EXPECT_TRUE(doc.InsertElement("TSY7_CB_BUTTONS"));
        EXPECT_TRUE(doc.InsertElement("ButtonText", nullptr, XMLINS_CHILD));
        EXPECT_TRUE(m_duplicator.WriteLanguagesXML(doc, sourceTables));
        CXMLDocument pasted(doc.GetDocumentText());
        EXPECT_TRUE(pasted.FindNextElement("TSY7_CB_BUTTONS"));
        return pasted;
    }

    void Duplicate(CXMLDocument& doc, int nSource, int nTarget)
    {
        m_duplicator.DuplicateMessages(doc, m_target, 1, &nSource, &nTarget, m_patterns);
    }

    CTSYMessageDuplicator m_duplicator;
    CStringList m_patterns;
    COwnedTables m_sourceTables;
    COwnedTables m_targetTables;
    CStaticLanguageManager m_target;
    CRecordingNotifier m_notifier;
};

}  // namespace

TEST_F(TSYMessageDuplicatorTest, LanguagesRoundTripThroughTheClipboardText)
{
    m_sourceTables.Add(MakeTable({"English", 9, {1}, TRUE}, {{"IDS_A", "a"}}));
    m_sourceTables.Add(MakeTable({"Deutsch", 7, {1, 3}}, {{"IDS_A", "ä"}, {"IDS_B", "b"}}));
    CXMLDocument doc = Clipboard(m_sourceTables.List());
    COwnedTables read;
    ASSERT_TRUE(m_duplicator.ReadLanguagesXML(doc, read.List()));
    ASSERT_EQ(read.List().GetCount(), 2);
    auto* pGerman = static_cast<CTSYLanguageFile*>(read.List().GetTail());
    EXPECT_EQ(pGerman->m_Language.m_Name, "Deutsch");
    EXPECT_EQ(pGerman->m_Language.m_Secondary.GetSize(), 2);
    EXPECT_EQ(Messages(*pGerman), (MessageList{{"IDS_A", "ä"}, {"IDS_B", "b"}}));
    EXPECT_EQ(doc.GetCurrentName(), "TSY7_CB_BUTTONS");
}

TEST_F(TSYMessageDuplicatorTest, ReadingWithoutLanguagesFindsNoTables)
{
    CXMLDocument doc("<TSY7_CB_BUTTONS><ButtonText/></TSY7_CB_BUTTONS>");
    ASSERT_TRUE(doc.FindNextElement("TSY7_CB_BUTTONS"));
    COwnedTables read;
    EXPECT_FALSE(m_duplicator.ReadLanguagesXML(doc, read.List()));
    EXPECT_TRUE(read.List().IsEmpty());
}

TEST_F(TSYMessageDuplicatorTest, ReadingDropsTablesThatDoNotRead)
{
    CXMLDocument doc("<Root><Languages><TSY70Messages><Messages/></TSY70Messages>"
                     "<TSY70Messages><Language><Name>E</Name><Primary>9</Primary></Language><Messages/>"
                     "</TSY70Messages></Languages></Root>");
    ASSERT_TRUE(doc.FindNextElement("Root"));
    COwnedTables read;
    ASSERT_TRUE(m_duplicator.ReadLanguagesXML(doc, read.List()));
    ASSERT_EQ(read.List().GetCount(), 1);
    EXPECT_EQ(static_cast<CTSYLanguageFile*>(read.List().GetHead())->m_Language.m_Name, "E");
}

TEST_F(TSYMessageDuplicatorTest, PastedButtonTakesItsTextsUnderItsNewNumberInEveryLanguage)
{
    m_sourceTables.Add(
        MakeTable({"English", 9, {1}, TRUE},
                  {{"IDS_CTRL_BUTTON_03", "Print"}, {"IDS_CTRL_STATICTEXT_LABEL_03", "Prints the page"}}));
    m_sourceTables.Add(
        MakeTable({"Deutsch", 7, {1}},
                  {{"IDS_CTRL_BUTTON_03", "Drucken"}, {"IDS_CTRL_STATICTEXT_LABEL_03", "Druckt die Seite"}}));
    CTSYLanguageFile* pEnglish = m_targetTables.Add(MakeTable(
        {"English", 9, {1}, TRUE}, {{"IDS_CTRL_BUTTON_06", "Button 06"}, {"IDS_CTRL_BUTTON_03", "untouched"}}));
    CTSYLanguageFile* pGerman = m_targetTables.Add(MakeTable({"Deutsch", 7, {1}}));
    CXMLDocument doc = Clipboard(m_sourceTables.List());
    Duplicate(doc, 2, 5);
    EXPECT_EQ(Messages(*pEnglish),
              (MessageList{{"IDS_CTRL_BUTTON_06", "Print"},
                           {"IDS_CTRL_BUTTON_03", "untouched"},
                           {"IDS_CTRL_STATICTEXT_LABEL_06", "Prints the page"}}));
    EXPECT_EQ(Messages(*pGerman),
              (MessageList{{"IDS_CTRL_BUTTON_06", "Drucken"}, {"IDS_CTRL_STATICTEXT_LABEL_06", "Druckt die Seite"}}));
    EXPECT_TRUE(m_notifier.m_texts.empty());
}

TEST_F(TSYMessageDuplicatorTest, ALanguageThePastedSetLacksGetsItsDefaultTexts)
{
    m_sourceTables.Add(MakeTable({"Deutsch", 7, {1}}, {{"IDS_CTRL_BUTTON_01", "Drucken"}}));
    m_sourceTables.Add(MakeTable({"English", 9, {1}, TRUE}, {{"IDS_CTRL_BUTTON_01", "Print"}}));
    CTSYLanguageFile* pFrench = m_targetTables.Add(MakeTable({"Français", 12, {1}}));
    CXMLDocument doc = Clipboard(m_sourceTables.List());
    Duplicate(doc, 0, 1);
    EXPECT_EQ(Messages(*pFrench),
              (MessageList{{"IDS_CTRL_BUTTON_02", "Print"},
                           {"IDS_CTRL_STATICTEXT_LABEL_02", "IDS_CTRL_STATICTEXT_LABEL_01"}}));
}

TEST_F(TSYMessageDuplicatorTest, WithoutPastedLanguagesTheTextsAreTheSourceIds)
{
    CTSYLanguageFile* pEnglish = m_targetTables.Add(MakeTable({"English", 9, {1}, TRUE}));
    CXMLDocument doc("<TSY7_CB_BUTTONS><ButtonText/></TSY7_CB_BUTTONS>");
    ASSERT_TRUE(doc.FindNextElement("TSY7_CB_BUTTONS"));
    Duplicate(doc, 0, 3);
    EXPECT_EQ(Messages(*pEnglish),
              (MessageList{{"IDS_CTRL_BUTTON_04", "IDS_CTRL_BUTTON_01"},
                           {"IDS_CTRL_STATICTEXT_LABEL_04", "IDS_CTRL_STATICTEXT_LABEL_01"}}));
    EXPECT_EQ(m_notifier.m_texts, (std::vector<CString>{"Error finding language."}));
}

TEST_F(TSYMessageDuplicatorTest, TheCurrentTableIsTheSameAfterThePaste)
{
    m_sourceTables.Add(MakeTable({"English", 9, {1}, TRUE}, {{"IDS_CTRL_BUTTON_01", "Print"}}));
    m_targetTables.Add(MakeTable({"English", 9, {1}, TRUE}));
    CTSYLanguageFile* pGerman = m_targetTables.Add(MakeTable({"Deutsch", 7, {1}}));
    m_targetTables.Add(MakeTable({"Français", 12, {1}}));
    CXMLDocument doc = Clipboard(m_sourceTables.List());

    ASSERT_EQ(m_target.SelectLanguage(7, Ids{1}), pGerman);
    Duplicate(doc, 0, 1);
    EXPECT_EQ(m_target.GetCurrentLanguageFile(), pGerman);

    m_target.SetCurrentLanguageFile(nullptr);
    Duplicate(doc, 0, 2);
    EXPECT_FALSE(m_target.HasCurrentLanguage());
}

TEST_F(TSYMessageDuplicatorTest, ATargetWithoutTablesOrANullScreenChangesNothing)
{
    m_sourceTables.Add(MakeTable({"English", 9, {1}, TRUE}, {{"IDS_CTRL_BUTTON_01", "Print"}}));
    CXMLDocument doc = Clipboard(m_sourceTables.List());
    Duplicate(doc, 0, 1);
    EXPECT_TRUE(m_targetTables.List().IsEmpty());
    const int nNumber = 0;
    m_duplicator.DuplicateMessages(doc, static_cast<CTSYScreenBase*>(nullptr), 1, &nNumber, &nNumber, m_patterns);
    EXPECT_TRUE(m_notifier.m_texts.empty());
}

TEST_F(TSYMessageDuplicatorTest, SeveralItemsAreRenumberedPairwise)
{
    m_sourceTables.Add(
        MakeTable({"English", 9, {1}, TRUE}, {{"IDS_CTRL_BUTTON_01", "One"}, {"IDS_CTRL_BUTTON_02", "Two"}}));
    CTSYLanguageFile* pEnglish = m_targetTables.Add(MakeTable({"English", 9, {1}, TRUE}));
    CXMLDocument doc = Clipboard(m_sourceTables.List());
    const int sources[] = {1, 0};
    const int targets[] = {9, 10};
    CStringList buttonsOnly;
    buttonsOnly.AddTail("IDS_CTRL_BUTTON_%02d");
    m_duplicator.DuplicateMessages(doc, m_target, 2, sources, targets, buttonsOnly);
    EXPECT_EQ(Messages(*pEnglish), (MessageList{{"IDS_CTRL_BUTTON_10", "Two"}, {"IDS_CTRL_BUTTON_11", "One"}}));
}
