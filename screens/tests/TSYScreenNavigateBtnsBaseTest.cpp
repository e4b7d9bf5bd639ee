/*
 * Checks the part that screens with navigation buttons share: the Help, Back, Next and Cancel
 * buttons, their default events and captions, their row in the footer, and what a click does. The
 * layout gives the buttons one common width and places them from the right, with Help apart at the
 * left. A click runs the event that belongs to the button and, except for Help, closes the
 * preview; other messages go to "On Ctrl Message". The default values are tested on a bare screen,
 * the rest through the fixture with its canvas and message table.
 */
#include "screens/TSYScreenNavigateBtnsBase.h"

#include "screens/ScreenCtrlMsg.h"
#include "screens/TSYCtrlButton.h"
#include "screens/tests/KindFixture.h"

#include "common/VLEvent.h"

#include <gtest/gtest.h>

namespace {

using NavigateBtnsBaseTest = KindFixtureT<CTSYScreenNavigateBtnsBase>;

}  // namespace

TEST(NavigateBtnsBaseDefaultsTest, ANewScreenHasTheFourButtonsInOrderAndTheSixEvents)
{
    const CTSYScreenNavigateBtnsBase screen;
    struct {
        int nID;
        // The rows are in list order, which differs from the tab order: Next and Cancel have
        // negative values although they stand last in the list.
        int nTabOrder;
    } const rows[] = {{103, 75}, {101, 76}, {100, -10}, {102, -9}};
    ASSERT_EQ(screen.GetControlList().GetCount(), 4);
    POSITION pos = screen.GetControlList().GetHeadPosition();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nID);
        // GetNext moves pos on, so the row and the list entry advance together. The cast gives
        // null for a control that is not a button, and the assertion stops there before it is
        // used.
        const auto* pButton = dynamic_cast<const CTSYCtrlButton*>(screen.GetControlList().GetNext(pos));
        ASSERT_NE(pButton, nullptr);
        EXPECT_EQ(pButton->GetID(), row.nID);
        EXPECT_EQ(pButton->m_TabOrder, row.nTabOrder);
        EXPECT_TRUE(pButton->m_FTButton);
        EXPECT_TRUE(pButton->m_Visible);
        EXPECT_TRUE(pButton->m_Enabled);
    }
    EXPECT_EQ(
        EventNames(screen),
        (std::vector<std::string>{"On Preload", "On Back", "On Next", "On Cancel", "On Help", "On Ctrl Message"}));
    EXPECT_STREQ(screen.FindEvent("On Back")->m_Script, "Screen.Back();");
    EXPECT_STREQ(screen.FindEvent("On Next")->m_Script, "Screen.Next();");
    EXPECT_STREQ(screen.FindEvent("On Cancel")->m_Script,
                 "if g_ConfirmSetupAbort() then\r\n\tApplication.Exit();\r\nend");
    EXPECT_STREQ(screen.FindEvent("On Help")->m_Script, "");
    EXPECT_STREQ(screen.FindEvent("On Ctrl Message")->m_Args, "number e_CtrlID, number e_MsgID, table e_Details");
}

TEST(NavigateBtnsBaseDefaultsTest, DefaultEventsKeepAnEventOfTheSameNameInAnyCaseAndDropOthers)
{
    CTSYScreenNavigateBtnsBase screen;
    // Only the case of the name changes. The event must still count as "On Next" and keep its
    // script and its third place, while "On Finish", which is no default event, is dropped.
    screen.FindEvent("On Next")->m_Name = "on next";
    screen.FindEvent("on next")->m_Script = "kept();";
    screen.m_Events.AddTail(new CVLEvent("On Finish", "gone();", ""));
    screen.SetDefaultEvents();
    EXPECT_EQ(
        EventNames(screen),
        (std::vector<std::string>{"On Preload", "On Back", "on next", "On Cancel", "On Help", "On Ctrl Message"}));
    EXPECT_STREQ(screen.FindEvent("On Next")->m_Script, "kept();");
}

TEST_F(NavigateBtnsBaseTest, DefaultMessagesOverwriteATranslatedCaption)
{
    // Stands for a translated caption: setting the defaults replaces existing texts as well as
    // adding absent ones.
    SetText("IDS_CTRL_BUTTON_NEXT", "Weiter >");
    m_Screen.SetDefaultMessages(*m_pTable);
    EXPECT_EQ(Text("IDS_CTRL_BUTTON_NEXT"), "Next >");
    EXPECT_EQ(Text("IDS_CTRL_BUTTON_BACK"), "< Back");
    EXPECT_EQ(Text("IDS_CTRL_BUTTON_CANCEL"), "Cancel");
    EXPECT_EQ(Text("IDS_CTRL_BUTTON_HELP"), "Help");
    EXPECT_EQ(Text("IDS_WINDOW_TITLE"), "%ProductName% Setup");
}

TEST_F(NavigateBtnsBaseTest, TheRowStandsInTheFooterRightToLeftWithHelpAtTheLeft)
{
    // From the right: a margin of 15 ends Cancel at 485, and each button is 90 wide with 10
    // between. The footer is 50 high and the buttons 25, so they start 12 below 350.
    LayOut();  // footer (0, 350, 500, 400); captions narrower than the minimum
    EXPECT_EQ(Ctrl<CTSYCtrlButton>(102).GetRect(), CRect(395, 362, 485, 387));
    EXPECT_EQ(Ctrl<CTSYCtrlButton>(100).GetRect(), CRect(295, 362, 385, 387));
    EXPECT_EQ(Ctrl<CTSYCtrlButton>(101).GetRect(), CRect(195, 362, 285, 387));
    EXPECT_EQ(Ctrl<CTSYCtrlButton>(103).GetRect(), CRect(15, 362, 105, 387));
    EXPECT_STREQ(Ctrl<CTSYCtrlButton>(100).GetText(), "Next >");
}

TEST_F(NavigateBtnsBaseTest, ButtonWidthIsTheMinimumUnlessACaptionNeedsMoreAndNeverMoreThanAQuarter)
{
    EXPECT_EQ(m_Screen.GetNavButtonWidth(nullptr), 0);
    m_Screen.Layout(nullptr, FALSE, CRect(0, 0, 200, 400), CPoint(0, 0));
    EXPECT_EQ(Ctrl<CTSYCtrlButton>(100).GetRect().Width(), 90);  // no canvas
    LayOut();
    // The natural width is the widest caption plus 22, here 36 + 22 = 58. This method reports it
    // without the minimum of 90, which only the layout applies.
    EXPECT_EQ(m_Screen.GetNavButtonWidth(&m_Canvas), 6 * CFakeCanvas::kCharWidth + 22);  // "Cancel"
    // A quarter of this footer would be (200 - 60) / 4 = 35, but the limit applies only when a
    // caption needs more than the minimum, so the width stays 90.
    m_Screen.Layout(&m_Canvas, FALSE, CRect(0, 0, 200, 400), CPoint(0, 0));
    EXPECT_EQ(Ctrl<CTSYCtrlButton>(100).GetRect().Width(), 90);  // below the minimum, even in a narrow footer
    SetText("IDS_CTRL_BUTTON_BACK", "Back to start");  // 13 characters: 100 pixels
    LayOut();
    EXPECT_EQ(Ctrl<CTSYCtrlButton>(101).GetRect().Width(), 100);
    EXPECT_EQ(Ctrl<CTSYCtrlButton>(103).GetRect().Width(), 100);  // all four share the widest
    // The caption now needs 100, so the limit counts: two margins of 15 and three gaps of 10 leave
    // 320, or 80 for each button. That is even less than the minimum.
    m_Screen.Layout(&m_Canvas, FALSE, CRect(0, 0, 380, 400), CPoint(0, 0));
    for (int nID : {100, 101, 102, 103})
        EXPECT_EQ(Ctrl<CTSYCtrlButton>(nID).GetRect().Width(), (380 - 60) / 4) << nID;
}

TEST_F(NavigateBtnsBaseTest, AScreenWithoutHelpStillPlacesTheOthersAtTheRight)
{
    CTSYCtrlBase* pHelp = m_Screen.FindControlByID(103);
    m_Screen.GetControlList().RemoveAt(m_Screen.GetControlList().Find(pHelp));
    delete pHelp;
    LayOut();
    // Same rectangles as with Help present, since the other three are placed from the right edge
    // and don't depend on it.
    EXPECT_EQ(Ctrl<CTSYCtrlButton>(102).GetRect(), CRect(395, 362, 485, 387));
    EXPECT_EQ(Ctrl<CTSYCtrlButton>(101).GetRect(), CRect(195, 362, 285, 387));
}

TEST_F(NavigateBtnsBaseTest, ClicksOnNavigationButtonsRunTheirEventAndCloseThePreviewExceptHelp)
{
    m_Screen.m_Name = "Welcome";
    LayOut();
    struct {
        int nID;
        const char* pszRun;
        int nCloses;
    } const rows[] = {
        {100, "Welcome > On Next: Screen.Next();", 1},
        {101, "Welcome > On Back: Screen.Back();", 1},
        {102, "Welcome > On Cancel: if g_ConfirmSetupAbort() then\r\n\tApplication.Exit();\r\nend", 1},
        {103, "Welcome > On Help: ", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nID);
        // Runs and close calls add up over clicks, so both are cleared to judge each row on its
        // own.
        m_Screen.m_Runs.clear();
        m_Canvas.m_nCloseCalls = 0;
        CScreenCtrlMsg msg(row.nID, CTRLMSG_CLICK);
        m_Screen.OnCtrlMessage(&msg);
        EXPECT_TRUE(msg.m_bHandled);
        // A run is recorded as screen name, event name and script. Help has an empty script but
        // still counts as run and handled; it just leaves the preview open.
        EXPECT_EQ(m_Screen.m_Runs, std::vector<std::string>{row.pszRun});  // handled: no "On Ctrl Message"
        EXPECT_EQ(m_Canvas.m_nCloseCalls, row.nCloses);
    }
}

TEST_F(NavigateBtnsBaseTest, AClickWithoutItsEventLeavesThePreviewOpenAndOtherMessagesGoToOnCtrlMessage)
{
    LayOut();
    CObList& events = m_Screen.m_Events;
    CVLEvent* pNext = m_Screen.FindEvent("On Next");
    // Without the event there is nothing to run for a click on Next, and the preview closes only
    // along with a run event.
    events.RemoveAt(events.Find(pNext));
    delete pNext;
    CScreenCtrlMsg click(100, CTRLMSG_CLICK);
    m_Screen.OnCtrlMessage(&click);
    EXPECT_TRUE(m_Screen.m_Runs.empty());
    EXPECT_EQ(m_Canvas.m_nCloseCalls, 0);

    // The same button with another message: only clicks are tied to the navigation events.
    CScreenCtrlMsg other(100, CTRLMSG_TEXT_CHANGED);
    m_Screen.OnCtrlMessage(&other);
    ASSERT_EQ(m_Screen.m_Runs.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the script after it open. The prefix begins with a blank because the screen has
    // no name here.
    EXPECT_EQ(m_Screen.m_Runs[0].rfind(" > On Ctrl Message: ", 0), 0u);
    m_Screen.OnCtrlMessage(nullptr);  // refused
}
