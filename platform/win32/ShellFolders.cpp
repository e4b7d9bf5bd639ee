/*
 * Resolves folder numbers to paths from the environment, the desktop's user-dirs.dirs file and,
 * for the remaining numbers, the Windows folder lookup. UserFolder builds on BaseFolder to find
 * the configuration file, and both build on Home. An empty fs::path means "no folder" between
 * these helpers. Nothing is cached, so a changed variable or file takes effect on the next call.
 */
#include "platform/win32/ShellFolders.h"

#include "platform/mfc/NativePath.h"
#include "platform/mfc/RegularFileReader.h"
#include "platform/win32/Profile.h"
#include "platform/win32/WindowsFolders.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

fs::path Home()
{
    const char* pszHome = std::getenv("HOME");
    return pszHome && *pszHome ? fs::path(pszHome) : fs::path();
}

// An XDG base folder: the variable when it holds an absolute path, else the default below the home folder.
fs::path BaseFolder(const char* pszVariable, const char* pszDefault)
{
    if (const char* pszValue = std::getenv(pszVariable); pszValue && *pszValue == '/')
        return pszValue;
    const fs::path home = Home();
    // Without this test an empty home would yield the relative path ".config", which depends on
    // the current directory.
    return home.empty() ? fs::path() : home / pszDefault;
}

// A folder of the desktop: its variable (XDG_DOCUMENTS_DIR, ...) when that holds an absolute path, else its
// line 'XDG_DOCUMENTS_DIR="$HOME/Documents"' of user-dirs.dirs, else the fallback below the home folder
// (an empty fallback: the home folder itself, as xdg-user-dirs has it).
fs::path UserFolder(const std::string& strName, const char* pszFallback)
{
    if (const char* pszValue = std::getenv(strName.c_str()); pszValue && *pszValue == '/')
        return pszValue;
    const fs::path home = Home();
    const fs::path config = BaseFolder("XDG_CONFIG_HOME", ".config");
    std::string strText;
    // An unreadable file is no error: the empty text has no lines, so the fallback applies.
    if (!CRegularFileReader::ReadFile((config / "user-dirs.dirs").c_str(), strText, kMaxProfileFileSize))
        strText.clear();
    const std::string strPrefix = strName + "=\"";
    std::istringstream in(strText);
    for (std::string strLine; std::getline(in, strLine);) {
        // The length test rejects a line that stops after its opening quote, which would otherwise
        // pass as the closing one and make the length below wrap around.
        if (!strLine.starts_with(strPrefix) || strLine.size() < strPrefix.size() + 1 || strLine.back() != '"')
            continue;
        const std::string strValue = strLine.substr(strPrefix.size(), strLine.size() - strPrefix.size() - 1);
        if (strValue.starts_with("$HOME"))
            return home.empty() ? fs::path() : fs::path(home.string() + strValue.substr(5));
        if (strValue.starts_with("/"))
            return strValue;
    }
    // An empty fallback leaves a trailing slash ("/home/u/"), which FromNative strips.
    return home.empty() ? fs::path() : home / pszFallback;
}

CString FromNative(const fs::path& path)
{
    std::string text = path.string();
    // The size test keeps the root folder "/" from becoming empty.
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return FromNativePath(text);
}

}  // namespace

CString GetShellFolderPath(int nCSIDL)
{
    switch (nCSIDL) {
    case CSIDL_DESKTOP:
    case CSIDL_DESKTOPDIRECTORY:
        return FromNative(UserFolder("XDG_DESKTOP_DIR", "Desktop"));
    case CSIDL_PERSONAL:
        return FromNative(UserFolder("XDG_DOCUMENTS_DIR", ""));
    case CSIDL_MYMUSIC:
        return FromNative(UserFolder("XDG_MUSIC_DIR", ""));
    case CSIDL_MYPICTURES:
        return FromNative(UserFolder("XDG_PICTURES_DIR", ""));
    case CSIDL_MYVIDEO:
        return FromNative(UserFolder("XDG_VIDEOS_DIR", ""));
    case CSIDL_APPDATA:
        return FromNative(BaseFolder("XDG_CONFIG_HOME", ".config"));
    case CSIDL_LOCAL_APPDATA:
        return FromNative(BaseFolder("XDG_DATA_HOME", ".local/share"));
    case CSIDL_PROFILE:
        return FromNative(Home());
    }
    return GetWindowsSpecialFolder(nCSIDL);
}

// Differs from CSIDL_PERSONAL just in the last fallback, so files kept here do not land loose in
// the home folder.
CString GetDocumentsFolderPath()
{
    return FromNative(UserFolder("XDG_DOCUMENTS_DIR", "Documents"));
}
