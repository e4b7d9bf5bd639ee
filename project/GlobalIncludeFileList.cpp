#include "project/GlobalIncludeFileList.h"

#include "common/ObjectListFunctions.h"
#include "common/PathHelpers.h"
#include "platform/mfc/Archive.h"
#include "project/GlobalIncludeLuaFile.h"
#include "shell/DirectoryManager.h"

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
    if (!IsExistingFile(strName))
        strName = CString(kDefaultIncludeFolder) + strName;
    auto* pScript = new CGlobalIncludeLuaFile;
    pScript->m_Filename = strName;
    pScript->m_VLReq = 1;
    AddTail(pScript);
}

CString CGlobalIncludeFileList::GetScriptsFolder()
{
    if (IsExistingFolder(m_strScriptsFolder))
        return TrimTrailingSeparators(m_strScriptsFolder);
    m_strScriptsFolder = TrimTrailingSeparators(GetAppFolder(APP_FOLDER_SCRIPTS));
    return m_strScriptsFolder;
}
