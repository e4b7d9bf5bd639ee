#include "builder/BuildFolder.h"

#include "common/PathHelpers.h"
#include "common/VLCopyFiles.h"
#include "platform/mfc/NativePath.h"
#include "platform/win32/FileSystem.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace {

// Far more folders than any build machine keeps; only a broken base could reach it.
constexpr int kMaxBuildFolderNumber = 100000;
// Where the lock is made before it is put in place: a lock file under its own name is always held.
constexpr const char* kNewLockName = ".build.lock.new";

bool IsBuildFolderName(const std::string& strName, const std::string& strPrefix)
{
    if (strName.size() <= strPrefix.size() + 1 || strName.compare(0, strPrefix.size(), strPrefix) != 0 ||
        strName[strPrefix.size()] != '_')
        return false;
    return strName.find_first_not_of("0123456789", strPrefix.size() + 1) == std::string::npos;
}

// The lock file of the folder opened without following a link; -1 when it has none.
int OpenLock(const std::filesystem::path& folder, const char* pszName, int nFlags)
{
    return ::open((folder / pszName).c_str(), nFlags | O_RDWR | O_CLOEXEC | O_NOFOLLOW, 0600);
}

// Locks a new folder: the lock file is made and locked under another name, then renamed into place, so
// that no other build ever finds it unlocked.
int LockNewFolder(const std::filesystem::path& folder)
{
    const int fd = OpenLock(folder, kNewLockName, O_CREAT | O_EXCL);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 ||
        ::rename((folder / kNewLockName).c_str(), (folder / CBuildFolder::kLockName).c_str()) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

CString GetSystemTempFolder()
{
    char szFolder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, szFolder);
    return szFolder;
}

CString MakeUniqueBuildFolder(const CString& strBase, const CString& strPrefix)
{
    const CString strTrimmed = TrimTrailingSeparators(strBase);
    if (!CreateDirectoryTree(strTrimmed))
        return CString();
    for (int n = 0; n < kMaxBuildFolderNumber; ++n) {
        CString strName;
        strName.Format("%s_%d", strPrefix.GetString(), n);
        const CString strCandidate = JoinPath(strTrimmed, strName);
        if (::mkdir(ToNativePath(strCandidate.GetString()).c_str(), 0700) == 0)
            return strCandidate;
        if (errno != EEXIST)
            return CString();
    }
    return CString();
}

bool RemoveBuildFolder(const CString& strFolder)
{
    if (strFolder.IsEmpty())
        return true;
    std::error_code error;
    std::filesystem::remove_all(ToNativePath(strFolder.GetString()), error);
    return !error;
}

void RemoveStaleBuildFolders(const CString& strBase, const CString& strPrefix)
{
    namespace fs = std::filesystem;
    const std::string strNativePrefix = ToNativePath(strPrefix.Str());
    std::error_code ec;
    for (fs::directory_iterator it(ToNativePath(TrimTrailingSeparators(strBase).Str()), ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code statError;
        if (!IsBuildFolderName(it->path().filename().string(), strNativePrefix) || !it->is_directory(statError) ||
            it->is_symlink(statError))
            continue;
        const int fd = OpenLock(it->path(), CBuildFolder::kLockName, 0);
        if (fd < 0)
            continue;
        // The lock is held while its build runs; taking it here means that build is gone.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            std::error_code removeError;
            fs::remove_all(it->path(), removeError);
        }
        ::close(fd);
    }
}

CBuildFolder::~CBuildFolder()
{
    Remove();
}

bool CBuildFolder::Create(const CString& strBase, const CString& strPrefix)
{
    Remove();
    RemoveStaleBuildFolders(strBase, strPrefix);
    const CString strFolder = MakeUniqueBuildFolder(strBase, strPrefix);
    if (strFolder.IsEmpty())
        return false;
    m_fdLock = LockNewFolder(ToNativePath(strFolder.Str()));
    if (m_fdLock < 0) {
        (void)RemoveBuildFolder(strFolder);
        return false;
    }
    m_strPath = strFolder;
    return true;
}

void CBuildFolder::Remove()
{
    if (!m_strPath.IsEmpty())
        (void)RemoveBuildFolder(m_strPath);
    m_strPath.Empty();
    if (m_fdLock >= 0)
        ::close(m_fdLock);
    m_fdLock = -1;
}
