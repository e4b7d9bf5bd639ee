/*
 * Pins down how CVLDelimitedString cuts a text at a delimiter, trims and drops tokens on request,
 * and hands the result back by index, by search or as a copied list. TokensOf turns a split into a
 * plain vector, so table rows can state the expected tokens directly. CWatchedSplit overrides the
 * hooks IsStopRequested and OnToken to show when SetString consults them. A split can be filled
 * again: SetString replaces the earlier tokens, while the watcher's own counter and list carry
 * over until a test resets them.
 */
#include "common/VLDelimitedString.h"

#include "platform/tests/StringListTools.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Tokens = std::vector<std::string>;

Tokens TokensOf(const CVLDelimitedString& split)
{
    Tokens tokens;
    for (int i = 0; i < split.GetCount(); ++i)
        tokens.emplace_back(split.GetAt(i).Str());
    return tokens;
}

// Records what the split reports and stops at the token given.
class CWatchedSplit : public CVLDelimitedString {
public:
    // Queries are counted from 1. The counter is raised before it is compared, so a value of 0 is
    // not matched and the split runs to its end.
    explicit CWatchedSplit(int nStopAt) : m_nStopAt(nStopAt) {}
    int m_nStopAt;
    int m_nAsked = 0;
    Tokens m_Reported;

protected:
    BOOL IsStopRequested() override { return ++m_nAsked == m_nStopAt; }
    void OnToken(CString strToken) override { m_Reported.emplace_back(strToken.Str()); }
};

}  // namespace

TEST(VLDelimitedStringTest, SplitsAtEveryDelimiter)
{
    // The delimiter is matched as a whole string from the left: ";;" takes the first two
    // semicolons of "a;;;b" and leaves ";b". With an empty delimiter the whole text is the one
    // token, kept even when it is empty and empty tokens are to be dropped.
    struct {
        const char* pszText;
        const char* pszDelimiter;
        BOOL bKeepEmpty;
        Tokens tokens;
    } const rows[] = {
        {"a,,b", ",", TRUE, {"a", "", "b"}},
        {"a,,b", ",", FALSE, {"a", "b"}},
        {"a,", ",", TRUE, {"a", ""}},
        {"a,", ",", FALSE, {"a"}},
        {",a", ",", TRUE, {"", "a"}},
        {",a", ",", FALSE, {"a"}},
        {",", ",", TRUE, {"", ""}},
        {",", ",", FALSE, {}},
        {",,", ",", TRUE, {"", "", ""}},
        {"", ",", TRUE, {""}},
        {"", ",", FALSE, {}},
        {"a,b", "", FALSE, {"a,b"}},
        {"", "", FALSE, {""}},
        {"a;;;b", ";;", TRUE, {"a", ";b"}},
        {"a\r\nb\r\n", "\r\n", TRUE, {"a", "b", ""}},
        {"1.2.3", ".", TRUE, {"1", "2", "3"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText + std::string(" / ") + row.pszDelimiter);
        CVLDelimitedString split;
        split.SetString(row.pszText, row.pszDelimiter, row.bKeepEmpty, FALSE, nullptr);
        EXPECT_EQ(TokensOf(split), row.tokens);
        EXPECT_EQ(split.GetCount(), static_cast<int>(row.tokens.size()));
    }
}

TEST(VLDelimitedStringTest, TrimsTokensBeforeTheyAreTested)
{
    // Trimming comes before the test for empty tokens: the blanks between the commas of "a,   ,b"
    // shrink to "", which is then dropped or kept as the flag says.
    struct {
        const char* pszText;
        const char* pszTrimChars;
        BOOL bKeepEmpty;
        Tokens tokens;
    } const rows[] = {
        {" a , b\t", nullptr, TRUE, {"a", "b"}}, {"\"x\"  ,y", " \"", TRUE, {"x", "y"}},
        {"a,   ,b", nullptr, FALSE, {"a", "b"}}, {"a,   ,b", nullptr, TRUE, {"a", "", "b"}},
        {"a,\"\" ,b", " \"", FALSE, {"a", "b"}}, {"xax", "x", TRUE, {"a"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        CVLDelimitedString split;
        split.SetString(row.pszText, ",", row.bKeepEmpty, TRUE, row.pszTrimChars);
        EXPECT_EQ(TokensOf(split), row.tokens);
    }
}

TEST(VLDelimitedStringTest, ConstructorSplitsOnlyWhenGivenAText)
{
    // A null text leaves the object without tokens, whereas "" is split and gives one empty token.
    CVLDelimitedString none(nullptr, ",");
    EXPECT_EQ(none.GetCount(), 0);
    CVLDelimitedString empty("", ",");
    EXPECT_EQ(TokensOf(empty), Tokens{""});
    CVLDelimitedString some("a|b|", "|", FALSE);
    EXPECT_EQ(TokensOf(some), (Tokens{"a", "b"}));
    none.SetString("x,y", ",", TRUE, FALSE, nullptr);
    EXPECT_EQ(TokensOf(none), (Tokens{"x", "y"}));
    // Unlike the constructor, SetString does split a null text: it counts as empty and gives one
    // empty token.
    none.SetString(nullptr, nullptr, TRUE, FALSE, nullptr);
    EXPECT_EQ(TokensOf(none), Tokens{""});
}

TEST(VLDelimitedStringTest, StopQueryAndTokenReports)
{
    CWatchedSplit stopAtOnce(1);
    stopAtOnce.SetString("a,b,c", ",", TRUE, FALSE, nullptr);
    EXPECT_EQ(stopAtOnce.GetCount(), 0);
    EXPECT_TRUE(stopAtOnce.m_Reported.empty());

    // The query comes before a token is stored, so stopping at the second one leaves just "a".
    CWatchedSplit stopAtSecond(2);
    stopAtSecond.SetString("a,b,c", ",", TRUE, FALSE, nullptr);
    EXPECT_EQ(TokensOf(stopAtSecond), Tokens{"a"});
    EXPECT_EQ(stopAtSecond.m_Reported, Tokens{"a"});

    // A dropped token is not reported; the trailing empty token and the lone delimiter's two are.
    CWatchedSplit never(0);
    never.SetString(" a,,b,", ",", FALSE, TRUE, nullptr);
    EXPECT_EQ(never.m_Reported, (Tokens{"a", "b"}));
    never.m_Reported.clear();
    never.SetString("a,", ",", TRUE, FALSE, nullptr);
    EXPECT_EQ(never.m_Reported, (Tokens{"a", ""}));
    never.m_Reported.clear();
    never.m_nAsked = 0;
    never.SetString(",", ",", TRUE, FALSE, nullptr);
    EXPECT_EQ(never.m_Reported, (Tokens{"", ""}));
    // A text that is just the delimiter gives its two empty tokens without a stop query.
    EXPECT_EQ(never.m_nAsked, 0);
    // The whole text as the one token (empty delimiter) is stored without a report.
    never.m_Reported.clear();
    never.SetString("a,b", "", TRUE, FALSE, nullptr);
    EXPECT_TRUE(never.m_Reported.empty());
}

TEST(VLDelimitedStringTest, GetAtOutOfRangeIsEmptyAndWalksInAnyOrder)
{
    CVLDelimitedString split("a,b,c,d,e", ",");
    EXPECT_EQ(split.GetAt(-1), "");
    EXPECT_EQ(split.GetAt(5), "");
    const char* pszExpected = "abcde";
    // The order jumps forward, back and onto the same index, so access that worked only for rising
    // indexes would fail here.
    for (int i : {0, 4, 3, 1, 2, 2, 0, 4, 1})
        EXPECT_EQ(split.GetAt(i), CString(pszExpected[i])) << i;
}

TEST(VLDelimitedStringTest, FindMatchesWholeTokensOrParts)
{
    CVLDelimitedString split("alpha,Beta,b,gamma,BETA", ",");
    // Find compares whole tokens: "B" skips "Beta" at index 1 and matches "b" at index 2.
    EXPECT_EQ(split.Find("B", FALSE), 2);
    EXPECT_EQ(split.Find("b", TRUE), 2);
    EXPECT_EQ(split.Find("beta", FALSE), 1);
    EXPECT_EQ(split.Find("beta", TRUE), -1);
    EXPECT_EQ(split.Find("", TRUE), -1);

    POSITION pos = split.FindToken("ET", TRUE, FALSE);
    ASSERT_NE(pos, nullptr);
    EXPECT_EQ(split.GetTokens().GetAt(pos), "Beta");
    // The start position is part of the search, so it must be moved past the first hit or "Beta"
    // would be found again.
    POSITION posNext = pos;
    split.GetTokens().GetNext(posNext);
    pos = split.FindToken("ET", TRUE, FALSE, posNext);
    ASSERT_NE(pos, nullptr);
    EXPECT_EQ(split.GetTokens().GetAt(pos), "BETA");
    EXPECT_EQ(split.FindToken("eT", TRUE, TRUE), nullptr);
    EXPECT_EQ(split.FindToken("ET", FALSE, FALSE), nullptr);
    // "At or after" the start: the start token itself counts.
    EXPECT_EQ(split.FindToken("BETA", FALSE, TRUE, pos), pos);
}

TEST(VLDelimitedStringTest, FindAllTokensAppendsEveryMatch)
{
    CVLDelimitedString split("alpha,Beta,b,gamma,BETA", ",");
    CStringList found;
    found.AddTail("kept");
    // The result counts the new matches only: four tokens contain an "a" in either case, and
    // "kept" is not among them.
    EXPECT_EQ(split.FindAllTokens(found, "a", TRUE, FALSE, FALSE), 4);
    EXPECT_EQ(ListStrings(found), (Tokens{"kept", "alpha", "Beta", "gamma", "BETA"}));
    EXPECT_EQ(split.FindAllTokens(found, "beta", FALSE, FALSE, TRUE), 2);
    EXPECT_EQ(ListStrings(found), (Tokens{"Beta", "BETA"}));
    // With the last argument TRUE the list is emptied first, even when nothing matches.
    EXPECT_EQ(split.FindAllTokens(found, "zz", TRUE, TRUE, TRUE), 0);
    EXPECT_TRUE(found.IsEmpty());
}
