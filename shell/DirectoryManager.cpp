/*
 * Turns folder and file ids into full paths. Two roots are settled when a manager is constructed,
 * one for program data and one for the user's own files, and two tables say which root an id
 * belongs to and its path below it. A few ids skip the tables because their location is looked up
 * at each call: the running program's folder, the documents folder and tools on the PATH. The free
 * functions at the end go through the shared manager.
 */
#include "shell/DirectoryManager.h"

#include "common/PathHelpers.h"
#include "common/VLCopyFiles.h"
#include "platform/mfc/NativePath.h"
#include "platform/win32/ShellFolders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// One table row; bUser decides whether InUser or InProgram completes the path.
struct SEntry {
    int nId;
    bool bUser;  // in the per-user folder rather than the program folder
    const char* pszPath;  // relative to that folder
};

// The program folder's layout: data files under Data/, scripts and plug-ins under Includes/.
constexpr SEntry kFolders[] = {
    {APP_FOLDER_PROGRAM, false, ""},
    {APP_FOLDER_THEMES, false, "Themes"},
    {APP_FOLDER_USER_THEMES, true, "Themes"},
    {APP_FOLDER_SCREENS, false, "Screens"},
    {APP_FOLDER_USER_SCREENS, true, "Screens"},
    {APP_FOLDER_USER_DATA, true, ""},
    {APP_FOLDER_DATA, false, "Data"},
    {APP_FOLDER_PLUGINS, false, "Includes/Plugins"},
    {APP_FOLDER_IMPORTERS, false, "Data/Importers"},
    {APP_FOLDER_DEPENDENCIES, false, "Dependencies"},
    {APP_FOLDER_RUNTIMES, false, "Runtimes"},
    {APP_FOLDER_INCLUDES, false, "Includes"},
    {APP_FOLDER_SCRIPTS, false, "Includes/Scripts"},
    {APP_FOLDER_HELP, false, "Help"},
    {APP_FOLDER_TEMP, true, "Temp"},
    {APP_FOLDER_LANGUAGES, false, "Languages"},
    {APP_FOLDER_ACTIONS, false, "Data/Actions"},
};

// The packer, LZMA, signing tool and script editor ids have no row here, since GetAppFile resolves
// them before it searches the table.
constexpr SEntry kFiles[] = {
    {APP_FILE_HELP, false, "Help/index.html"},
    {APP_FILE_HELP_MAP, false, "Data/_help_map.xml"},
    {APP_FILE_DEFAULT_SCREENS, false, "Data/_DefaultScreens.xml"},
    {APP_FILE_PREFERENCES, true, "Preferences.xml"},
    {APP_FILE_PROFILE, true, "AppData.ini"},
    {APP_FILE_COLUMNS_ARCHIVE, false, "Data/_cols_arc.xml"},
    {APP_FILE_COLUMNS_EXTERNAL, false, "Data/_cols_ext.xml"},
    {APP_FILE_USER_FILTERS, true, "_filters.xml"},
    {APP_FILE_DEFAULT_FILTERS, false, "Data/_def_filters.xml"},
    {APP_FILE_USER_DICTIONARY, true, "custom.dic"},
    {APP_FILE_DEFAULT_DICTIONARY, false, "Data/custom.dic"},
    {APP_FILE_CODE_TEMPLATES, false, "Data/_code_templates.xml"},
    {APP_FILE_CODE_PREFS, true, "_codeprefs.xml"},
    {APP_FILE_GLOBAL_VARS, false, "Data/_globalvars.xml"},
    {APP_FILE_DEFAULT_SESSION_VARS, false, "Data/_default_session_vars.xml"},
    {APP_FILE_LANGUAGE_MAP, false, "Languages/language_map.xml"},
    {APP_FILE_COMMAND_BARS, true, "cmdbars.dat"},
    {APP_FILE_LAUNCHER, false, "Data/w32wiz.da1"},
    {APP_FILE_ENGINE, false, "Data/w32wiz.da2"},
    {APP_FILE_CONTROL_IDS, false, "Data/_ctrl_IDs.xml"},
    {APP_FILE_CONSTANTS, false, "Data/_constants.xml"},
    {APP_FILE_REGISTRY, true, "registry.reg"},
};

// A linear search over either table. The result points into constant data, so it stays valid; null
// means an unknown id, which the callers turn into "".
const SEntry* FindEntry(const auto& table, int nId)
{
    for (const auto& entry : table)
        if (entry.nId == nId)
            return &entry;
    return nullptr;
}

// A program found on the PATH, or "" when there is none.
CString FindOnPath(const char* pszName)
{
    const char* pszPath = std::getenv("PATH");
    if (!pszPath)
        return CString();
    std::string_view rest(pszPath);
    while (!rest.empty()) {
        // With "/usr/bin::/bin" the first n is 8, giving "/usr/bin" and leaving ":/bin"; then n is
        // 0, giving an empty entry; the last search finds no colon, so "/bin" is taken whole and
        // rest becomes empty, which ends the loop.
        size_t n = rest.find(':');
        std::string folder(rest.substr(0, n));
        rest = n == std::string_view::npos ? std::string_view() : rest.substr(n + 1);
        // A shell reads an empty entry as the current folder; here it is passed over.
        if (folder.empty())
            continue;
        std::string candidate = folder + "/" + pszName;
        // Tests for execute permission, so a plain data file of the same name does not end the
        // search.
        if (access(candidate.c_str(), X_OK) == 0)
            return FromNativePath(candidate);
    }
    return CString();
}

}  // namespace

CDirectoryManager::CDirectoryManager() : CDirectoryManager(FindProgramFolder(), FindUserFolder()) {}

CDirectoryManager::CDirectoryManager(const CString& strProgramFolder, const CString& strUserFolder)
    : m_strProgramFolder(strProgramFolder),
      m_strUserFolder(strUserFolder)
{
    // The roots are kept without a trailing slash, however the caller or the environment spelled
    // them.
    m_strProgramFolder.TrimRight("/");
    m_strUserFolder.TrimRight("/");
}

bool CDirectoryManager::CreateUserFolder() const
{
    // An empty root fails here before any folder is made.
    return !m_strUserFolder.IsEmpty() && CreateDirectoryTree(m_strUserFolder);
}

CDirectoryManager& CDirectoryManager::Get()
{
    // Built on first use, so later changes to the environment variables behind the two roots have
    // no effect on this manager.
    static CDirectoryManager s_manager;
    return s_manager;
}

CString CDirectoryManager::FindBinFolder()
{
    std::error_code ec;
    // On Linux this link names the running executable, whatever the current folder or the command
    // line says. On failure the folder is "".
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? CString() : FromNativePath(exe.parent_path().string());
}

CString CDirectoryManager::FindProgramFolder()
{
    // A non-empty override wins over both the installed folder and the source tree.
    if (const char* pszOverride = std::getenv("TESSALY_PROGRAM_FOLDER"); pszOverride && *pszOverride)
        return FromNativePath(pszOverride);
    CString strBin = FindBinFolder();
    std::error_code ec;
    // A program in "/opt/t/bin" looks for "/opt/t/bin/../share/tessaly", which is returned as
    // "/opt/t/share/tessaly".
    fs::path installed = fs::path(ToNativePath(strBin.Str())) / ".." / "share" / "tessaly";
    // An empty strBin must be ruled out, or the path would be taken relative to the current
    // folder. The error code form makes a failed check count as "not there" instead of throwing.
    if (!strBin.IsEmpty() && fs::is_directory(installed, ec))
        return FromNativePath(fs::weakly_canonical(installed, ec).string());
    return CString(TESSALY_SOURCE_DATA_DIR);
}

CString CDirectoryManager::FindUserFolder()
{
    const char* pszConfig = std::getenv("XDG_CONFIG_HOME");
    // Only an absolute path is accepted; a relative one would change meaning with the current
    // folder, so it falls through to HOME.
    if (pszConfig && *pszConfig == '/')
        return FromNativePath(pszConfig) + "/Tessaly";
    const char* pszHome = std::getenv("HOME");
    // HOME "/home/a" gives "/home/a/.config/Tessaly"; with HOME unset or empty the result is
    // "/tmp/.config/Tessaly".
    return FromNativePath(pszHome && *pszHome ? pszHome : "/tmp") + "/.config/Tessaly";
}

// Program data is found without regard to case: "\Data\upx.exe" and "\data\w32wiz.da1" share a folder.
CString CDirectoryManager::InProgram(const char* pszRelative) const
{
    return FindPathNoCase(m_strProgramFolder, pszRelative);
}

CString CDirectoryManager::InUser(const char* pszRelative) const
{
    return JoinPath(m_strUserFolder, pszRelative);
}

CString CDirectoryManager::GetAppFolder(int nFolderId) const
{
    // This id and the projects id lie under neither root, so they are answered before the table
    // search.
    if (nFolderId == APP_FOLDER_BIN)
        return FindBinFolder();
    if (nFolderId == APP_FOLDER_USER_PROJECTS)
        return GetDocumentsFolderPath();
    const SEntry* pEntry = FindEntry(kFolders, nFolderId);
    if (!pEntry)
        return CString();
    return pEntry->bUser ? InUser(pEntry->pszPath) : InProgram(pEntry->pszPath);
}

CString CDirectoryManager::GetAppFile(int nFileId) const
{
    // The first three give "" when the tool is not on the PATH, while the script editor's path is
    // composed beside the running program without checking that it exists.
    switch (nFileId) {
    case APP_FILE_LZMA:
        return FindOnPath("lzma_alone");
    case APP_FILE_PACKER:
        return FindOnPath("upx");
    case APP_FILE_SIGNING_TOOL:
        return FindOnPath("osslsigncode");
    case APP_FILE_SCRIPT_EDITOR:
        return JoinPath(FindBinFolder(), "scribwell");
    default:
        break;
    }
    const SEntry* pEntry = FindEntry(kFiles, nFileId);
    if (!pEntry)
        return CString();
    return pEntry->bUser ? InUser(pEntry->pszPath) : InProgram(pEntry->pszPath);
}

CString GetAppFolder(int nFolderId)
{
    return CDirectoryManager::Get().GetAppFolder(nFolderId);
}

CString GetAppFile(int nFileId)
{
    return CDirectoryManager::Get().GetAppFile(nFileId);
}
