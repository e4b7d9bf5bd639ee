#include "common/VLCopyFiles.h"

#include "common/PathHelpers.h"
#include "platform/base/CodePage.h"
#include "platform/mfc/NativePath.h"
#include "platform/mfc/RegularFileReader.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UserInterface.h"
#include "platform/win32/AtomicFileWriter.h"
#include "platform/win32/FileSystem.h"

#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace {

constexpr size_t kChunkSize = 8192;

struct SResultLine {
    int nResult;
    const char* pszLog;
};

// The log line of each failed result.
constexpr std::array kResultLines = {
    SResultLine{COPY_FILES_INVALID_SOURCE, "Invalid source"},
    SResultLine{COPY_FILES_INVALID_DESTINATION, "Invalid destination"},
    SResultLine{COPY_FILES_NO_SOURCE_FILES, "The source file(s) doesn't exist"},
    SResultLine{COPY_FILES_NO_DESTINATION_FOLDER, "The destination directory doesn't exist"},
};

const char* ResultLine(int nResult)
{
    for (const SResultLine& line : kResultLines)
        if (line.nResult == nResult)
            return line.pszLog;
    return "";
}

bool HasWildcards(const CString& strPath)
{
    return strPath.FindOneOf("*?") >= 0;
}

// Both names lead to one file (a copy onto itself).
bool IsSameFile(const CString& strA, const CString& strB)
{
    struct stat a, b;
    return stat(ToNativePath(strA.Str()).c_str(), &a) == 0 && stat(ToNativePath(strB.Str()).c_str(), &b) == 0 &&
        a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

CString SystemError(const char* pszStep, const CString& strPath)
{
    CString strText;
    strText.Format("%s \"%s\": %s", pszStep, strPath.GetString(), std::strerror(errno));
    return strText;
}

}  // namespace

void CVLCopyFiles::Log(CString) {}

int CVLCopyFiles::Run()
{
    if (m_bStampCurrentTime)
        GetSystemTimeAsFileTime(&m_ftStart);
    m_strFailedPaths.Empty();
    m_nBytesDone = 0;
    Log(m_bMove ? "Start moving files" : "Start copying files");
    if (m_pProgressBar) {
        m_pProgressBar->SetRange(0, 100);
        m_pProgressBar->SetPos(0);
    }
    const int nResult = CheckAndCopy();
    Log(m_bMove ? "End moving files" : "End copying files");
    return nResult;
}

int CVLCopyFiles::CheckAndCopy()
{
    if (!ValidateSource())
        return Refuse(COPY_FILES_INVALID_SOURCE, m_strSource);
    if (!CheckDestination(m_bDestinationIsFile))
        return Refuse(COPY_FILES_NO_DESTINATION_FOLDER, m_strDestination);
    if (!ValidateDestination(m_bDestinationIsFile))
        return Refuse(COPY_FILES_INVALID_DESTINATION, m_strSource);
    BuildFileList();
    if (CountFiles() < 1)
        return Refuse(COPY_FILES_NO_SOURCE_FILES, m_strSource);
    return CopyAllFiles() ? COPY_FILES_OK : COPY_FILES_FAILED;
}

int CVLCopyFiles::Refuse(int nResult, const CString& strFailedPath)
{
    Log(ResultLine(nResult));
    m_strFailedPaths = strFailedPath;
    return nResult;
}

BOOL CVLCopyFiles::ValidateSource()
{
    const char* pszReason = nullptr;
    if (m_strSource.IsEmpty())
        pszReason = "Source was empty";
    else if (m_strSource.GetLength() < 4)
        pszReason = "Source was less than 4 characters";
    else if (!IsNativeAbsolutePath(m_strSource))
        pszReason = "Source did not have drive specifier";
    else if (EndsWithPathSeparator(m_strSource))
        pszReason = "Source ends with a slash";
    else if (m_strSource.FindOneOf("\"<>|") >= 0)
        pszReason = "Source contains invalid character";
    if (pszReason)
        Log(pszReason);
    return pszReason == nullptr;
}

BOOL CVLCopyFiles::CheckDestination(BOOL& bDestinationIsFile) const
{
    if (m_strDestination.IsEmpty())
        return FALSE;
    if (EndsWithPathSeparator(m_strDestination)) {
        bDestinationIsFile = FALSE;
        return IsExistingFolder(m_strDestination);
    }
    if (GetFileAttributesA(m_strDestination) != INVALID_FILE_ATTRIBUTES) {
        bDestinationIsFile = !IsExistingFolder(m_strDestination);
        return TRUE;
    }
    if (!IsExistingFolder(GetFolderPart(m_strDestination)))
        return FALSE;
    bDestinationIsFile = TRUE;  // a new file name in an existing folder
    return TRUE;
}

BOOL CVLCopyFiles::ValidateDestination(BOOL bDestinationIsFile)
{
    const char* pszReason = nullptr;
    if (m_strDestination.IsEmpty())
        pszReason = "Destination was empty";
    else if (m_strDestination.GetLength() < 2)
        pszReason = "Destination was less than 2 characters";
    else if (!IsNativeAbsolutePath(m_strDestination))
        pszReason = "Destination did not have drive specifier";
    else if (m_strDestination.FindOneOf("*?<>|") >= 0)
        pszReason = "Destination contains invalid character";
    else if (HasWildcards(m_strSource) && bDestinationIsFile)
        pszReason = "Source includes wildcards but destination has a file name at the end";
    if (pszReason)
        Log(pszReason);
    return pszReason == nullptr;
}

void CVLCopyFiles::BuildFileList()
{
    m_FileList.RemoveAll();
    CString strFolder, strName;
    SplitPath(m_strSource, strFolder, strName);
    if (strFolder.IsEmpty() || strName.IsEmpty())
        return;
    if (HasWildcards(m_strSource))
        m_FileList.AddDir(strFolder, strName, m_bRecurseSubfolders, false, m_pnCancel);
    else
        m_FileList.AddFile(m_strSource);
}

int CVLCopyFiles::CountFiles() const
{
    int nFiles = 0;
    for (int i = 0; i < m_FileList.GetSize(); ++i)
        nFiles += m_FileList[i].IsDirectory() ? 0 : 1;
    return nFiles;
}

BOOL CVLCopyFiles::CopyAllFiles()
{
    BOOL bResult = m_bDestinationIsFile ? CopyToFile() : CopyToFolder();
    m_strFailedPaths.TrimLeft(',');
    ShowProgress(100);
    GetUserInterface().PumpMessages();
    return bResult;
}

BOOL CVLCopyFiles::CopyToFile()
{
    CString strLine;
    strLine.Format("Copying \"%s\"", m_strSource.GetString());
    Log(strLine);
    m_nTotalBytes = GetFileSize64(m_strSource);
    if (CopyOneFile(m_strSource, m_strDestination)) {
        Log("Copy successful");
        return TRUE;
    }
    AddFailedPath(m_strSource);
    Log("Copy failed");
    return FALSE;
}

BOOL CVLCopyFiles::CopyToFolder()
{
    CString strSourceFolder, strName;
    SplitPath(m_strSource, strSourceFolder, strName);
    const CString strDestination = TrimTrailingSeparators(m_strDestination);
    m_nTotalBytes = 0;
    for (int i = 0; i < m_FileList.GetSize(); ++i)
        m_nTotalBytes += m_FileList[i].GetLength();

    BOOL bResult = TRUE;
    for (int i = 0; i < m_FileList.GetSize(); ++i) {
        const CString& strPath = m_FileList[i].GetFilePath();
        CString strLine;
        strLine.Format("Copying \"%s\"", strPath.GetString());
        Log(strLine);
        const CString strTarget = JoinPath(strDestination, GetRelativePath(strPath, strSourceFolder));
        const bool bCopied = CreateParentFolder(strTarget) && CopyOneFile(strPath, strTarget);
        if (bCopied) {
            Log("Copy successful");
            if (m_bStampCurrentTime)
                (void)SetFileTimes(strTarget, &m_ftStart, &m_ftStart, &m_ftStart);
        } else {
            Log("Copy failed");
            bResult = FALSE;
            AddFailedPath(strPath);
            if (!m_bContinueOnError)
                break;
        }
        if (IsCancelled())
            return FALSE;
    }
    return bResult;
}

CVLCopyFiles::EStep CVLCopyFiles::ChooseStep(DWORD dwSourceAttributes, const CString& strSource,
                                             const CString& strTarget)
{
    if ((dwSourceAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) && !m_bIncludeHiddenSystem)
        return EStep::Skip;
    const DWORD dwTarget = GetFileAttributesA(strTarget);
    if (dwTarget == INVALID_FILE_ATTRIBUTES)
        return EStep::Copy;
    if (!m_bOverwrite || IsSameFile(strSource, strTarget))
        return EStep::Skip;  // kept as it is; a file copied onto itself is never removed by a move
    if (dwTarget & FILE_ATTRIBUTE_DIRECTORY) {
        Log(CString("A folder is in the way: ") + strTarget);
        return EStep::Fail;
    }
    return EStep::Copy;  // replaced by the rename at the end of the copy, never deleted before
}

BOOL CVLCopyFiles::CopyOneFile(const CString& strSource, const CString& strTarget)
{
    WIN32_FILE_ATTRIBUTE_DATA source{};
    const bool bFound = GetFileAttributesExA(strSource, &source);
    const EStep step = bFound ? ChooseStep(source.dwFileAttributes, strSource, strTarget) : EStep::Fail;
    if (bFound && step != EStep::Copy)
        TakeOffTotal((static_cast<ULONGLONG>(source.nFileSizeHigh) << 32) | source.nFileSizeLow);
    ShowPaths(strSource, strTarget);
    if (step != EStep::Copy)
        return step == EStep::Skip;
    if (!CopyFileData(strSource, strTarget))
        return FALSE;
    return m_bMove ? RemoveMovedSource(strSource) : TRUE;
}

BOOL CVLCopyFiles::RemoveMovedSource(const CString& strSource)
{
    if (!SetFileAttributesA(strSource, FILE_ATTRIBUTE_NORMAL)) {
        Log("Failed to set source file attribute to normal durign move");
        return FALSE;
    }
    if (!DeleteFileA(strSource)) {
        Log("Failed to delete file after copy");
        return FALSE;
    }
    RemoveEmptySourceFolder(strSource);
    return TRUE;
}

BOOL CVLCopyFiles::CopyFileData(const CString& strSource, const CString& strTarget)
{
    WIN32_FILE_ATTRIBUTE_DATA source{};
    CRegularFileReader reader;
    if (!GetFileAttributesExA(strSource, &source) || !reader.Open(ToNativePath(strSource.Str()).c_str())) {
        Log(SystemError("Cannot open", strSource));
        return FALSE;
    }
    CAtomicFileWriter writer(strTarget);
    bool bOk = writer.Open();
    bool bCancelled = false;
    char buffer[kChunkSize];
    while (bOk && !bCancelled) {
        const long long n = reader.Read(buffer, sizeof buffer);
        if (n < 0) {
            Log(SystemError("Cannot read", strSource));
            bOk = false;
            break;
        }
        if (n == 0)
            break;
        m_nBytesDone += static_cast<ULONGLONG>(n);
        ShowProgress(m_nTotalBytes ? static_cast<int>(std::min<ULONGLONG>(100, m_nBytesDone * 100 / m_nTotalBytes))
                                   : 0);
        GetUserInterface().PumpMessages();
        bCancelled = IsCancelled();
        bOk = writer.Write(buffer, static_cast<size_t>(n));
    }
    if (bOk)
        writer.SetPermissions(reader.GetMode() & 0777);
    if (bOk && !bCancelled)
        bOk = writer.Commit();
    if (!bOk && !writer.GetError().IsEmpty())
        Log(writer.GetError() + " (\"" + strTarget + "\")");
    if (!bOk || bCancelled)
        return FALSE;  // the writer removed its temporary file; the target is as it was
    (void)SetFileTimes(strTarget, &source.ftCreationTime, &source.ftLastAccessTime, &source.ftLastWriteTime);
    return TRUE;
}

BOOL CVLCopyFiles::CreateParentFolder(const CString& strPath)
{
    if (strPath.IsEmpty() || FindLastPathSeparator(strPath) < 0)
        return FALSE;
    const CString strFolder = GetFolderPart(strPath);
    return IsExistingFolder(strFolder) || CreateDirectoryTree(strFolder);
}

ULONGLONG CVLCopyFiles::GetFileSize64(const CString& strPath)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExA(strPath, &data))
        return 0;
    return (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

void CVLCopyFiles::SplitPath(const CString& strPath, CString& strFolder, CString& strName)
{
    SplitFolderAndName(strPath, strFolder, strName);
}

CString CVLCopyFiles::GetRelativePath(const CString& strPath, const CString& strBase)
{
    if (strBase.IsEmpty() || strPath.GetLength() < strBase.GetLength() ||
        CCodePage::CompareNoCase(strPath.Left(strBase.GetLength()).Str(), strBase.Str()) != 0)
        return strPath;
    int nStart = strBase.GetLength();
    while (nStart < strPath.GetLength() && IsPathSeparator(strPath[nStart]))
        ++nStart;
    return strPath.Mid(nStart);
}

void CVLCopyFiles::RemoveEmptySourceFolder(const CString& strPath)
{
    CString strSourceFolder, strName;
    SplitPath(m_strSource, strSourceFolder, strName);
    const CString strFolder = GetFolderPart(strPath);
    if (IsExistingFolder(strFolder) && CCodePage::CompareNoCase(strFolder.Str(), strSourceFolder.Str()) != 0)
        (void)RemoveDirectoryA(strFolder);  // succeeds only for an empty folder
}

void CVLCopyFiles::AddFailedPath(const CString& strPath)
{
    m_strFailedPaths += ',';
    m_strFailedPaths += strPath;
}

void CVLCopyFiles::ShowPaths(const CString& strSource, const CString& strTarget)
{
    if (m_pSourceLabel)
        m_pSourceLabel->SetText(CompactPath(strSource, m_nLabelPathLength));
    if (m_pDestinationLabel)
        m_pDestinationLabel->SetText(CompactPath(strTarget, m_nLabelPathLength));
}

void CVLCopyFiles::ShowProgress(int nPercent)
{
    if (m_pProgressBar)
        m_pProgressBar->SetPos(nPercent);
}

void CVLCopyFiles::TakeOffTotal(ULONGLONG nBytes)
{
    m_nTotalBytes -= std::min(m_nTotalBytes, nBytes);
}

BOOL CreateDirectoryTree(const CString& strPath)
{
    CString strTrimmed = strPath;
    strTrimmed.Trim();
    if (!IsNativeAbsolutePath(strTrimmed))
        return FALSE;
    CString strPrefix;
    for (int nStart = 1; nStart <= strTrimmed.GetLength();) {
        int nEnd = nStart;
        while (nEnd < strTrimmed.GetLength() && !IsPathSeparator(strTrimmed[nEnd]))
            nEnd += std::max(1, CCodePage::CharLength(strTrimmed.GetString() + nEnd));
        if (nEnd > nStart) {
            strPrefix += kPathSeparator;
            strPrefix += strTrimmed.Mid(nStart, nEnd - nStart);
            // Made by someone else in the meantime counts as made.
            if (!IsExistingFolder(strPrefix) && !CreateDirectoryA(strPrefix) && !IsExistingFolder(strPrefix))
                return FALSE;
        }
        nStart = nEnd + 1;
    }
    return TRUE;
}
