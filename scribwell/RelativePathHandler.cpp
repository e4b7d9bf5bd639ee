/*
 * Looks a path up as written, then below the base folder, and on request creates folders before
 * looking again. Each success goes through GetExistingFullPath, so a returned path was found to
 * exist, and an empty string stands for every failure.
 */
#include "scribwell/RelativePathHandler.h"

#include "common/PathHelpers.h"
#include "common/VLCopyFiles.h"
#include "platform/mfc/NativePath.h"

#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// The current folder is never changed: a relative path is joined to the base instead, which names the
// same item without touching the process's state.
CString BelowBase(const CString& strBaseFolder, const CString& strPath)
{
    // An absolute path gives an empty string, which GetExistingFullPath answers with another, so
    // it is not looked up below the base.
    return IsAbsolutePath(strPath) ? CString() : JoinPath(strBaseFolder, strPath);
}

CString TrimmedForFolders(CString strPath)
{
    strPath.Trim();
    return TrimTrailingSeparators(ToNativeSeparators(strPath));
}

}  // namespace

CString CRelativePathHandler::GetExistingFullPath(const CString& strPath)
{
    if (strPath.IsEmpty() || !IsExistingPath(ToNativeSeparators(strPath)))
        return CString();
    std::error_code ec;
    const fs::path full = fs::absolute(ToNativePath(ToNativeSeparators(strPath).Str()), ec).lexically_normal();
    return ec ? CString() : TrimTrailingSeparators(FromNativePath(full.string()));
}

CString CRelativePathHandler::ResolvePath(const CString& strBaseFolder, const CString& strPath, bool bCreate)
{
    // An item in the current folder wins over one of the same name below the base.
    if (CString strFull = GetExistingFullPath(strPath); !strFull.IsEmpty())
        return strFull;
    if (CString strFull = GetExistingFullPath(BelowBase(strBaseFolder, strPath)); !strFull.IsEmpty())
        return strFull;
    if (!bCreate || strPath.IsEmpty())
        return CString();
    if (IsAbsolutePath(strPath)) {
        (void)CreateDirectoryTree(TrimmedForFolders(strPath));
        // This lookup decides the outcome, whatever the creation reported.
        return GetExistingFullPath(TrimmedForFolders(strPath));
    }
    return CreateRelativeFolders(strBaseFolder, strPath);
}

CString CRelativePathHandler::CreateRelativeFolders(const CString& strBaseFolder, const CString& strRelativePath)
{
    // The added separator makes the loop reach the last folder too: "a/b" becomes "a/b/", with
    // separators at 1 and 3, so "a" is made first and "a/b" next.
    const CString strPath = TrimmedForFolders(strRelativePath) + "/";
    for (int nSeparator = strPath.Find('/'); nSeparator >= 0; nSeparator = strPath.Find('/', nSeparator + 1)) {
        const CString strFolder = JoinPath(strBaseFolder, TrimTrailingSeparators(strPath.Left(nSeparator)));
        if (IsExistingFolder(strFolder))
            continue;
        std::error_code ec;
        // Makes one level only, so parents have to come first; folders made before a failure stay.
        if (!fs::create_directory(ToNativePath(strFolder.Str()), ec))
            return CString();
    }
    return GetExistingFullPath(JoinPath(strBaseFolder, strPath));
}
