#include "screens/ScreenText.h"

#include "screens/ScreenDocument.h"

#include <gtest/gtest.h>

namespace {

class CFakeDocument : public IScreenDocument {
public:
    CString ExpandSessionVariables(const CString& strText) const override
    {
        CString strResult(strText);
        strResult.Replace("%ProductName%", "Widget");
        return strResult;
    }
    void SetSessionVariable(const CString&, const CString&, int) override {}
    CString GetThemeFilePath(const CString& strImage, BOOL) const override { return strImage; }
    const CTSYPackage* FindPackage(const CString&) const override { return nullptr; }
};

}  // namespace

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
    CFakeDocument document;
    SetScreenDocument(&document);
    EXPECT_STREQ(ExpandScreenText("%ProductName% Setup"), "Widget Setup");
    EXPECT_STREQ(ExpandCtrlText("Install %ProductName%"), "Install Widget");
    SetScreenDocument(nullptr);
}
