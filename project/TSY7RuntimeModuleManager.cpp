#include "project/TSY7RuntimeModuleManager.h"

#include "common/ObjectListFunctions.h"
#include "common/PathHelpers.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/UserInterface.h"
#include "project/TSY7RTMData.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

// The description files directly in the folder ("*.xml" in any letter case), in byte order of their names.
std::vector<CString> ListXmlFiles(const CString& strFolder)
{
    std::vector<CString> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(strFolder.GetString(), ec)) {
        const CString strPath(entry.path().string());
        if (entry.is_regular_file(ec) && GetExtension(strPath).CompareNoCase("xml") == 0)
            files.push_back(strPath);
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

CTSY7RuntimeModuleManager::~CTSY7RuntimeModuleManager()
{
    RemoveAll();
}

void CTSY7RuntimeModuleManager::RemoveAll()
{
    DeleteAllObjects(m_Modules);
}

BOOL CTSY7RuntimeModuleManager::LoadFolder(const CString& strFolder)
{
    RemoveAll();
    const CString strTrimmed = TrimTrailingSeparators(strFolder);
    std::error_code ec;
    if (!std::filesystem::is_directory(strTrimmed.GetString(), ec)) {
        GetUserInterface().MessageBox("Invalid Runtime Modules folder: " + strTrimmed, "Error", MB_OK | MB_ICONERROR);
        return FALSE;
    }
    for (const CString& strPath : ListXmlFiles(strTrimmed)) {
        auto* pModule = new CTSY7RTMData;
        if (pModule->LoadFromFile(strPath))
            m_Modules.AddTail(pModule);
        else
            delete pModule;
    }
    return TRUE;
}

CTSY7RTMData* CTSY7RuntimeModuleManager::FindModule(const CString& strName) const
{
    CTSY7RTMData* pFound = nullptr;
    for (auto* pModule : ObjectsOf<CTSY7RTMData>(m_Modules)) {
        if (pModule->m_Name.CompareNoCase(strName) == 0)
            pFound = pModule;
    }
    return pFound;
}
