// The script pages in a sheet: a page of one script and a page of one tab per event, the question before
// Cancel, the syntax check when a page or a tab is left, and what the pages give back when the sheet ends.

#include "scripting/ui/ScriptMultiTabsPage.h"
#include "scripting/ui/ScriptPage.h"

#include "common/VLEvent.h"
#include "common/ui/VLResizePropSheet.h"
#include "platform/mfc/ObList.h"
#include "platform/ui/RecordingUserInterface.h"
#include "platform/ui/wx/tests/support/WindowInput.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "scripting/ui/ScriptEditorEmbedded.h"
#include "scripting/ui/VLCodeEditorWnd.h"
#include "scripting/ui/tests/TestScriptHost.h"

#include <wx/button.h>
#include <wx/notebook.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test adds its pages to the one sheet built here and calls Start once they are in. The pages
// hold pointers to the detector and the event list of this fixture, so a test reads results from
// those members as well as from the pages.
class ScriptPagesTest : public ::testing::Test {
protected:
    ScriptPagesTest()
    {
        // The sheet is made in two steps: the constructor makes no window, Create does, and the
        // buttons come after it because they need the window as their parent.
        m_pSheet = new CVLResizePropSheet;
        EXPECT_TRUE(m_pSheet->Create(nullptr, "Scripts", 0, 700, 500));
        m_pSheet->CreateButtons(wxOK | wxCANCEL | wxHELP);
    }
    ~ScriptPagesTest() override
    {
        m_pSheet->Destroy();
        // The list holds plain pointers and does not delete what they point to, so the events are
        // deleted one by one here, after the sheet has been told to go.
        while (!m_Events.IsEmpty())
            delete m_Events.RemoveHead();
    }

    // Fills in the page's fields before AddPage. All script pages made here share m_Detector, so
    // its count tells how many editors have been started.
    CScriptPage* AddScriptPage(const char* pszTitle, const char* pszScript)
    {
        auto* pPage = new CScriptPage(m_pSheet->GetBookCtrl(), pszTitle, m_Host);
        pPage->m_strScript = pszScript;
        pPage->m_strHelpTopic = "PROJECT_ON_STARTUP";
        pPage->m_pChangeDetector = &m_Detector;
        m_pSheet->AddPage(pPage);
        return pPage;
    }
    // Event i is called "On Event i" and holds "x = i", so a test can tell by the text which event
    // it got: index 31 gives "x = 31". The events are appended to the fixture's single list, and
    // the numbering begins at 0 on each call.
    CScriptMultiTabsPage* AddTabsPage(int nEvents)
    {
        for (int i = 0; i < nEvents; ++i)
            m_Events.AddTail(new CVLEvent(CString("On Event ") + CString(std::to_string(i)),
                                          CString("x = ") + CString(std::to_string(i)), CString()));
        auto* pPage = new CScriptMultiTabsPage(m_pSheet->GetBookCtrl(), "Actions", m_Host);
        pPage->m_pEvents = &m_Events;
        m_pSheet->AddPage(pPage);
        return pPage;
    }
    // Comes after the pages have been added and their fields set, since showing the sheet is what
    // starts the editor or the tabs of the page in front.
    void Start()
    {
        m_pSheet->LayoutDialog();
        m_pSheet->TransferDataToWindow();
        m_pSheet->Show();
    }
    void PressCancel() const { SendButtonCommand(*m_pSheet, wxID_CANCEL); }
    // What a click on another tab asks first; false when a page refused.
    static bool ChangeAllowed(wxBookCtrlBase& book, int nNew)
    {
        // The event is only the question: the selection is not changed whatever the answer, so a
        // test can ask for the same move several times from the same page.
        wxBookCtrlEvent changing(wxEVT_NOTEBOOK_PAGE_CHANGING, book.GetId(), nNew, book.GetSelection());
        changing.SetEventObject(&book);
        book.ProcessWindowEvent(changing);
        return changing.IsAllowed();
    }
    // Works only for a page whose editor has been started; both steps are dereferenced without a
    // check.
    static CVLCodeEditorWnd& WindowOf(CScriptPage& page) { return *page.GetEditor().GetEditorWindow(); }

    // No test hands this object to the pages; the boxes they show turn up in it all the same, and
    // queued answers are used up by those boxes.
    CRecordingUserInterface m_Ui;
    CTestScriptHost m_Host;
    // Used by the script pages only. A tabs page has a detector of its own, read through
    // GetChangeDetector.
    CScriptChangeDetector m_Detector;
    CObList m_Events;
    CVLResizePropSheet* m_pSheet = nullptr;
};

}  // namespace

// Goes through the question three ways: unchanged text, changed text, and changed text with the
// preference off. The number of recorded boxes shows whether a question was asked, which the
// return value alone would not.
TEST_F(ScriptPagesTest, CancelAfterAnEditAsksAndNoKeepsTheSheetOpen)
{
    CScriptPage* pPage = AddScriptPage("On Startup", "a = 1");
    Start();
    ASSERT_TRUE(pPage->IsEditorStarted());
    EXPECT_EQ(m_Detector.GetCount(), 1);
    EXPECT_TRUE(pPage->OnQueryCancel());  // nothing changed: no question
    EXPECT_TRUE(m_Ui.Boxes().empty());
    WindowOf(*pPage).SetAllText("a = 2");
    // The answer is queued before the call because the box is answered at once. No makes
    // OnQueryCancel return false and leaves the edit in place, so the next attempt asks again.
    m_Ui.QueueAnswer(IDNO);
    EXPECT_FALSE(pPage->OnQueryCancel());
    ASSERT_EQ(m_Ui.Boxes().size(), 1u);
    EXPECT_EQ(m_Ui.Boxes()[0].strCaption, "Confirm");
    m_Ui.QueueAnswer(IDNO);
    PressCancel();  // refused: the sheet is still there to answer
    EXPECT_EQ(m_Ui.Boxes().size(), 2u);
    // The edit is still there, but with the preference at 0 the page agrees to be cancelled
    // without a box; the count stays at 2.
    m_Host.m_Preferences.m_ConfirmScriptCancel = 0;
    EXPECT_TRUE(pPage->OnQueryCancel());
    EXPECT_EQ(m_Ui.Boxes().size(), 2u);
}

TEST_F(ScriptPagesTest, TheEditedScriptIsThePagesWhenTheSheetEnds)
{
    CScriptPage* pPage = AddScriptPage("On Startup", "a = 1");
    AddScriptPage("Never shown", "b = 1");
    Start();
    WindowOf(*pPage).SetAllText("a = 3");
    // Typing changes the editor only. The page's own string stays "a = 1" until OnSheetEnding
    // copies the text over.
    EXPECT_EQ(pPage->m_strScript, "a = 1");
    pPage->OnSheetEnding();
    EXPECT_EQ(pPage->m_strScript, "a = 3");
    pPage->OnHelp();
    EXPECT_EQ(m_Host.m_Topics, (std::vector<CString>{"PROJECT_ON_STARTUP"}));
}

TEST_F(ScriptPagesTest, WithAutoSyntaxCheckAPageWithAnErrorCannotBeLeft)
{
    // A Lua "if" without its "end" is incomplete, so this script fails the check as soon as the
    // page is asked to let go.
    CScriptPage* pPage = AddScriptPage("On Startup", "if x then");
    AddScriptPage("On Shutdown", "");
    Start();
    wxBookCtrlBase& book = *m_pSheet->GetBookCtrl();
    EXPECT_FALSE(ChangeAllowed(book, 1));
    ASSERT_EQ(m_Ui.Boxes().size(), 1u);
    EXPECT_EQ(m_Ui.Boxes()[0].strCaption, "Syntax Error");
    EXPECT_FALSE(m_pSheet->Validate());  // nor for OK
    // Only the preference changes here, not the faulty script, so the two passes that follow show
    // that the refusals came from the check.
    m_Host.m_Preferences.m_AutoSyntaxCheck = 0;
    EXPECT_TRUE(ChangeAllowed(book, 1));
    EXPECT_TRUE(m_pSheet->Validate());
    // With the check on again and a script that compiles, the same move is allowed: it is the
    // error that holds the page, not the preference by itself.
    m_Host.m_Preferences.m_AutoSyntaxCheck = 1;
    WindowOf(*pPage).SetAllText("x = 1");
    EXPECT_TRUE(ChangeAllowed(book, 1));
}

TEST_F(ScriptPagesTest, TheTabsPageShowsTheRememberedTabAndGivesBackScriptsAndBookmarks)
{
    CScriptMultiTabsPage* pPage = AddTabsPage(3);
    // Set before Start, because the tabs are made when the page is shown and the remembered one is
    // selected then.
    pPage->m_nCurrentTab = 2;
    pPage->m_strHelpTopic = "CUSTOM_ACTIONS";
    Start();
    wxNotebook* pTabs = pPage->GetTabs();
    ASSERT_EQ(pTabs->GetPageCount(), 3u);
    EXPECT_EQ(pTabs->GetPageText(1), "On Event 1");
    EXPECT_EQ(pTabs->GetSelection(), 2);
    EXPECT_EQ(pPage->GetChangeDetector().GetCount(), 3);
    // Tab 0 has an editor window although tab 2 is the one in front, so the editors of all three
    // tabs exist from the start; the detector's count of 3 says the same.
    CVLCodeEditorWnd* pFirst = pPage->GetTabEditor(0)->GetEditorWindow();
    pFirst->SetAllText("y = 1\r\nz = 2");
    pFirst->SetBookmarks({1});
    // SetSelection, unlike ChangeSelection, sends the page-changing events, and through them
    // m_nCurrentTab follows from 2 to 0.
    pTabs->SetSelection(0);
    EXPECT_EQ(pPage->m_nCurrentTab, 0);
    EXPECT_TRUE(SaveWindowSnapshot(*m_pSheet, TESSALY_BINARY_DIR "/screenshots/scripting_ui_multi_tabs_page.png"));
    pPage->OnSheetEnding();
    // Tab 0 belongs to the head of the list. The script and the bookmarks are written into the
    // event object itself, so the caller's list is up to date without being rebuilt.
    const auto* pEvent = static_cast<CVLEvent*>(m_Events.GetHead());
    EXPECT_EQ(pEvent->m_Script, "y = 1\r\nz = 2");
    ASSERT_EQ(pEvent->m_BookMarks.GetSize(), 1);
    EXPECT_EQ(pEvent->m_BookMarks[0], 1u);
    pPage->OnHelp();
    EXPECT_EQ(m_Host.m_Topics, (std::vector<CString>{"CUSTOM_ACTIONS"}));
}

TEST_F(ScriptPagesTest, ATabWithASyntaxErrorCannotBeLeftWhileTheCheckIsOn)
{
    CScriptMultiTabsPage* pPage = AddTabsPage(2);
    AddScriptPage("Other", "");
    Start();
    // Tab 0 is the current one. The doubled equals sign is no valid Lua, so both the inner tabs
    // and the outer sheet have a reason to refuse.
    pPage->GetTabEditor(0)->GetEditorWindow()->SetAllText("x = = 1");
    EXPECT_FALSE(ChangeAllowed(*pPage->GetTabs(), 1));
    EXPECT_FALSE(ChangeAllowed(*m_pSheet->GetBookCtrl(), 1));  // nor for another page of the sheet
    // The same refusal asked of the page directly, without an event from the sheet.
    EXPECT_FALSE(pPage->OnKillActive());
    m_Host.m_Preferences.m_AutoSyntaxCheck = 0;
    EXPECT_TRUE(ChangeAllowed(*pPage->GetTabs(), 1));
    EXPECT_TRUE(ChangeAllowed(*m_pSheet->GetBookCtrl(), 1));
}

TEST_F(ScriptPagesTest, TheTabsPageHoldsThirtyTabsAndNoneForNoEvents)
{
    // Two events more than the page has tabs for: indexes 0 to 29 get a tab, 30 and 31 do not.
    CScriptMultiTabsPage* pPage = AddTabsPage(32);
    Start();
    EXPECT_EQ(pPage->GetTabs()->GetPageCount(), 30u);
    // An index without a tab gives null, so callers can ask for any event's editor and test the
    // result.
    EXPECT_EQ(pPage->GetTabEditor(30), nullptr);
    pPage->GetTabEditor(29)->GetEditorWindow()->SetAllText("edited");
    pPage->OnSheetEnding();
    EXPECT_EQ(static_cast<CVLEvent*>(m_Events.GetAt(m_Events.FindIndex(29)))->m_Script, "edited");
    EXPECT_EQ(static_cast<CVLEvent*>(m_Events.GetTail())->m_Script, "x = 31");  // no tab: left alone

    CObList none;
    auto* pEmpty = new CScriptMultiTabsPage(m_pSheet->GetBookCtrl(), "Empty", m_Host);
    pEmpty->m_pEvents = &none;
    // Called directly because this page is never added to the sheet, so nothing shows it. An empty
    // list still gives a tab control, with no pages in it.
    pEmpty->BuildTabs();
    EXPECT_EQ(pEmpty->GetTabs()->GetPageCount(), 0u);
}

TEST_F(ScriptPagesTest, ATabsPageNeverShownMakesNoEditorsAndGivesBackNothing)
{
    AddScriptPage("On Startup", "a = 1");
    // The second page of the sheet, index 1, so Start shows the script page and leaves this one
    // unbuilt.
    CScriptMultiTabsPage* pPage = AddTabsPage(3);
    pPage->m_nCurrentTab = 1;
    Start();
    EXPECT_EQ(pPage->GetTabs()->GetPageCount(), 0u);
    EXPECT_EQ(pPage->GetTabEditor(0), nullptr);
    EXPECT_EQ(pPage->GetChangeDetector().GetCount(), 0);
    EXPECT_TRUE(pPage->OnQueryCancel());
    EXPECT_TRUE(pPage->OnKillActive());
    // With no tabs there is nothing to copy. The remembered tab must stay 1 and the events must
    // keep their scripts, or a page the user never opened would wipe them.
    pPage->OnSheetEnding();
    EXPECT_EQ(pPage->m_nCurrentTab, 1);
    EXPECT_EQ(static_cast<CVLEvent*>(m_Events.GetHead())->m_Script, "x = 0");

    m_pSheet->GetBookCtrl()->SetSelection(1);  // shown: the tabs are made, the remembered one first
    ASSERT_EQ(pPage->GetTabs()->GetPageCount(), 3u);
    EXPECT_EQ(pPage->GetTabs()->GetSelection(), 1);
    EXPECT_EQ(pPage->GetChangeDetector().GetCount(), 3);
    pPage->GetTabEditor(1)->GetEditorWindow()->SetAllText("y = 1");
    pPage->OnSheetEnding();
    EXPECT_EQ(static_cast<CVLEvent*>(m_Events.GetAt(m_Events.FindIndex(1)))->m_Script, "y = 1");
    // Leaving and coming back shows the page a second time. Building again on top of the first
    // tabs would make six of them.
    m_pSheet->GetBookCtrl()->SetSelection(0);
    m_pSheet->GetBookCtrl()->SetSelection(1);  // shown again: the same tabs
    EXPECT_EQ(pPage->GetTabs()->GetPageCount(), 3u);
    EXPECT_EQ(pPage->GetTabEditor(1)->GetScript(), "y = 1");
}
