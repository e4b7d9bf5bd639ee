#include "common/TextFunctions.h"

#include "platform/mfc/StringList.h"
#include "platform/tests/StringListTools.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(TextFunctionsTest, IsNumericStringAcceptsDigitsAndAnOptionalSign)
{
    struct {
        const char* pszText;
        BOOL bAllowSign;
        BOOL bNumeric;
    } const rows[] = {
        {"", FALSE, TRUE},    {"-", TRUE, TRUE},    {"+12", FALSE, FALSE}, {"+12", TRUE, TRUE},  {"-12", TRUE, TRUE},
        {"1.5", TRUE, FALSE}, {"007", FALSE, TRUE}, {"12-", TRUE, FALSE},  {" 1", FALSE, FALSE}, {"\xb2", FALSE, FALSE},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        EXPECT_EQ(IsNumericString(row.pszText, row.bAllowSign), row.bNumeric);
    }
}

TEST(TextFunctionsTest, IsURLTestsTheSchemeWithoutCase)
{
    struct {
        const char* pszText;
        BOOL bURL;
    } const rows[] = {
        {"http://x", TRUE},   {"HTTPS://x", TRUE}, {"Ftp://x", TRUE}, {"ftps://x", TRUE}, {"mailto:a@b", TRUE},
        {"MAILTO:a@b", TRUE}, {"file://x", FALSE}, {"htt", FALSE},    {"", FALSE},        {"www.x.com", FALSE},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        EXPECT_EQ(IsURL(row.pszText), row.bURL);
    }
}

TEST(TextFunctionsTest, IsListedCodeKnowsExactlyTheListedRanges)
{
    const int listed[] = {2, 14, 17, 22, 28, 38, 42, 46, 50, 63, 70, 80, 100, 105, 200, 201};
    const int unlisted[] = {0, 1, 15, 16, 23, 27, 39, 41, 47, 49, 64, 69, 81, 99, 106, 199, 202, -2};
    for (int n : listed)
        EXPECT_TRUE(IsListedCode(n)) << n;
    for (int n : unlisted)
        EXPECT_FALSE(IsListedCode(n)) << n;
}

TEST(TextFunctionsTest, SmallConversions)
{
    EXPECT_EQ(BuildFormString("name\x01value\x01other\x01x"), "name=value&other=x");
    EXPECT_EQ(BuildFormString("plain"), "plain");
    EXPECT_EQ(ReplaceSpacesWithUnderscores(" a b  c"), "_a_b__c");
    CString strPath("\\/dir\\sub/\\");
    TrimSlashes(strPath);
    EXPECT_EQ(strPath, "dir\\sub");
    EXPECT_EQ(XorString(XorString("a\x01z", 0x5A), 0x5A), "a\x01z");
    EXPECT_EQ(XorString("A", 0x41), CString("\0", 1));
}

TEST(TextFunctionsTest, TruncateWithEllipsis)
{
    EXPECT_EQ(TruncateWithEllipsis("0123456789", 10), "0123456789");
    EXPECT_EQ(TruncateWithEllipsis("0123456789", 8), "01234...");
    EXPECT_EQ(TruncateWithEllipsis("0123456789", 3), "...");
    EXPECT_EQ(TruncateWithEllipsis("", 0), "");
}

TEST(TextFunctionsTest, ReplaceFirstNoCaseReplacesOnlyTheFirst)
{
    CString strText("one ONE one");
    EXPECT_TRUE(ReplaceFirstNoCase(strText, "oNe", "two"));
    EXPECT_EQ(strText, "two ONE one");
    EXPECT_TRUE(ReplaceFirstNoCase(strText, "one", "x"));
    EXPECT_EQ(strText, "two x one");
    EXPECT_FALSE(ReplaceFirstNoCase(strText, "zzz", "x"));
    EXPECT_FALSE(ReplaceFirstNoCase(strText, "", "x"));
    EXPECT_EQ(strText, "two x one");
}

TEST(TextFunctionsTest, LineBreaksAndControlCharacters)
{
    EXPECT_EQ(ReplaceLineBreaksWithSpaces("a\r\nb\nc\rd"), "a b c\rd");
    EXPECT_EQ(EscapeControlChars("a\r\nb\nc\td\r"), "a\\nb\\nc\\td\r");

    struct {
        const char* pszEscaped;
        const char* pszText;
    } const rows[] = {
        {"a\\r\\nb", "a\r\nb"}, {"a\\nb", "a\r\nb"},      {"a\\Nb", "a\r\nb"},
        {"a\\R\\Nb", "a\r\nb"}, {"a\\tb\\Tc", "a\tb\tc"}, {"", ""},
        {"\\x", "\\x"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszEscaped);
        CString strText(row.pszEscaped);
        ConvertControlChars(strText, FALSE);
        EXPECT_EQ(strText, row.pszText);
    }
    CString strText("x\ty\r\nz");
    ConvertControlChars(strText, TRUE);
    EXPECT_EQ(strText, "x\\ty\\nz");
}

TEST(TextFunctionsTest, WildcardMatchesFileNames)
{
    struct {
        const char* pszText;
        const char* pszPattern;
        BOOL bMatch;
    } const rows[] = {
        {"data_12", "*_[0-9]", FALSE},
        {"data_1", "*_[0-9]", TRUE},
        {"File.TXT", "*.txt", TRUE},
        {"file.txt", "*.TXT", TRUE},
        {"file.txt2", "*.txt", FALSE},
        {"a", "[A-Z]", TRUE},
        {"a", "[a-z]", TRUE},
        {"A", "[a-z]", TRUE},
        {"", "*", TRUE},
        {"", "?", FALSE},
        {"", "", TRUE},
        {"a", "", FALSE},
        {"abc", "a?c", TRUE},
        {"ac", "a?c", FALSE},
        {"abc", "a*", TRUE},
        {"abc", "*c", TRUE},
        {"abc", "**", TRUE},
        {"abc", "a*b*c", TRUE},
        {"abcbd", "a*b?", TRUE},
        {"setup.exe", "s*.e?e", TRUE},
        {"b", "[abc]", TRUE},
        {"d", "[abc]", FALSE},
        {"x", "[a-cx]", TRUE},
        {"-", "[-]", TRUE},
        {"!", "[-a]", TRUE},
        {"b", "[-a]", FALSE},
        {"x", "[]", FALSE},
        // An unclosed set never matches, and the matcher never reads past the pattern.
        {"a", "[a", FALSE},
        {"ab", "*[a", FALSE},
        {"a", "a[", FALSE},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText + std::string(" ~ ") + row.pszPattern);
        EXPECT_EQ(WildcardMatch(row.pszText, row.pszPattern), row.bMatch);
    }
}

TEST(TextFunctionsTest, WildcardMatchWithManyStarsEndsQuickly)
{
    // Trying every split of every star would take 2^40 steps here.
    const CString strText('a', 60);
    CString strPattern;
    for (int i = 0; i < 40; ++i)
        strPattern += "*a";
    strPattern += "*b";
    EXPECT_FALSE(WildcardMatch(strText, strPattern));
}

TEST(TextFunctionsTest, GetRtfFontNamesReadsTheFirstFontTable)
{
    struct {
        const char* pszRtf;
        std::vector<std::string> names;
    } const rows[] = {
        {"{\\rtf1{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fnil Tahoma;}}{\\colortbl;\\red0;}x}",
         {"Arial", "Tahoma"}},
        {"{\\rtf1{\\fonttbl{\\f0\\fnil Times New Roman;}}}", {"Times New Roman"}},
        {"{\\rtf1 no table; here}", {}},
        // A table whose last entry is not followed by ";}}" still ends with the table.
        {"{\\rtf1{\\fonttbl\\f0\\fswiss Helvetica;}\n{\\colortbl;\\red255 x;}}", {"Helvetica"}},
        {"{\\rtf1{\\fonttbl{\\f0\\fnil Arial;}", {"Arial"}},
        {"{\\fonttbl", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszRtf);
        CStringList names;
        names.AddTail("kept");
        EXPECT_EQ(GetRtfFontNames(row.pszRtf, names), 0);
        std::vector<std::string> got;
        for (POSITION pos = names.GetHeadPosition(); pos;)
            got.emplace_back(names.GetNext(pos).Str());
        std::vector<std::string> expected = {"kept"};
        expected.insert(expected.end(), row.names.begin(), row.names.end());
        EXPECT_EQ(got, expected);
    }
}

TEST(TextFunctionsTest, EscapeLuaStringEscapesEveryCharacterThatWouldBreakALiteral)
{
    struct {
        std::string text;
        const char* pszEscaped;
    } const rows[] = {
        {"plain", "plain"},
        {"C:\\Apps", "C:\\\\Apps"},
        {"C:\\a\"b", "C:\\\\a\\\"b"},
        {"\\\"", "\\\\\\\""},  // an escaped quote: three backslashes and the quote
        {"say \"hi\"", "say \\\"hi\\\""},
        {"it's", "it\\'s"},
        {"a\r\nb", "a\\r\\nb"},
        {"lone\nLF", "lone\\nLF"},
        {"lone\rCR", "lone\\rCR"},
        {"tab\there", "tab\\there"},
        {"bell\a back\b", "bell\\a back\\b"},
        {std::string("n\0"
                     "1",
                     3),
         "n\\0001"},
        {"", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszEscaped);
        const CString strEscaped = EscapeLuaString(CString(row.text));
        EXPECT_EQ(strEscaped.Str(), row.pszEscaped);
        EXPECT_EQ(UnescapeLuaString(strEscaped).Str(), row.text);
    }
}

TEST(TextFunctionsTest, AReferenceBecomesAnExpandCallOfItsEscapedText)
{
    EXPECT_EQ(MakeSessionVarExpandCall("%AppFolder%\\Data\\tool.dat").Str(),
              "SessionVar.Expand(\"%AppFolder%\\\\Data\\\\tool.dat\")");
    EXPECT_EQ(MakeSessionVarExpandCall("").Str(), "SessionVar.Expand(\"\")");
}

TEST(TextFunctionsTest, UnescapeLuaStringReadsTheOtherLuaEscapes)
{
    struct {
        const char* pszEscaped;
        std::string text;
    } const rows[] = {
        {"\\f\\v", "\f\v"}, {"\\65\\066x", "ABx"},    {"\\0651", "A1"}, {"\\q", "q"}, {"line\\\nnext", "line\nnext"},
        {"end\\", "end\\"}, {"C:\\\\bin", "C:\\bin"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszEscaped);
        EXPECT_EQ(UnescapeLuaString(row.pszEscaped).Str(), row.text);
    }
}

TEST(TextFunctionsTest, JoinStringListPutsTheSeparatorOnlyBetweenEntries)
{
    struct {
        std::vector<std::string> entries;
        const char* pszJoined;
    } const rows[] = {
        {{}, ""},
        {{"A"}, "A"},
        {{"A", "B", "C"}, "A,B,C"},
        {{"", "B", "C"}, "B,C"},
        {{"", "", "C"}, "C"},
        {{"A", "", "C"}, "A,,C"},
        {{"A", ""}, "A,"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszJoined);
        CStringList list;
        SetListItems(list, row.entries);
        EXPECT_STREQ(JoinStringList(list, ","), row.pszJoined);
    }
}
