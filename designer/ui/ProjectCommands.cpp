/*
 * Connects the build settings, the project report and the publish wizard to the main window.
 * Install registers two menu commands and two hooks, each holding a small copy of the command
 * object that refers to the one frame and document. The build settings change the document under a
 * copy that can be put back, and the file lists are filled again after OK. The wizard path first
 * settles on a configuration, then refreshes the build constants and runs the wizard inside a
 * marked build activity.
 */
#include "designer/ui/ProjectCommands.h"

#include "builder/BuildSettingsEdit.h"
#include "builder/PubWizardData.h"
#include "builder/ui/BuildSettingsPropertySheet.h"
#include "builder/ui/PublishWizard.h"
#include "builder/ui/SelectBuildConfiguration.h"
#include "common/ui/HistoryEdit.h"
#include "common/ui/WorkingWithCancelWindow.h"
#include "designer/ui/FileListPanes.h"
#include "designer/ui/MainFrame.h"
#include "designer/ui/MainFrameCommands.h"
#include "document/DesignDoc.h"
#include "platform/ui/UserInterface.h"
#include "platform/win32/ShellExecute.h"
#include "project/BuildConfig.h"
#include "reports/ProjectReportSettings.h"
#include "reports/SetupReporter.h"
#include "reports/ui/ProjectReportDialog.h"
#include "shell/AppProfile.h"

void CProjectCommands::Install(CMainFrame& frame, CDesignDoc& doc)
{
    // A local object, copied into each callback because the callbacks outlive this function. The
    // copies hold only references, so the frame and the document must exist as long as the
    // callbacks can be called.
    const CProjectCommands commands(frame, doc);
    const auto notBuilding = [&frame] { return !frame.IsBuildRunning(); };
    frame.SetCommandHandler(
        ID_BUILD_SETTINGS, [commands] { commands.OnBuildSettings(); }, notBuilding);
    frame.SetCommandHandler(
        ID_PROJECT_REPORT, [commands] { commands.OnProjectReport(); }, notBuilding);
    frame.SetConfigChooser([commands](CDesignDoc&) { return commands.ChooseBuildConfig(); });
    frame.SetPublishWizard([commands] { commands.RunPublishWizard(); });
}

void CProjectCommands::OnBuildSettings() const
{
    // The sheet needs a configuration to start from, so an empty project gets a message instead.
    if (m_Doc.m_Parts.m_BuildConfigs.GetCount() == 0) {
        GetUserInterface().MessageBox(CBuildSettingsEdit::kNoConfigsText, CBuildSettingsEdit::kNoConfigsCaption,
                                      MB_OK | MB_ICONINFORMATION);
        return;
    }
    CBuildSettingsEdit edit(m_Doc);
    // Without a copy to go back to, Cancel could not undo the sheet's changes.
    if (!edit.Begin()) {
        GetUserInterface().MessageBox(kCopyFailed, "Error", MB_OK | MB_ICONERROR);
        return;
    }
    CBuildSettingsPropertySheet sheet(&m_Frame, m_Doc, edit.GetStartConfig());
    if (sheet.DoModal() != IDOK) {
        // Puts the copy back; a failure is said aloud because the project may then differ from
        // what it was.
        if (!edit.Cancel())
            GetUserInterface().MessageBox(kRestoreFailed, "Error", MB_OK | MB_ICONERROR);
        return;
    }
    const CBuildConfig* pCurrent = sheet.GetCurrentConfig();
    // The configuration shown last in the sheet is committed as the current one; when the sheet
    // names none, the first takes its place.
    edit.Commit(pCurrent ? *pCurrent : *m_Doc.m_Parts.m_BuildConfigs.GetFirst());
    UpdateFileLists();
}

void CProjectCommands::UpdateFileLists() const
{
    for (EDesignViewKind nKind : {DESIGN_VIEW_ARCHIVE_FILES, DESIGN_VIEW_EXTERNAL_FILES})
        UpdateFileListPane(m_Frame.GetFileListPane(nKind));
    m_Frame.UpdateTitle();
}

void CProjectCommands::OnProjectReport() const
{
    CAppProfile& profile = GetAppProfile();
    CProjectReportDialog dlg(nullptr, m_Doc);
    // The choice of the last report presets the dialog. It is written back only after OK, so a
    // cancelled dialog does not change it.
    dlg.m_bOpenWhenDone = CProjectReportSettings::ReadDisplayReport(profile);
    if (dlg.DoModal() != IDOK)
        return;
    CSetupReporter reporter(m_Doc);
    reporter.m_strReportPath = dlg.m_strReportPath;
    reporter.m_Switches = dlg.m_Switches;
    CProjectReportSettings::WriteDisplayReport(profile, dlg.m_bOpenWhenDone);
    CWorkingWithCancelWindow busy(&m_Frame);
    reporter.SetBusyWindow(&busy);
    reporter.SetOutputPane(m_Frame.GetOutputPane());
    // The report is opened only when it was generated in full and the user ticked the option.
    if (reporter.GenerateReport() && dlg.m_bOpenWhenDone)
        (void)ShellExecute("open", reporter.m_strReportPath);
}

CBuildConfig* CProjectCommands::ChooseBuildConfig() const
{
    CSelectBuildConfiguration dlg(m_Doc.m_strCurrentBuildConfig, &m_Frame);
    if (dlg.DoModal() != IDOK)
        return nullptr;
    // Kept by name, which is also what the dialog is given to preselect next time.
    m_Doc.m_strCurrentBuildConfig = dlg.GetResult()->m_Name;
    return dlg.GetResult();
}

CBuildConfig* CProjectCommands::PickConfigToBuild() const
{
    const CBuildConfigManager& configs = m_Doc.m_Parts.m_BuildConfigs;
    if (configs.GetCount() == 0) {
        GetUserInterface().MessageBox("Invalid project - no build configurations", "Error", MB_OK | MB_ICONERROR);
        return nullptr;
    }
    // A single configuration is taken without asking, and from two on the user chooses. Null
    // therefore means either no configuration or a cancelled choice.
    return configs.GetCount() == 1 ? configs.GetFirst() : ChooseBuildConfig();
}

void CProjectCommands::RunPublishWizard() const
{
    // Paired with End below. There is no return between them, so the activity ends also when no
    // configuration was picked.
    m_Doc.m_Activity.StartBuild();
    if (CBuildConfig* pConfig = PickConfigToBuild()) {
        // The constants depend on the configuration, so they are refreshed for the picked one
        // before the wizard opens.
        m_Doc.RefreshBuildConstants(pConfig, nullptr);
        CPubWizardData data;
        data.LoadFromConfig(*pConfig);
        CPublishWizard wizard(&m_Frame, m_Doc, data);
        // The building page marks the project when it changes the configuration.
        (void)wizard.Run();
    }
    m_Doc.m_Activity.End();
}
