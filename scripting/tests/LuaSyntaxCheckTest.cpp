/*
 * Scripts are compiled without being run, and a failure is split into a line number and the bare
 * message. The split depends on the chunk name, because Lua puts that name in front of the line
 * number and it may itself contain brackets, colons and digits. The editor's check sits on top and
 * turns the result into message boxes, caught here by a recording interface.
 */
#include "scripting/LuaSyntaxCheck.h"

#include "platform/ui/RecordingUserInterface.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

TEST(LuaSyntaxCheckTest, AnEmptyScriptCompiles)
{
    SLuaSyntaxError error;
    EXPECT_TRUE(CheckLuaSyntax("", kSyntaxCheckChunkName, error));
}

TEST(LuaSyntaxCheckTest, ErrorsGiveTheLineAndTheCompilersText)
{
    struct {
        const char* pszScript;
        int nLine;
        const char* pszText;
    } const rows[] = {
        {"a = 1\r\nb = 2\r\nc = = 3\r\n", 3, "unexpected symbol near '='"},
        {"if x then\r\n  y = 1\r\n", 3, "'end' expected (to close 'if' at line 1) near '<eof>'"},
        {"x = \"open", 1, "unfinished string near '<eof>'"},
        {"local 5 = 1", 1, "'<name>' expected near '5'"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszScript);
        SLuaSyntaxError error;
        ASSERT_FALSE(CheckLuaSyntax(row.pszScript, kSyntaxCheckChunkName, error));
        EXPECT_EQ(error.nLine, row.nLine);
        EXPECT_STREQ(error.strText, row.pszText);
        EXPECT_EQ(error.strMessage.Find("[string \"Syntax Check\"]:"), 0) << error.strMessage.GetString();
    }
}

TEST(LuaSyntaxCheckTest, TheWholeLengthIsCompiledNulBytesIncluded)
{
    SLuaSyntaxError error;
    // "x = 1" before the NUL would compile on its own, so the failure proves that the bytes behind
    // it were read.
    EXPECT_FALSE(CheckLuaSyntax(CString("x = 1\0 = =", 10), kSyntaxCheckChunkName, error));
    EXPECT_EQ(error.nLine, 1);
}

TEST(LuaSyntaxCheckTest, NothingOfTheScriptRuns)
{
    const std::filesystem::path marker = std::filesystem::temp_directory_path() / "tessaly-lua-ran";
    // A marker left by an earlier run would look like proof that the script ran.
    std::filesystem::remove(marker);
    const CString strScript = CString("io.open(\"") + marker.string().c_str() + "\", \"w\"):close()\r\nerror(\"ran\")";
    SLuaSyntaxError error;
    EXPECT_TRUE(CheckLuaSyntax(strScript, kSyntaxCheckChunkName, error));
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(LuaSyntaxCheckTest, TheChunkNameOfTheBuildIsKeptInTheMessage)
{
    SLuaSyntaxError error;
    ASSERT_FALSE(CheckLuaSyntax("x = = 1", "[Location=\"Project Events\", Event \"On Startup\"", error));
    EXPECT_EQ(error.nLine, 1);
    EXPECT_STREQ(error.strText, "unexpected symbol near '='");
}

TEST(LuaSyntaxCheckTest, ALongChunkNameWithBracketsStillGivesLineAndText)
{
    // The compiler shortens long chunk names in its message; a "]" in the location must not cut it early.
    const char* pszChunk = "[Location=\"Before: [2]: Welcome to the setup of everything\", "
                           "Event \"On Preload\"";
    SLuaSyntaxError error;
    ASSERT_FALSE(CheckLuaSyntax("a = 1\r\nb = 2\r\nif x then", pszChunk, error));
    EXPECT_EQ(error.nLine, 3);
    EXPECT_STREQ(error.strText, "'end' expected near '<eof>'");
    // Makes sure the misleading "[2]:" really survived the shortening, since otherwise the case
    // would test nothing.
    EXPECT_NE(error.strMessage.Find("[2]:"), -1) << error.strMessage.GetString();
}

TEST(LuaSyntaxCheckTest, ALineNumberInsideTheChunkNameIsNotTakenForTheLine)
{
    const char* pszChunk = "[Location=\"A]:9: B\", Event \"On Start\"";
    SLuaSyntaxError error;
    ASSERT_FALSE(CheckLuaSyntax("a = 1\r\nb = 2\r\nif x then", pszChunk, error));
    EXPECT_NE(error.strMessage.Find("]:9:"), -1) << error.strMessage.GetString();
    EXPECT_EQ(error.nLine, 3);
    EXPECT_STREQ(error.strText, "'end' expected near '<eof>'");
}

TEST(LuaSyntaxCheckTest, SplitLuaErrorTakesTheTextBehindTheChunkName)
{
    struct {
        const char* pszMessage;
        const char* pszChunk;
        bool bSplit;
        int nLine;
        const char* pszText;
    } const rows[] = {
        {"[string \"Syntax Check\"]:3: unexpected symbol near '='", "Syntax Check", true, 3,
         "unexpected symbol near '='"},
        {"[string \"x\"]:12:: :  text: with colons", "x", true, 12, "text: with colons"},
        {"[string \"a]b\"]:4: text", "a]b", true, 4, "text"},  // a "]" inside the chunk name
        {"[string \"a]:9:b\"]:4: text", "a]:9:b", true, 4, "text"},  // a line number inside it
        {"[string \"x\"]:abc: text", "x", true, 0, "text"},  // no number: line 0
        {"[string \"x\"]: no line", "x", false, 0, ""},  // no second colon
        {"[string \"y\"]:4: text", "x", false, 0, ""},  // another chunk's message
        {"[string \"x\"]", "x", false, 0, ""},
        {"not enough memory", "x", false, 0, ""},
        {"", "x", false, 0, ""},
        {"[x]", "x", false, 0, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszMessage);
        // Neither start value can come from a row, so finding them again shows that a failed split
        // leaves both outputs untouched.
        int nLine = -7;
        CString strText = "unset";
        EXPECT_EQ(SplitLuaError(row.pszMessage, row.pszChunk, nLine, strText), row.bSplit);
        EXPECT_EQ(nLine, row.bSplit ? row.nLine : -7);
        EXPECT_STREQ(strText, row.bSplit ? row.pszText : "unset");
    }
}

TEST(LuaSyntaxCheckTest, EditorCheckShowsTheErrorBoxAndGivesTheLine)
{
    // The check takes no interface argument, so the recorder has to exist before the call for its
    // boxes to be caught.
    CRecordingUserInterface ui;
    int nLine = 0;
    EXPECT_FALSE(CheckEditorScriptSyntax("a = 1\r\n\r\nb = = 2", false, nLine));
    EXPECT_EQ(nLine, 3);
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_STREQ(ui.Boxes()[0].strText, "Line=3: unexpected symbol near '='");
    EXPECT_STREQ(ui.Boxes()[0].strCaption, "Syntax Error");
    EXPECT_EQ(ui.Boxes()[0].nType, static_cast<UINT>(MB_ICONERROR));
}

TEST(LuaSyntaxCheckTest, EditorCheckReportsSuccessOnlyWhenAsked)
{
    CRecordingUserInterface ui;
    int nLine = -1;
    EXPECT_TRUE(CheckEditorScriptSyntax("x = 1", false, nLine));
    EXPECT_TRUE(ui.Boxes().empty());
    EXPECT_TRUE(CheckEditorScriptSyntax("", true, nLine));
    // Just one box after two good scripts: the first call did not ask for a report.
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_STREQ(ui.Boxes()[0].strText, "Script OK - No syntax errors were found.");
    EXPECT_STREQ(ui.Boxes()[0].strCaption, "Status");
    EXPECT_EQ(ui.Boxes()[0].nType, 0x30u);
    // Success leaves the caller's line number alone, so it means something only after a false
    // result.
    EXPECT_EQ(nLine, -1);
}
