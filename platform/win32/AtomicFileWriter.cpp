#include "platform/win32/AtomicFileWriter.h"

#include "platform/mfc/NativePath.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

// Links a chain may hold before it counts as a loop, as the system counts them.
constexpr int kMaxLinkDepth = 40;
// A temporary copy is ".<name>.tessaly-save-" and the six letters mkostemp chooses: a name no user gives,
// so that a later save can tell the copies a killed save left from the user's own files.
constexpr std::string_view kTempMarker = ".tessaly-save-";
constexpr size_t kTempLetters = 6;
// Tries at a new copy when a sweep by another save took the one just made for a stale one.
constexpr int kCreateTries = 3;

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

bool IsTempCopyName(std::string_view entry, std::string_view prefix)
{
    return entry.size() == prefix.size() + kTempLetters && entry.starts_with(prefix) &&
        std::all_of(entry.begin() + static_cast<long>(prefix.size()), entry.end(),
                    [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) != 0; });
}

bool IsSameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes the copies that earlier saves of this target left when they were killed. A save holds a lock on
// its copy until the copy has its final name, so a copy that can be locked has no save left to finish it.
void RemoveStaleCopies(const std::string& folder, const std::string& prefix)
{
    DIR* pDir = opendir(folder.empty() ? "." : folder.c_str());
    if (!pDir)
        return;
    const int nDir = dirfd(pDir);
    while (const dirent* pEntry = readdir(pDir)) {
        if (!IsTempCopyName(pEntry->d_name, prefix))
            continue;
        const int fd = openat(nDir, pEntry->d_name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat opened;
        struct stat named;
        if (fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            fstatat(nDir, pEntry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && IsSameFile(opened, named))
            (void)unlinkat(nDir, pEntry->d_name, 0);
        close(fd);
    }
    closedir(pDir);
}

// Whether the path still names the open file: a sweep may have removed it before the lock was taken.
bool StillNames(const std::string& path, int fd)
{
    struct stat opened;
    struct stat named;
    return fstat(fd, &opened) == 0 && lstat(path.c_str(), &named) == 0 && IsSameFile(opened, named);
}

// The owner and group of the file replaced, where this process may give them: another owner only as root,
// a group the user is a member of. What may not be kept is left quietly, as a copy by the user leaves it.
bool KeepOwnerAndGroup(int fd, const struct stat& target)
{
    struct stat own;
    if (fstat(fd, &own) != 0)
        return false;
    const auto mayNot = [] { return errno == EPERM || errno == EINVAL; };
    if (own.st_uid == target.st_uid && own.st_gid == target.st_gid)
        return true;
    if (fchown(fd, target.st_uid, target.st_gid) == 0)
        return true;
    if (!mayNot())
        return false;
    if (own.st_gid == target.st_gid || fchown(fd, static_cast<uid_t>(-1), target.st_gid) == 0)
        return true;
    return mayNot();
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
    const std::string prefix = "." + name + std::string(kTempMarker);
    RemoveStaleCopies(folder, prefix);
    for (int nTry = 0; nTry < kCreateTries; ++nTry) {
        if (!CreateLockedCopy(folder + prefix))
            return Fail("Cannot create a file");
        if (m_fd >= 0)
            return true;
    }
    errno = EEXIST;
    return Fail("Cannot create a file");
}

// False when no copy can be made; true with no descriptor when a sweep removed the new copy first.
bool CAtomicFileWriter::CreateLockedCopy(const std::string& strStem)
{
    m_strNativeTemp = strStem + std::string(kTempLetters, 'X');
    m_fd = mkostemp(m_strNativeTemp.data(), O_CLOEXEC);
    if (m_fd < 0) {
        m_strNativeTemp.clear();
        return false;
    }
    // Where the file system has no locks, no sweep can take the copy either.
    if (flock(m_fd, LOCK_EX) != 0 || StillNames(m_strNativeTemp, m_fd))
        return true;
    close(m_fd);
    m_fd = -1;
    m_strNativeTemp.clear();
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
    struct stat target;
    const bool bReplacing = stat(m_strNativeTarget.c_str(), &target) == 0;
    const mode_t mode = m_bModeSet ? static_cast<mode_t>(m_nMode)
        : bReplacing               ? (target.st_mode & 07777)
                                   : DefaultMode();
    // Before the mode: a change of owner clears the set-id bits.
    if (bReplacing && !KeepOwnerAndGroup(m_fd, target))
        return Fail("Cannot set the owner");
    if (fchmod(m_fd, mode) != 0)
        return Fail("Cannot set the permissions");
    if (fsync(m_fd) != 0)
        return Fail("Cannot write");
    // The lock lives on in a copy of the descriptor until the rename: a sweep never takes a finished copy.
    const int fdLock = fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
    const int fd = m_fd;
    m_fd = -1;
    const bool bClosed = close(fd) == 0;
    const bool bRenamed = bClosed && rename(m_strNativeTemp.c_str(), m_strNativeTarget.c_str()) == 0;
    const int nErrno = errno;
    if (fdLock >= 0)
        close(fdLock);
    errno = nErrno;
    if (!bClosed)
        return Fail("Cannot write");
    if (!bRenamed)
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
