#include "reports/ProjectWizardApplier.h"

#include "common/ObjectListFunctions.h"
#include "common/PathHelpers.h"
#include "document/DesignDoc.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/WorkingWithCancel.h"
#include "platform/win32/FileInfoArray.h"
#include "project/SessionVar.h"
#include "project/TSYLanguageMap.h"
#include "reports/ProjectFileAdder.h"
#include "reports/VBDependencyImporter.h"
#include "reports/VBProjectScan.h"
#include "settings/DependencyModuleTemplateManager.h"
#include "settings/ProjectWizardAnswers.h"
#include "settings/ProjectWizardRules.h"
#include "shell/AppProfile.h"
#include "shell/DirectoryManager.h"

#include <iterator>

// The stored answers are the next wizard's defaults only: a profile that cannot be written costs nothing of
// the project, so the steps go on.

CProjectWizardApplier::CProjectWizardApplier(CDesignDoc& doc, CAppProfile& profile, IProjectFileAdder& view,
                                             IWorkingWithCancel* pBusy)
    : m_Doc(doc),
      m_Profile(profile),
      m_View(view),
      m_pBusy(pBusy)
{}

void CProjectWizardApplier::ApplyWizardAnswers(const CProjectWizardAnswers& answers)
{
    ApplyProductInfo(answers);
    ApplyWindow(answers);
    ApplyTheme(answers);
    ApplyLanguages(answers);
    (void)answers.StoreScan(m_Profile);
    ApplyModules(answers);
    ApplyVBScan(answers);
    ApplyOptions(answers);
    m_Doc.SyncScreenLanguages();
    ApplySourceFolder(answers);
    m_Doc.SetModifiedFlag();
    m_Doc.CheckPoint();
}

void CProjectWizardApplier::ApplyProductInfo(const CProjectWizardAnswers& answers)
{
    (void)answers.StoreGeneral(m_Profile);
    const CString* values[] = {&answers.m_CompanyName, &answers.m_ProductName, &answers.m_ProductVersion,
                               &answers.m_CompanyURL};
    for (size_t i = 0; i < std::size(values); ++i)
        m_Doc.m_Parts.m_SessionVars.SetValue(kProductSessionVars[i], *values[i], SESSIONVAR_PRODUCT);
}

void CProjectWizardApplier::ApplyWindow(const CProjectWizardAnswers& answers)
{
    (void)answers.StoreWindow(m_Profile);
    CMainWindowSettings& window = m_Doc.m_Parts.m_ProjectData.m_MainWindowSettings;
    if (answers.m_WindowMode == WIZARD_WINDOW_ONLY) {
        window.m_ShowBackGroundWindow = 0;
        return;
    }
    window.m_ShowBackGroundWindow = 1;
    window.m_WindowAppearance = answers.m_BackgroundStyle;
    switch (answers.m_BackgroundStyle) {
    case WINDOW_APPEARANCE_SOLID:
        window.m_SolidBackColor = answers.m_SolidColor;
        break;
    case WINDOW_APPEARANCE_GRADIENT:
        window.m_GradientForeColor = answers.m_GradientTop;
        window.m_GradientBackColor = answers.m_GradientBottom;
        break;
    case WINDOW_APPEARANCE_IMAGE:
        window.m_ImageFile = answers.m_ImagePath;
        break;
    default:
        break;
    }
}

void CProjectWizardApplier::ApplyTheme(const CProjectWizardAnswers& answers)
{
    (void)answers.StoreTheme(m_Profile);
    m_Doc.m_Parts.m_ProjectData.m_ProjectTheme = answers.m_ThemeName;
    m_Doc.ApplyProjectTheme();
}

void CProjectWizardApplier::ApplyLanguages(const CProjectWizardAnswers& answers)
{
    DeleteAllObjects(m_Doc.m_Parts.m_Languages);
    for (POSITION pos = answers.m_Languages.GetHeadPosition(); pos;) {
        auto* pCopy = new CTSYLanguageMap;
        CTSYLanguageMap::CopyLanguage(answers.m_Languages.GetNext(pos), pCopy);
        m_Doc.m_Parts.m_Languages.AddTail(pCopy);
    }
}

void CProjectWizardApplier::ApplyModules(const CProjectWizardAnswers& answers)
{
    CDependencyModuleTemplateManager templates;
    templates.LoadTemplates(m_Doc.GetDirectories().GetAppFolder(APP_FOLDER_DEPENDENCIES));
    for (POSITION pos = answers.m_SelectedModules.GetHeadPosition(); pos;) {
        const CString& strName = answers.m_SelectedModules.GetNext(pos);
        if (!templates.AddToProject(strName, m_Doc.m_Parts.m_ProjectData))
            GetUserInterface().MessageBox("Failed to add dependency module to project: " + strName, "Notice",
                                          MB_OK | MB_ICONWARNING);
    }
}

void CProjectWizardApplier::ApplyVBScan(const CProjectWizardAnswers& answers)
{
    if (!answers.m_ScanVBProject)
        return;
    CVBDependencyImporter importer;
    importer.m_nVersion = answers.m_VBVersion;
    importer.m_strProjectFile = answers.m_VBProjectFile;
    importer.m_strDataFile = CVBDependencyImporter::GetDataFilePath(m_Doc.m_strProgramFolder, answers.m_VBVersion);
    importer.m_pDoc = &m_Doc;
    importer.m_pView = &m_View;
    CDependencyModuleTemplateManager templates;
    (void)ScanVBProjectAndAddRuntime(importer, templates);
}

void CProjectWizardApplier::ApplyOptions(const CProjectWizardAnswers& answers)
{
    (void)answers.StoreOptions(m_Profile);
    m_Doc.m_Parts.m_UninstallData.m_CreateUninstall = answers.m_CreateUninstall;
    m_Doc.m_Parts.m_ProjectData.m_Create = static_cast<BYTE>(answers.m_CreateLogs != 0);
    m_Doc.m_Parts.m_UninstallData.m_LFCreate = static_cast<BYTE>(answers.m_CreateLogs != 0);
    CTSYSetupRequirements& requirements = m_Doc.m_Parts.m_ProjectData.m_SetupRequirements;
    requirements.m_AdminReq = answers.m_RequireAdmin;
    requirements.m_OSCond.Copy(answers.m_OSCondition);
}

void CProjectWizardApplier::ApplySourceFolder(const CProjectWizardAnswers& answers)
{
    if (!CProjectWizardRules::IsUsableSourceFolder(answers.m_SourceFolder))
        return;
    (void)answers.StoreSourceFolder(m_Profile);
    CString strFolder = answers.m_SourceFolder;
    if (EndsWithPathSeparator(strFolder) && strFolder.GetLength() > 1)
        strFolder = strFolder.Left(strFolder.GetLength() - 1);
    m_Doc.m_Parts.m_ProjectData.m_BaseFolderArchive = strFolder;
    AddFolderFiles(answers, strFolder);
}

// The folder's own files first, then those of its sub-folders; the view skips a file it already lists.
void CProjectWizardApplier::AddFolderFiles(const CProjectWizardAnswers& answers, const CString& strFolder)
{
    m_View.IndexProjectFiles();
    if (m_pBusy)
        m_pBusy->Open(nullptr);
    CFileInfoArray files;
    files.SetProcessMessages(m_pBusy != nullptr);
    files.AddDir(strFolder, "*.*", false, false);
    if (answers.m_IncludeSubfolders)
        files.AddDir(strFolder, "*.*", true, false);
    for (int i = 0; i < files.GetSize(); ++i)
        (void)m_View.AddFile(files[i].GetFilePath());
    if (m_pBusy)
        m_pBusy->Close();
}
