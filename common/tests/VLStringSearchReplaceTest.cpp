/*
 * Checks text search and replacement: CVLCStringSearch collects the offsets of all matches, while
 * CVLStringSearchReplace finds one match from a start position, replaces all matches in a copy or
 * in place, or replaces spans described by a pattern with a star. Offsets are zero-based byte
 * positions in the original text, and -1 means no match. Matches are taken from the left and do
 * not overlap. The active code page decides where a character begins, so the test that changes it
 * sets it back.
 */
#include "common/VLStringSearchReplace.h"

#include "common/VLCStringSearch.h"
#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <vector>

TEST(VLCStringSearchTest, FindAllRecordsNonOverlappingOffsetsUpToTheLimit)
{
    // A limit of 0 means no limit. After a match the scan goes on behind it: "aa" in "aaa" is
    // found at 0 only, since the next try starts at 2, and "aaaa" gives 0 and 2.
    struct {
        const char* pszText;
        const char* pszFind;
        int nMax;
        std::vector<int> positions;
    } const rows[] = {
        {"a,a,a", "a", 0, {0, 2, 4}}, {"a,a,a", "a", 2, {0, 2}}, {"aaa", "aa", 0, {0}}, {"aaaa", "aa", 0, {0, 2}},
        {"abc", "", 0, {}},           {"", "a", 0, {}},          {"abc", "x", 0, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText + std::string(" / ") + row.pszFind);
        CVLCStringSearch search;
        search.FindAll(row.pszText, row.pszFind, row.nMax);
        EXPECT_EQ(search.GetPositions(), row.positions);
    }
}

TEST(VLCStringSearchTest, EachSearchReplacesThePreviousPositions)
{
    CVLCStringSearch search;
    search.FindAll("xxxx", "x");
    search.FindAll("ab", "b");
    EXPECT_EQ(search.GetPositions(), std::vector<int>{1});
}

TEST(VLCStringSearchTest, FindAllNoCaseGivesOffsetsInTheOriginalText)
{
    CVLCStringSearch search;
    // In code page 1252 \xe9 and \xc9 are the small and the capital form of one accented letter,
    // so this test needs that page to be active. The fifteen characters in front put the two
    // matches at 15 and 17.
    search.FindAllNoCase("Exit exit EXIT \xe9t\xc9T", "\xc9t");
    EXPECT_EQ(search.GetPositions(), (std::vector<int>{15, 17}));
    search.FindAllNoCase("Exit exit EXIT", "eXiT");
    EXPECT_EQ(search.GetPositions(), (std::vector<int>{0, 5, 10}));
}

TEST(VLStringSearchReplaceTest, ReplaceAllReplacesInOnePass)
{
    // Inserted text is not searched again: "aba" with "a" replaced by "aa" becomes "aabaa" and the
    // pass ends. An empty search text changes nothing.
    struct {
        const char* pszText;
        const char* pszFind;
        const char* pszReplace;
        BOOL bMatchCase;
        const char* pszResult;
    } const rows[] = {
        {"%AppFolder%\\a%AppFolder%", "%AppFolder%", "X", TRUE, "X\\aX"},
        {"aaa", "aa", "b", TRUE, "ba"},
        {"aaaa", "aa", "b", TRUE, "bb"},
        {"aba", "a", "aa", TRUE, "aabaa"},
        {"abc", "", "x", TRUE, "abc"},
        {"call EXIT now", "exit", "quit", FALSE, "call quit now"},
        {"call EXIT now", "exit", "quit", TRUE, "call EXIT now"},
        {"Application.EXIT()", "Application.Exit()", "Screen.Close()", FALSE, "Screen.Close()"},
        {"abc", "abc", "", TRUE, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        CVLStringSearchReplace replace;
        EXPECT_EQ(replace.ReplaceAll(row.pszText, row.pszFind, row.pszReplace, row.bMatchCase), row.pszResult);
        // The variant that works in place must give the same result as the one that returns a
        // copy.
        CString strInPlace(row.pszText);
        replace.ReplaceInPlace(strInPlace, row.pszFind, row.pszReplace, row.bMatchCase);
        EXPECT_EQ(strInPlace, row.pszResult);
    }
}

TEST(VLStringSearchReplaceTest, FindGivesTheNearestOccurrenceInTheDirection)
{
    // Going forwards, a match at the start position itself counts. Going backwards, -1 and a start
    // beyond the end both mean the end of the text. Candidates are the matches counted from the
    // left without overlap: in "aaa" the text "aa" is only at 0, so searching forwards from 1
    // finds nothing, although the characters at 1 would fit, and backwards from 1 gives 0.
    struct {
        const char* pszText;
        const char* pszFind;
        int nStart;
        BOOL bBackwards;
        BOOL bMatchCase;
        int nResult;
    } const rows[] = {
        {"abcb", "b", 2, FALSE, TRUE, 3},  {"abcb", "b", 2, TRUE, TRUE, 1},   {"abcb", "b", -1, TRUE, TRUE, 3},
        {"abcb", "b", 99, TRUE, TRUE, 3},  {"abcb", "b", 1, FALSE, TRUE, 1},  {"abcb", "a", 1, FALSE, TRUE, -1},
        {"abcb", "", 0, FALSE, TRUE, -1},  {"aaa", "aa", 1, FALSE, TRUE, -1}, {"aaa", "aa", 1, TRUE, TRUE, 0},
        {"aBcB", "b", 0, FALSE, FALSE, 1}, {"aBcB", "b", 0, FALSE, TRUE, -1}, {"", "a", 0, FALSE, TRUE, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.pszText << " / " << row.pszFind << " from " << row.nStart);
        CVLStringSearchReplace replace;
        EXPECT_EQ(replace.Find(row.pszText, row.pszFind, row.nStart, row.bBackwards, row.bMatchCase), row.nResult);
    }
}

TEST(VLStringSearchReplaceTest, ReplaceWildcardReplacesEachHeadToTailSpan)
{
    // The first star splits the pattern into a head and a tail, and the shortest span from a head
    // to the next tail is replaced. In "a<b>c<d" the second head has no tail, so the rest stays as
    // it is. A pattern without a star, or with nothing but a star, changes nothing. For "aba*ab"
    // in "abab" only "b" is left after the head, too little for the tail.
    struct {
        const char* pszText;
        const char* pszPattern;
        const char* pszReplace;
        const char* pszResult;
    } const rows[] = {
        {"a<b>c<d>e", "<*>", "X", "aXcXe"},
        {"a<b>c<d>e", "abc", "X", "a<b>c<d>e"},
        {"a<b>c<d>e", "*", "X", "a<b>c<d>e"},
        {"a<b>c<d>e", "", "X", "a<b>c<d>e"},
        {"a<b>c<d", "<*>", "X", "aXc<d"},
        {"a<b", "<*>", "X", "a<b"},
        {"x<>y", "<*>", "", "xy"},
        // The tail is searched after the head: "ab*b" must not take the head's own "b" as its tail.
        {"ab-b", "ab*b", "X", "X"},
        {"abab", "aba*ab", "X", "abab"},
        // A second star is literal.
        {"a*b*c", "a*b*", "X", "Xc"},
        // An empty head matches at the scan position; an empty tail makes the span the head alone.
        {"1>2>3", "*>", "X", "XX3"},
        {"aXaX", "a*", "b", "bXbX"},
        {"aaa", "a*", "aa", "aaaaaa"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText + std::string(" / ") + row.pszPattern);
        CVLStringSearchReplace replace;
        EXPECT_EQ(replace.ReplaceWildcard(row.pszText, row.pszPattern, row.pszReplace), row.pszResult);
    }
}

// In code page 932 "\x93\x83" is one character, and so is each of "\x83\x93" and "\x83\x67": the text
// "\x83\x93\x83\x67" holds the bytes of the first across the seam of the others, which is no match.
TEST(VLStringSearchReplaceTest, ADoubleBytePageIsSearchedCharacterByCharacter)
{
    struct SRow {
        UINT nPage;
        const char* pszText;
        const char* pszFind;
        int nFound;
        const char* pszReplaced;
    };
    // The first and the last row search the same bytes. Page 932 sees two characters and no match;
    // page 1252 takes each byte as a character and finds the pair at 1. Offsets count bytes in
    // page 932 too, so its second character is at 2.
    const SRow rows[] = {
        {932, "\x83\x93\x83\x67", "\x93\x83", -1, "\x83\x93\x83\x67"},
        {932, "\x83\x93\x83\x67", "\x83\x67", 2, "\x83\x93-"},
        {932, "\x83\x5C\\", "\\", 2, "\x83\x5C-"},  // "ソ" ends in the byte of "\"
        {1252, "\x83\x93\x83\x67", "\x93\x83", 1, "\x83-\x67"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.nPage);
        ASSERT_TRUE(CCodePage::SetACP(row.nPage));
        CVLStringSearchReplace search;
        // The results are kept in variables because the searches need the row's code page, while
        // the comparisons come after it has been set back.
        const int nFound = search.Find(row.pszText, row.pszFind, 0, FALSE, TRUE);
        const CString strReplaced = search.ReplaceAll(row.pszText, row.pszFind, "-", TRUE);
        // Ignoring case must not change the outcome. Folding byte by byte would take the second
        // byte \x67 for the letter g and turn it into part of another character.
        const int nFoundNoCase = search.Find(row.pszText, row.pszFind, 0, FALSE, FALSE);
        // The code page is shared state, and other tests here, such as the one with accented
        // letters, rely on 1252.
        ASSERT_TRUE(CCodePage::SetACP(CP_WINDOWS_1252));
        EXPECT_EQ(nFound, row.nFound);
        EXPECT_EQ(nFoundNoCase, row.nFound);
        EXPECT_EQ(strReplaced, CString(row.pszReplaced));
    }
}
