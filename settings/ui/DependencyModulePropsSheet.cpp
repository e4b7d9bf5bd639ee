#include "settings/ui/DependencyModulePropsSheet.h"

#include "common/ObjectListFunctions.h"
#include "platform/mfc/Archive.h"
#include "platform/ui/UserInterface.h"
#include "project/DependencyFile.h"
#include "project/SetupDependency.h"
#include "scripting/ui/ScriptEditorEmbedded.h"
#include "settings/ui/DependencyPropsDetectionScript.h"
#include "settings/ui/DependencyPropsFiles.h"
#include "settings/ui/DependencyPropsInfo.h"
#include "shell/ProgramPictures.h"

namespace {

constexpr int kInitialWidth = 720;
constexpr int kInitialHeight = 560;
constexpr UINT kGrowBytes = 32768;
constexpr UINT kArchiveBufferBytes = 4096;

}  // namespace

CDependencyModulePropsSheet::CDependencyModulePropsSheet(wxWindow* pParent, CSetupDependency& module,
                                                         IScriptEditorHost& host)
    : m_Module(module),
      m_Host(host),
      m_SupportFiles(kGrowBytes)
{
    Create(pParent, kCaption, 0, kInitialWidth, kInitialHeight);
    SetPlacementKey("DepModulePropsDialog");
    SetTabBitmap(BITMAP_DEPENDENCY_TABS);
    CreateButtons(wxOK | wxCANCEL | wxHELP);
    CreatePages();
    LayoutDialog();
}

void CDependencyModulePropsSheet::CreatePages()
{
    m_pInfo = new CDependencyPropsInfo(GetBookCtrl(), m_Host);
    m_pInfo->m_strName = m_Module.m_Name;
    m_pInfo->m_strDescription = m_Module.m_Description;
    m_pDetection = new CDependencyPropsDetectionScript(GetBookCtrl(), m_Host);
    m_pDetection->m_strScript = m_Module.m_DetectScript;
    m_pDetection->m_strDetectFunction = m_Module.m_DetectFunction;
    m_pInstallation = new CScriptPage(GetBookCtrl(), "Installation", m_Host);
    m_pInstallation->m_strScript = m_Module.m_InstallScript;
    m_pInstallation->m_strHelpTopic = kInstallationHelpTopic;
    m_pInstallation->GetEditor().SetShowArguments(false, kInstallationCaption);
    m_pFiles = new CDependencyPropsFiles(GetBookCtrl(), m_Host, m_Module);
    m_pFiles->m_strRuntimeTempFolder = m_Module.m_RuntimeTempFolder;
    m_pInfo->m_pChangeDetector = m_pDetection->m_pChangeDetector = m_pInstallation->m_pChangeDetector =
        m_pFiles->m_pChangeDetector = &m_Detector;
    AddPage(m_pInfo);
    AddPage(m_pDetection);
    AddPage(m_pInstallation);
    AddPage(m_pFiles);
}

bool CDependencyModulePropsSheet::RunModal()
{
    if (!KeepSupportFiles()) {
        GetUserInterface().MessageBox("The support files could not be copied.", "Error", MB_OK | MB_ICONERROR);
        return false;
    }
    if (ShowModal() == wxID_OK) {
        CommitValues();
        return true;
    }
    if (!RestoreSupportFiles())
        GetUserInterface().MessageBox("The support files could not be restored.", "Error", MB_OK | MB_ICONERROR);
    return false;
}

bool CDependencyModulePropsSheet::KeepSupportFiles()
{
    m_SupportFiles.SeekToBegin();
    CArchive ar(&m_SupportFiles, CArchive::store, kArchiveBufferBytes);
    return ArchiveSafely(ar, [this](CArchive& a) { m_Module.m_SupportFiles.Serialize(a); });
}

bool CDependencyModulePropsSheet::RestoreSupportFiles()
{
    m_SupportFiles.SeekToBegin();
    CArchive ar(&m_SupportFiles, CArchive::load, kArchiveBufferBytes);
    return ArchiveSafely(ar, [this](CArchive& a) {
        SerializeOwnedObjectList(a, m_Module.m_SupportFiles, RUNTIME_CLASS(CDependencyFile));
    });
}

void CDependencyModulePropsSheet::CommitValues()
{
    m_Module.m_Name = m_pInfo->m_strName;
    m_Module.m_Description = m_pInfo->m_strDescription;
    m_Module.m_DetectScript = m_pDetection->m_strScript;
    m_Module.m_DetectFunction = m_pDetection->m_strDetectFunction;
    m_Module.m_InstallScript = m_pInstallation->m_strScript;
    m_Module.m_RuntimeTempFolder = m_pFiles->m_strRuntimeTempFolder;
}
