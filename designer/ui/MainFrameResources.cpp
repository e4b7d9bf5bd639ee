// The main window's Resources sheet and its dependency scanner, whose files become archive files.

#include "designer/ui/MainFrame.h"

#include "common/PathHelpers.h"
#include "designer/ui/DesignScriptHost.h"
#include "designer/ui/FileListPanes.h"
#include "designer/ui/MainFrameCommands.h"
#include "files/ui/DesignView.h"
#include "platform/mfc/StringList.h"
#include "platform/ui/UserInterface.h"
#include "settings/DependencyScanResult.h"
#include "settings/ui/DependencyScannerDlg.h"
#include "settings/ui/ResourcesSheet.h"
#include "shell/DirectoryManager.h"

namespace {

constexpr const char* kNegativeListName = "negativelist.ini";

}  // namespace

// Both commands change the project, so they are disabled while a build runs.
void CMainFrame::BindResourceCommands()
{
    const auto notBuilding = [this] { return !IsBuildRunning(); };
    SetCommandHandler(
        ID_RESOURCES, [this] { (void)ShowResources(); }, notBuilding);
    SetCommandHandler(
        ID_SCAN_FILE_DEPENDENCIES, [this] { (void)ScanFileDependencies(); }, notBuilding);
}

bool CMainFrame::ShowResources()
{
    // The script host is created in BindScriptCommands, which must have run before this sheet can
    // open.
    CResourcesSheet sheet(this, m_Doc, *m_pScriptHost);
    if (!sheet.RunModal())
        return false;
    UpdateTitle();
    return true;
}

bool CMainFrame::ScanFileDependencies()
{
    CStringList found;
    CDependencyScannerDlg dlg(this, m_Doc);
    dlg.m_strNegativeListPath = FindPathNoCase(m_Doc.GetDirectories().GetAppFolder(APP_FOLDER_DATA), kNegativeListName);
    dlg.m_bApplyNegativeList = TRUE;
    // The dialog writes its results into this list, which is declared before the dialog so that it
    // outlives it.
    dlg.m_pResults = &found;
    if (dlg.DoModal() != IDOK)
        return false;
    // Null when the pane is not a CDesignView; the callback below then reports each file as not
    // added instead of using the pointer.
    auto* pArchiveView = dynamic_cast<CDesignView*>(GetFileListPane(DESIGN_VIEW_ARCHIVE_FILES));
    (void)CDependencyScanResult::AddToArchiveFiles(
        found, m_Doc.m_Parts.m_ProjectData,
        [pArchiveView](const CString& strPath) { return pArchiveView && pArchiveView->AddFile(strPath) != nullptr; });
    // Both file lists are filled again, not just the archive list that receives the files.
    for (EDesignViewKind nKind : {DESIGN_VIEW_ARCHIVE_FILES, DESIGN_VIEW_EXTERNAL_FILES})
        UpdateFileListPane(GetFileListPane(nKind));
    // OK counts as a change however many files were added: the project is marked and the state
    // becomes one undo step.
    m_Doc.SetModifiedFlag();
    m_Doc.CheckPoint();
    UpdateTitle();
    return true;
}
