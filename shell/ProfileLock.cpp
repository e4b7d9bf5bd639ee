#include "shell/ProfileLock.h"

#include "common/PathHelpers.h"
#include "common/VLCopyFiles.h"
#include "platform/mfc/NativePath.h"
#include "shell/AppProfile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr const char* kLockSuffix = ".lock";

}  // namespace

CProfileLock::CProfileLock(const CAppProfile& profile)
{
    const CString strPath = profile.GetPath();
    const CString strFolder = GetFolderPart(strPath);
    // The first programs on a fresh account start at once, before any of them has made the folder.
    if (!strFolder.IsEmpty())
        (void)CreateDirectoryTree(strFolder);
    m_fd = open(ToNativePath((strPath + kLockSuffix).Str()).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    while (m_fd >= 0 && flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
    }
}

CProfileLock::~CProfileLock()
{
    if (m_fd >= 0)
        close(m_fd);
}
