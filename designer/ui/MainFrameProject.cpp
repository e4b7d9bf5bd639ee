// The main window's project commands: the new-project wizard, the Visual Basic scan, the project's settings
// sheets, projects of other kinds opened through the importers, and the files of an opened project that
// went missing.

#include "designer/ui/MainFrame.h"

#include "common/ui/HistoryEdit.h"
#include "common/ui/WorkingWithCancelWindow.h"
#include "designer/ui/DesignViewFileAdder.h"
#include "designer/ui/MainFrameCommands.h"
#include "files/MissingFilesLocator.h"
#include "files/ui/DesignView.h"
#include "platform/ui/UserInterface.h"
#include "reports/ProjectImportFrame.h"
#include "reports/ProjectImportManager.h"
#include "reports/ProjectWizardApplier.h"
#include "reports/VBDependencyImporter.h"
#include "reports/VBProjectScan.h"
#include "screendesign/ui/ScreenPreviewWindowPane.h"
#include "settings/DependencyModuleTemplateManager.h"
#include "settings/ProjectWizardAnswers.h"
#include "settings/ui/MissingFilesDialog.h"
#include "settings/ui/PackagesSheet.h"
#include "settings/ui/ProjectFilePropertiesSheet.h"
#include "settings/ui/ProjectSettingsSheet.h"
#include "settings/ui/ProjectWizard.h"
#include "settings/ui/ScanVBProjectDlg.h"
#include "settings/ui/UninstallSettingsSheet.h"
#include "shell/AppProfile.h"

namespace {

// The output pane and the busy dialog of a project conversion.
class CImportFrameServices : public IProjectImportFrame {
public:
    // The frame is both the target of the output and the parent of the busy window.
    explicit CImportFrameServices(CMainFrame& frame) : m_Frame(frame), m_Busy(&frame) {}

    void ShowAndClearOutput() override
    {
        m_Frame.ShowOutputPane();
        m_Frame.GetOutputPane()->Clear();
    }
    void AppendOutputLine(const CString& strText) override { m_Frame.GetOutputPane()->AppendLine(strText, false); }
    // The returned window is a member of this object, so the caller must not delete it, and it is
    // valid only as long as this object. The caller's pnCancel is handed on to the window.
    IWorkingWithCancel* OpenBusyDialog(int* pnCancel, const CString& strStatus) override
    {
        m_Busy.Open(pnCancel);
        m_Busy.SetStatusText(strStatus);
        return &m_Busy;
    }
    void CloseBusyDialog() override { m_Busy.Close(); }

private:
    // Held by reference: the frame must outlive the conversion, which it does because
    // ImportProject creates this object on its own stack.
    CMainFrame& m_Frame;
    CWorkingWithCancelWindow m_Busy;
};

}  // namespace

// Returns true only when the user finished the wizard and the answers were applied. False covers
// both a wizard switched off in the preferences and one cancelled, and in neither case are answers
// applied.
bool CMainFrame::RunProjectWizard()
{
    if (!m_Doc.m_Preferences.m_ShowProjWizard)
        return false;
    CProjectWizardAnswers answers;
    // Fills the answers from the profile and the current project before the wizard's pages see
    // them.
    answers.Seed(GetAppProfile(), m_Doc.m_Parts.m_ProjectData.m_ProjectTheme, m_Doc.m_Parts.m_Languages,
                 m_Doc.m_Parts.m_ProjectData.m_SetupRequirements.m_OSCond);
    // The theme page names the project's theme while the user browses; only Finish keeps a choice.
    const CString strTheme = m_Doc.m_Parts.m_ProjectData.m_ProjectTheme;
    bool bFinished = false;
    {
        // Created on the heap and ended with Destroy, as wx wants for its top-level windows. The
        // result is read before Destroy, and the answers live outside the wizard, so they can be
        // applied after it is gone.
        auto* pWizard = new CProjectWizard(this, m_Doc, answers, &CScreenPreviewWindowPane::Make);
        bFinished = pWizard->Run();
        pWizard->Destroy();
    }
    if (!bFinished) {
        // Undoes what browsing the theme page left in the document.
        m_Doc.m_Parts.m_ProjectData.m_ProjectTheme = strTheme;
        return false;
    }
    auto* pView = static_cast<CDesignView*>(GetFileListPane(DESIGN_VIEW_ARCHIVE_FILES));
    CDesignViewFileAdder adder(*pView);
    CWorkingWithCancelWindow busy(this);
    // The applier works on the document and adds files through the adder, which feeds the archive
    // file list; the busy window is up here because it must outlive the applier.
    CProjectWizardApplier(m_Doc, GetAppProfile(), adder, &busy).ApplyWizardAnswers(answers);
    OnDocumentReplaced();
    return true;
}

void CMainFrame::RunVBScanCommand()
{
    CScanVBProjectDlg dialog(this, m_Doc.m_HelpTopics);
    // Preselects a version; the user may choose another, so the code below reads the version back
    // from the dialog.
    dialog.m_nVersion = WIZARD_VB6;
    if (dialog.DoModal() != IDOK)
        return;
    auto* pView = static_cast<CDesignView*>(GetFileListPane(DESIGN_VIEW_ARCHIVE_FILES));
    CDesignViewFileAdder adder(*pView);
    CVBDependencyImporter importer;
    importer.m_nVersion = dialog.m_nVersion;
    importer.m_strProjectFile = dialog.m_strProjectFile;
    // The data file is chosen by the same version as the importer's, so both must come from the
    // dialog after OK.
    importer.m_strDataFile = CVBDependencyImporter::GetDataFilePath(m_Doc.m_strProgramFolder, dialog.m_nVersion);
    importer.m_pDoc = &m_Doc;
    importer.m_pView = &adder;
    CDependencyModuleTemplateManager templates;
    (void)RunVBProjectScan(importer, templates);
    // Runs whatever the scan returned, so files added before a scan stopped short are shown too.
    OnDocumentReplaced();
}

// The converted project is opened in place of the new one the conversion started from.
bool CMainFrame::ImportProject(const CString& strPath)
{
    // The document holds the manager through a more general type, and the cast gives null when
    // there is none or it is of another kind. That test stands before OnNewDocument, so without a
    // manager the current project is left alone. OpenProject has already asked about unsaved
    // changes.
    auto* pManager = dynamic_cast<CProjectImportManager*>(m_Doc.m_ImportManager.get());
    if (!pManager || !m_Doc.OnNewDocument())
        return false;
    OnDocumentReplaced();
    CImportFrameServices services(*this);
    pManager->SetFrame(&services);
    CString strOutput;
    const BOOL bConverted = pManager->ImportProject(m_Doc, strPath, strOutput);
    // The services object lives on this stack, so the manager must let go of it before the
    // function returns.
    pManager->SetFrame(nullptr);
    // When the conversion fails, nothing is opened and the window stays on the new project created
    // above.
    return bConverted && OpenProjectFile(strOutput);
}

void CMainFrame::LocateMissingFiles()
{
    std::vector<CSetupFileData*> missing = CMissingFilesLocator::FindMissingFiles(m_Doc);
    if (missing.empty())
        return;
    // The count is kept because the dialog works on the list itself. With 3 files missing before
    // and 2 after, the project is marked as changed and gets an undo step; with 3 and 3 neither
    // happens, whichever button closed the dialog.
    const size_t nMissing = missing.size();
    CMissingFilesDialog dialog(m_Doc, missing);
    (void)dialog.DoModal();
    if (missing.size() != nMissing) {
        m_Doc.SetModifiedFlag();
        m_Doc.CheckPoint();
    }
    OnDocumentReplaced();
}

namespace {

// Runs one of the settings sheets over the document; the window shows the result.
template <typename TSheet>
void RunSheet(CMainFrame& frame, CDesignDoc& doc)
{
    // The sheet gets the document itself. Any answer other than OK skips the refresh, so the sheet
    // has to leave the document as it found it on Cancel.
    TSheet sheet(&frame, doc);
    if (sheet.Run() == IDOK)
        frame.OnDocumentReplaced();
}

}  // namespace

void CMainFrame::BindProjectCommands()
{
    // Evaluated each time the window asks whether the command is enabled, not once at binding.
    // Every command here shares it, because these sheets and the scan change the project a running
    // build would be reading.
    const auto notBuilding = [this] { return !IsBuildRunning(); };
    SetCommandHandler(
        ID_SCAN_VB_PROJECT, [this] { RunVBScanCommand(); }, notBuilding);
    SetCommandHandler(
        ID_PROJECT_SETTINGS, [this] { RunSheet<CProjectSettingsSheet>(*this, m_Doc); }, notBuilding);
    SetCommandHandler(
        ID_UNINSTALL_SETTINGS, [this] { RunSheet<CUninstallSettingsSheet>(*this, m_Doc); }, notBuilding);
    SetCommandHandler(
        ID_PACKAGES, [this] { RunSheet<CPackagesSheet>(*this, m_Doc); }, notBuilding);
    SetCommandHandler(
        ID_PROJECT_FILE_PROPERTIES, [this] { RunSheet<CProjectFilePropertiesSheet>(*this, m_Doc); }, notBuilding);
}
