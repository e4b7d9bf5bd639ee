// The report dialog over a document: the section tree kept in the profile and its check rules, the
// proposed report file, and what OK refuses, asks and hands over.

#include "reports/ui/ProjectReportDialog.h"

#include "document/tests/DesignDocFixture.h"
#include "files/ui/TSYEdit.h"
#include "platform/ui/wx/WxText.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "reports/ui/ProjectReportCheckTreeCtrl.h"

#include <wx/app.h>
#include <wx/checkbox.h>

namespace {

constexpr int U = REPORT_ITEM_UNCHECKED;
constexpr int C = REPORT_ITEM_CHECKED;
constexpr int M = REPORT_ITEM_MIXED;

// Holds one dialog at a time, built on first use. Since the constructor reads the document's path
// and the profile, a test must set those up before its first call of Dialog() or Tree().
class ProjectReportDialogTest : public CDesignDocFixture {
protected:
    void SetUp() override { Doc().m_Preferences.m_ProjectsFolder = m_Tree.Path("projects"); }
    void TearDown() override
    {
        if (m_pDlg)
            m_pDlg->Destroy();
        // wx puts a destroyed top-level window on a pending list; the idle pass deletes it while
        // the fixture's document still exists.
        wxTheApp->ProcessIdle();
    }

    CProjectReportDialog& Dialog()
    {
        if (!m_pDlg) {
            m_pDlg = new CProjectReportDialog(nullptr, Doc());
            // Without ShowModal nothing else fills the controls, so InitDialog is called to run
            // TransferDataToWindow.
            m_pDlg->InitDialog();
        }
        return *m_pDlg;
    }
    CProjectReportCheckTreeCtrl& Tree() { return *Dialog().GetSectionTree(); }
    /// A click on the item's box.
    void Toggle(int nSwitch, int nState)
    {
        const wxTreeItemId item = Tree().GetSectionItem(nSwitch);
        Tree().SetCheckState(item, nState);
        Tree().OnCheckChanged(item);
    }

    CProjectReportDialog* m_pDlg = nullptr;
};

}  // namespace

TEST_F(ProjectReportDialogTest, AFirstRunChecksEverySectionAndProposesAReportOfTheUnsavedProject)
{
    // The profile holds no states yet and the document has no path, so the proposal falls back to
    // the projects folder from SetUp.
    for (int nState : Tree().GetItemStates())
        EXPECT_EQ(nState, C);
    EXPECT_TRUE(Tree().IsExpanded(Tree().GetSectionItem(REPORT_FILES)));
    EXPECT_EQ(Dialog().GetPathEdit()->GetValue(), ToWx(m_Tree.Path("projects/Project Reports/Report.htm")));
}

TEST_F(ProjectReportDialogTest, ASavedProjectsReportLiesInReportsBesideIt)
{
    ASSERT_TRUE(Doc().OnNewDocument());
    const CString strProject = m_Tree.Path("work/App.ty8");
    // Set before the first Dialog() call, because the proposal is computed in the constructor:
    // folder work and name App give work/Reports/App_Report.htm.
    Doc().SetPathName(strProject);
    EXPECT_EQ(Dialog().GetPathEdit()->GetValue(), ToWx(m_Tree.Path("work/Reports/App_Report.htm")));
}

TEST_F(ProjectReportDialogTest, ABoxTakesItsDescendantsAlongAndAGroupThatDiffersShowsMixed)
{
    Toggle(REPORT_FILE_PROPERTIES, U);
    // The array runs in switch order: Full Report, Files, its two properties, then the other eight
    // sections. The two properties now differ, so Files is mixed, and with it Full Report.
    EXPECT_EQ(Tree().GetItemStates(), (CReportItemStates{M, M, U, C, C, C, C, C, C, C, C, C}));
    Toggle(REPORT_FULL, U);
    EXPECT_EQ(Tree().GetItemStates(), (CReportItemStates{U, U, U, U, U, U, U, U, U, U, U, U}));
    Toggle(REPORT_FILES, C);
    // Checking Files takes entries 2 and 3 along; the eight sections after them stay unchecked,
    // which leaves Full Report mixed.
    EXPECT_EQ(Tree().GetItemStates(), (CReportItemStates{M, C, C, C, U, U, U, U, U, U, U, U}));
}

TEST_F(ProjectReportDialogTest, OKHandsOverThePathTheSwitchesAndTheChoiceAndKeepsTheStates)
{
    Toggle(REPORT_FULL, U);
    for (int nSwitch : {REPORT_SESSION_VARIABLES, REPORT_PACKAGES, REPORT_BUILD_CONFIGURATIONS})
        Toggle(nSwitch, C);
    // No file exists at this path, so OK asks nothing and no answer is queued.
    const CString strPath = m_Tree.Path("elsewhere/Mine.htm");
    Dialog().GetPathEdit()->ChangeValue(ToWx(strPath));
    Dialog().GetOpenWhenDone()->SetValue(true);
    ASSERT_TRUE(Dialog().TransferDataFromWindow());
    EXPECT_EQ(Dialog().m_strReportPath, strPath);
    EXPECT_TRUE(Dialog().m_bOpenWhenDone);
    // Entries 4, 7 and 11 are the three checked sections. Entry 0 is 1 although Full Report is
    // only mixed: it counts as on when some of its sections are checked.
    EXPECT_EQ(Dialog().m_Switches, (CReportSwitches{1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1}));
    EXPECT_EQ(m_Profile.GetProfileInt("ReportPrefs", "Full_Report", -1), M);
    EXPECT_EQ(m_Profile.GetProfileInt("ReportPrefs", "Screens", -1), U);
    EXPECT_EQ(m_Profile.GetProfileString("Settings", "Last Report Folder"), m_Tree.Path("elsewhere"));

    // The next run shows the same states and proposes the last folder.
    m_pDlg->Destroy();
    // Cleared so that the next Dialog() builds a new one from the profile, and so that TearDown
    // doesn't destroy the old one again.
    m_pDlg = nullptr;
    EXPECT_EQ(Tree().GetItemStates(), (CReportItemStates{M, U, U, U, C, U, U, C, U, U, U, C}));
    // Only the folder is remembered: the name is the default Report.htm again, not Mine.htm.
    EXPECT_EQ(Dialog().GetPathEdit()->GetValue(), ToWx(m_Tree.Path("elsewhere/Report.htm")));
}

TEST_F(ProjectReportDialogTest, OKRefusesAnEmptyPathAndAsksBeforeAReportIsReplacedWhichItKeeps)
{
    Dialog().GetPathEdit()->ChangeValue("");
    EXPECT_FALSE(Dialog().TransferDataFromWindow());
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_EQ(m_UI.Boxes()[0].strText, "Please specify a report name.");
    EXPECT_EQ(m_UI.Boxes()[0].strCaption, "Notice");

    const CString strOld = m_Tree.Write("reports/Old.htm", "<html>the report of before</html>");
    Dialog().GetPathEdit()->ChangeValue(ToWx(strOld));
    m_UI.QueueAnswer(IDCANCEL);
    EXPECT_FALSE(Dialog().TransferDataFromWindow());
    // The list keeps the boxes of the whole test, so the overwrite question is the second.
    ASSERT_EQ(m_UI.Boxes().size(), 2u);
    EXPECT_EQ(m_UI.Boxes()[1].strText,
              "The report file \"" + strOld + "\" already exists. Do you want to overwrite it?");
    EXPECT_EQ(m_UI.Boxes()[1].strCaption, "Confirm");
    EXPECT_EQ(m_UI.Boxes()[1].nType, UINT(MB_OKCANCEL | MB_ICONWARNING));
    m_UI.QueueAnswer(IDOK);
    EXPECT_TRUE(Dialog().TransferDataFromWindow());
    // The report replaces it once it is written whole; a cancelled one leaves it.
    EXPECT_EQ(m_Tree.Read("reports/Old.htm"), "<html>the report of before</html>");
}

TEST_F(ProjectReportDialogTest, BrowseAsksForAReportFileToSave)
{
    const CString strChosen = m_Tree.Path("picked/Chosen.htm");
    m_UI.QueueFiles({strChosen});
    // Sending the event with the button's id tests the binding as well as the handler.
    wxCommandEvent click(wxEVT_BUTTON, CProjectReportDialog::ID_BROWSE);
    Dialog().ProcessWindowEvent(click);
    ASSERT_EQ(m_UI.FileRequests().size(), 1u);
    const SFileDialogRequest& request = m_UI.FileRequests()[0];
    EXPECT_FALSE(request.bOpen);
    EXPECT_EQ(request.strFilter, "Report Files (*.htm)|*.htm|All files (*.*)|*.*||");
    EXPECT_EQ(request.strDefaultExt, "htm");
    EXPECT_EQ(request.strInitialName, "*.htm");
    EXPECT_TRUE(request.bOverwritePrompt);
    EXPECT_EQ(Dialog().GetPathEdit()->GetValue(), ToWx(strChosen));
}

TEST_F(ProjectReportDialogTest, HelpShowsTheReportTopic)
{
    std::vector<CString> opened;
    // The opener records the target instead of showing it, so the test can look at the path made
    // from the topic name.
    Doc().m_HelpTopics.SetOpener([&](const CString& strTarget) {
        opened.push_back(strTarget);
        return INT_PTR(33);
    });
    wxCommandEvent click(wxEVT_BUTTON, CProjectReportDialog::ID_HELP_BUTTON);
    Dialog().ProcessWindowEvent(click);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].Find("/Help/Topics/generate_project_report.htm"), -1);
}

TEST_F(ProjectReportDialogTest, SavesAScreenshot)
{
    // One unchecked property makes Files and Full Report mixed, so the picture holds all three box
    // states; expanding brings the nested items into view.
    Toggle(REPORT_FILE_PROPERTIES, U);
    Tree().ExpandAll();
    EXPECT_TRUE(SaveWindowSnapshot(Dialog(), TESSALY_BINARY_DIR "/screenshots/report_dialog.png"));
}
