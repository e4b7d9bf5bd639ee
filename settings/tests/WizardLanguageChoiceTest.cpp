/*
 * Exercises the rules behind the wizard's language choice on two lists: the known languages and
 * the chosen ones. The fixture fills the first with four languages; each test then adds chosen
 * entries or sets check marks, calls CWizardLanguageChoice and compares lists, selection or
 * message texts. Rows point at entries of the known list, so that list has to outlive them. Both
 * lists hold plain pointers to heap objects, and the fixture deletes them at the end.
 */
#include "settings/WizardLanguageChoice.h"

#include "common/ObjectListFunctions.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/tests/TempTree.h"
#include "project/TSYLanguageMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class WizardLanguageChoiceTest : public ::testing::Test {
protected:
    WizardLanguageChoiceTest()
    {
        // Known languages in map order; German and French have message files.
        AddKnown("German", 7, true);
        AddKnown("English", 9, false);
        AddKnown("French", 12, true);
        // The lower-case name shows that sorting ignores case: in byte order "dutch" would come
        // after "German", not first.
        AddKnown("dutch", 19, false);
    }
    ~WizardLanguageChoiceTest() override
    {
        // The lists do not delete their elements themselves. Entries that SyncCheckedLanguages
        // added are freed here too, so no object may be in both lists.
        DeleteAllObjects(m_Known);
        DeleteAllObjects(m_Languages);
    }

    void AddKnown(const char* pszName, int nPrimary, bool bWithFile)
    {
        auto* pLanguage = new CTSYLanguageMap;
        pLanguage->m_Name = pszName;
        pLanguage->m_Primary = nPrimary;
        // Languages added without a file keep m_MsgFile as constructed, which is what the star and
        // the checks for Next depend on.
        if (bWithFile)
            pLanguage->m_MsgFile = m_Tree.Write(std::string(pszName) + ".xml", "<TSY70Messages/>");
        m_Known.AddTail(pLanguage);
    }
    // The list owns the new entry; the returned pointer lets a test find and remove it later.
    CTSYLanguageMap* AddChosen(const char* pszName, int nPrimary, bool bDefault)
    {
        auto* pLanguage = new CTSYLanguageMap;
        pLanguage->m_Name = pszName;
        pLanguage->m_Primary = nPrimary;
        pLanguage->m_Default = bDefault;
        m_Languages.AddTail(pLanguage);
        return pLanguage;
    }
    std::vector<std::string> Names(const std::vector<CTSYLanguageMap*>& entries) const
    {
        std::vector<std::string> names;
        for (const CTSYLanguageMap* pEntry : entries)
            names.push_back(pEntry->m_Name.Str());
        return names;
    }
    std::vector<std::string> ChosenNames() const
    {
        std::vector<std::string> names;
        for (const auto* pLanguageMap : ObjectsOf<const CTSYLanguageMap>(m_Languages))
            names.push_back(pLanguageMap->m_Name.Str());
        return names;
    }
    // A missing name fails the test but still returns the first row, so that the caller has a
    // valid reference. The rows must therefore not be empty.
    SWizardLanguageRow& Row(std::vector<SWizardLanguageRow>& rows, const char* pszName)
    {
        for (SWizardLanguageRow& row : rows)
            if (row.pKnown->m_Name == pszName)
                return row;
        ADD_FAILURE() << pszName;
        return rows.front();
    }

    CTempTree m_Tree;
    CObList m_Known;
    CObList m_Languages;
};

}  // namespace

TEST_F(WizardLanguageChoiceTest, RowsListEveryKnownLanguageSortedAndStarTheInstalledFiles)
{
    AddChosen("English", 9, true);
    AddChosen("Klingon", 99, false);  // not a known language: no row
    const std::vector<SWizardLanguageRow> rows = CWizardLanguageChoice::MakeRows(m_Known, m_Languages);
    std::vector<std::string> texts;
    std::vector<bool> checks;
    for (const SWizardLanguageRow& row : rows) {
        texts.push_back(CWizardLanguageChoice::GetRowText(*row.pKnown).Str());
        checks.push_back(row.bChecked);
    }
    // The star follows the message file and the check mark follows the chosen list: English is
    // checked without a star, French is starred without a check mark.
    EXPECT_EQ(texts, (std::vector<std::string>{"dutch", "English", "French *", "German *"}));
    EXPECT_EQ(checks, (std::vector<bool>{false, true, false, false}));
}

TEST_F(WizardLanguageChoiceTest, CheckMarksAddCopiesAndRemoveEntriesAndLeaveUnknownLanguages)
{
    AddChosen("English", 9, true);
    AddChosen("Klingon", 99, false);
    std::vector<SWizardLanguageRow> rows = CWizardLanguageChoice::MakeRows(m_Known, m_Languages);
    Row(rows, "French").bChecked = true;
    Row(rows, "English").bChecked = false;
    CWizardLanguageChoice::SyncCheckedLanguages(rows, m_Languages);
    // English was unchecked and goes, Klingon has no row and so stays, and French is appended at
    // the tail.
    EXPECT_EQ(ChosenNames(), (std::vector<std::string>{"Klingon", "French"}));
    const auto* pFrench = static_cast<const CTSYLanguageMap*>(m_Languages.GetTail());
    // The new entry must be a copy, because a pointer shared by both lists would be deleted twice.
    EXPECT_NE(pFrench, Row(rows, "French").pKnown);
    EXPECT_EQ(pFrench->m_MsgFile, Row(rows, "French").pKnown->m_MsgFile);
    // French is in the list by now, so a second run with the same marks must not add it again.
    CWizardLanguageChoice::SyncCheckedLanguages(rows, m_Languages);  // nothing more to do
    EXPECT_EQ(m_Languages.GetCount(), 2);
}

TEST_F(WizardLanguageChoiceTest, TheDefaultListSelectsTheMarkedDefaultElseMakesTheFirstTheDefault)
{
    AddChosen("German", 7, false);
    CTSYLanguageMap* pEnglish = AddChosen("English", 9, true);
    // The value -2 is neither a row index nor the -1 of an empty list, so the check below proves
    // that the call sets it.
    int nSelected = -2;
    std::vector<CTSYLanguageMap*> entries = CWizardLanguageChoice::MakeDefaultRows(m_Languages, nSelected);
    EXPECT_EQ(Names(entries), (std::vector<std::string>{"English", "German"}));
    // The index counts the sorted rows: English was added second but sorts first.
    EXPECT_EQ(nSelected, 0);

    // The default unchecked: the alphabetically first of the rest becomes the default.
    m_Languages.RemoveAt(m_Languages.Find(pEnglish));
    // RemoveAt only unlinks the entry, so the object is deleted by hand. Only German, unmarked, is
    // left.
    delete pEnglish;
    AddChosen("French", 12, false);
    entries = CWizardLanguageChoice::MakeDefaultRows(m_Languages, nSelected);
    EXPECT_EQ(Names(entries), (std::vector<std::string>{"French", "German"}));
    EXPECT_EQ(nSelected, 0);
    // With no default marked, the call writes the mark into the list entry itself and does not
    // just report a selection.
    EXPECT_TRUE(entries[0]->m_Default);
    EXPECT_FALSE(entries[1]->m_Default);

    // This entry is German, a pointer into m_Languages. The mark has to move, not be added, so
    // French loses it below.
    CWizardLanguageChoice::SetDefault(m_Languages, entries[1]);
    entries = CWizardLanguageChoice::MakeDefaultRows(m_Languages, nSelected);
    EXPECT_EQ(nSelected, 1);
    EXPECT_FALSE(entries[0]->m_Default);

    // The pointers in entries dangle from here on and are not used again.
    DeleteAllObjects(m_Languages);
    EXPECT_TRUE(CWizardLanguageChoice::MakeDefaultRows(m_Languages, nSelected).empty());
    EXPECT_EQ(nSelected, -1);
}

TEST_F(WizardLanguageChoiceTest, NextChecksTheMarksInOrderWithTheirTexts)
{
    std::vector<SWizardLanguageRow> rows = CWizardLanguageChoice::MakeRows(m_Known, m_Languages);
    const CTSYLanguageMap* pGerman = Row(rows, "German").pKnown;
    const CTSYLanguageMap* pEnglish = Row(rows, "English").pKnown;
    // The checks run in a fixed order and the first failure gives the message: nothing checked, no
    // checked language with a file, no default selected, default without a file. No rows at all
    // counts as nothing checked.
    EXPECT_EQ(CWizardLanguageChoice::CheckNext({}, true, pGerman), CString(CWizardLanguageChoice::kNoLanguageText));
    EXPECT_EQ(CWizardLanguageChoice::CheckNext(rows, true, pGerman), CString(CWizardLanguageChoice::kNoLanguageText));
    Row(rows, "English").bChecked = true;
    Row(rows, "dutch").bChecked = true;
    // English is also a default without a file, but the earlier check on the checked languages
    // answers first.
    EXPECT_EQ(CWizardLanguageChoice::CheckNext(rows, true, pEnglish),
              CString("You must select at least one language that has a language file installed.\r\n"
                      "These languages are denoted with an asterix (*)"));
    Row(rows, "German").bChecked = true;
    // German brings a file, so the first two checks pass and the missing default selection is
    // reported.
    EXPECT_EQ(CWizardLanguageChoice::CheckNext(rows, false, nullptr), CString("Select a default language."));
    EXPECT_EQ(CWizardLanguageChoice::CheckNext(rows, true, pEnglish),
              CString("Your default language does not have a language file installed.\r\n"
                      "Choose one of your selected languages that has an asterix (*)\r\n"
                      "beside it as your default language instead."));
    EXPECT_TRUE(CWizardLanguageChoice::CheckNext(rows, true, pGerman).IsEmpty());
    EXPECT_TRUE(CWizardLanguageChoice::CheckNext(rows, true, nullptr).IsEmpty());  // a row without an entry
}
