#include "common/ui/VLConfirmQuestionDlg.h"
#include "common/ui/VLConfirmQuestionDlg3But.h"
#include "common/ui/VLDlgHelper.h"

#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/tests/support/WindowInput.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>

#include <gtest/gtest.h>

namespace {

// Shows the dialog, ticks the check box as asked and clicks the button from inside the modal loop.
int AnswerWith(CVLQuestionDlgBase& dialog, int nButtonId, bool bTick)
{
    dialog.CallAfter([&dialog, nButtonId, bTick] {
        dynamic_cast<wxCheckBox*>(dialog.FindWindow(CVLQuestionDlgBase::ID_DO_NOT_ASK))->SetValue(bTick);
        SendButtonCommand(dialog, nButtonId);
    });
    return dialog.ShowModal();
}

}  // namespace

TEST(VLConfirmQuestionDlgTest, TwoButtonAnswersAreOneAndZeroWithTheCheckBoxReadBack)
{
    struct {
        int nButton;
        bool bTick;
        int nAnswer;
    } const rows[] = {
        {CVLQuestionDlgBase::ID_YES, true, 1},
        {CVLQuestionDlgBase::ID_NO, true, 0},
        {CVLQuestionDlgBase::ID_YES, false, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nButton);
        CVLConfirmQuestionDlg dialog(nullptr);
        dialog.m_strMessage = "Remove the file?";
        EXPECT_EQ(dialog.m_nAnswer, 0);
        EXPECT_EQ(AnswerWith(dialog, row.nButton, row.bTick), wxID_OK);
        EXPECT_EQ(dialog.m_nAnswer, row.nAnswer);
        EXPECT_EQ(dialog.m_bDoNotAskAgain, row.bTick ? TRUE : FALSE);
    }
}

TEST(VLConfirmQuestionDlgTest, ThreeButtonAnswersAreTheBoxAnswers)
{
    struct {
        int nButton;
        int nResult;
        int nAnswer;
        BOOL bDoNotAsk;
    } const rows[] = {
        {CVLQuestionDlgBase::ID_YES, wxID_OK, IDYES, TRUE},
        {CVLQuestionDlgBase::ID_NO, wxID_OK, IDNO, TRUE},
        {CVLQuestionDlgBase::ID_CANCEL, wxID_CANCEL, IDCANCEL, FALSE},  // the ticked box is not read back
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nButton);
        CVLConfirmQuestionDlg3But dialog(nullptr);
        EXPECT_EQ(dialog.m_nAnswer, IDNO);
        EXPECT_EQ(AnswerWith(dialog, row.nButton, true), row.nResult);
        EXPECT_EQ(dialog.m_nAnswer, row.nAnswer);
        EXPECT_EQ(dialog.m_bDoNotAskAgain, row.bDoNotAsk);
    }
}

TEST(VLConfirmQuestionDlgTest, MessageAndCheckBoxReachTheWindow)
{
    CVLConfirmQuestionDlg3But dialog(nullptr);
    dialog.m_strMessage = "Add the dropped files to the archive?";
    dialog.m_bDoNotAskAgain = TRUE;
    ASSERT_TRUE(dialog.TransferDataToWindow());
    EXPECT_EQ(dynamic_cast<wxStaticText*>(dialog.FindWindow(CVLQuestionDlgBase::ID_MESSAGE))->GetLabel(),
              "Add the dropped files to the archive?");
    EXPECT_TRUE(dynamic_cast<wxCheckBox*>(dialog.FindWindow(CVLQuestionDlgBase::ID_DO_NOT_ASK))->GetValue());
    EXPECT_NE(dialog.FindWindow(CVLQuestionDlgBase::ID_ICON), nullptr);
}

TEST(VLConfirmQuestionDlgTest, CaptionTextIsTheTitleOnlyWhenTheDialogHasNone)
{
    CVLConfirmQuestionDlg untitled(nullptr);
    untitled.m_strCaption = "Confirm";
    ASSERT_TRUE(untitled.TransferDataToWindow());
    EXPECT_EQ(untitled.GetTitle(), "Confirm");

    CVLConfirmQuestionDlg titled(nullptr);
    titled.SetTitle("Delete Screens");
    titled.m_strCaption = "Confirm";
    ASSERT_TRUE(titled.TransferDataToWindow());
    EXPECT_EQ(titled.GetTitle(), "Delete Screens");
}

TEST(VLConfirmQuestionDlgTest, TwoButtonQuestionHasNoCancel)
{
    CVLConfirmQuestionDlg dialog(nullptr);
    EXPECT_EQ(dialog.FindWindow(CVLQuestionDlgBase::ID_CANCEL), nullptr);
    CVLConfirmQuestionDlg3But three(nullptr);
    EXPECT_NE(three.FindWindow(CVLQuestionDlgBase::ID_CANCEL), nullptr);
}

TEST(VLDlgHelperTest, EnableDlgItemReportsThePreviousDisabledState)
{
    CVLConfirmQuestionDlg dialog(nullptr);
    wxWindow* pYes = dialog.FindWindow(CVLQuestionDlgBase::ID_YES);
    EXPECT_EQ(CVLDlgHelper::EnableDlgItem(&dialog, CVLQuestionDlgBase::ID_YES, FALSE), FALSE);
    EXPECT_FALSE(pYes->IsThisEnabled());
    EXPECT_EQ(CVLDlgHelper::EnableDlgItem(&dialog, CVLQuestionDlgBase::ID_YES, TRUE), TRUE);
    EXPECT_TRUE(pYes->IsThisEnabled());
    EXPECT_EQ(CVLDlgHelper::EnableDlgItem(&dialog, 4711, TRUE), FALSE);
    EXPECT_EQ(CVLDlgHelper::EnableDlgItem(nullptr, CVLQuestionDlgBase::ID_YES, TRUE), FALSE);
}

TEST(VLConfirmQuestionDlgTest, ClosingTheThreeButtonQuestionAnswersCancel)
{
    CVLConfirmQuestionDlg3But dialog(nullptr);
    dialog.m_bDoNotAskAgain = FALSE;
    dialog.CallAfter([&dialog] {
        dynamic_cast<wxCheckBox*>(dialog.FindWindow(CVLQuestionDlgBase::ID_DO_NOT_ASK))->SetValue(true);
        dialog.Close();
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    EXPECT_EQ(dialog.m_nAnswer, IDCANCEL);
    EXPECT_EQ(dialog.m_bDoNotAskAgain, FALSE);
}
