#pragma once
// The user's preferences, kept in "Preferences.xml" of the per-user folder: one element per group below
// the root "TSYPreferences", one child per preference named after it. Load sets every default first, so a
// preference missing from the file keeps its default.

#include "platform/mfc/String.h"
#include "platform/mfc/StringList.h"

class CXMLDocument;

/// What the design environment does once its window is up ("StartupAction").
enum EStartupAction : int {
    STARTUP_SHOW_CHOICE = 0,  // asks: a new project, an existing one or the last one
    STARTUP_OPEN_LAST = 1,  // opens the newest project of the recent-file list
    STARTUP_NEW_PROJECT = 2,  // keeps the new project
};

class CPreferences {
public:
    static constexpr const char* kRootElement = "TSYPreferences";
    static constexpr const char* kParseError = "Could not parse preferences file.  Using default settings.";
    /// The program's own spelling dictionary, the one the list starts with.
    static constexpr const char* kProgramSpellDictionary = "\\Data\\SpellUS.lex";

    /// Over the program's "Preferences.xml"; the defaults are set.
    CPreferences();
    /// Over the given file, for tests and tools.
    explicit CPreferences(const CString& strPath);

    /// Every preference to its default.
    void SetDefaults();
    /// The defaults, then the file. A missing file keeps the defaults silently; a file that does not parse
    /// says so once through the user interface and keeps the defaults. FALSE in both cases.
    [[nodiscard]] BOOL Load();
    /// Writes every group through a temporary file renamed over the old one; FALSE (old file intact) when
    /// the folder cannot be created or the file cannot be written.
    [[nodiscard]] BOOL Save() const;

    /// Appends each comma-separated name of "ExcludeFonts" (blanks trimmed) that the list lacks.
    void GetExcludedFonts(CStringList& list) const;

    const CString& GetPath() const { return m_strPath; }

    // The defaults are set by SetDefaults (the one table in the source).
    // "General"
    int m_ShowProjWizard = 0;
    int m_SubmitErrors = 0;
    int m_StartupAction = 0;  // EStartupAction
    CString m_DefaultLang;
    CStringList m_DefaultLanguages;  // written as "NumDefLangs" and "Lang00", "Lang01", ...
    // "AutoSave"
    int m_AutoSaveEnabled = 0;
    int m_AutoSaveInterval = 0;  // minutes
    int m_AutoSavePurgeLevel = 0;  // copies kept
    // "Folders"
    CString m_ProjectsFolder;
    CString m_OutputFolder;
    CString m_TempFilesFolder;
    CString m_AdditionalThemesFolder;  // folders separated by ";"
    CString m_WindowsDriveFolder;  // stands for the C: drive when there is no Wine prefix
    // "AddingFiles"
    CString m_CreateSCExtensions;
    CString m_VersionFileExtensions;
    int m_SaveFileTimeStatInfo = 0;
    int m_SaveFileVersionInfo = 0;
    CStringList m_IgnoreDLLs;  // library names, compared without regard to case
    // "Build"
    int m_BuildConfirm = 0;
    int m_OpenFolderAfterBuild = 0;
    int m_BuildWithWizard = 0;
    int m_NoUPX = 0;
    int m_SupressResourceStampError = 0;
    CString m_ExcludeFonts;  // face names separated by ","
    // "CodeSign": defaults of a new build configuration
    CString m_CodeSignLocation;
    CString m_CodeSignSPCFile;
    CString m_CodeSignPVKFile;
    CString m_CodeSignTimeStampURL;
    int m_CodeSignSetups = 0;
    int m_CodeSignTool = 0;
    CString m_CodeSignArguments;
    // "Scripting"
    int m_DoubleClickEditsAction = 0;
    int m_AutoSyntaxCheck = 0;
    int m_ConfirmScriptCancel = 0;
    // "Spelling"
    CStringList m_SpellDictionaries;
    CStringList m_SpellCustomDictionaries;
    CString m_SpellLastCustomDictionary;
    int m_SpellAlwaysSuggest = 0;
    int m_SpellSuggestFromMainOnly = 0;
    int m_SpellIgnoreUppercase = 0;
    int m_SpellIgnoreWithNumbers = 0;
    int m_SpellIgnoreAddresses = 0;
    int m_SpellCapitalizeSentence = 0;

private:
    void ReadGroups(CXMLDocument& doc);
    BOOL WriteGroups(CXMLDocument& doc) const;
    void ReadDefaultLanguages(CXMLDocument& doc);
    BOOL WriteDefaultLanguages(CXMLDocument& doc) const;

    CString m_strPath;
};
