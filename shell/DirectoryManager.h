#pragma once
// The one place that knows every program folder and data file. The program folder is the installed
// share/tessaly beside bin/, or the source tree's data/ when the program runs from a build tree; the
// per-user folder is $XDG_CONFIG_HOME/Tessaly (default ~/.config/Tessaly). The user's projects folder is
// the desktop's documents folder: settings live in the per-user folder, projects where the user keeps
// documents.

#include "platform/mfc/String.h"

enum AppFolderId : int {
    APP_FOLDER_PROGRAM = 0,
    APP_FOLDER_THEMES = 1,
    APP_FOLDER_USER_THEMES = 2,
    APP_FOLDER_SCREENS = 3,
    APP_FOLDER_USER_SCREENS = 4,
    APP_FOLDER_USER_DATA = 5,
    APP_FOLDER_DATA = 6,
    APP_FOLDER_PLUGINS = 7,
    APP_FOLDER_IMPORTERS = 8,
    APP_FOLDER_DEPENDENCIES = 9,
    APP_FOLDER_RUNTIMES = 10,
    APP_FOLDER_INCLUDES = 11,
    APP_FOLDER_SCRIPTS = 12,
    APP_FOLDER_HELP = 13,
    APP_FOLDER_USER_PROJECTS = 14,
    APP_FOLDER_TEMP = 15,
    APP_FOLDER_LANGUAGES = 16,
    APP_FOLDER_ACTIONS = 17,
    APP_FOLDER_BIN = 18,
};

enum AppFileId : int {
    APP_FILE_HELP = 0,
    APP_FILE_HELP_MAP = 1,
    APP_FILE_DEFAULT_SCREENS = 2,
    APP_FILE_PREFERENCES = 3,
    APP_FILE_PROFILE = 4,
    APP_FILE_COLUMNS_ARCHIVE = 5,
    APP_FILE_COLUMNS_EXTERNAL = 6,
    APP_FILE_USER_FILTERS = 7,
    APP_FILE_DEFAULT_FILTERS = 8,
    APP_FILE_USER_DICTIONARY = 9,
    APP_FILE_DEFAULT_DICTIONARY = 10,
    APP_FILE_CODE_TEMPLATES = 11,
    APP_FILE_CODE_PREFS = 12,
    APP_FILE_GLOBAL_VARS = 13,
    APP_FILE_DEFAULT_SESSION_VARS = 14,
    APP_FILE_LANGUAGE_MAP = 15,
    APP_FILE_COMMAND_BARS = 16,
    APP_FILE_LAUNCHER = 17,
    APP_FILE_ENGINE = 18,
    APP_FILE_PACKER = 19,
    APP_FILE_CONTROL_IDS = 20,
    APP_FILE_CONSTANTS = 21,
    APP_FILE_LZMA = 22,
    APP_FILE_SCRIPT_EDITOR = 23,
    APP_FILE_REGISTRY = 24,  // our own hive file over the Wine prefix's registry
    APP_FILE_SIGNING_TOOL = 25,  // the code-signing program a new configuration starts with
};

class CDirectoryManager {
public:
    /// Finds the program folder from the running program and the per-user folder from the environment.
    CDirectoryManager();
    /// Fixed folders, for tests and for callers that know them.
    CDirectoryManager(const CString& strProgramFolder, const CString& strUserFolder);

    /// The folder's path without a trailing separator; "" for an unknown id.
    CString GetAppFolder(int nFolderId) const;
    /// The file's full path; "" for an unknown id.
    CString GetAppFile(int nFileId) const;

    const CString& GetProgramFolder() const { return m_strProgramFolder; }
    const CString& GetUserFolder() const { return m_strUserFolder; }
    /// Makes the per-user folder with the folders above it; true when it exists afterwards. The program
    /// calls it once at start, before anything writes its per-user files.
    [[nodiscard]] bool CreateUserFolder() const;

    /// The program's directory manager.
    static CDirectoryManager& Get();

private:
    static CString FindProgramFolder();
    static CString FindUserFolder();
    static CString FindBinFolder();
    CString InProgram(const char* pszRelative) const;
    CString InUser(const char* pszRelative) const;

    CString m_strProgramFolder;
    CString m_strUserFolder;
};

CString GetAppFolder(int nFolderId);
CString GetAppFile(int nFileId);
