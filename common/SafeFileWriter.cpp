#include "common/SafeFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr size_t kMaxNameKept = 200;

// The mode a new file gets from open(2) with 0666.
mode_t DefaultMode()
{
    mode_t nMask = umask(0);
    umask(nMask);
    return 0666 & ~nMask;
}

std::string ResolveLink(const char* pszPath)
{
    struct stat st {};
    if (lstat(pszPath, &st) != 0 || !S_ISLNK(st.st_mode))
        return pszPath;
    char szReal[PATH_MAX];
    return realpath(pszPath, szReal) ? std::string(szReal) : std::string(pszPath);
}

void SyncFolder(const std::string& strFolder)
{
    int fd = open(strFolder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

std::string FolderOf(const std::string& strPath)
{
    size_t nSlash = strPath.rfind('/');
    if (nSlash == std::string::npos)
        return ".";
    return nSlash == 0 ? "/" : strPath.substr(0, nSlash);
}

}  // namespace

CSafeFileWriter::~CSafeFileWriter()
{
    Discard();
}

bool CSafeFileWriter::Open(const char* pszPath)
{
    Discard();
    m_nError = 0;
    if (!pszPath || !*pszPath) {
        m_nError = ENOENT;
        return false;
    }
    m_strTarget = ResolveLink(pszPath);
    size_t nSlash = m_strTarget.rfind('/');
    std::string strName = nSlash == std::string::npos ? m_strTarget : m_strTarget.substr(nSlash + 1);
    std::string strFolder = FolderOf(m_strTarget);
    std::vector<char> templ;
    // Room for the dot and the six random characters within the longest file name.
    std::string strTemplate = strFolder + "/." + strName.substr(0, kMaxNameKept) + ".XXXXXX";
    templ.assign(strTemplate.begin(), strTemplate.end());
    templ.push_back('\0');
    m_fd = mkstemp(templ.data());
    if (m_fd < 0)
        return Fail();
    m_strTemp = templ.data();
    struct stat st {};
    mode_t nMode = stat(m_strTarget.c_str(), &st) == 0 ? (st.st_mode & 07777) : DefaultMode();
    if (fchmod(m_fd, nMode) != 0)
        return Fail();
    return true;
}

bool CSafeFileWriter::Write(const void* pData, size_t nLength)
{
    if (m_fd < 0)
        return NotOpen();
    const char* p = static_cast<const char*>(pData);
    while (nLength > 0) {
        ssize_t n = write(m_fd, p, nLength);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return Fail();
        p += n;
        nLength -= static_cast<size_t>(n);
    }
    return true;
}

bool CSafeFileWriter::Commit()
{
    if (m_fd < 0)
        return NotOpen();
    if (fsync(m_fd) != 0)
        return Fail();
    int fd = m_fd;
    m_fd = -1;
    if (close(fd) != 0)
        return Fail();
    if (rename(m_strTemp.c_str(), m_strTarget.c_str()) != 0)
        return Fail();
    m_strTemp.clear();
    SyncFolder(FolderOf(m_strTarget));
    return true;
}

bool CSafeFileWriter::NotOpen()
{
    if (m_nError == 0)
        m_nError = EBADF;
    return false;
}

bool CSafeFileWriter::Fail()
{
    if (m_nError == 0)
        m_nError = errno;
    Discard();
    return false;
}

void CSafeFileWriter::Discard()
{
    if (m_fd >= 0) {
        close(m_fd);
        m_fd = -1;
    }
    if (!m_strTemp.empty()) {
        unlink(m_strTemp.c_str());
        m_strTemp.clear();
    }
}
