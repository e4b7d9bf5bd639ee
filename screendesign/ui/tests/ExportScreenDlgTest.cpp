/*
 * Runs an export dialog against a fresh document and a user screens folder that already holds
 * "Taken", then reads back what the dialog accepted. The first test feeds names through the edit
 * field and watches which message boxes the recording user interface collects. The second sets the
 * stage fields, moves them into the check boxes and back, and compares the resulting bit mask.
 * Both drive the dialog through TransferDataToWindow() and TransferDataFromWindow(), so no modal
 * loop is started.
 */
#include "screendesign/ui/ExportScreenDlg.h"

#include "document/tests/DesignDocFixture.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "shell/DirectoryManager.h"

#include <wx/checkbox.h>
#include <wx/textctrl.h>

#include <filesystem>

namespace {

class ExportScreenDlgTest : public CDesignDocFixture {
protected:
    ExportScreenDlgTest()
    {
        // EXPECT rather than ASSERT, because a fatal gtest assertion returns from the function and
        // a constructor cannot contain that return.
        EXPECT_TRUE(Doc().OnNewDocument());
        // The existing folder is what makes "Taken" a duplicate in the rows below; it has to be
        // there before a name is checked.
        std::filesystem::create_directories(
            std::filesystem::path(m_Dirs.GetAppFolder(APP_FOLDER_USER_SCREENS).GetString()) / "Taken");
        m_pDlg = new CExportScreenDlg(nullptr, Doc());
    }
    // wx top-level windows are ended through Destroy(), not with delete.
    ~ExportScreenDlgTest() override { m_pDlg->Destroy(); }

    CExportScreenDlg* m_pDlg = nullptr;
};

constexpr const char* kBadChars = "Screen name cannot contain characters: \\/:*?\"<>|";

}  // namespace

TEST_F(ExportScreenDlgTest, OKRefusesNamesThatCannotBeAGalleryFolderAndAsksBeforeOverwriting)
{
    struct SRow {
        const char* pszTyped;
        int nAnswer;  // to the overwrite question; 0: none asked
        const char* pszBox;  // the box shown, null: none
        bool bAccepted;
    };
    const SRow rows[] = {
        {"Fresh", 0, nullptr, true},
        {"", 0, "Enter a screen name.", false},
        {"a/b", 0, kBadChars, false},
        {"Taken/x", 0, kBadChars, false},  // refused before the folder is looked at
        {"..", 0, kBadChars, false},
        {"tab\there", 0, kBadChars, false},
        {"Taken", IDNO, CExportScreenDlg::kOverwrite, false},
        {"Taken", IDYES, CExportScreenDlg::kOverwrite, true},
    };
    ASSERT_TRUE(m_pDlg->TransferDataToWindow());
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszTyped);
        m_pDlg->GetNameEdit()->ChangeValue(row.pszTyped);
        // The answer has to be queued first, because the question is asked inside
        // TransferDataFromWindow().
        if (row.nAnswer)
            m_UI.QueueAnswer(row.nAnswer);
        // Boxes pile up over the rows, so each row compares with the count taken just before its
        // own transfer.
        const size_t nBoxes = m_UI.Boxes().size();
        EXPECT_EQ(m_pDlg->TransferDataFromWindow(), row.bAccepted);
        if (!row.pszBox) {
            EXPECT_EQ(m_UI.Boxes().size(), nBoxes);
            continue;
        }
        // Fatal, since without a new box the back() calls below would read one left by an earlier
        // row.
        ASSERT_EQ(m_UI.Boxes().size(), nBoxes + 1);
        EXPECT_EQ(m_UI.Boxes().back().strText, row.pszBox);
        // A queued answer marks a question: "Taken" with IDNO expects "Confirm", while "a/b" with
        // no answer expects "Notice".
        EXPECT_EQ(m_UI.Boxes().back().strCaption, row.nAnswer ? "Confirm" : "Notice");
        EXPECT_EQ(m_UI.Boxes().back().nType & MB_ICONMASK, static_cast<UINT>(MB_ICONWARNING));
    }
    EXPECT_EQ(m_pDlg->m_strName, CString("Taken"));
}

TEST_F(ExportScreenDlgTest, TheCheckedStagesGiveTheirBitsAndAWhileStageLeavesOnlyTheWhileBoxes)
{
    m_pDlg->m_strName = "Shown";
    m_pDlg->m_strDescription = "Shown screen.";
    m_pDlg->m_StageFlags = {1, 0, 1, 0, 0, 1};
    ASSERT_TRUE(m_pDlg->TransferDataToWindow());
    EXPECT_EQ(m_pDlg->GetDescriptionEdit()->GetValue(), "Shown screen.");
    EXPECT_TRUE(m_pDlg->GetStageCheck(CExportScreenDlg::ID_AFTER_INSTALLING)->GetValue());
    m_pDlg->GetStageCheck(CExportScreenDlg::ID_WHILE_UNINSTALLING)->SetValue(true);
    ASSERT_TRUE(m_pDlg->TransferDataFromWindow());
    // Positions in m_StageFlags are not bit numbers: places 0, 2 and 5 together give 1 + 2 + 8,
    // and the box ticked above adds 32, so the mask is 43.
    EXPECT_EQ(m_pDlg->GetChosenStages(), 1 + 2 + 8 + 32);
    std::filesystem::create_directories(TESSALY_BINARY_DIR "/screenshots");
    m_pDlg->Show();
    EXPECT_TRUE(SaveWindowSnapshot(*m_pDlg, TESSALY_BINARY_DIR "/screenshots/add_to_gallery.png"));
    m_pDlg->Hide();

    // The flag takes effect at the next TransferDataToWindow(), which clears and disables the four
    // before and after boxes.
    m_pDlg->m_bWhileStage = true;
    ASSERT_TRUE(m_pDlg->TransferDataToWindow());
    for (int nId : {CExportScreenDlg::ID_BEFORE_INSTALLING, CExportScreenDlg::ID_AFTER_INSTALLING,
                    CExportScreenDlg::ID_BEFORE_UNINSTALLING, CExportScreenDlg::ID_AFTER_UNINSTALLING}) {
        SCOPED_TRACE(nId);
        EXPECT_FALSE(m_pDlg->GetStageCheck(nId)->IsEnabled());
        EXPECT_FALSE(m_pDlg->GetStageCheck(nId)->GetValue());
    }
    EXPECT_TRUE(m_pDlg->GetStageCheck(CExportScreenDlg::ID_WHILE_UNINSTALLING)->IsEnabled());
    ASSERT_TRUE(m_pDlg->TransferDataFromWindow());
    // The bits 1, 2 and 8 went with the cleared boxes; the tick for the while stage outlives the
    // second transfer and leaves 32.
    EXPECT_EQ(m_pDlg->GetChosenStages(), 32);
}
