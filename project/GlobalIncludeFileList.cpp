#include "project/GlobalIncludeFileList.h"

#include "common/ObjectListFunctions.h"
#include "common/PathHelpers.h"
#include "designer/DirectoryManager.h"
#include "platform/mfc/Archive.h"
#include "project/GlobalIncludeLuaFile.h"

#include <filesystem>
#include <system_error>

namespace {

bool IsFolder(const CString& strPath)
{
    std::error_code ec;
    return !strPath.IsEmpty() && std::filesystem::is_directory(strPath.GetString(), ec);
}

bool IsFile(const CString& strPath)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(strPath.GetString(), ec);
}

}  // namespace

CGlobalIncludeFileList::~CGlobalIncludeFileList()
{
    RemoveAll();
}

void CGlobalIncludeFileList::RemoveAll()
{
    DeleteAllObjects(*this);
}

void CGlobalIncludeFileList::Serialize(CArchive& ar)
{
    if (ar.IsLoading())
        RemoveAll();
    CObList::Serialize(ar);
}

void CGlobalIncludeFileList::AddDefaultIncludes()
{
    CString strName = kDefaultIncludeName;
    if (!IsFile(strName))
        strName = CString(kDefaultIncludeFolder) + strName;
    auto* pScript = new CGlobalIncludeLuaFile;
    pScript->m_Filename = strName;
    pScript->m_VLReq = 1;
    AddTail(pScript);
}

CString CGlobalIncludeFileList::GetScriptsFolder()
{
    if (IsFolder(m_strScriptsFolder))
        return TrimTrailingSeparators(m_strScriptsFolder);
    m_strScriptsFolder = TrimTrailingSeparators(GetAppFolder(APP_FOLDER_SCRIPTS));
    return m_strScriptsFolder;
}
