#include "platform/win32/WindowsFolders.h"

#include "platform/mfc/NativePath.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>

#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

CString g_strDriveFallback;

bool IsFolder(const fs::path& path)
{
    std::error_code ec;
    return fs::is_directory(path, ec);
}

fs::path WinePrefix()
{
    if (const char* pszPrefix = std::getenv("WINEPREFIX"); pszPrefix && *pszPrefix)
        return pszPrefix;
    const char* pszHome = std::getenv("HOME");
    return pszHome && *pszHome ? fs::path(pszHome) / ".wine" : fs::path();
}

// Wine names the profile folder after the Linux user.
std::string UserName()
{
    if (const char* pszUser = std::getenv("USER"); pszUser && *pszUser)
        return pszUser;
    const passwd* pEntry = getpwuid(getuid());
    return pEntry && pEntry->pw_name ? pEntry->pw_name : "user";
}

// The first candidate that exists, else the last: a new prefix may lack a folder but its place is known.
fs::path FirstExisting(const fs::path& base, std::initializer_list<const char*> names)
{
    for (const char* pszName : names)
        if (IsFolder(base / pszName))
            return base / pszName;
    return base / *std::prev(names.end());
}

struct SSpecialFolder {
    int nCSIDL;
    int nBase;  // 0 the drive, 1 the user's profile, 2 the public profile, 3 the program files
    const char* pszRelative;
};

constexpr SSpecialFolder kSpecialFolders[] = {
    {CSIDL_DESKTOP, 1, "Desktop"},
    {CSIDL_PROGRAMS, 1, "AppData/Roaming/Microsoft/Windows/Start Menu/Programs"},
    {CSIDL_STARTUP, 1, "AppData/Roaming/Microsoft/Windows/Start Menu/Programs/StartUp"},
    {CSIDL_STARTMENU, 1, "AppData/Roaming/Microsoft/Windows/Start Menu"},
    {CSIDL_MYMUSIC, 1, "Music"},
    {CSIDL_MYVIDEO, 1, "Videos"},
    {CSIDL_MYPICTURES, 1, "Pictures"},
    {CSIDL_APPDATA, 1, "AppData/Roaming"},
    {CSIDL_FONTS, 0, "windows/Fonts"},
    {CSIDL_WINDOWS, 0, "windows"},
    {CSIDL_COMMON_STARTMENU, 0, "ProgramData/Microsoft/Windows/Start Menu"},
    {CSIDL_COMMON_PROGRAMS, 0, "ProgramData/Microsoft/Windows/Start Menu/Programs"},
    {CSIDL_COMMON_STARTUP, 0, "ProgramData/Microsoft/Windows/Start Menu/Programs/StartUp"},
    {CSIDL_COMMON_APPDATA, 0, "ProgramData"},
    {CSIDL_COMMON_DESKTOPDIRECTORY, 2, "Desktop"},
    {CSIDL_COMMON_DOCUMENTS, 2, "Documents"},
    {CSIDL_COMMON_MUSIC, 2, "Music"},
    {CSIDL_COMMON_PICTURES, 2, "Pictures"},
    {CSIDL_COMMON_VIDEO, 2, "Videos"},
    {CSIDL_PROGRAM_FILES, 3, ""},
    {CSIDL_PROGRAM_FILES_COMMON, 3, "Common Files"},
};

fs::path DriveFolder()
{
    const fs::path prefix = WinePrefix();
    if (!prefix.empty() && IsFolder(prefix / "drive_c"))
        return prefix / "drive_c";
    if (!g_strDriveFallback.IsEmpty() && IsFolder(ToNativePath(g_strDriveFallback.Str())))
        return ToNativePath(g_strDriveFallback.Str());
    return {};
}

fs::path SpecialFolder(int nCSIDL)
{
    const fs::path drive = DriveFolder();
    if (drive.empty())
        return {};
    if (nCSIDL == CSIDL_SYSTEM)
        return FirstExisting(drive / "windows", {"syswow64", "system32"});
    if (nCSIDL == CSIDL_PERSONAL)
        return FirstExisting(drive / "users" / UserName(), {"My Documents", "Documents"});
    for (const SSpecialFolder& entry : kSpecialFolders) {
        if (entry.nCSIDL != nCSIDL)
            continue;
        const fs::path bases[] = {drive, drive / "users" / UserName(), drive / "users" / "Public",
                                  FirstExisting(drive, {"Program Files (x86)", "Program Files"})};
        return bases[entry.nBase] / entry.pszRelative;
    }
    return {};
}

CString FromNative(const fs::path& path)
{
    std::string text = path.string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return FromNativePath(text);
}

}  // namespace

CString GetWinePrefixFolder()
{
    const fs::path prefix = WinePrefix();
    return !prefix.empty() && IsFolder(prefix) ? FromNative(prefix) : CString();
}

CString MapWindowsDrivePath(const CString& strWindowsPath)
{
    const std::string& text = strWindowsPath.Str();
    if (text.size() < 2 || text[1] != ':' || !std::isalpha(static_cast<unsigned char>(text[0])))
        return CString();
    const char chDrive = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    fs::path drive = chDrive == 'c' ? DriveFolder() : fs::path();
    if (drive.empty() && !WinePrefix().empty()) {
        const fs::path device = WinePrefix() / "dosdevices" / std::string{chDrive, ':'};
        if (IsFolder(device))
            drive = device;
    }
    if (drive.empty())
        return CString();
    std::string rest = ToNativePath(text.substr(2));
    while (!rest.empty() && rest.front() == '/')
        rest.erase(0, 1);
    return FromNative(rest.empty() ? drive : drive / rest);
}

CString GetWindowsDriveFolder()
{
    return FromNative(DriveFolder());
}

void SetWindowsDriveFallback(const CString& strFolder)
{
    g_strDriveFallback = strFolder;
}

CString GetWindowsFolderPath()
{
    return FromNative(SpecialFolder(CSIDL_WINDOWS));
}

CString GetSystemFolderPath()
{
    return FromNative(SpecialFolder(CSIDL_SYSTEM));
}

CString GetWindowsSpecialFolder(int nCSIDL)
{
    return FromNative(SpecialFolder(nCSIDL));
}
