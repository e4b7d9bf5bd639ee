#include "builder/ParseScriptError.h"

#include "scripting/LuaSyntaxCheck.h"

#include <gtest/gtest.h>

TEST(ParseScriptErrorTest, SplitsLineNumberTextAndSourceLine)
{
    const CString strScript = "a = 1\r\nb = 2\r\n   c d\r\n";
    struct {
        const char* pszMessage;
        int nLine;
        const char* pszText;
        const char* pszSource;
    } const rows[] = {
        {"[string \"[Location=\\\"Project Events\\\"...\"]:3: '=' expected near 'd'", 3, "'=' expected near 'd'",
         "c d"},
        {"[chunk]:1: ::  text", 1, "text", "a = 1"},
        {"[chunk]:9: past the end", 9, "past the end", ""},
        {"[chunk]:x: not a number", 0, "not a number", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszMessage);
        int nLine = -1;
        CString strText;
        CString strSource;
        ASSERT_TRUE(ParseScriptError(row.pszMessage, strScript, nLine, strText, strSource));
        EXPECT_EQ(nLine, row.nLine);
        EXPECT_STREQ(strText, row.pszText);
        EXPECT_STREQ(strSource, row.pszSource);
    }
}

TEST(ParseScriptErrorTest, MessageWithoutItsPartsSetsNothing)
{
    for (const char* pszMessage : {"", "no bracket: here", "[chunk] no colon"}) {
        SCOPED_TRACE(pszMessage);
        int nLine = -1;
        CString strText = "kept";
        CString strSource = "kept";
        EXPECT_FALSE(ParseScriptError(pszMessage, "x", nLine, strText, strSource));
        EXPECT_EQ(nLine, -1);
        EXPECT_STREQ(strText, "kept");
        EXPECT_STREQ(strSource, "kept");
    }
}

TEST(ParseScriptErrorTest, TakesTheCompilersOwnMessage)
{
    const CString strScript = "local a = 1\r\n\r\n  if a then\r\nx = 2\r\n";
    SLuaSyntaxError error;
    ASSERT_FALSE(CheckLuaSyntax(strScript, "[Location=\"Project Events\", Event \"On Startup\"", error));
    int nLine = 0;
    CString strText;
    CString strSource;
    ASSERT_TRUE(ParseScriptError(error.strMessage, strScript, nLine, strText, strSource));
    EXPECT_EQ(nLine, error.nLine);
    EXPECT_NE(strText.Find("'end' expected"), -1) << strText.GetString();
}

TEST(ParseScriptErrorTest, LinesEndAsTheCompilerCountsThem)
{
    struct {
        const char* pszScript;
        int nLine;
        const char* pszExpected;
    } const rows[] = {
        {"one\r\ntwo\r\nthree", 2, "two"},
        {"one\ntwo\nthree", 3, "three"},
        {"one\rtwo", 2, "two"},
        {"one\n\rtwo", 2, "two"},
        {"one\r\n\r\nthree", 2, ""},
        {"one", 2, ""},
        {"one", 0, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszScript);
        EXPECT_STREQ(GetScriptLine(row.pszScript, row.nLine), row.pszExpected);
    }
}
