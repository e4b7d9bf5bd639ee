/*
 * Checks how a Lua compiler message is split into line number, text and the matching line of the
 * script. The parser is given the chunk name, which it needs to find where the position begins.
 * Hand-written messages cover the odd cases, and one test feeds it a message from the real
 * compiler.
 */
#include "builder/ParseScriptError.h"

#include "scripting/LuaSyntaxCheck.h"

#include <gtest/gtest.h>

TEST(ParseScriptErrorTest, SplitsLineNumberTextAndSourceLine)
{
    const CString strScript = "a = 1\r\nb = 2\r\n   c d\r\n";
    // A chunk name beginning with "=" is written by the compiler as it stands, without the "=".
    struct {
        const char* pszMessage;
        const char* pszChunk;
        // Becomes 0 when no number stands between the colons; the text is still returned, with an
        // empty source line.
        int nLine;
        const char* pszText;
        // Leading blanks are cut, so "   c d" reads "c d"; a line past the end gives an empty
        // string.
        const char* pszSource;
    } const rows[] = {
        {"[string \"[Location=\"Project Events\"\"]:3: '=' expected near 'd'", "[Location=\"Project Events\"", 3,
         "'=' expected near 'd'", "c d"},
        {"[chunk]:1: ::  text", "=[chunk]", 1, "text", "a = 1"},
        {"[chunk]:9: past the end", "=[chunk]", 9, "past the end", ""},
        {"[chunk]:x: not a number", "=[chunk]", 0, "not a number", ""},
        {"[A]:2: B]:3: text", "=[A]:2: B]", 3, "text", "c d"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszMessage);
        // No row expects -1, so a number that was never set is noticed.
        int nLine = -1;
        CString strText;
        CString strSource;
        ASSERT_TRUE(ParseScriptError(row.pszMessage, row.pszChunk, strScript, nLine, strText, strSource));
        EXPECT_EQ(nLine, row.nLine);
        EXPECT_STREQ(strText, row.pszText);
        EXPECT_STREQ(strSource, row.pszSource);
    }
}

TEST(ParseScriptErrorTest, MessageWithoutItsPartsSetsNothing)
{
    for (const char* pszMessage : {"", "no bracket: here", "[chunk] no colon", "[other]:2: another chunk's"}) {
        SCOPED_TRACE(pszMessage);
        int nLine = -1;
        CString strText = "kept";
        CString strSource = "kept";
        EXPECT_FALSE(ParseScriptError(pszMessage, "=[chunk]", "x", nLine, strText, strSource));
        EXPECT_EQ(nLine, -1);
        EXPECT_STREQ(strText, "kept");
        EXPECT_STREQ(strSource, "kept");
    }
}

TEST(ParseScriptErrorTest, TakesTheCompilersOwnMessage)
{
    const CString strScript = "local a = 1\r\n\r\n  if a then\r\nx = 2\r\n";
    // Without a leading "=" the compiler wraps the name as [string "..."], a form the parser has
    // to recognise too.
    const CString strChunk = "[Location=\"Project Events\", Event \"On Startup\"";
    SLuaSyntaxError error;
    ASSERT_FALSE(CheckLuaSyntax(strScript, strChunk, error));
    int nLine = 0;
    CString strText;
    CString strSource;
    ASSERT_TRUE(ParseScriptError(error.strMessage, strChunk, strScript, nLine, strText, strSource));
    // Compared with the compiler's own number, so the test does not fix which line a missing "end"
    // is reported on.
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
