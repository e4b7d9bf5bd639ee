// The small windows of starting a project: the Visual Basic scan dialog, the missing-files dialog, the
// progress dialog and the font list.

#include "document/tests/DesignDocFixture.h"
#include "files/MissingFilesLocator.h"
#include "platform/ui/wx/WxUserInterface.h"
#include "platform/ui/wx/tests/support/NativeDialogDriver.h"
#include "platform/ui/wx/tests/support/WindowInput.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "platform/win32/SystemFonts.h"
#include "settings/ui/FontComboBox.h"
#include "settings/ui/MissingFilesDialog.h"
#include "settings/ui/ProgressDlg.h"
#include "settings/ui/ScanVBProjectDlg.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <filesystem>

namespace {

// Runs the windows met when a project is started, mostly without a modal loop: a test makes the
// window, sends its button commands and reads back its fields or the document. Answers to file
// requests are queued in m_UI before the button that asks for them is pressed. Where a loop is
// needed, the work is posted with CallAfter before the dialog runs. The pictures go to one folder,
// which is made on demand, and idle processing after each test lets windows handed to Destroy be
// deleted.
wxString Shot(const char* pszName)
{
    std::filesystem::create_directories(TESSALY_BINARY_DIR "/screenshots");
    return wxString(TESSALY_BINARY_DIR "/screenshots/") + pszName + ".png";
}

class StartDialogsTest : public CDesignDocFixture {
protected:
    void SetUp() override { ASSERT_TRUE(Doc().OnNewDocument()); }
    void TearDown() override { wxTheApp->ProcessIdle(); }

    CSetupFileData& AddMissing(const char* pszName)
    {
        CSetupFileData& entry = AddFile(pszName);
        // Nothing is ever written under old/, so the entry points at a file that does not exist,
        // and that makes it count as missing.
        entry.m_FullName = m_Tree.Path(std::string("old/") + pszName);
        return entry;
    }
};

}  // namespace

TEST_F(StartDialogsTest, TheScanDialogShowsThePresetVersionAndBrowsesForTheProject)
{
    {
        CScanVBProjectDlg dialog(nullptr, Doc().m_HelpTopics);
        // The dialog is not shown yet, so moving its fields to the controls is asked for by hand.
        dialog.TransferDataToWindow();
        auto* pVB5 = static_cast<wxRadioButton*>(dialog.FindWindow(CScanVBProjectDlg::ID_VB5_RADIO));
        auto* pVB6 = static_cast<wxRadioButton*>(dialog.FindWindow(CScanVBProjectDlg::ID_VB6_RADIO));
        EXPECT_FALSE(pVB5->GetValue());  // no version before the caller presets one
        EXPECT_FALSE(pVB6->GetValue());
        dialog.TransferDataFromWindow();
        // With neither button set the version reads back as -1, so no choice does not turn into
        // the first version.
        EXPECT_EQ(dialog.m_nVersion, -1);
    }
    CScanVBProjectDlg dialog(nullptr, Doc().m_HelpTopics);
    // The version is the position of the radio button: 1 stands for the second, ID_VB6_RADIO.
    dialog.m_nVersion = 1;
    dialog.TransferDataToWindow();
    EXPECT_TRUE(static_cast<wxRadioButton*>(dialog.FindWindow(CScanVBProjectDlg::ID_VB6_RADIO))->GetValue());
    m_UI.QueueFiles({"/vb/app.vbp"});
    SendButtonCommand(dialog, CScanVBProjectDlg::ID_BROWSE_BUTTON);
    ASSERT_EQ(m_UI.FileRequests().size(), 1u);
    EXPECT_EQ(m_UI.FileRequests()[0].strInitialName, CString("*.vbp"));
    EXPECT_EQ(m_UI.FileRequests()[0].strFilter, CString("Visual Basic Project (*.vbp)|*.vbp||"));
    EXPECT_EQ(dialog.m_strProjectFile, CString("/vb/app.vbp"));
    // Browsing changes the path alone; the version preset above must come through it.
    EXPECT_EQ(dialog.m_nVersion, 1);
    m_UI.QueueFiles({});  // a cancelled browse keeps the path
    SendButtonCommand(dialog, CScanVBProjectDlg::ID_BROWSE_BUTTON);
    EXPECT_EQ(dialog.m_strProjectFile, CString("/vb/app.vbp"));
    dialog.SetPosition(wxPoint(80, 80));
    dialog.Show();
    EXPECT_TRUE(SaveWindowSnapshot(dialog, Shot("scan_vb_project")));
    dialog.Hide();
}

TEST_F(StartDialogsTest, LocatingOneFileFindsTheOthersOfItsFolderAndTheLastOneClosesTheDialog)
{
    AddMissing("one.txt");
    AddMissing("two.txt");
    AddMissing("three.txt");
    m_Tree.Write("new/one.txt");
    m_Tree.Write("new/two.txt");
    m_Tree.Write("elsewhere/three.txt");
    // The dialogs work on this very vector and take located files out of it, so it has to outlive
    // them both. The size checks below read it directly.
    std::vector<CSetupFileData*> missing = CMissingFilesLocator::FindMissingFiles(Doc());
    auto* pDialog = new CMissingFilesDialog(Doc(), missing);
    wxListBox* pList = pDialog->GetFileList();
    ASSERT_EQ(pList->GetCount(), 3u);
    EXPECT_EQ(pList->GetString(2), "three.txt");
    pDialog->SetPosition(wxPoint(80, 80));
    pDialog->Show();
    EXPECT_TRUE(SaveWindowSnapshot(*pDialog, Shot("missing_files")));

    pList->SetSelection(wxNOT_FOUND);
    SendButtonCommand(*pDialog, CMissingFilesDialog::ID_LOCATE_BUTTON);  // nothing selected: nothing asked
    EXPECT_TRUE(m_UI.FileRequests().empty());
    pList->SetSelection(0);
    m_UI.QueueFiles({});  // cancelled: nothing changes
    SendButtonCommand(*pDialog, CMissingFilesDialog::ID_LOCATE_BUTTON);
    EXPECT_EQ(missing.size(), 3u);
    // The row is selected again, so the press does not depend on what the cancelled request left
    // selected.
    pList->SetSelection(0);
    m_UI.QueueFiles({m_Tree.Path("new/one.txt")});
    SendButtonCommand(*pDialog, CMissingFilesDialog::ID_LOCATE_BUTTON);
    // One answer settles two entries: two.txt lies beside the chosen one.txt in new/, while
    // three.txt is not there and stays, so 3 - 2 = 1.
    ASSERT_EQ(pList->GetCount(), 1u);
    EXPECT_EQ(pList->GetString(0), "three.txt");
    EXPECT_EQ(missing.size(), 1u);
    pDialog->Hide();
    pDialog->Destroy();

    // The last missing file closes the dialog by itself.
    bool bClosed = false;
    // This dialog starts from what the first one left in the vector, the single entry three.txt.
    CMissingFilesDialog last(Doc(), missing);
    // Posted before DoModal, which blocks: the call waits in the event queue and runs once the
    // dialog's own loop is going.
    last.CallAfter([&] {
        last.GetFileList()->SetSelection(0);
        m_UI.QueueFiles({m_Tree.Path("elsewhere/three.txt")});
        SendButtonCommand(last, CMissingFilesDialog::ID_LOCATE_BUTTON);
        bClosed = true;
    });
    // Nobody presses OK. Locating the last file is what ends the loop, with IDOK as the result.
    EXPECT_EQ(last.DoModal(), IDOK);
    EXPECT_TRUE(bClosed);
    EXPECT_TRUE(missing.empty());
    // A new search of the document finds nothing, so the located paths went into its entries and
    // not just out of the vector.
    EXPECT_TRUE(CMissingFilesLocator::FindMissingFiles(Doc()).empty());
}

TEST_F(StartDialogsTest, TheProgressDialogShowsThePercentDisablesItsOwnerAndCancelOnlyRaisesTheFlags)
{
    auto* pOwner = new wxFrame(nullptr, wxID_ANY, "owner");
    pOwner->Show();
    int nCancel = 0;
    {
        CProgressDlg progress;
        ASSERT_TRUE(progress.Create(pOwner));
        EXPECT_EQ(progress.GetTitle(), "Progress");
        // Create disables the owner itself, which keeps the user out of it although no modal loop
        // runs.
        EXPECT_FALSE(pOwner->IsEnabled());
        progress.SetCancelFlag(&nCancel);
        // SetPos returns the position before the call, here 0 and then 100 for the next one.
        EXPECT_EQ(progress.SetPos(100), 0);
        EXPECT_EQ(progress.GetPercentText(), "100%");
        EXPECT_EQ(progress.SetPos(250), 100);
        // Past the full 100 the percentage starts over, so 250 shows 50%, while exactly 100 shows
        // 100% and not 0%.
        EXPECT_EQ(progress.GetPercentText(), "50%");
        progress.SetPos(20);
        EXPECT_EQ(progress.StepIt(), 20);
        EXPECT_EQ(progress.GetPos(), 30);  // the step is 10 at first
        progress.SetStep(5);
        // StepIt and OffsetPos return the old position too: 30 moves by the step of 5 to 35, then
        // by the offset of 5 to 40, which the text shows as 40%.
        EXPECT_EQ(progress.StepIt(), 30);
        EXPECT_EQ(progress.OffsetPos(5), 35);
        EXPECT_EQ(progress.GetPercentText(), "40%");
        progress.SetStatus("Copying files");
        progress.SetStatus2("readme.txt");
        EXPECT_TRUE(SaveWindowSnapshot(progress, Shot("progress_dialog")));
        EXPECT_FALSE(progress.CheckCancelButton());
        SendButtonCommand(progress, wxID_CANCEL);
        EXPECT_TRUE(progress.IsShown());  // it stays open
        // One press raises two marks: the caller's own variable, and the one inside the dialog
        // that CheckCancelButton reports and clears.
        EXPECT_EQ(nCancel, 1);
        EXPECT_TRUE(progress.CheckCancelButton());
        EXPECT_FALSE(progress.CheckCancelButton());  // read once
        progress.Destroy();
        // Destroy must give the owner back its input, or the program's window would stay dead
        // after the work.
        EXPECT_TRUE(pOwner->IsEnabled());
    }
    pOwner->Destroy();
}

TEST_F(StartDialogsTest, TheUsersClickOnCancelReachesTheWork)
{
    IUserInterface& previous = GetUserInterface();
    CWxUserInterface ui;  // the program's own pump lets the click through
    SetUserInterface(&ui);
    auto* pOwner = new wxFrame(nullptr, wxID_ANY, "owner", wxPoint(50, 50), wxSize(500, 400));
    pOwner->Show();
    {
        CProgressDlg progress;
        ASSERT_TRUE(progress.Create(pOwner));
        int nCancel = 0;
        progress.SetCancelFlag(&nCancel);
        progress.SetPos(40);
        // The click goes in as user input and not as a command event, so it takes effect only when
        // events are pumped during the loop below.
        ClickWindow(*progress.FindWindow(wxID_CANCEL));
        // The work moves the bar and asks for Cancel between its steps.
        BOOL bCancelled = FALSE;
        // The bound keeps a lost click from hanging the test: 200 rounds of 10 ms give it about
        // two seconds.
        for (int nStep = 0; nStep < 200 && !bCancelled; ++nStep) {
            progress.StepIt();
            // The answer is kept in a variable because reading it clears it; a second call after
            // the loop would say FALSE.
            bCancelled = progress.CheckCancelButton();
            wxMilliSleep(10);
        }
        EXPECT_TRUE(bCancelled);
        EXPECT_EQ(nCancel, 1);
        progress.Destroy();
    }
    pOwner->Destroy();
    // The global pointer goes back before the local interface leaves scope.
    SetUserInterface(&previous);
}

TEST_F(StartDialogsTest, TheFontListHoldsTheOutlineTextFontsDrawnInThemselves)
{
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, "fonts", wxPoint(80, 80), wxSize(300, 80));
    auto* pPanel = new wxPanel(pFrame);
    auto* pFonts = new CFontComboBox(pPanel);
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(pFonts, wxSizerFlags().Expand().Border());
    pPanel->SetSizer(pSizer);
    const std::vector<CString> faces = CSystemFonts::ListTextOutlineFaces();
    ASSERT_EQ(pFonts->GetCount(), faces.size());
    ASSERT_FALSE(faces.empty());
    for (const CString& strFace : faces)
        EXPECT_TRUE(CSystemFonts::IsFaceInstalled(strFace, 0)) << strFace.Str();
    LOGFONT logFont{};
    // Without a selection the result is -1; with one it is the row, and the LOGFONT gets the face
    // name.
    EXPECT_EQ(pFonts->GetSelectedFont(logFont), -1);
    pFonts->SetSelection(0);
    EXPECT_EQ(pFonts->GetSelectedFont(logFont), 0);
    // Row 0 gives the first face, so the box keeps the order of the system list.
    EXPECT_EQ(CString(logFont.lfFaceName), faces.front());
    pFrame->Show();
    pFrame->Layout();
    EXPECT_TRUE(SaveWindowSnapshot(*pFrame, Shot("font_combo")));
    pFrame->Destroy();
}
