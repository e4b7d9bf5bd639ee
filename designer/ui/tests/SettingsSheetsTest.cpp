// The project's settings sheets opened from the main window over the sample project: a change made in
// each reaches the saved project and the built setup; Cancel leaves the project as it was.

#include "designer/ui/MainFrame.h"

#include "designer/ui/tests/DesignSessionFixture.h"
#include "files/ui/NewSessionVarDlg.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/wx/tests/support/TopLevelSearch.h"
#include "platform/ui/wx/tests/support/WindowInput.h"
#include "project/SetupFileData.h"
#include "project/TSYPackage.h"
#include "settings/UninstallData.h"
#include "settings/ui/GenDesignSessionVariablesPg.h"
#include "settings/ui/LogFilePage.h"
#include "settings/ui/PackagePropertiesDlg.h"
#include "settings/ui/PackagesPage.h"
#include "settings/ui/SettingsSheet.h"
#include "settings/ui/SystemRequirementsPage.h"
#include "settings/ui/UninstallControlPanelPage.h"

#include <wx/app.h>
#include <wx/textctrl.h>

#include <functional>

namespace {

using design_session_fixture::InspectSetup;
using design_session_fixture::SInspection;

// Drives the modal settings sheets of the main window from inside their own event loops. A menu
// command that opens a sheet does not return until the sheet ends, so the edits are queued first
// and run while the sheet is up. The build checks share one path as well: build the setup, then
// read its report.
class SettingsSheetsTest : public CDesignSessionFixture {
protected:
    /// Runs the command's sheet; fnDrive changes it, then OK (or Cancel) ends it.
    void RunSheet(int nCommand, const std::function<void(CSettingsSheet&)>& fnDrive, bool bOK = true)
    {
        // An ASSERT inside the queued lambda leaves the lambda and not the test. This flag,
        // checked after the command, is what shows that the sheet was found and driven.
        bool bDriven = false;
        // Queued before the command is sent, because the command blocks in the sheet's modal loop
        // and the queued call runs from there. The captures are references to this call's locals,
        // so the lambda has to run before RunSheet returns.
        Frame().CallAfter([&] {
            CSettingsSheet* pSheet = FindModal<CSettingsSheet>();
            ASSERT_NE(pSheet, nullptr);
            bDriven = true;
            fnDrive(*pSheet);
            // Ends the modal loop; without it the command below would not return.
            SendButtonCommand(*pSheet, bOK ? wxID_OK : wxID_CANCEL);
        });
        ASSERT_TRUE(IsEnabled(nCommand));
        Command(nCommand);
        // If the command opened no sheet, the queued call is still waiting. Running it here, while
        // the captured locals are alive, turns that case into a failed assertion.
        wxTheApp->ProcessPendingEvents();
        EXPECT_TRUE(bDriven);
    }
    /// The next modal dialog of the type, opened by fnOpen, is driven by fnDrive.
    template <typename TDialog>
    static void InDialog(wxWindow& owner, const std::function<void()>& fnOpen,
                         const std::function<void(TDialog&)>& fnDrive)
    {
        // Same pattern as RunSheet, one level deeper: the nested dialog is driven from a call
        // queued on its owner before fnOpen blocks. Ending the dialog is left to fnDrive, which
        // has to send the closing button itself.
        bool bDriven = false;
        owner.CallAfter([&] {
            TDialog* pDialog = FindModal<TDialog>();
            ASSERT_NE(pDialog, nullptr);
            bDriven = true;
            fnDrive(*pDialog);
        });
        fnOpen();
        wxTheApp->ProcessPendingEvents();
        EXPECT_TRUE(bDriven);
    }
    // Returns the inspection and leaves its status to the caller, who can then print the report
    // along with a failure.
    SInspection BuildAndInspect()
    {
        // The answer has to be waiting before the build command runs, since the question is asked
        // during that call.
        m_Ui.QueueAnswer(IDYES);  // start the build
        EXPECT_EQ(Frame().RunBuildCommand(), 0);
        return InspectSetup(SetupPath(), "--contents");
    }
};

}  // namespace

// Checks two edits at three stations: the modified flag after OK, the values read back from disk,
// and the report of the built setup.
TEST_F(SettingsSheetsTest, ProjectSettingsAddAVariableAndAMemoryRequirementThatReachTheSetup)
{
    const CString strProject = OpenSample();
    RunSheet(ID_PROJECT_SETTINGS, [&](CSettingsSheet& sheet) {
        EXPECT_EQ(sheet.GetTitle(), "Project Settings");
        // Pages are addressed by position: 0 holds the session variables and 2 the system
        // requirements. Reordering the sheet's pages means changing these numbers.
        CSettingsPage& variables = *sheet.GetSettingsPage(0);
        InDialog<CNewSessionVarDlg>(
            variables, [&] { SendButtonCommand(variables, CGenDesignSessionVariablesPg::ID_ADD_BUTTON); },
            [](CNewSessionVarDlg& dialog) {
                TypeIn(dialog, CNewSessionVarDlg::ID_NAME_EDIT, "%Edition%");
                TypeIn(dialog, CNewSessionVarDlg::ID_VALUE_EDIT, "Pro");
                SendButtonCommand(dialog, wxID_OK);
            });
        ASSERT_TRUE(sheet.SelectPage(2));
        TypeIn(*sheet.GetSettingsPage(2), CSystemRequirementsPage::ID_MEMORY_EDIT, "1024");
    });
    EXPECT_TRUE(Doc().IsModified());
    ASSERT_TRUE(Frame().SaveProject());
    // Reopening replaces the document in memory, so the two checks that follow read what the file
    // holds and not what the sheet left behind.
    ASSERT_TRUE(Frame().OpenProject(strProject));
    EXPECT_EQ(Doc().m_Parts.m_SessionVars.GetValue("%Edition%"), CString("Pro"));
    EXPECT_EQ(Doc().m_Parts.m_ProjectData.m_SetupRequirements.m_RAM, 1024);
    // Skipping comes after the checks on the saved project, so those still count on a machine
    // without the runtime.
    if (!HaveRuntime())
        GTEST_SKIP() << "the setup runtime stand-ins were not built (no mingw-w64)";
    const SInspection inspection = BuildAndInspect();
    EXPECT_EQ(inspection.nStatus, 0) << inspection.strReport;
    ExpectLines(inspection.strReport, {"session variable: %Edition% = Pro", "requirements: RAM 1024 MB"});
}

// Writes the project before and after four cancelled sheets and compares the two files, which
// covers the fields no single check names.
TEST_F(SettingsSheetsTest, CancellingAfterEditsLeavesTheProjectByteForByte)
{
    OpenSample();
    const CString strBefore = Tree().Path(Folder() + "/before.ty8");
    // WriteProjectFile leaves the document's path and modified flag alone, so the flag tested at
    // the end can have been set by the sheets alone.
    ASSERT_TRUE(Doc().WriteProjectFile(strBefore));
    for (int nCommand : {ID_PROJECT_SETTINGS, ID_UNINSTALL_SETTINGS, ID_PACKAGES, ID_PROJECT_FILE_PROPERTIES}) {
        SCOPED_TRACE(nCommand);
        RunSheet(
            nCommand,
            [&](CSettingsSheet& sheet) {
                // Visits all pages, so a page that alters the project merely by being shown or
                // left is caught too.
                for (size_t i = 0; i < sheet.GetSettingsPageCount(); ++i)
                    ASSERT_TRUE(sheet.SelectPage(i));
                if (nCommand == ID_PROJECT_SETTINGS)
                    TypeIn(*sheet.GetSettingsPage(2), CSystemRequirementsPage::ID_MEMORY_EDIT, "64");
                // Pasting acts on the package list itself, a change of another sort than typed
                // text. The cast to a reference throws if page 0 is of another type.
                if (nCommand == ID_PACKAGES)
                    dynamic_cast<CPackagesPage&>(*sheet.GetSettingsPage(0)).RunCommand(CPackagesPage::ID_PASTE);
            },
            false);
    }
    const CString strAfter = Tree().Path(Folder() + "/after.ty8");
    ASSERT_TRUE(Doc().WriteProjectFile(strAfter));
    EXPECT_EQ(ReadWholeFile(strAfter.GetString()), ReadWholeFile(strBefore.GetString()));
    EXPECT_FALSE(Doc().IsModified());
}

// Page 2 holds the Control Panel entry and page 4 the log file. The description is also checked in
// the document, so a failure there points to the sheet and not to the build.
TEST_F(SettingsSheetsTest, UninstallSettingsOfTheControlPanelAndTheLogReachTheSetup)
{
    OpenSample();
    RunSheet(ID_UNINSTALL_SETTINGS, [&](CSettingsSheet& sheet) {
        EXPECT_EQ(sheet.GetTitle(), "Uninstall Settings");
        ASSERT_TRUE(sheet.SelectPage(2));
        TypeIn(*sheet.GetSettingsPage(2), CUninstallControlPanelPage::ID_DESCRIPTION_EDIT, "Rocket Uninstaller");
        ASSERT_TRUE(sheet.SelectPage(4));
        TypeIn(*sheet.GetSettingsPage(4), CLogFilePage::ID_FILE_EDIT, "C:\\Logs\\rocket-uninstall.log");
    });
    EXPECT_EQ(Doc().m_Parts.m_UninstallData.m_CPDesc, CString("Rocket Uninstaller"));
    ASSERT_TRUE(Frame().SaveProject());
    if (!HaveRuntime())
        GTEST_SKIP() << "the setup runtime stand-ins were not built (no mingw-w64)";
    const SInspection inspection = BuildAndInspect();
    EXPECT_EQ(inspection.nStatus, 0) << inspection.strReport;
    ExpectLines(inspection.strReport,
                {"Control Panel \"Rocket Uninstaller\"", "log 1 \"C:\\Logs\\rocket-uninstall.log\""});
}

// Adds a package through the nested properties dialog, then ties two files to it and looks for all
// three lines in the setup's report.
TEST_F(SettingsSheetsTest, APackageAddedWithTwoFilesShowsInTheSetup)
{
    OpenSample();
    RunSheet(ID_PACKAGES, [&](CSettingsSheet& sheet) {
        EXPECT_EQ(sheet.GetTitle(), "Packages");
        auto& page = dynamic_cast<CPackagesPage&>(*sheet.GetSettingsPage(0));
        InDialog<CPackagePropertiesDlg>(
            page, [&] { SendButtonCommand(page, CPackagesPage::ID_ADD_BUTTON); },
            [](CPackagePropertiesDlg& dialog) {
                TypeIn(dialog, CPackagePropertiesDlg::ID_ID_EDIT, "Tools");
                SendButtonCommand(dialog, wxID_OK);
            });
    });
    // The added package makes the count two and stands at the tail, which is where the next line
    // looks for it.
    ASSERT_EQ(Doc().m_Parts.m_Packages.GetCount(), 2);
    EXPECT_EQ(static_cast<const CTSYPackage*>(Doc().m_Parts.m_Packages.GetTail())->m_ID, CString("Tools"));
    // The two files join the package as their file properties would put them there.
    int nAssigned = 0;
    for (auto* pFile : ObjectsOf<CSetupFileData>(Doc().m_Parts.m_ArchiveFiles)) {
        if (pFile->m_FileName == "tool.dat" || pFile->m_FileName == "settings.ini") {
            pFile->m_Packages.AddTail("Tools");
            ++nAssigned;
        }
    }
    // Both sample files must have been found; otherwise the build would run with an empty package
    // and the report check would fail for a misleading reason.
    ASSERT_EQ(nAssigned, 2);
    if (!HaveRuntime())
        GTEST_SKIP() << "the setup runtime stand-ins were not built (no mingw-w64)";
    const SInspection inspection = BuildAndInspect();
    EXPECT_EQ(inspection.nStatus, 0) << inspection.strReport;
    ExpectLines(inspection.strReport,
                {"package: Tools", "archive file: tool.dat -> %AppFolder%\\bin (packages: Tools)",
                 "archive file: settings.ini -> %AppFolder%\\bin (packages: Tools)"});
}
