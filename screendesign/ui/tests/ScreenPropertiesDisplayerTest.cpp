// The Screen Properties sheet around a Custom screen of the sample: the pages its kind gets, Cancel putting
// the screen back byte for byte, OK keeping the change, and the page and event tab it reopens on.

#include "screendesign/ui/ScreenPropertiesDisplayer.h"

#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/tests/support/ModalAnswer.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "screendesign/ui/ScreenPropsCustom.h"
#include "screendesign/ui/ScreenPropsPropertySheet.h"
#include "screendesign/ui/tests/ScreenEditorFixture.h"
#include "scripting/ui/ScriptMultiTabsPage.h"
#include "scripting/ui/tests/TestScriptHost.h"

#include <wx/bookctrl.h>
#include <wx/button.h>

#include <gtest/gtest.h>

namespace {

// Runs the real modal sheet around the fixture's Custom screen and checks what is left on the
// screen once it closes. Show() queues an answer, then calls a new CScreenPropertiesDisplayer; the
// answer works the open sheet and ends by pressing a button, and the result of that button comes
// back to the test. Since the displayer is new each time, what one showing hands to the next
// travels through the screen. The help topic lookup is static, so its test needs neither fixture
// nor sheet.
class ScreenPropertiesDisplayerTest : public CScreenEditorFixture {
protected:
    /// Shows the sheet for the screen; the answer works the sheet and closes it.
    int Show(CTSYScreenBase* pScreen, std::function<void(CScreenPropsPropertySheet&)> answer)
    {
        // Queued before the sheet opens, because the modal Show() below returns only after
        // something has closed it.
        AnswerModal<CScreenPropsPropertySheet>(std::move(answer));
        CScreenPropertiesDisplayer displayer(Doc(), m_Host);
        return displayer.Show(pScreen, m_pFrame);
    }
    // Static, so that answers with an empty capture list can call it. The cast is unchecked; the
    // tests find the page's real class with dynamic_cast.
    static CVLResizePropPage* Page(CScreenPropsPropertySheet& sheet, size_t nIndex)
    {
        return static_cast<CVLResizePropPage*>(sheet.GetBookCtrl()->GetPage(nIndex));
    }

    CTestScriptHost m_Host;
};

TEST_F(ScreenPropertiesDisplayerTest, ANullScreenShowsNothing)
{
    // No answer is queued here, so the call has to return before a sheet opens.
    CScreenPropertiesDisplayer displayer(Doc(), m_Host);
    EXPECT_EQ(displayer.Show(nullptr, m_pFrame), IDCANCEL);
}

TEST_F(ScreenPropertiesDisplayerTest, ACustomScreenGetsItsSettingsPageAndTheActionsPage)
{
    const int nResult = Show(m_pScreen, [](CScreenPropsPropertySheet& sheet) {
        EXPECT_EQ(sheet.GetTitle(), "Screen Properties");
        // Has to hold before pages 0 and 1 are fetched by index below.
        ASSERT_EQ(sheet.GetBookCtrl()->GetPageCount(), 2u);
        EXPECT_NE(dynamic_cast<CScreenPropsCustom*>(Page(sheet, 0)), nullptr);
        EXPECT_NE(dynamic_cast<CScriptMultiTabsPage*>(Page(sheet, 1)), nullptr);
        ASSERT_NE(sheet.GetPreviewButton(), nullptr);
        EXPECT_TRUE(sheet.GetPreviewButton()->IsEnabled());
        EXPECT_LT(sheet.GetPreviewButton()->GetPosition().x, sheet.FindWindow(wxID_OK)->GetPosition().x);
        // GetRight() is the last pixel inside the button: one at x 10 with a width of 80 gives 89.
        EXPECT_LE(sheet.GetPreviewButton()->GetRect().GetRight(), sheet.FindWindow(wxID_HELP)->GetPosition().x);
        EXPECT_TRUE(SaveWindowSnapshot(sheet, TESSALY_BINARY_DIR "/screenshots/ScreenPropertiesSheet.png"));
        PressButton(sheet, wxID_CANCEL);
    });
    EXPECT_EQ(nResult, IDCANCEL);
}

TEST_F(ScreenPropertiesDisplayerTest, CancelPutsTheScreenBackAndOKKeepsTheChange)
{
    // The whole saved project is compared, so a saved field that Cancel failed to put back would
    // show, not just the two changed below.
    const std::string strBefore = SavedText("before.ty8");
    // Builds one answer per button. The inner lambda holds nButton by value, since it runs after
    // this call has returned. The screen is changed directly, not through a control of a page.
    auto renameAndClose = [this](int nButton) {
        return [this, nButton](CScreenPropsPropertySheet& sheet) {
            m_pScreen->m_Name = "Renamed";
            m_pScreen->m_BannerStyle = BANNER_SIDE;
            PressButton(sheet, nButton);
        };
    };
    // Cancel goes first: after OK the name stays changed and the saved text could no longer equal
    // strBefore.
    EXPECT_EQ(Show(m_pScreen, renameAndClose(wxID_CANCEL)), IDCANCEL);
    EXPECT_EQ(SavedText("after-cancel.ty8"), strBefore);

    EXPECT_EQ(Show(m_pScreen, renameAndClose(wxID_OK)), IDOK);
    EXPECT_EQ(m_pScreen->m_Name, "Renamed");
}

TEST_F(ScreenPropertiesDisplayerTest, TheSheetReopensOnThePageItClosedOn)
{
    (void)Show(m_pScreen, [](CScreenPropsPropertySheet& sheet) {
        sheet.GetBookCtrl()->SetSelection(1);
        PressButton(sheet, wxID_CANCEL);
    });
    // The sheet was cancelled, yet the page index stays on the screen: it is not among the things
    // Cancel puts back.
    EXPECT_EQ(m_pScreen->m_LastPropertyPage, 1);
    (void)Show(m_pScreen, [](CScreenPropsPropertySheet& sheet) {
        EXPECT_EQ(sheet.GetBookCtrl()->GetSelection(), 1);
        PressButton(sheet, wxID_OK);
    });
}

TEST(ScreenPropertiesDisplayerTopics, EachKindHasItsActionsTopicAndOthersTheScreenEvents)
{
    EXPECT_STREQ(CScreenPropertiesDisplayer::GetActionsHelpTopic(100), "STATIC_TEXT_ACTIONS");
    EXPECT_STREQ(CScreenPropertiesDisplayer::GetActionsHelpTopic(170), "CUSTOM_ACTIONS");
    // 999 is the number of no kind, so it gets the general topic.
    EXPECT_STREQ(CScreenPropertiesDisplayer::GetActionsHelpTopic(999), "SCREEN_EVENTS");
}

}  // namespace
