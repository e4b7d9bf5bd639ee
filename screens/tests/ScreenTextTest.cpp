#include "screens/ScreenText.h"

#include "screens/tests/FakeScreenDocument.h"

#include <gtest/gtest.h>

TEST(ScreenTextTest, EscapeLuaStringEscapesEveryCharacterThatWouldBreakALiteral)
{
    struct { const char* pszText; const char* pszEscaped; } const rows[] = {
        {"plain", "plain"},
        {"C:\\Apps", "C:\\\\Apps"},
        {"say \"hi\"", "say \\\"hi\\\""},
        {"it's", "it\\'s"},
        {"a\r\nb", "a\\r\\nb"},
        {"lone\nLF", "lone\\nLF"},
        {"lone\rCR", "lone\\rCR"},
        {"tab\there", "tab\\there"},
        {"bell\a back\b", "bell\\a back\\b"},
        {"", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        EXPECT_STREQ(EscapeLuaString(row.pszText), row.pszEscaped);
    }
}

TEST(ScreenTextTest, ExpansionGoesThroughTheCurrentDocument)
{
    EXPECT_STREQ(ExpandScreenText("%ProductName% Setup"), "%ProductName% Setup");
    CFakeScreenDocument document;
    document.m_Variables["%ProductName%"] = "Widget";
    EXPECT_STREQ(ExpandScreenText("%ProductName% Setup"), "Widget Setup");
    EXPECT_STREQ(ExpandCtrlText("Install %ProductName%"), "Install Widget");
}
