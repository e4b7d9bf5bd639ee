/*
 * Checks the warning given when text holds characters that a code page cannot hold: first its
 * exact wording for several pages, then that reporting it shows one box on the installed user
 * interface. The tests lean on process-wide state, the active code page and the current user
 * interface, rather than passing either in.
 */
#include "platform/ui/UnheldText.h"

#include "platform/base/CodePage.h"
#include "platform/ui/RecordingUserInterface.h"

#include <gtest/gtest.h>

TEST(UnheldTextTest, TheMessageNamesTheFieldThePageAndEachCharacterUpToEight)
{
    const std::string kTail = ".\r\n\r\nChange them before you go on: they would be kept as \"?\".";
    struct {
        UINT nPage;
        std::vector<char32_t> unheld;
        // Code points are padded to at least four hex digits, so 0x416 reads U+0416. Of ten
        // characters eight are listed and 10 - 8 gives "and 2 more".
        const char* pszList;
    } const rows[] = {
        {1251, {0x5B89, 0x88C5}, "U+5B89, U+88C5"},
        {1252, {0x1F600}, "U+1F600"},
        {1252, {0x416}, "U+0416"},
        {932,
         {0xC548, 0xB155, 0x3131, 0x3132, 0x3133, 0x3134, 0x3135, 0x3136, 0x3137, 0x3138},
         "U+C548, U+B155, U+3131, U+3132, U+3133, U+3134, U+3135, U+3136 and 2 more"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszList);
        ASSERT_TRUE(CCodePage::SetACP(row.nPage));
        EXPECT_EQ(CUnheldText::Message("Show heading", row.unheld).Str(),
                  "The text of \"Show heading\" holds characters that code page " + std::to_string(row.nPage) +
                      " cannot hold: " + row.pszList + kTail);
    }
    // The active page outlives this test, so later tests in the same process would otherwise run
    // under page 932.
    ASSERT_TRUE(CCodePage::SetACP(CP_WINDOWS_1252));
}

TEST(UnheldTextTest, TheReportIsAWarningBoxOfTheUserInterface)
{
    // Must exist before Report(), which takes no interface argument and so reaches whichever one
    // is installed.
    CRecordingUserInterface ui;
    CUnheldText::Report("Name", {0x5B89});
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(ui.Boxes()[0].strCaption, "Data Validation Error");
    EXPECT_EQ(ui.Boxes()[0].nType, static_cast<UINT>(MB_OK | MB_ICONWARNING));
    EXPECT_EQ(ui.Boxes()[0].strText, CUnheldText::Message("Name", {0x5B89}));
}
