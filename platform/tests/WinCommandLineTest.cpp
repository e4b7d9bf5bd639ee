#include "platform/win32/WinCommandLine.h"
#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> Split(const char* pszText)
{
    std::vector<std::string> out;
    for (const CString& strArg : CWinCommandLine::SplitArguments(pszText))
        out.push_back(strArg.Str());
    return out;
}

}  // namespace

TEST(WinCommandLineTest, SplitsByTheWindowsQuotingRules)
{
    struct {
        const char* pszText;
        std::vector<std::string> args;
    } const rows[] = {
        {"", {}},
        {"   \t ", {}},
        {"-x", {"-x"}},
        {"a b\tc", {"a", "b", "c"}},
        {"  lead and trail  ", {"lead", "and", "trail"}},
        {"\"a b\" c", {"a b", "c"}},
        {"x\"a b\"y", {"xa by"}},
        {"\"\"", {""}},
        {"a \"\" b", {"a", "", "b"}},
        {"\"unclosed arg", {"unclosed arg"}},
        {"a\\\"b", {"a\"b"}},  // odd backslashes: literal quote
        {"a\\\\\"b c\"", {"a\\b c"}},  // even backslashes: half of them, and the quote toggles
        {"a\\\\\\\"b", {"a\\\"b"}},  // three backslashes and a quote
        {"C:\\Program Files\\x", {"C:\\Program", "Files\\x"}},
        {"\"C:\\Program Files\\\\\"", {"C:\\Program Files\\"}},
        {"\"C:\\dir\\\" next", {"C:\\dir\" next"}},  // a single backslash before the quote escapes it
        {"\"a\"\"b\"", {"a\"b"}},  // "" inside quotes is a quote and ends the quoted part
        {"\"a\"\"b c\"", {"a\"b", "c"}},
        {"\"\"\"a\"\"\"", {"\"a\""}},
        {"--out=\"my file.txt\"", {"--out=my file.txt"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        EXPECT_EQ(Split(row.pszText), row.args);
    }
}

TEST(WinCommandLineTest, NeverSplitsADoubleByteCharacterWhoseTrailByteIsABackslash)
{
    ASSERT_TRUE(CCodePage::SetACP(932));
    // 0x95 0x5C is one Shift-JIS character; its trail byte must not escape the quote after it.
    const CString strText("\"\x95\x5C\" b");
    const std::vector<CString> args = CWinCommandLine::SplitArguments(strText);
    EXPECT_TRUE(CCodePage::SetACP(1252));
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args[0].Str(), "\x95\x5C");
    EXPECT_EQ(args[1].Str(), "b");
}

TEST(WinCommandLineTest, QuotedArgumentsSplitBackUnchanged)
{
    const char* const args[] = {
        "plain",         "/home/u/a b/file.txt", "",         "trailing\\", "C:\\dir\\", "say \"hi\"",
        "back\\\"slash", "\\\\server\\share\\",  "tab\there"};
    std::vector<CString> all;
    for (const char* pszArg : args) {
        SCOPED_TRACE(pszArg);
        EXPECT_EQ(Split(CWinCommandLine::QuoteArgument(pszArg)), std::vector<std::string>{pszArg});
        all.emplace_back(pszArg);
    }
    EXPECT_EQ(CWinCommandLine::QuoteArgument("/a b/c"), "\"/a b/c\"") << "a plain path only gains quotes";
    const std::vector<CString> back = CWinCommandLine::SplitArguments(CWinCommandLine::JoinArguments(all));
    EXPECT_EQ(back, all);
}
