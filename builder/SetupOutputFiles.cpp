#include "builder/SetupOutputFiles.h"

#include "builder/SetupBuildOutput.h"
#include "builder/SetupOutputFile.h"
#include "common/PathHelpers.h"
#include "platform/mfc/File.h"
#include "platform/mfc/NativePath.h"
#include "platform/win32/AtomicFileWriter.h"
#include "platform/win32/FileSystem.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

// The letters mkostemp puts in place of "XXXXXX".
constexpr size_t kTempSuffixLength = 6;
// What is read of a killed build's list at most; a build lists a name per output file.
constexpr size_t kMaxTempList = 64ull << 20;

bool IsTempSuffix(const CString& strSuffix)
{
    if (strSuffix.GetLength() != static_cast<int>(kTempSuffixLength))
        return false;
    for (int i = 0; i < strSuffix.GetLength(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(strSuffix[i])))
            return false;
    return true;
}

bool SyncFile(const std::string& strNative)
{
    const int fd = open(strNative.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool bSynced = fsync(fd) == 0;
    return close(fd) == 0 && bSynced;
}

}  // namespace

CSetupOutputFiles::~CSetupOutputFiles()
{
    Discard();
}

void CSetupOutputFiles::SetTarget(const CString& strFolder, const CString& strSetupName)
{
    Discard();
    m_strFolder = TrimTrailingSeparators(strFolder);
    m_strSetupName = strSetupName;
}

CString CSetupOutputFiles::GetSegmentStem(const CString& strSetupName)
{
    const int nDot = strSetupName.ReverseFind('.');
    return nDot < 0 ? strSetupName : strSetupName.Left(nDot);
}

bool CSetupOutputFiles::IsSegmentName(const CString& strStem, const CString& strName)
{
    const int nStem = strStem.GetLength();
    if (strName.GetLength() < nStem + 2 || strName[nStem] != '.' || strName.Left(nStem) != strStem)
        return false;
    const CString strNumber = strName.Mid(nStem + 1);
    if (strNumber.SpanIncluding("0123456789") != strNumber || strNumber[0] == '0')
        return false;
    return strNumber != "1";
}

CString CSetupOutputFiles::GetFileName(int nNumber) const
{
    if (nNumber <= 1)
        return m_strSetupName;
    CString strName;
    strName.Format("%s.%d", GetSegmentStem(m_strSetupName).GetString(), nNumber);
    return strName;
}

CString CSetupOutputFiles::GetFinalPath(int nNumber) const
{
    return JoinPath(m_strFolder, GetFileName(nNumber));
}

CString CSetupOutputFiles::GetTempPath(int nNumber) const
{
    if (nNumber < 1 || nNumber > GetCount())
        return CString();
    return m_tempPaths[static_cast<size_t>(nNumber - 1)];
}

std::unique_ptr<CFile> CSetupOutputFiles::CreateNext(CString& strError)
{
    if (m_fdLock < 0 && !Lock(strError))
        return nullptr;
    // Hidden and beside the final name: the rename stays on one file system and is atomic.
    std::string strNative = ToNativePath(JoinPath(m_strFolder, "." + GetFileName(GetCount() + 1) + ".XXXXXX").Str());
    const int fd = mkostemp(strNative.data(), O_CLOEXEC);
    if (fd < 0) {
        strError = std::strerror(errno);
        return nullptr;
    }
    if (fchmod(fd, static_cast<mode_t>(CAtomicFileWriter::GetDefaultPermissions())) != 0) {
        strError = std::strerror(errno);
        close(fd);
        unlink(strNative.c_str());
        return nullptr;
    }
    ListTempFile(strNative);
    m_tempPaths.push_back(FromNativePath(strNative));
    return std::make_unique<CSetupOutputFile>(fd);
}

bool CSetupOutputFiles::Commit(ISetupBuildOutput& output, CString& strPath, CString& strError)
{
    const int nCount = GetCount();
    for (int nNumber = nCount; nNumber >= 1; --nNumber) {
        const std::string strTemp = ToNativePath(GetTempPath(nNumber).Str());
        strPath = GetFinalPath(nNumber);
        if (!SyncFile(strTemp) || rename(strTemp.c_str(), ToNativePath(strPath.Str()).c_str()) != 0) {
            strError = std::strerror(errno);
            return false;
        }
        m_tempPaths.pop_back();
    }
    DeleteOtherSegments(output, nCount);
    Unlock();
    return true;
}

// The segments of an earlier build that this build did not replace.
void CSetupOutputFiles::DeleteOtherSegments(ISetupBuildOutput& output, int nCount) const
{
    namespace fs = std::filesystem;
    const CString strStem = GetSegmentStem(m_strSetupName);
    std::vector<CString> stale;
    std::error_code ec;
    for (fs::directory_iterator it(ToNativePath(m_strFolder.Str()), ec), end; !ec && it != end; it.increment(ec)) {
        const CString strName = FromNativePath(it->path().filename().string());
        if (!IsSegmentName(strStem, strName))
            continue;
        bool bWritten = false;
        for (int nNumber = 2; nNumber <= nCount && !bWritten; ++nNumber)
            bWritten = GetFileName(nNumber) == strName;
        if (!bWritten)
            stale.push_back(strName);
    }
    std::sort(stale.begin(), stale.end());
    for (const CString& strName : stale) {
        const CString strPath = JoinPath(m_strFolder, strName);
        output.OutputLine("> Deleting existing archive segment: " + strPath);
        (void)DeleteFileA(strPath);
    }
}

void CSetupOutputFiles::Discard()
{
    for (const CString& strTemp : m_tempPaths)
        (void)DeleteFileA(strTemp);
    m_tempPaths.clear();
    Unlock();
}

bool CSetupOutputFiles::IsTempName(const CString& strName) const
{
    const int nDot = strName.ReverseFind('.');
    if (strName.GetLength() < 2 || strName[0] != '.' || nDot <= 1 || !IsTempSuffix(strName.Mid(nDot + 1)))
        return false;
    const CString strFinal = strName.Mid(1, nDot - 1);
    return strFinal == m_strSetupName || IsSegmentName(GetSegmentStem(m_strSetupName), strFinal);
}

// Waits while another build writes this setup; its files are put in place as a whole before ours begin.
// The lock file goes when its holder is done, so a lock taken on a file that is no longer at the path
// (its holder removed it meanwhile) is taken again on the path's new file.
bool CSetupOutputFiles::Lock(CString& strError)
{
    const std::string strNative = ToNativePath(JoinPath(m_strFolder, GetLockName()).Str());
    for (;;) {
        const int fd = open(strNative.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            strError = std::strerror(errno);
            return false;
        }
        int nResult;
        do
            nResult = flock(fd, LOCK_EX);
        while (nResult != 0 && errno == EINTR);
        struct stat held {};
        struct stat named {};
        if (nResult != 0 || fstat(fd, &held) != 0) {
            strError = std::strerror(errno);
            close(fd);
            return false;
        }
        if (stat(strNative.c_str(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino) {
            m_fdLock = fd;
            m_strLockPath = strNative;
            DeleteStaleTempFiles();
            return true;
        }
        close(fd);
    }
}

// With the lock held no other build writes this setup: a list in the lock file is a killed build's. Only a
// name of this setup's temporary files, in this folder, is taken from it.
void CSetupOutputFiles::DeleteStaleTempFiles() const
{
    std::string strList;
    char szBuffer[4096];
    ssize_t nRead = 0;
    while ((nRead = read(m_fdLock, szBuffer, sizeof szBuffer)) > 0 && strList.size() < kMaxTempList)
        strList.append(szBuffer, static_cast<size_t>(nRead));
    const std::string strFolder = ToNativePath(m_strFolder.Str());
    for (size_t nStart = 0, nEnd = 0; nStart < strList.size(); nStart = nEnd + 1) {
        nEnd = std::min(strList.find('\n', nStart), strList.size());
        const std::string strName = strList.substr(nStart, nEnd - nStart);
        CString strHeld;
        if (strName.find('/') != std::string::npos || !TryFromNativePath(strName, strHeld) || !IsTempName(strHeld))
            continue;
        const std::string strPath = strFolder + "/" + strName;
        struct stat st {};
        if (lstat(strPath.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            (void)unlink(strPath.c_str());
    }
    (void)ftruncate(m_fdLock, 0);
    (void)lseek(m_fdLock, 0, SEEK_SET);
}

// A failed write only means a killed build would leave the file behind.
void CSetupOutputFiles::ListTempFile(const std::string& strNativePath) const
{
    const std::string strLine = strNativePath.substr(strNativePath.rfind('/') + 1) + "\n";
    (void)write(m_fdLock, strLine.data(), strLine.size());
}

void CSetupOutputFiles::Unlock()
{
    if (m_fdLock < 0)
        return;
    (void)unlink(m_strLockPath.c_str());
    close(m_fdLock);
    m_fdLock = -1;
}
