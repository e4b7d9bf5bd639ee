#include "builder/BuildFolder.h"

#include "common/PathHelpers.h"
#include "common/VLCopyFiles.h"
#include "platform/mfc/NativePath.h"
#include "platform/win32/FileSystem.h"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

namespace {

// Far more folders than any build machine keeps; only a broken base could reach it.
constexpr int kMaxBuildFolderNumber = 100000;

} // namespace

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
