#include "common/SpellChecker.h"

#include "platform/tests/HangGuard.h"
#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class SpellCheckerTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(m_Checker.OpenDictionary(CSpellChecker::GetDefaultDictionaryPath()), SPELL_OK); }

    CTempTree m_Tree;
    CSpellChecker m_Checker;
};

// A sentence of known words, so that only the planted words can be reported.
std::string KnownWords(size_t nAtLeast)
{
    std::string text;
    while (text.size() < nAtLeast)
        text += "The quick brown fox jumps over the lazy dog. ";
    return text;
}

}  // namespace

TEST_F(SpellCheckerTest, FindsMisspellingsWithTheirOffsetsBeyondTheFirstThousandBytes)
{
    std::string text = KnownWords(600) + "recieve ";
    const int nFirst = static_cast<int>(text.size()) - 8;
    text += KnownWords(900) + "wierd";
    const int nSecond = static_cast<int>(text.size()) - 5;
    text += ". " + KnownWords(300);
    ASSERT_GT(nSecond, 999);

    const std::vector<SMisspelling> found = m_Checker.FindMisspellings(CString(text));

    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].nOffset, nFirst);
    EXPECT_EQ(found[0].nLength, 7);
    EXPECT_EQ(found[0].strWord, "recieve");
    EXPECT_EQ(found[1].nOffset, nSecond);
    EXPECT_EQ(found[1].strWord, "wierd");
}

TEST_F(SpellCheckerTest, FindNextSkipsTheWordThatBeginsBeforeTheStart)
{
    const CString strText("teh cat sat on teh mat");
    SMisspelling found;
    ASSERT_TRUE(m_Checker.FindNextMisspelling(strText, 1, found));
    EXPECT_EQ(found.nOffset, 15);
    EXPECT_FALSE(m_Checker.FindNextMisspelling(strText, 16, found));
    EXPECT_FALSE(m_Checker.FindNextMisspelling("don't", 1, found));
}

TEST_F(SpellCheckerTest, KnownWordsPunctuationAndContractionsAreNotReported)
{
    EXPECT_TRUE(m_Checker.FindMisspellings("Don't stop: it's \"working\", isn't it? (Yes.)").empty());
}

TEST_F(SpellCheckerTest, CodePageLettersStayInsideTheirWord)
{
    // "caf\xE9" is one Windows-1252 word, not "caf" followed by a separator.
    const std::vector<SMisspelling> found = m_Checker.FindMisspellings("a caf\xE9 here");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].nOffset, 2);
    EXPECT_EQ(found[0].nLength, 4);
}

TEST_F(SpellCheckerTest, SuggestsTheIntendedWordFirstAmongFew)
{
    const std::vector<CString> suggestions = m_Checker.GetSuggestions("recieve");
    ASSERT_FALSE(suggestions.empty());
    EXPECT_EQ(suggestions.front(), "receive");
}

TEST_F(SpellCheckerTest, OptionsDecideWhetherCapitalsNumbersAndAddressesAreChecked)
{
    struct {
        const char* pszText;
        void (CSpellChecker::*pfnSet)(bool);
    } const rows[] = {
        {"XQZT", &CSpellChecker::SetIgnoreWordsInUppercase},
        {"abc123x", &CSpellChecker::SetIgnoreWordsWithNumbers},
        {"see http://www.exmaple.org/qqpath now", &CSpellChecker::SetIgnoreInternetAndFileAddresses},
        {"mail zzqx@exmaple.org now", &CSpellChecker::SetIgnoreInternetAndFileAddresses},
        {"open /usr/shre/qqfile now", &CSpellChecker::SetIgnoreInternetAndFileAddresses},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        (m_Checker.*row.pfnSet)(true);
        EXPECT_TRUE(m_Checker.FindMisspellings(row.pszText).empty());
        (m_Checker.*row.pfnSet)(false);
        EXPECT_FALSE(m_Checker.FindMisspellings(row.pszText).empty());
        (m_Checker.*row.pfnSet)(true);
    }
}

TEST_F(SpellCheckerTest, AddedWordIsKnownAtOnceAndAfterReopening)
{
    const CString strCustom = m_Tree.Path("custom.dic");
    ASSERT_EQ(m_Checker.SetActiveCustomDictionaryPath(strCustom), SPELL_OK);
    ASSERT_FALSE(m_Checker.IsWordCorrect("Tessaly"));

    ASSERT_EQ(m_Checker.AddWord("Tessaly"), SPELL_OK);
    ASSERT_EQ(m_Checker.AddWord("M\xFCller"), SPELL_OK);
    ASSERT_EQ(m_Checker.AddWord("Tessaly"), SPELL_OK);

    EXPECT_TRUE(m_Checker.IsWordCorrect("Tessaly"));
    EXPECT_EQ(m_Tree.Read("custom.dic"), "Tessaly\nM\xFCller\n");
    EXPECT_EQ(m_Checker.GetCustomDictionaryCount(), 1);

    CSpellChecker reopened;
    ASSERT_EQ(reopened.OpenDictionary(CSpellChecker::GetDefaultDictionaryPath()), SPELL_OK);
    ASSERT_EQ(reopened.OpenCustomDictionary(strCustom), SPELL_OK);
    EXPECT_TRUE(reopened.FindMisspellings("Tessaly and M\xFCller").empty());
}

TEST_F(SpellCheckerTest, ClosingACustomDictionaryForgetsItsWords)
{
    const CString strCustom = m_Tree.Write("words.dic", "Zorblatt\r\n\r\n  Quxley  \n");
    ASSERT_EQ(m_Checker.OpenCustomDictionary(strCustom), SPELL_OK);
    EXPECT_TRUE(m_Checker.IsWordCorrect("Zorblatt"));
    EXPECT_TRUE(m_Checker.IsWordCorrect("Quxley"));

    ASSERT_EQ(m_Checker.CloseCustomDictionary(strCustom), SPELL_OK);
    EXPECT_FALSE(m_Checker.IsWordCorrect("Zorblatt"));
    EXPECT_EQ(m_Checker.CloseCustomDictionary(strCustom), SPELL_NOT_OPEN);
}

TEST_F(SpellCheckerTest, CustomWordsAreLeftOutOfSuggestionsWhenOnlyMainDictionariesSuggest)
{
    ASSERT_EQ(m_Checker.OpenCustomDictionary(m_Tree.Write("words.dic", "recieves\n")), SPELL_OK);
    auto contains = [](const std::vector<CString>& list, const char* psz) {
        return std::find(list.begin(), list.end(), CString(psz)) != list.end();
    };
    m_Checker.SetSuggestFromMainDictionariesOnly(false);
    EXPECT_TRUE(contains(m_Checker.GetSuggestions("recieve"), "recieves"));
    m_Checker.SetSuggestFromMainDictionariesOnly(true);
    EXPECT_FALSE(contains(m_Checker.GetSuggestions("recieve"), "recieves"));
    EXPECT_TRUE(contains(m_Checker.GetSuggestions("recieve"), "receive"));
}

TEST_F(SpellCheckerTest, OpeningReportsMissingAndInvalidFiles)
{
    m_Tree.Write("bad.aff", "SET UTF-8\n");
    m_Tree.Write("bad.dic", "<html>not a word list</html>\n");
    struct {
        CString strPath;
        bool bCustom;
        int nResult;
    } const rows[] = {
        {m_Tree.Path("none.dic"), false, SPELL_FILE_NOT_FOUND},
        {m_Tree.Write("lonely.dic", "1\nword\n"), false, SPELL_FILE_NOT_FOUND},
        {m_Tree.Path("bad.dic"), false, SPELL_INVALID_DICTIONARY},
        {CSpellChecker::GetDefaultDictionaryPath(), false, SPELL_ALREADY_OPEN},
        {m_Tree.Path("none.txt"), true, SPELL_FILE_NOT_FOUND},
        {m_Tree.Write("binary.dic", std::string("ab\0cd", 5)), true, SPELL_INVALID_DICTIONARY},
        {m_Tree.MakeFifo("pipe.dic"), true, SPELL_FILE_NOT_FOUND},
        {"/dev/zero", true, SPELL_FILE_NOT_FOUND},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.strPath.GetString());
        CHangGuard guard(row.strPath.GetString());
        const int nResult =
            row.bCustom ? m_Checker.OpenCustomDictionary(row.strPath) : m_Checker.OpenDictionary(row.strPath);
        EXPECT_EQ(nResult, row.nResult);
    }
    EXPECT_EQ(m_Checker.GetDictionaryCount(), 1);
    EXPECT_EQ(m_Checker.GetCustomDictionaryCount(), 0);
}

TEST_F(SpellCheckerTest, DictionaryPathsAreListedFromOne)
{
    CString strPath = "unchanged";
    EXPECT_EQ(m_Checker.GetDictionaryPath(0, strPath), SPELL_NO_DICTIONARY_AT_INDEX);
    EXPECT_EQ(m_Checker.GetDictionaryPath(2, strPath), SPELL_NO_DICTIONARY_AT_INDEX);
    EXPECT_EQ(strPath, "unchanged");
    ASSERT_EQ(m_Checker.GetDictionaryPath(1, strPath), SPELL_OK);
    EXPECT_EQ(strPath, CSpellChecker::GetDefaultDictionaryPath());

    ASSERT_EQ(m_Checker.CloseDictionary(strPath), SPELL_OK);
    EXPECT_EQ(m_Checker.GetDictionaryCount(), 0);
    EXPECT_FALSE(m_Checker.IsWordCorrect("house"));
}

TEST_F(SpellCheckerTest, AddingNeedsAnActiveDictionaryAndASingleWord)
{
    EXPECT_EQ(m_Checker.AddWord("Tessaly"), SPELL_NO_ACTIVE_CUSTOM);
    ASSERT_EQ(m_Checker.SetActiveCustomDictionaryPath(m_Tree.Path("c.dic")), SPELL_OK);
    EXPECT_EQ(m_Checker.AddWord("two words"), SPELL_INVALID_WORD);
    EXPECT_EQ(m_Checker.AddWord(""), SPELL_INVALID_WORD);
    EXPECT_FALSE(m_Tree.Exists("c.dic"));

    ASSERT_EQ(m_Checker.SetActiveCustomDictionaryPath(m_Tree.Path("missing/c.dic")), SPELL_OK);
    EXPECT_EQ(m_Checker.AddWord("Tessaly"), SPELL_WRITE_FAILED);
    EXPECT_FALSE(m_Checker.IsWordCorrect("Tessaly"));
}
