#include "common/VLUnzipFiles.h"

#include "common/PathHelpers.h"
#include "common/TextFunctions.h"
#include "common/VLCopyFiles.h"
#include "common/VLDelimitedString.h"
#include "common/VLZipDir.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TextLabel.h"
#include "platform/win32/FileSystem.h"
#include "platform/win32/ZipArchive.h"

namespace {

time_t ModifiedTime(const CString& strPath)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    return GetFileAttributesExA(strPath, &data) ? TimespecFromFileTime(data.ftLastWriteTime).tv_sec : 0;
}

}  // namespace

void CVLUnzipFiles::SetDestination(const char* pszFolder)
{
    CString strFolder = pszFolder ? pszFolder : "";
    while (EndsWithPathSeparator(strFolder))
        strFolder.Truncate(strFolder.GetLength() - 1);
    m_strDestination = strFolder + kPathSeparator;
}

void CVLUnzipFiles::AddFile(const char* pszName)
{
    m_Files.AddTail(pszName ? pszName : "");
}

void CVLUnzipFiles::AddFiles(const char* pszText, const char* pszDelimiter)
{
    CVLDelimitedString tokens(pszText, pszDelimiter, FALSE);
    AddFileList(tokens.GetTokens());
}

void CVLUnzipFiles::AddFileList(const CStringList& names)
{
    for (POSITION pos = names.GetHeadPosition(); pos;)
        m_Files.AddTail(names.GetNext(pos));
}

void CVLUnzipFiles::SetPassword(BOOL bUse, const char* pszPassword)
{
    m_bPassword = bUse;
    m_strPassword = pszPassword ? pszPassword : "";
}

void CVLUnzipFiles::SetWindows(IProgressBar* pProgressBar, ITextLabel* pStatus)
{
    m_pProgressBar = pProgressBar;
    m_pStatus = pStatus;
}

void CVLUnzipFiles::ShowStatus(const CString& strText)
{
    if (m_pStatus)
        m_pStatus->SetText(strText);
}

void CVLUnzipFiles::ShowProgress(int nPercent)
{
    if (m_pProgressBar)
        m_pProgressBar->SetPos(nPercent);
}

void CVLUnzipFiles::Reset()
{
    m_strZipFile.Empty();
    m_strDestination.Empty();
    m_Files.RemoveAll();
    m_NamesToKeep.RemoveAll();
    m_Recorded.RemoveAll();
    m_strPassword.Empty();
    m_pProgressBar = nullptr;
    m_pStatus = nullptr;
    m_pbCancel = nullptr;
    m_nMode = MODE_NEWER;
    m_nOption = 0;
    m_bNoFolderNames = false;
    m_bPassword = false;
    m_bGoOnAfterFailure = false;
}

bool CVLUnzipFiles::IsNameToKeep(const CString& strName) const
{
    for (POSITION pos = m_NamesToKeep.GetHeadPosition(); pos;)
        if (m_NamesToKeep.GetNext(pos).CompareNoCase(strName) == 0)
            return true;
    return false;
}

CString CVLUnzipFiles::MakeFreeName(const CString& strDestination)
{
    CString strFolder, strName;
    SplitFolderAndName(strDestination, strFolder, strName);
    const int nDot = strName.ReverseFind('.');
    CString strTitle = nDot < 0 ? strName : strName.Left(nDot);
    const CString strExtension = nDot < 0 ? CString() : strName.Mid(nDot);
    int nNumber = 1;
    // "report_1" goes on as "report_2", not "report_1_1".
    if (WildcardMatch(strTitle, "*_[0-9]")) {
        strTitle = strTitle.Left(strTitle.ReverseFind('_'));
        nNumber = 2;
    }
    for (;; ++nNumber) {
        CString strCandidate;
        strCandidate.Format("%s/%s_%d%s", strFolder.GetString(), strTitle.GetString(), nNumber,
                            strExtension.GetString());
        if (!IsExistingPath(strCandidate))
            return strCandidate;
    }
}

int CVLUnzipFiles::ExtractMember(CZipArchive& archive, const SZipMember& member)
{
    if (!CZipArchive::IsSafeMemberName(member.strName))
        return UNZIP_UNSAFE_NAME;
    const CString strRelative = m_bNoFolderNames ? GetNamePart(member.strName) : member.strName;
    CString strTarget = JoinPath(m_strDestination, strRelative);
    if (member.bFolder)
        return m_bNoFolderNames || CreateDirectoryTree(strTarget) ? UNZIP_OK : UNZIP_WRITE_FAILED;
    if (IsExistingFolder(strTarget))
        return UNZIP_OK;
    if (IsExistingPath(strTarget)) {
        if (m_nMode == MODE_NEWER && member.tModified <= ModifiedTime(strTarget))
            return UNZIP_OK;
        if (m_nMode == MODE_RENAME && !IsNameToKeep(GetNamePart(member.strName)))
            strTarget = MakeFreeName(strTarget);
    }
    if (!CreateDirectoryTree(GetFolderPart(strTarget)))
        return UNZIP_WRITE_FAILED;
    const EZipResult nResult = archive.ExtractToFile(member, strTarget);
    if (nResult == UNZIP_OK)
        m_Recorded.AddTail(GetNamePart(strTarget));
    return nResult;
}

std::vector<const SZipMember*> CVLUnzipFiles::ChooseMembers(const CZipArchive& archive) const
{
    std::vector<CString> patterns;
    for (POSITION pos = m_Files.GetHeadPosition(); pos;)
        patterns.push_back(m_Files.GetNext(pos));
    std::vector<const SZipMember*> chosen;
    for (const SZipMember& member : archive.GetMembers())
        if (CVLZipDir::Matches(member.strName, patterns, m_nOption))
            chosen.push_back(&member);
    return chosen;
}

int CVLUnzipFiles::Run()
{
    m_Recorded.RemoveAll();
    CZipArchive archive;
    if (const EZipResult nResult = archive.Open(m_strZipFile); nResult != UNZIP_OK)
        return nResult;
    archive.SetPassword(m_bPassword ? m_strPassword.GetString() : nullptr);
    const std::vector<const SZipMember*> chosen = ChooseMembers(archive);
    int nFirstFailure = UNZIP_OK;
    for (size_t i = 0; i < chosen.size(); ++i) {
        if (IsCancelled())
            return UNZIP_CANCELLED;
        ShowStatus(chosen[i]->strName);
        if (const int nResult = ExtractMember(archive, *chosen[i]); nResult != UNZIP_OK) {
            if (!m_bGoOnAfterFailure)
                return nResult;
            if (nFirstFailure == UNZIP_OK)
                nFirstFailure = nResult;
        }
        ShowProgress(static_cast<int>((i + 1) * 100 / chosen.size()));
    }
    return nFirstFailure;
}

bool CVLUnzipFiles::RunAll(const char* pszArchive, int* pnCode)
{
    if (!pszArchive || !IsExistingPath(pszArchive))
        return false;
    CZipArchive archive;
    EZipResult nResult = archive.Open(pszArchive);
    for (size_t i = 0; nResult == UNZIP_OK && i < archive.GetMembers().size(); ++i)
        nResult = archive.Test(archive.GetMembers()[i]);
    if (pnCode)
        *pnCode = nResult;
    return nResult == UNZIP_OK;
}
