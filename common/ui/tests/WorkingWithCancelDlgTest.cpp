/*
 * Checks the progress dialog whose Cancel button asks for confirmation, the busy window that opens
 * and closes such a dialog for its owner, and the folder dialog. Cancelling goes through a flag:
 * the owner hands in a pointer to an int, and a confirmed Cancel sets it to 1 while the dialog
 * stays open for the owner to end. Most tests queue the answers to message boxes beforehand in a
 * recording user interface, and the last one clicks through the real toolkit.
 */
#include "common/ui/WorkingWithCancelDlg.h"

#include "common/ui/ShellFolderDialog.h"
#include "common/ui/WorkingWithCancelWindow.h"
#include "platform/ui/RecordingUserInterface.h"
#include "platform/ui/wx/WxUserInterface.h"
#include "platform/ui/wx/tests/support/NativeDialogDriver.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/utils.h>

#include <gtest/gtest.h>

namespace {

class WorkingWithCancelDlgTest : public testing::Test {
protected:
    // The dialog is made but not shown, so the owner frame stays enabled until a test shows it.
    // The flag is a member of the fixture and so outlives the dialog that points to it.
    WorkingWithCancelDlgTest()
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "owner");
        m_pFrame->Show();
        m_pDlg = new CWorkingWithCancelDlg(m_pFrame);
        m_pDlg->SetCancelFlag(&m_nCancel);
    }
    ~WorkingWithCancelDlgTest() override
    {
        // The dialog goes before the frame that is its parent. Destroy on a top-level window only
        // queues it for deletion; the idle pass deletes it now, before the members go and the next
        // test starts.
        m_pDlg->Destroy();
        m_pFrame->Destroy();
        wxTheApp->ProcessIdle();
    }

    void PressCancel()
    {
        wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
        m_pDlg->ProcessWindowEvent(cancel);
    }

    CRecordingUserInterface m_UI;
    wxFrame* m_pFrame = nullptr;
    CWorkingWithCancelDlg* m_pDlg = nullptr;
    int m_nCancel = 0;
};

}  // namespace

TEST_F(WorkingWithCancelDlgTest, CancelAsksAndOnlyYesSetsTheOwnersFlag)
{
    // The answer must be queued before the press, because the question is asked and answered
    // inside PressCancel.
    m_UI.QueueAnswer(IDNO);
    PressCancel();
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_EQ(m_UI.Boxes()[0].strText, "Are you sure that you want to stop this operation?");
    EXPECT_EQ(m_UI.Boxes()[0].strCaption, "Confirm");
    EXPECT_EQ(m_UI.Boxes()[0].nType, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(m_nCancel, 0);
    EXPECT_FALSE(m_pDlg->IsCancelled());
    EXPECT_GE(m_UI.PumpCount(), 1);  // pending messages go through before the question

    m_UI.QueueAnswer(IDYES);
    PressCancel();
    EXPECT_EQ(m_nCancel, 1);
    EXPECT_TRUE(m_pDlg->IsCancelled());
}

TEST_F(WorkingWithCancelDlgTest, ClosingTheWindowIsAskingToCancel)
{
    m_UI.QueueAnswer(IDYES);
    EXPECT_FALSE(m_pDlg->Close());  // vetoed: the owner ends the dialog
    EXPECT_EQ(m_nCancel, 1);
    EXPECT_EQ(m_UI.Boxes().size(), 1u);
}

TEST_F(WorkingWithCancelDlgTest, WithoutAFlagCancelOnlyMarksTheDialog)
{
    // With a null flag there is nothing of the owner's to set, so the answer is kept in the dialog
    // alone and m_nCancel stays 0.
    m_pDlg->SetCancelFlag(nullptr);
    m_UI.QueueAnswer(IDYES);
    PressCancel();
    EXPECT_TRUE(m_pDlg->IsCancelled());
    EXPECT_EQ(m_nCancel, 0);
}

TEST_F(WorkingWithCancelDlgTest, WhileShownTheOtherWindowsTakeNoInput)
{
    m_pDlg->ResizeTo(500, 150);
    m_pDlg->CentreOnParent();
    m_pDlg->Show();
    // Showing the dialog disables the other windows without a modal loop, so the owner's code
    // keeps running; hiding it must enable them again.
    EXPECT_FALSE(m_pFrame->IsEnabled());
    EXPECT_TRUE(m_pDlg->IsEnabled());
    EXPECT_EQ(m_pDlg->GetSize(), wxSize(500, 150));
    m_pDlg->Hide();
    EXPECT_TRUE(m_pFrame->IsEnabled());
}

TEST_F(WorkingWithCancelDlgTest, TheStatusTextIsShownAndPaintedAtOnce)
{
    // The count is taken just before the call, so the check is for exactly one more pump per
    // status text, whatever was pumped earlier.
    const int nPumps = m_UI.PumpCount();
    m_pDlg->SetStatusText("Scanning /usr/lib ...");
    EXPECT_EQ(m_pDlg->GetStatusText(), "Scanning /usr/lib ...");
    EXPECT_EQ(m_UI.PumpCount(), nPumps + 1);
}

TEST_F(WorkingWithCancelDlgTest, TheOwnerMayHideTheCancelButton)
{
    wxWindow* pCancel = m_pDlg->FindWindow(wxID_CANCEL);
    ASSERT_NE(pCancel, nullptr);
    EXPECT_TRUE(pCancel->IsShown());
    m_pDlg->ShowCancelButton(false);
    EXPECT_FALSE(pCancel->IsShown());
}

TEST(ShellFolderDialogTest, OKGivesTheChosenFolderAndCancelNone)
{
    CRecordingUserInterface ui;
    // The queued folder stands for the user's choice, and the empty string queued further down
    // stands for Cancel.
    ui.QueueFolder("/home/author/app");
    CShellFolderDialog chosen("Select Folder", "/home/author");
    EXPECT_EQ(chosen.DoModal(), IDOK);
    EXPECT_EQ(chosen.GetFolderPath(), "/home/author/app");

    ui.QueueFolder("");
    CShellFolderDialog cancelled;
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_TRUE(cancelled.GetFolderPath().IsEmpty());
}

TEST_F(WorkingWithCancelDlgTest, TheBusyWindowOpensTheDialogOverItsOwnerAndClosesIt)
{
    CWorkingWithCancelWindow busy(m_pFrame);
    busy.SetStatusText("before opening");  // nothing open: nothing to show
    EXPECT_EQ(busy.GetDialog(), nullptr);

    // A flag of its own, apart from the fixture's m_nCancel, which belongs to the other dialog
    // that stays hidden in this test.
    int nCancel = 0;
    busy.Open(&nCancel);
    ASSERT_NE(busy.GetDialog(), nullptr);
    EXPECT_TRUE(busy.GetDialog()->IsShown());
    EXPECT_EQ(busy.GetDialog()->GetSize(), wxSize(CWorkingWithCancelWindow::kWidth, CWorkingWithCancelWindow::kHeight));
    EXPECT_FALSE(m_pFrame->IsEnabled());
    busy.SetStatusText("Reading files");
    EXPECT_EQ(busy.GetDialog()->GetStatusText(), "Reading files");

    m_UI.QueueAnswer(IDYES);
    wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
    busy.GetDialog()->ProcessWindowEvent(cancel);
    EXPECT_EQ(nCancel, 1);

    // Closing must also enable the owner again, or the frame would stay dead to input after the
    // work is done.
    busy.Close();
    EXPECT_EQ(busy.GetDialog(), nullptr);
    EXPECT_TRUE(m_pFrame->IsEnabled());
    busy.Close();  // closing twice does nothing
}

// Through the real toolkit: the user clicks Cancel, then answers the question with the real pointer.
TEST(WorkingWithCancelWindowTest, TheUsersCancelAndYesStopTheWorkAndNoLetsItGoOn)
{
    struct SRow {
        const char* pszAnswer;
        int nExpectedFlag;
    };
    for (const SRow& row : {SRow{"No", 0}, SRow{"Yes", 1}}) {
        SCOPED_TRACE(row.pszAnswer);
        CWxUserInterface ui;
        // The real interface replaces any other for this row. It is a local of the loop body, so
        // it is unset again at the end, before the object goes out of scope.
        SetUserInterface(&ui);
        auto* pFrame = new wxFrame(nullptr, wxID_ANY, "owner", wxPoint(100, 100), wxSize(600, 400));
        pFrame->Show();
        CWorkingWithCancelWindow busy(pFrame);
        int nCancel = 0;
        busy.Open(&nCancel);
        busy.SetStatusText("Importing the registry");
        // The driver has to exist before Cancel is clicked, so that it is ready to answer the
        // question when it appears.
        CNativeDialogDriver driver(
            [&row](GtkWidget& question) { EXPECT_TRUE(ClickDialogButton(question, row.pszAnswer)); });
        ClickWindow(*busy.GetDialog()->FindWindow(wxID_CANCEL));
        // The work goes on pumping messages, as an import does, until the question was answered.
        for (int nStep = 0; nStep < 500 && driver.Answered() == 0; ++nStep) {
            // The loop ends as soon as the question is answered. Its 500 steps of 10 ms bound the
            // waiting at about five seconds of sleep, so a question that does not appear fails the
            // test instead of hanging it.
            busy.PumpMessages();
            wxMilliSleep(10);
        }
        // The driver counts its answer when it has clicked; these further turns let the dialog
        // receive that answer and set the flag before it is checked.
        for (int nStep = 0; nStep < 20; ++nStep)
            busy.PumpMessages();
        EXPECT_EQ(driver.Answered(), 1u);
        EXPECT_EQ(nCancel, row.nExpectedFlag);
        busy.Close();
        pFrame->Destroy();
        SetUserInterface(nullptr);
        wxTheApp->ProcessIdle();
    }
}
