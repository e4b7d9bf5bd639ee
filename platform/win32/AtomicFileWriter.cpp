#include "platform/win32/AtomicFileWriter.h"

#include "platform/mfc/NativePath.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

// Links a chain may hold before it counts as a loop, as the system counts them.
constexpr int kMaxLinkDepth = 40;

// Where the path leads: the target of a link, also of a dangling one (the save creates it there, as the
// link asks), never the link itself.
std::string ResolveLink(const std::string& native)
{
    std::string path = native;
    for (int nDepth = 0; nDepth < kMaxLinkDepth; ++nDepth) {
        struct stat st;
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        char szTarget[PATH_MAX];
        const ssize_t nLength = readlink(path.c_str(), szTarget, sizeof szTarget - 1);
        if (nLength <= 0)
            return path;
        const std::string target(szTarget, static_cast<size_t>(nLength));
        const size_t nSlash = path.find_last_of('/');
        path = target.front() == '/' || nSlash == std::string::npos ? target : path.substr(0, nSlash + 1) + target;
    }
    return std::string();  // a loop: there is no file to write
}

// The umask read without changing it (umask() would change it for every thread for a moment).
mode_t DefaultMode()
{
    mode_t nMask = 022;
    if (FILE* pStatus = std::fopen("/proc/self/status", "r")) {
        char szLine[256];
        while (std::fgets(szLine, sizeof szLine, pStatus))
            if (std::strncmp(szLine, "Umask:", 6) == 0)
                nMask = static_cast<mode_t>(std::strtoul(szLine + 6, nullptr, 8));
        std::fclose(pStatus);
    }
    return 0666 & ~nMask;
}

}  // namespace

CAtomicFileWriter::CAtomicFileWriter(const CString& strTarget) : m_strTarget(strTarget) {}

unsigned CAtomicFileWriter::GetDefaultPermissions()
{
    return DefaultMode();
}

CAtomicFileWriter::~CAtomicFileWriter()
{
    Discard();
}

bool CAtomicFileWriter::Fail(const char* pszStep)
{
    const int nErrno = errno;
    if (m_strError.IsEmpty()) {
        m_strError.Format("%s: %s", pszStep, std::strerror(nErrno));
        m_nErrno = nErrno;
    }
    Discard();
    return false;
}

bool CAtomicFileWriter::Open()
{
    Discard();
    m_strError.Empty();
    m_nErrno = 0;
    const std::string strNative = ToNativePath(m_strTarget.Str());
    m_strNativeTarget = ResolveLink(strNative);
    if (m_strNativeTarget.empty() && !strNative.empty()) {
        errno = ELOOP;
        return Fail("Cannot write");
    }
    if (m_strNativeTarget.empty() || m_strNativeTarget.back() == '/') {
        errno = EISDIR;
        return Fail("Cannot write");
    }
    size_t nSlash = m_strNativeTarget.find_last_of('/');
    std::string folder = nSlash == std::string::npos ? std::string() : m_strNativeTarget.substr(0, nSlash + 1);
    std::string name = m_strNativeTarget.substr(nSlash == std::string::npos ? 0 : nSlash + 1);
    // Hidden and beside the target: the rename stays on one file system and is atomic.
    m_strNativeTemp = folder + "." + name + ".XXXXXX";
    m_fd = mkostemp(m_strNativeTemp.data(), O_CLOEXEC);
    if (m_fd < 0) {
        m_strNativeTemp.clear();
        return Fail("Cannot create a file");
    }
    return true;
}

bool CAtomicFileWriter::Write(const void* pData, size_t nCount)
{
    if (m_fd < 0) {
        errno = EBADF;
        return Fail("Cannot write");
    }
    const char* p = static_cast<const char*>(pData);
    while (nCount > 0) {
        ssize_t n = write(m_fd, p, nCount);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return Fail("Cannot write");
        p += n;
        nCount -= static_cast<size_t>(n);
    }
    return true;
}

void CAtomicFileWriter::SetPermissions(unsigned nMode)
{
    m_nMode = nMode & 07777;
    m_bModeSet = true;
}

bool CAtomicFileWriter::Commit()
{
    if (m_fd < 0) {
        errno = EBADF;
        return Fail("Cannot write");
    }
    mode_t mode = static_cast<mode_t>(m_nMode);
    if (!m_bModeSet) {
        struct stat st;
        mode = stat(m_strNativeTarget.c_str(), &st) == 0 ? (st.st_mode & 07777) : DefaultMode();
    }
    if (fchmod(m_fd, mode) != 0)
        return Fail("Cannot set the permissions");
    if (fsync(m_fd) != 0)
        return Fail("Cannot write");
    int fd = m_fd;
    m_fd = -1;
    if (close(fd) != 0)
        return Fail("Cannot write");
    if (rename(m_strNativeTemp.c_str(), m_strNativeTarget.c_str()) != 0)
        return Fail("Cannot replace the file");
    m_strNativeTemp.clear();
    return true;
}

void CAtomicFileWriter::Discard()
{
    if (m_fd >= 0) {
        close(m_fd);
        m_fd = -1;
    }
    if (!m_strNativeTemp.empty()) {
        unlink(m_strNativeTemp.c_str());
        m_strNativeTemp.clear();
    }
}
