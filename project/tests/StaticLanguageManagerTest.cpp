/*
 * Exercises lookup, selection and message texts of CStaticLanguageManager against tables that a
 * COwnedTables member owns. The fixture binds the list by address before it holds a table, so
 * tables a test adds later are found without binding again. A table becomes current through
 * SelectLanguage or SetCurrentLanguageFile, and GetMessageText and SetMessageText then act on that
 * one table. Failed selections are observed through a notifier that records what it is told.
 */
#include "project/StaticLanguageManager.h"

#include "LanguageTables.h"

#include "project/LanguageNotifier.h"

#include <gtest/gtest.h>

namespace {

// Keeps the texts in order of arrival, so a test can check the wording as well as how often the
// accessor spoke.
class CRecordingNotifier : public ILanguageNotifier {
public:
    void Notify(const CString& strText) override { m_texts.push_back(strText); }
    std::vector<CString> m_texts;
};

class StaticLanguageManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_accessor.SetLanguageFiles(&m_tables.List());
        m_accessor.SetNotifier(&m_notifier);
    }

    // Declared before m_accessor, which keeps the address of this list: members are destroyed in
    // reverse order, so the tables outlive the accessor.
    COwnedTables m_tables;
    CStaticLanguageManager m_accessor;
    CRecordingNotifier m_notifier;
};

}  // namespace

TEST_F(StaticLanguageManagerTest, TableWithoutSecondaryIdsStandsForEveryVariant)
{
    CTSYLanguageFile* pEnglish = m_tables.Add(MakeTable({"English", 9, {}}));
    // An empty secondary list in the table accepts request {1} as well as {}. The primary id still
    // has to match, so 7 finds nothing.
    EXPECT_EQ(m_accessor.FindLanguageFile(9, Ids{1}), pEnglish);
    EXPECT_EQ(m_accessor.FindLanguageFile(9, Ids{}), pEnglish);
    EXPECT_EQ(m_accessor.FindLanguageFile(7, Ids{}), nullptr);
}

TEST_F(StaticLanguageManagerTest, TableWithSecondaryIdsNeedsEveryRequestedOne)
{
    CTSYLanguageFile* pEnglish = m_tables.Add(MakeTable({"English", 9, {1, 2}}));
    // The request has to be a subset of the table's ids. {1, 3} fails on 3 although 1 is known,
    // while an empty request has nothing that could fail and passes.
    const struct {
        const char* pszCase;
        Ids request;
        CTSYLanguageFile* pFound;
    } rows[] = {
        {"one of them", Ids{2}, pEnglish},
        {"both", Ids{1, 2}, pEnglish},
        {"no request", Ids{}, pEnglish},
        {"another variant", Ids{3}, nullptr},
        {"one known, one not", Ids{1, 3}, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        EXPECT_EQ(m_accessor.FindLanguageFile(9, row.request), row.pFound);
    }
}

TEST_F(StaticLanguageManagerTest, FirstMatchingTableWins)
{
    // List order decides, not the closer match: the second table names id 1 explicitly, but the
    // first accepts it too and is met earlier. A general table placed first therefore hides the
    // specific ones behind it.
    CTSYLanguageFile* pFirst = m_tables.Add(MakeTable({"English", 9, {}}));
    m_tables.Add(MakeTable({"English (US)", 9, {1}}));
    EXPECT_EQ(m_accessor.FindLanguageFile(9, Ids{1}), pFirst);
}

TEST_F(StaticLanguageManagerTest, NothingIsFoundWithoutABoundList)
{
    // TRUE marks the table as a default. The null default below is thus due to the unbound list
    // and not to a missing mark.
    m_tables.Add(MakeTable({"English", 9, {}, TRUE}));
    m_accessor.SetLanguageFiles(nullptr);
    EXPECT_EQ(m_accessor.FindLanguageFile(9, Ids{}), nullptr);
    EXPECT_EQ(m_accessor.GetDefaultLanguageFile(), nullptr);
}

TEST_F(StaticLanguageManagerTest, SelectLanguageFallsBackToTheFirstDefaultTable)
{
    // German comes first but is no default, and two defaults follow, so the result shows that the
    // fallback takes the first marked table and not the first table.
    m_tables.Add(MakeTable({"German", 7, {1}}));
    CTSYLanguageFile* pDefault = m_tables.Add(MakeTable({"English", 9, {1}, TRUE}));
    m_tables.Add(MakeTable({"French", 12, {1}, TRUE}));
    EXPECT_EQ(m_accessor.GetDefaultLanguageFile(), pDefault);
    EXPECT_EQ(m_accessor.SelectLanguage(10, Ids{1}), pDefault);
    EXPECT_EQ(m_accessor.GetCurrentLanguageFile(), pDefault);
    // Falling back counts as success, so nobody is notified.
    EXPECT_TRUE(m_notifier.m_texts.empty());
}

TEST_F(StaticLanguageManagerTest, SelectLanguageWithoutMatchOrDefaultNotifiesAndKeepsTheCurrentTable)
{
    CTSYLanguageFile* pGerman = m_tables.Add(MakeTable({"German", 7, {1}}));
    // Makes a table current first, so that the failed request for 10 has something it could
    // wrongly replace. German is no default, which leaves that request without a fallback.
    ASSERT_EQ(m_accessor.SelectLanguage(7, Ids{1}), pGerman);
    EXPECT_EQ(m_accessor.SelectLanguage(10, Ids{}), nullptr);
    EXPECT_EQ(m_accessor.GetCurrentLanguageFile(), pGerman);
    EXPECT_EQ(m_notifier.m_texts, (std::vector<CString>{"Error finding language."}));
}

TEST_F(StaticLanguageManagerTest, SelectLanguageWithoutNotifierStaysSilent)
{
    m_accessor.SetNotifier(nullptr);
    // With nobody to tell, the null result is the one sign of failure, and no table becomes
    // current.
    EXPECT_EQ(m_accessor.SelectLanguage(10, Ids{}), nullptr);
    EXPECT_FALSE(m_accessor.HasCurrentLanguage());
}

TEST_F(StaticLanguageManagerTest, AnAccessorWithoutANotifierOfItsOwnTellsTheProgramsNotifier)
{
    CRecordingNotifier program;
    // This setting is program-wide and points at a local object, so it has to be reset before the
    // test ends.
    SetLanguageNotifier(&program);
    // An accessor's own notifier replaces the program's and does not add to it: one failed
    // selection gives 1 and 0 or 0 and 1, never two notices.
    struct {
        const char* pszCase;
        ILanguageNotifier* pOwn;
        size_t nProgramHears;
        size_t nOwnHears;
    } const rows[] = {
        {"none of its own", nullptr, 1, 0},
        {"its own", &m_notifier, 0, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        // Both recorders start empty in each row, so the sizes count a single selection.
        program.m_texts.clear();
        m_notifier.m_texts.clear();
        m_accessor.SetNotifier(row.pOwn);
        EXPECT_EQ(m_accessor.SelectLanguage(10, Ids{}), nullptr);
        EXPECT_EQ(program.m_texts.size(), row.nProgramHears);
        EXPECT_EQ(m_notifier.m_texts.size(), row.nOwnHears);
    }
    SetLanguageNotifier(nullptr);
    m_accessor.SetNotifier(nullptr);
    program.m_texts.clear();
    EXPECT_EQ(m_accessor.SelectLanguage(10, Ids{}), nullptr);
    EXPECT_TRUE(program.m_texts.empty());
}

TEST_F(StaticLanguageManagerTest, GetMessageTextTakesTheFirstExactIdElseTheIdItself)
{
    // The repeated IDS_A shows that the first entry answers. The lower-case ids_b shows that ids
    // are compared with regard to case, since asking for IDS_B returns the id itself.
    m_tables.Add(MakeTable({"English", 9, {}}, {{"IDS_A", "first"}, {"IDS_A", "second"}, {"ids_b", "lower"}}));
    EXPECT_EQ(m_accessor.GetMessageText("IDS_A"), "IDS_A") << "no table is current yet";
    ASSERT_NE(m_accessor.SelectLanguage(9, Ids{}), nullptr);
    EXPECT_EQ(m_accessor.GetMessageText("IDS_A"), "first");
    EXPECT_EQ(m_accessor.GetMessageText("IDS_B"), "IDS_B");
    EXPECT_EQ(m_accessor.GetMessageText("IDS_MISSING"), "IDS_MISSING");
}

TEST_F(StaticLanguageManagerTest, SetMessageTextChangesTheFirstOrAppends)
{
    // Changing a repeated id touches its first entry and leaves the second at "2"; an unknown id
    // goes to the end of the table.
    CTSYLanguageFile* pTable = m_tables.Add(MakeTable({"English", 9, {}}, {{"IDS_A", "1"}, {"IDS_A", "2"}}));
    ASSERT_NE(m_accessor.SelectLanguage(9, Ids{}), nullptr);
    m_accessor.SetMessageText("IDS_A", "changed");
    m_accessor.SetMessageText("IDS_NEW", "added");
    EXPECT_EQ(Messages(*pTable),
              (std::vector<std::pair<CString, CString>>{{"IDS_A", "changed"}, {"IDS_A", "2"}, {"IDS_NEW", "added"}}));
}

TEST_F(StaticLanguageManagerTest, SetMessageTextOnAnEmptyTableAppendsAndWithoutCurrentDoesNothing)
{
    CTSYLanguageFile* pTable = m_tables.Add(MakeTable({"English", 9, {}}));
    // Without a current table the text is dropped, not kept for later: selecting the table
    // afterwards does not bring "lost" back.
    m_accessor.SetMessageText("IDS_A", "lost");
    EXPECT_TRUE(Messages(*pTable).empty());
    ASSERT_NE(m_accessor.SelectLanguage(9, Ids{}), nullptr);
    m_accessor.SetMessageText("IDS_A", "kept");
    EXPECT_EQ(Messages(*pTable), (std::vector<std::pair<CString, CString>>{{"IDS_A", "kept"}}));
}

TEST_F(StaticLanguageManagerTest, BindingAListLeavesNoTableCurrent)
{
    m_tables.Add(MakeTable({"English", 9, {}}, {{"IDS_A", "text"}}));
    ASSERT_NE(m_accessor.SelectLanguage(9, Ids{}), nullptr);
    // Binding resets the current table even when it is the same list again, so a caller has to
    // select a language after each SetLanguageFiles.
    m_accessor.SetLanguageFiles(&m_tables.List());
    EXPECT_FALSE(m_accessor.HasCurrentLanguage());
    EXPECT_EQ(m_accessor.GetMessageText("IDS_A"), "IDS_A");
}

TEST_F(StaticLanguageManagerTest, SetCurrentLanguageFileAcceptsOnlyBoundTables)
{
    CTSYLanguageFile* pBound = m_tables.Add(MakeTable({"English", 9, {}}));
    CTSYLanguageFile stranger;
    m_accessor.SetCurrentLanguageFile(pBound);
    EXPECT_EQ(m_accessor.GetCurrentLanguageFile(), pBound);
    // A table outside the bound list is not merely refused: the current table is cleared, so
    // pBound does not stay in place.
    m_accessor.SetCurrentLanguageFile(&stranger);
    EXPECT_EQ(m_accessor.GetCurrentLanguageFile(), nullptr);
}
