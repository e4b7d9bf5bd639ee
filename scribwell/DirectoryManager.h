#pragma once
// The script editor's one place that names its folders and files: the program data (the default
// actions, constants, global variables, code templates and help under the design environment's program
// folder), the per-user folder $XDG_CONFIG_HOME/Velloran/Velloran Script Editor/1.0 with the profile,
// the window layout and the editor preferences, and what the configuration file replaces.

#include "platform/mfc/String.h"

class CStringList;

namespace scribwell {

enum EFileKind : int {
    FILE_PROFILE = 0,
    FILE_LAYOUT = 1,
    FILE_HELP = 2,
    FILE_CONSTANTS = 3,
    FILE_GLOBAL_VARS = 4,
    FILE_CODE_PREFS = 5,
    FILE_CODE_TEMPLATES = 6,
    FILE_CONFIG = 7,
};

enum EFolderKind : int {
    FOLDER_ACTIONS = 0,
    FOLDER_PROGRAM = 1,
    FOLDER_USER = 2,
    FOLDER_FILE_DIALOGS = 3,  // the dialogs' start folder: "" lets them start in the current folder
};

class CDirectoryManager {
public:
    static constexpr const char* kUserFolderPath = "Velloran/Velloran Script Editor/1.0";
    static constexpr const char* kHelpFile = "Help/index.html";

    /// Over the program data folder and the program file (whose folder holds the default configuration
    /// file); makes the per-user folder below the configuration home.
    CDirectoryManager(const CString& strProgramFolder, const CString& strConfigHome, const CString& strProgramFile);
    virtual ~CDirectoryManager() = default;

    /// The program's manager, made on first use.
    static CDirectoryManager& GetInstance();
    static void DeleteInstance();

    /// The file of a kind (EFileKind); "" for any other kind.
    CString GetFile(int nKind) const;
    /// The folder of a kind (EFolderKind), without a trailing separator; "" for any other kind.
    CString GetFolder(int nKind) const;

    /// Makes the file the configuration (file kind 7) and takes its actions folder and files where they
    /// exist; the default configuration beside the program when that one cannot be loaded.
    void LoadConfiguration(const CString& strPath);

    /// $XDG_CONFIG_HOME, or ~/.config.
    static CString GetConfigHome();

private:
    void ApplyConfiguration();
    CString InData(const char* pszName) const;

    CString m_strProgramFolder;
    CString m_strProgramFile;
    CString m_strUserFolder;
    CString m_strActionsFolder;
    CString m_strConfigFile;
    CString m_strHelpFile;
    CString m_strConstantsFile;
    CString m_strGlobalVarsFile;
    CString m_strCodeTemplatesFile;
};

/// The program manager's file or folder.
CString GetFile(int nKind);
CString GetFolder(int nKind);

}  // namespace scribwell

/// The position of the first entry that sorts after the text (bytes compared, case-sensitive); null when
/// none does or there is no list.
POSITION FindSortedInsertPosition(const CStringList* pList, const CString& strText);
