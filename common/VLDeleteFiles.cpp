#include "common/VLDeleteFiles.h"

#include "common/PathHelpers.h"
#include "platform/base/CodePage.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UserInterface.h"
#include "platform/win32/FileSystem.h"
#include "platform/win32/Trash.h"

#include <algorithm>

namespace {

bool SamePathNoCase(const CString& a, const CString& b)
{
    return CCodePage::CompareNoCase(a.Str(), b.Str()) == 0;
}

}  // namespace

void CVLDeleteFiles::Log(CString) {}

int CVLDeleteFiles::Run(BOOL bProcessMessages)
{
    m_bProcessMessages = bProcessMessages;
    m_FileList.SetProcessMessages(bProcessMessages);
    m_strFailedPaths.Empty();
    Log("Start deleting files");
    if (m_pProgressBar) {
        m_pProgressBar->SetRange(0, 100);
        m_pProgressBar->SetPos(0);
    }
    const int nResult = CheckAndDelete();
    Log("End deleting files");
    return nResult;
}

int CVLDeleteFiles::CheckAndDelete()
{
    if (!ValidateSource()) {
        Log("Invalid source");
        m_strFailedPaths = m_strSource;
        return DELETE_FILES_INVALID_SOURCE;
    }
    BuildFileList();
    if (!DeleteAllFiles()) {
        Log("Failed to delete one or more files");
        return DELETE_FILES_FAILED;
    }
    return DELETE_FILES_OK;
}

BOOL CVLDeleteFiles::ValidateSource()
{
    const char* pszReason = nullptr;
    if (m_strSource.IsEmpty())
        pszReason = "Source was empty";
    else if (m_strSource.GetLength() < 4)
        pszReason = "Source was less than 4 characters";
    else if (EndsWithPathSeparator(m_strSource))
        pszReason = "Source ends with a slash";
    else if (!IsNativeAbsolutePath(m_strSource))
        pszReason = "Source did not have drive specifier";
    else if (m_strSource.FindOneOf("\"<>|") >= 0)
        pszReason = "Source contains invalid character";
    if (pszReason)
        Log(pszReason);
    return pszReason == nullptr;
}

void CVLDeleteFiles::BuildFileList()
{
    m_FileList.RemoveAll();
    CString strFolder, strName;
    SplitPath(m_strSource, strFolder, strName);
    if (strFolder.IsEmpty() || strName.IsEmpty())
        return;
    if (m_strSource.FindOneOf("*?") >= 0)
        m_FileList.AddDir(strFolder, strName, m_bRecurseSubfolders, m_bRecurseSubfolders);
    else
        m_FileList.AddFile(m_strSource);
}

BOOL CVLDeleteFiles::DeleteAllFiles()
{
    m_nTotal = m_FileList.GetSize();
    m_nDone = 0;
    BOOL bResult = TRUE;
    bool bStopped = false;
    for (int i = 0; i < m_FileList.GetSize() && !bStopped; ++i) {
        if (!m_FileList[i].IsDirectory())
            bStopped = DeleteEntry(m_FileList[i].GetFilePath(), bResult);
    }
    // Folders are listed before their contents: a chain from a deeper folder removes its parents as well.
    for (int i = 0; i < m_FileList.GetSize() && !bStopped; ++i) {
        if (m_FileList[i].IsDirectory())
            RemoveFolderChain(m_FileList[i].GetFilePath());
    }
    m_strFailedPaths.TrimLeft(',');
    if (bResult && m_pProgressBar)
        m_pProgressBar->SetPos(100);
    if (m_pLabel)
        m_pLabel->SetText(bResult ? "Done" : "Error");
    return bResult;
}

bool CVLDeleteFiles::DeleteEntry(const CString& strPath, BOOL& bResult)
{
    Log(strPath);
    if (m_pLabel)
        m_pLabel->SetText(CompactPath(strPath, m_nLabelPathLength));
    ++m_nDone;
    if (m_pProgressBar && m_nTotal > 0)
        m_pProgressBar->SetPos(std::min(100, m_nDone * 100 / m_nTotal));
    ProcessMessages();
    if (IsCancelled()) {
        bResult = FALSE;
        return true;
    }
    const DWORD dwAttributes = GetFileAttributesA(strPath);
    if (dwAttributes == INVALID_FILE_ATTRIBUTES) {
        Log("Delete failed");
        AddFailedPath(strPath);
        bResult = FALSE;
        return true;
    }
    if ((dwAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) && !m_bIncludeHiddenSystem) {
        --m_nTotal;
        return false;
    }
    if (!SetFileAttributesA(strPath, FILE_ATTRIBUTE_NORMAL)) {
        bResult = FALSE;
        if (!m_bContinueOnError) {
            Log("Delete failed");
            AddFailedPath(strPath);
            return true;
        }
    }
    if (!DeleteOne(strPath)) {
        Log("Delete failed");
        AddFailedPath(strPath);
        bResult = FALSE;
        return !m_bContinueOnError;
    }
    Log("Delete successful");
    if (m_bRemoveEmptiedFolders)
        RemoveEmptyFolder(strPath);
    return false;
}

BOOL CVLDeleteFiles::DeleteOne(const CString& strPath)
{
    if (!m_bToRecycleBin)
        return DeleteFileA(strPath);
    CString strError;
    if (MoveToTrash(strPath, &strError))
        return TRUE;
    Log(strError);
    return FALSE;
}

void CVLDeleteFiles::RemoveEmptyFolder(const CString& strPath)
{
    const CString strFolder = GetFolderPart(strPath);
    if (IsExistingFolder(strFolder) && !SamePathNoCase(strFolder, GetSourceFolder()))
        (void)RemoveDirectoryA(strFolder);  // succeeds only for an empty folder
}

void CVLDeleteFiles::RemoveFolderChain(const CString& strFolder)
{
    (void)RemoveDirectoryA(strFolder);
    const CString strSourceFolder = GetSourceFolder();
    CString strParent = strFolder;
    for (int nCut; (nCut = FindLastPathSeparator(strParent)) > 0;) {
        strParent.Truncate(nCut);
        if (strParent.GetLength() <= strSourceFolder.GetLength() || SamePathNoCase(strParent, strSourceFolder))
            break;
        (void)RemoveDirectoryA(strParent);
    }
}

int CVLDeleteFiles::CountFiles() const
{
    int nFiles = 0;
    for (int i = 0; i < m_FileList.GetSize(); ++i)
        nFiles += m_FileList[i].IsDirectory() ? 0 : 1;
    return nFiles;
}

void CVLDeleteFiles::SplitPath(const CString& strPath, CString& strFolder, CString& strName)
{
    SplitFolderAndName(strPath, strFolder, strName);
}

void CVLDeleteFiles::AddFailedPath(const CString& strPath)
{
    m_strFailedPaths += ',';
    m_strFailedPaths += strPath;
}

void CVLDeleteFiles::ProcessMessages() const
{
    if (m_bProcessMessages)
        GetUserInterface().PumpMessages();
}

CString CVLDeleteFiles::GetSourceFolder() const
{
    CString strFolder, strName;
    SplitPath(m_strSource, strFolder, strName);
    return TrimTrailingSeparators(strFolder);
}
