/*
 * Keeps a list of dependency modules read from XML files and moves modules between that list, a
 * project and files the user picks. Folder loading and import both read through ReadTemplateFile,
 * while export writes through WriteTemplateFile and then reloads the list. A project never
 * receives a listed object itself: AddToProject gives it a separate copy, so the list and the
 * project can each delete their own.
 */
#include "settings/DependencyModuleTemplateManager.h"

#include "common/ObjectListFunctions.h"
#include "common/XMLDocument.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/MemFile.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/mfc/Time.h"
#include "platform/ui/UserInterface.h"
#include "platform/win32/FileInfoArray.h"
#include "platform/win32/FileSystem.h"
#include "project/ProjectData.h"
#include "project/SetupDependency.h"
#include "shell/DirectoryManager.h"

#include <memory>
#include <vector>

namespace {

constexpr int kCopyGrowBytes = 32768;
constexpr UINT kArchiveBufferBytes = 4096;
constexpr const char* kFilter = "XML files (*.xml)|*.xml|All files (*.*)|*.*||";
constexpr const char* kExportCaption = "Export Status";

// Serves both dialogs; only saving asks before overwriting a file.
SFileDialogRequest TemplateDialog(bool bOpen)
{
    SFileDialogRequest request;
    request.bOpen = bOpen;
    request.strFilter = kFilter;
    request.strDefaultExt = "xml";
    request.strInitialName = "*.xml";
    request.bOverwritePrompt = !bOpen;
    return request;
}

bool AskPath(bool bOpen, CString& strPath)
{
    std::vector<CString> paths;
    // An accepted dialog without a path counts as cancelled, which also keeps front() off an empty
    // vector. strPath is left untouched then.
    if (!GetUserInterface().FileDialog(TemplateDialog(bOpen), paths) || paths.empty())
        return false;
    strPath = paths.front();
    return true;
}

// Returns the first match in list order, so "Runtime" finds "RUNTIME". The result still belongs to
// the list.
CSetupDependency* FindByName(CObList& list, const CString& strName)
{
    for (auto* pModule : ObjectsOf<CSetupDependency>(list)) {
        if (pModule->m_Name.CompareNoCase(strName) == 0)
            return pModule;
    }
    return nullptr;
}

}  // namespace

// Writes the source into memory and reads it back into a new object, which the caller then owns.
// The handler covers the whole body, so an exception from either pass becomes null and the
// unfinished copy is freed by its unique_ptr.
CSetupDependency* CDependencyModuleTemplateManager::CopyModule(CSetupDependency& source)
try {
    CMemFile file(kCopyGrowBytes);
    {
        CArchive store(&file, CArchive::store, kArchiveBufferBytes);
        source.Serialize(store);
        // Closing flushes the archive's buffer; without it the last bytes might not be in the
        // memory file when reading starts.
        store.Close();
    }
    // Writing left the position at the end, where the second archive would find nothing to read.
    file.SeekToBegin();
    auto pCopy = std::make_unique<CSetupDependency>();
    CArchive load(&file, CArchive::load, kArchiveBufferBytes);
    pCopy->Serialize(load);
    load.Close();
    return pCopy.release();
} catch (...) {
    return nullptr;
}

CDependencyModuleTemplateManager::~CDependencyModuleTemplateManager()
{
    RemoveAll();
}

// Deletes the module objects too, so pointers taken from GetTemplates must not be used after a
// reload.
void CDependencyModuleTemplateManager::RemoveAll()
{
    DeleteAllObjects(m_Templates);
}

void CDependencyModuleTemplateManager::LoadTemplates()
{
    LoadTemplates(GetAppFolder(APP_FOLDER_DEPENDENCIES));
}

void CDependencyModuleTemplateManager::LoadTemplates(const CString& strFolder)
{
    // The old list goes first, so a reload replaces it even when the new folder yields no
    // template.
    RemoveAll();
    m_strFolder = strFolder;
    CFileInfoArray files;
    files.SetProcessMessages(false);
    files.AddDir(strFolder, "*.xml", false, false);
    for (int i = 0; i < files.GetSize(); ++i)
        if (CSetupDependency* pModule = ReadTemplateFile(files[i].GetFilePath()))
            m_Templates.AddTail(pModule);
}

CSetupDependency* CDependencyModuleTemplateManager::ReadTemplateFile(const CString& strPath)
{
    CXMLDocument doc;
    if (!doc.LoadFile(strPath) || !doc.FindNextElement(kTopElement))
        return nullptr;
    auto pModule = std::make_unique<CSetupDependency>();
    // A module that fails halfway is freed on return; only a complete one is released to the
    // caller.
    if (!pModule->ReadXML(doc))
        return nullptr;
    return pModule.release();
}

// The template is looked up before the project is, so a name without a template gives FALSE even
// if the project has such a module. A module already in the project is kept as it is, even where
// the template differs.
BOOL CDependencyModuleTemplateManager::AddToProject(const CString& strName, CProjectData& project)
{
    CSetupDependency* pTemplate = FindByName(m_Templates, strName);
    if (!pTemplate)
        return FALSE;
    if (FindByName(project.m_DependencyModules, strName))
        return TRUE;
    CSetupDependency* pCopy = CopyModule(*pTemplate);
    if (!pCopy)
        return FALSE;
    project.m_DependencyModules.AddTail(pCopy);
    return TRUE;
}

bool CDependencyModuleTemplateManager::WriteTemplateFile(CSetupDependency& module, const CString& strPath)
{
    (void)SetFileAttributesA(strPath, FILE_ATTRIBUTE_NORMAL);  // a file that is not there is fine
    // The date is set on the caller's own module, not on a copy, and stays set whether or not the
    // save succeeds.
    module.m_RevisionDate = CTime::GetCurrentTime().Format("%A, %B %d, %Y");
    CXMLDocument doc;
    if (!doc.InsertElement(kTopElement))
        return false;
    (void)module.WriteXML(doc);
    return doc.SaveFile(strPath);
}

void CDependencyModuleTemplateManager::ExportModule(CSetupDependency* pModule)
{
    CString strPath;
    // The null test comes first, so no dialog opens without a module.
    if (!pModule || !AskPath(false, strPath))
        return;
    // A failed export returns here and leaves the template list as it was.
    if (!WriteTemplateFile(*pModule, strPath)) {
        GetUserInterface().MessageBox("Dependency Module export failed.", kExportCaption, MB_OK | MB_ICONWARNING);
        return;
    }
    GetUserInterface().MessageBox("Dependency Module successfully exported.", kExportCaption,
                                  MB_OK | MB_ICONINFORMATION);
    // A file saved into the dependencies folder is offered at once.
    if (m_strFolder.IsEmpty())
        LoadTemplates();
    else
        LoadTemplates(CString(m_strFolder));
}

CSetupDependency* CDependencyModuleTemplateManager::ImportModule(CProjectData& project)
{
    CString strPath;
    if (!AskPath(true, strPath))
        return nullptr;
    CSetupDependency* pModule = ReadTemplateFile(strPath);
    if (!pModule) {
        GetUserInterface().MessageBox("Failed to open the Tessaly Dependency Module: \r\n" + strPath,
                                      "Error Opening Dependency Module", MB_OK | MB_ICONWARNING);
        return nullptr;
    }
    // From here on the project's list holds the module; the returned pointer only lets the caller
    // show it.
    project.m_DependencyModules.AddTail(pModule);
    return pModule;
}
