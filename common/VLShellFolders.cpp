/*
 * Looks up shell folders by CSIDL number and falls back to the registry's "Shell Folders" values
 * when the answer is too short to be a folder. The free functions do the lookups; the class
 * methods pass on to them or choose the registry root and value name. The program folder comes
 * from the running process instead.
 */
#include "common/VLShellFolders.h"

#include "common/PathHelpers.h"
#include "platform/mfc/NativePath.h"
#include "platform/win32/RegistryStore.h"
#include "platform/win32/ShellFolders.h"
#include "platform/win32/WindowsFolders.h"

#include <filesystem>
#include <system_error>

namespace {

constexpr char kShellFoldersKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
// Shorter than "C:\": no usable folder.
constexpr int kShortestFolder = 3;

// The special folder, or the registry's value when the folder is too short ("" without the key).
CString FolderOrRegistry(int nCSIDL, int nRoot, const char* pszValue)
{
    // The length is tested before trimming, so "C:\" with its three characters passes, while "C:"
    // or an empty answer goes to the registry.
    CString strFolder = GetSpecialFolderPath(nCSIDL);
    if (strFolder.GetLength() < kShortestFolder)
        (void)ReadRegistryString(nRoot, kShellFoldersKey, pszValue, strFolder);
    return TrimTrailingSeparators(strFolder);
}

}  // namespace

CString GetSpecialFolderPath(int nCSIDL)
{
    return GetShellFolderPath(nCSIDL);
}

CString GetMyDocumentsFolder()
{
    CString strFolder = GetSpecialFolderPath(CSIDL_PERSONAL);
    // The registry is read only for a short folder, and the second length test sees the value just
    // read into strFolder.
    if (strFolder.GetLength() < kShortestFolder &&
        (ReadRegistryString(REG_ROOT_CURRENT_USER, kShellFoldersKey, "Personal", strFolder) != REGREAD_OK ||
         strFolder.GetLength() < kShortestFolder))
        strFolder = "C:";
    return TrimTrailingSeparators(strFolder);
}

CString GetProgramFolder()
{
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return CString();
    const CString strPath = FromNativePath(exe.string());
    const int nSeparator = FindLastPathSeparator(strPath);
    // For "Z:\app\tool.exe" the last separator is at 6, Left(7) gives "Z:\app\" and trimming
    // leaves "Z:\app".
    return nSeparator < 0 ? strPath : TrimTrailingSeparators(strPath.Left(nSeparator + 1));
}

CString CVLShellFolders::GetSpecialFolder(int nCSIDL) const
{
    return GetSpecialFolderPath(nCSIDL);
}

CString CVLShellFolders::GetAppDataFolder() const
{
    return FolderOrRegistry(CSIDL_APPDATA, REG_ROOT_CURRENT_USER, "AppData");
}

CString CVLShellFolders::GetCommonAppDataFolder() const
{
    return FolderOrRegistry(CSIDL_COMMON_APPDATA, REG_ROOT_LOCAL_MACHINE, "Common AppData");
}
