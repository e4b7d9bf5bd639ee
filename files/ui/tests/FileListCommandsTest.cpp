// The file list's small dialogs: the CRC of a listed file, the question when dropped folders have
// sub-folders, and the folder picker of Add Folder Reference.

#include "files/ui/DesignView.h"
#include "files/ui/FileListCtrl.h"

#include "common/ui/VLConfirmQuestionDlg3But.h"
#include "document/ui/CRCCalculateDialog.h"
#include "files/ui/FileListDropTarget.h"
#include "files/ui/tests/SampleProjectFixture.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/wx/tests/support/ModalAnswer.h"
#include "project/SetupFileData.h"

#include <wx/checkbox.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

#include <string>

namespace {

class FileListCommandsTest : public CSampleProjectFixture {
protected:
    FileListCommandsTest()
    {
        OpenSample();
        m_pView = new CDesignView(m_pFrame, Doc(), DESIGN_VIEW_ARCHIVE_FILES);
        m_pFrame->SetSizer(new wxBoxSizer(wxVERTICAL));
        m_pFrame->GetSizer()->Add(m_pView, wxSizerFlags(1).Expand());
        m_pFrame->Layout();
        m_pFrame->Show();
        m_Tree.Write("drop/top.txt");
        m_Tree.Write("drop/docs/one.txt");
        m_Tree.Write("drop/docs/inner/two.txt");
    }

    void Command(int nId) const
    {
        wxCommandEvent event(wxEVT_MENU, nId);
        m_pView->ProcessWindowEvent(event);
    }
    CFileListDropTarget& DropTarget() const
    {
        return *static_cast<CFileListDropTarget*>(m_pView->GetListCtrl()->GetDropTarget());
    }
    bool Lists(const char* pszName)
    {
        for (const auto* pFile : ObjectsOf<const CSetupFileData>(Doc().m_Parts.m_ArchiveFiles))
            if (pFile->m_FileName == pszName)
                return true;
        return false;
    }
    /// The next question is answered with the button, "do not ask again" ticked as asked; bAsked tells
    /// whether it came.
    static void AnswerQuestion(int nButton, bool bDoNotAsk, bool& bAsked)
    {
        bAsked = false;
        wxTheApp->CallAfter([nButton, bDoNotAsk, &bAsked] {
            for (wxWindow* pWindow : wxTopLevelWindows)
                if (auto* pDialog = dynamic_cast<CVLConfirmQuestionDlg3But*>(pWindow); pDialog && pDialog->IsModal()) {
                    bAsked = true;
                    EXPECT_EQ(pDialog->m_strMessage, CFileListDropTarget::kSubfolderQuestion);
                    dynamic_cast<wxCheckBox*>(pDialog->FindWindow(CVLQuestionDlgBase::ID_DO_NOT_ASK))
                        ->SetValue(bDoNotAsk);
                    PressButton(*pDialog, nButton);
                }
        });
    }
    int DropTheFolderAndAFile()
    {
        return DropTarget().AddDropped({m_Tree.Path("drop/docs"), m_Tree.Path("drop/top.txt")});
    }

    CDesignView* m_pView = nullptr;
};

}  // namespace

TEST_F(FileListCommandsTest, TheCrcCommandShowsTheCrcOfTheOneSelectedFile)
{
    ASSERT_NE(m_pView->AddFile(m_Tree.Write("check.txt", "123456789")), nullptr);
    m_pView->GetListCtrl()->SetRowSelected(m_pView->GetListCtrl()->GetRowCount() - 1, true);
    wxString crc;
    wxString path;
    AnswerModal<CCRCCalculateDialog>([&crc, &path](CCRCCalculateDialog& dialog) {
        crc = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(CCRCCalculateDialog::ID_CRC_EDIT))->GetValue();
        path = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(CCRCCalculateDialog::ID_PATH_EDIT))->GetValue();
        PressButton(dialog, wxID_CANCEL);
    });
    Command(CDesignView::ID_CALCULATE_CRC);
    EXPECT_EQ(crc, "3421780262");  // the CRC-32 check value of "123456789"
    EXPECT_EQ(path, m_Tree.Path("check.txt").GetString());
}

TEST_F(FileListCommandsTest, DroppedFoldersAskWhetherTheirSubfoldersComeAndTheAnswerDecides)
{
    struct {
        const char* pszTrace;
        int nButton;
        int nAdded;
        bool bInner;
    } const rows[] = {
        {"yes", CVLQuestionDlgBase::ID_YES, 3, true},
        {"no", CVLQuestionDlgBase::ID_NO, 2, false},
        {"cancel", CVLQuestionDlgBase::ID_CANCEL, 0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszTrace);
        OpenSample();
        m_pView->RefreshFromDocument();
        const int nBefore = Doc().m_Parts.m_ArchiveFiles.GetCount();
        bool bAsked = false;
        AnswerQuestion(row.nButton, false, bAsked);
        EXPECT_EQ(DropTheFolderAndAFile(), row.nAdded);
        EXPECT_TRUE(bAsked);
        EXPECT_EQ(Doc().m_Parts.m_ArchiveFiles.GetCount(), nBefore + row.nAdded);
        EXPECT_EQ(Lists("two.txt"), row.bInner);
        EXPECT_EQ(Doc().IsModified() != FALSE, row.nAdded > 0);
        EXPECT_EQ(m_pView->GetListCtrl()->GetRowCount(), Doc().m_Parts.m_ArchiveFiles.GetCount());
    }
}

TEST_F(FileListCommandsTest, AnAnswerNotToBeAskedAgainStandsForTheNextDrop)
{
    bool bAsked = false;
    AnswerQuestion(CVLQuestionDlgBase::ID_NO, true, bAsked);
    EXPECT_EQ(DropTheFolderAndAFile(), 2);
    ASSERT_TRUE(bAsked);
    m_Tree.Write("drop/docs/later.txt");
    m_Tree.Write("drop/docs/inner/deep.txt");
    AnswerQuestion(CVLQuestionDlgBase::ID_YES, false, bAsked);
    EXPECT_EQ(DropTheFolderAndAFile(), 1);  // only the new top-level file of the folder
    wxTheApp->ProcessPendingEvents();
    EXPECT_FALSE(bAsked);
    EXPECT_TRUE(Lists("later.txt"));
    EXPECT_FALSE(Lists("deep.txt"));
}

TEST_F(FileListCommandsTest, DroppedFilesAloneJoinWithoutAQuestion)
{
    const int nUndo = Doc().GetUndoCount();
    EXPECT_EQ(DropTarget().AddDropped({m_Tree.Path("drop/top.txt"), m_Tree.Path("drop/docs/one.txt")}), 2);
    EXPECT_TRUE(Lists("top.txt"));
    EXPECT_TRUE(Lists("one.txt"));
    EXPECT_EQ(Doc().GetUndoCount(), nUndo + 1);
}

TEST_F(FileListCommandsTest, TheFolderPickerOffersToCreateATypedFolderThatIsReferencedThen)
{
    const CString strMissing = m_Tree.Path("new/plugins");
    m_UI.QueueFolder(strMissing);
    m_UI.QueueAnswer(IDYES);
    Command(CDesignView::ID_ADD_FOLDER_REFERENCE);
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_NE(m_UI.Boxes()[0].strText.Find("This path does not exist. Do you want to create it?"), -1);
    const auto* pReference = static_cast<const CSetupFileData*>(Doc().m_Parts.m_ArchiveFiles.GetTail());
    EXPECT_EQ(pReference->m_FldRef, 1);
    EXPECT_EQ(pReference->m_FullName, strMissing);
    EXPECT_TRUE(Doc().IsModified());
}
