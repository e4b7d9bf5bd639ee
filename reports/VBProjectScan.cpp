/*
 * Runs the dependency scan of a Visual Basic project, then adds the run-time module from the
 * templates. RunVBProjectScan wraps ScanVBProjectAndAddRuntime, reports success and records the
 * change in the document; both need the importer filled in, its document included.
 */
#include "reports/VBProjectScan.h"

#include "document/DesignDoc.h"
#include "platform/ui/UserInterface.h"
#include "reports/VBDependencyImporter.h"
#include "settings/DependencyModuleTemplateManager.h"
#include "shell/DirectoryManager.h"

bool ScanVBProjectAndAddRuntime(CVBDependencyImporter& importer, CDependencyModuleTemplateManager& templates)
{
    // Read before the scan has checked the data file; if the scan fails, the name goes unused.
    const CString strRuntime = CVBDependencyImporter::GetRuntimeModuleName(importer.m_strDataFile);
    IUserInterface& ui = GetUserInterface();
    if (!importer.ScanProject()) {
        ui.MessageBox("Failed to scan Visual Basic project.", "Status", MB_OK | MB_ICONWARNING);
        return false;
    }
    templates.LoadTemplates(importer.m_pDoc->GetDirectories().GetAppFolder(APP_FOLDER_DEPENDENCIES));
    // A module that cannot be added is reported, but the result stays true, as it speaks for the
    // scan alone.
    if (!templates.AddToProject(strRuntime, importer.m_pDoc->m_Parts.m_ProjectData))
        ui.MessageBox("Failed to add VB runtime dependency module to project: " + strRuntime, "Notice",
                      MB_OK | MB_ICONWARNING);
    return true;
}

bool RunVBProjectScan(CVBDependencyImporter& importer, CDependencyModuleTemplateManager& templates)
{
    const bool bScanned = ScanVBProjectAndAddRuntime(importer, templates);
    if (bScanned)
        GetUserInterface().MessageBox("Visual Basic project scan successful.", "Status", MB_OK | MB_ICONWARNING);
    importer.m_pDoc->SetModifiedFlag();
    importer.m_pDoc->CheckPoint();
    return bScanned;
}
