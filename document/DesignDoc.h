#pragma once
// The designer's one document: every record of the open project and the design-time managers that outlive
// projects (languages, action templates and plug-ins, themes, filters, preferences, help topics, build
// configurations). New and Open empty and refill the same object. Every subsystem reaches it through
// g_pDesignDoc.
//
// Binary form (undo snapshots and memory copies): int32 signature 7, int32 version 0, the product name as
// an archive string, then the archive files, the external files, the before-installing screens (object
// lists), the while-installing data, the after-installing screens, the packages (object lists), the session
// variables, the build configurations, the uninstall settings and the project settings each followed by
// their design-only fields, the global include scripts and the languages (object list). The build reads
// its copy of the project in this form.

#include "common/ImageInfoList.h"
#include "common/PathFunctions.h"
#include "common/Undo.h"
#include "document/BuildConfigTransactionManager.h"
#include "document/IProjectImportManager.h"
#include "document/ProjectActivity.h"
#include "document/ProjectParts.h"
#include "platform/mfc/ByteArray.h"
#include "platform/mfc/Document.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/StringList.h"
#include "project/BuildConfigManager.h"
#include "project/BuiltInConstExpander.h"
#include "project/DTSessionVarMgr.h"
#include "project/FontManager.h"
#include "project/GlobalIncludeFileList.h"
#include "project/ProjectData.h"
#include "project/TSY7RuntimeModuleManager.h"
#include "project/TSYFilterManager.h"
#include "project/TSYLanguageMap.h"
#include "project/TSYLanguageMapManager.h"
#include "screens/DuringInstallingScreenData.h"
#include "screens/ScreenDocument.h"
#include "screens/ScreenKindSettings.h"
#include "screens/TSYThemeManager.h"
#include "scripting/ActionPluginManager.h"
#include "scripting/ActionTemplateManager.h"
#include "settings/UninstallData.h"
#include "shell/Preferences.h"
#include "shell/TSYHelpTopicDisplayer.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class CBuildConfig;
class CDirectoryManager;
class CMemFile;
class CSetupFileData;
class CTSYScreenBase;
class CTSYXMLDocumentSerializer;
class CXMLDocument;
class IDesignFileView;

/// The main window's autosave timer, when there is a main window.
class IAutoSaveTimer {
public:
    virtual ~IAutoSaveTimer() = default;
    /// Kills the timer and, for minutes above 0, sets it again.
    virtual void SetAutoSaveTimer(int nMinutes) = 0;
};

/// The modal screen preview, when there is a window system.
class IScreenPreviewer {
public:
    virtual ~IScreenPreviewer() = default;
    /// Shows the screens of the list until the user closes the preview.
    virtual void Run(CObList& screens, void* pParentWindow) = 0;
};

class CDesignDoc : public CDocument, public CUndo, public IScreenDocument, public IScreenKindSettings {
    DECLARE_DYNCREATE(CDesignDoc)
public:
    static constexpr int kUndoLevels = 25;
    static constexpr int kUndoGrowBytes = 32768;
    static constexpr const char* kProjectExtension = "ty8";

    /// Builds the managers from the program's folders and becomes the current document. No failure stops
    /// the construction: each is said once and the document is used as it is.
    CDesignDoc();
    /// The same with the folders of the given directory manager (tests, tools).
    explicit CDesignDoc(const CDirectoryManager& dirs);
    ~CDesignDoc() override;

    /// Makes the project importers of every document made after it; without one a document has none.
    using CImportManagerMaker = std::function<std::unique_ptr<IProjectImportManager>()>;
    static void SetImportManagerMaker(CImportManagerMaker maker);

    // The document
    void DeleteContents() override;
    void Serialize(CArchive& ar) override;
    /// Stores the whole project into the rewound memory file; false when that failed.
    [[nodiscard]] bool SaveToMemFile(CMemFile& file);
    /// Reads a project stored by SaveToMemFile into the (emptied) document, then makes sure the default
    /// global include script is listed; false when the copy did not read whole.
    [[nodiscard]] bool LoadFromMemFile(CMemFile& file);
    /// The first registered file view of that kind, or null.
    IDesignFileView* FindDesignViewById(int nKind) const;
    void AddDesignView(IDesignFileView* pView);
    void RemoveDesignView(IDesignFileView* pView);
    /// The program, Windows and System folders and the program version.
    void InitSystemFolders();
    /// The text cut at every delimiter, each piece trimmed; an empty text gives an empty list.
    static void SplitString(const CString& strText, char chDelimiter, CStringList& list);

    // Opening and saving
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    BOOL OnSaveDocument(LPCTSTR lpszPathName) override;
    BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE) override;
    /// After the serializer filled the emptied document from a project file (bLoaded), applies the upgrades
    /// of older files; else says its error (or writes it to standard output in an unattended build).
    [[nodiscard]] bool LoadProject(const CTSYXMLDocumentSerializer& serializer, bool bLoaded, const CString& strPath);
    /// Writes the project file; says the error on failure (the old file stays as it was).
    [[nodiscard]] bool SaveProject(const CString& strPath, bool bClearModified);
    /// Writes the project file silently, leaving the path and the modified flag alone.
    [[nodiscard]] bool WriteProjectFile(const CString& strPath);
    /// "Application.Exit()" becomes "Application.Exit(EXIT_REASON_USER_ABORTED)" in every screen event.
    void UpgradeScreenScripts();
    /// The project gets English when it has no language, one default language and the language map's data.
    void EnsureProjectLanguage();
    /// Names the project's plug-ins whose actions are built in now.
    void WarnObsoletePlugins();

    // New project
    /// Fills the emptied document as a new project.
    void InitNewProject();
    void SetNewProjectInfo();
    void AddDefaultScreens();
    void AddDefaultStageScreens(CXMLDocument& doc, const char* pszStage, CObList* pScreens);
    /// Deletes every object of the list but the first.
    static void KeepFirstListItem(CObList* pList);
    /// Adds the screen of a gallery screen file to the list; false when the file holds none.
    bool ImportScreenFile(CObList* pScreens, const CString& strPath);

    /// Writes a time-stamped copy into "Autosave" beside the project file; true when one was written.
    bool AutoSave();

    // Queries on file entries and paths
    void GetDestinationFolders(CStringList& list) const;
    void GetFileDescriptions(CStringList& list) const;
    void GetInstalledFilePaths(CStringList& list, bool bArchive) const;
    void GetFileCounts(double& dFiles, double& dFolderRefs, double& dSize) const;
    ULONGLONG GetTotalFileSize() const;
    CString GetBaseFolder(int nListKind) const;
    bool PassesFileFilter(const CSetupFileData& entry) const;
    /// Re-reads size, attributes, times and version of the entry's file; false (entry unchanged) when the
    /// file cannot be found.
    bool RefreshFileEntryInfo(CSetupFileData& entry);
    /// RefreshFileEntryInfo through the build-time constants as they stand, with the version of the files
    /// of the given extensions; a build refreshes the constants once and then reads every entry this way.
    bool ReadFileEntryInfo(CSetupFileData& entry, const CStringList& versionExtensions);
    /// The preference "VersionFileExtensions" split at its commas.
    void GetVersionFileExtensions(CStringList& extensions) const;
    bool IsInWindowsOrSystemFolder(const CString& strPath) const;
    static CString SubstituteFolderPrefix(const CString& strPath, const CString& strFolder, const CString& strVariable);
    CString SubstituteSystemFolders(const CString& strPath) const;
    bool IsShortcutExtension(const CString& strExtension) const;
    /// An EFilePathCheck (common/PathFunctions.h) with its text in strError.
    int ValidateFilePath(const CString& strPath, bool bAllowConstants, bool bMustExist, bool bAllowSessionVars,
                         bool bCheckForm, CString& strError) const;

    // Other services
    /// The project's languages become the user's preferred ones.
    void RebuildLanguageList();
    CTSYLanguageMap* GetDefaultLanguage() const;
    /// Every screen and package gets texts for exactly the project's languages.
    void SyncScreenLanguages();
    void RenameBuildConfigReferences(const CString& strOldName, const CString& strNewName);
    void RemoveBuildConfigReferences(const CString& strName);
    void GetSessionVariableNames(CStringList& list) const;
    void GetGlobalVariableNames(CStringList& list);
    /// Shows a copy of the screen as the setup would; the screen given is not changed.
    void PreviewScreen(CTSYScreenBase* pScreen, void* pParentWindow);
    /// A copy of the screen through its binary form, the build-time constants of the current
    /// configuration expanded, the project's theme applied when asked, the current language chosen and
    /// the preview images prepared; null when the copy cannot be made. The screen given is not changed.
    std::unique_ptr<CTSYScreenBase> MakePreviewCopy(CTSYScreenBase& screen, bool bApplyTheme);
    bool SuggestArchiveFileLocation(const CString& strPath, CString& strDest);
    bool SuggestExternalFileLocation(const CString& strPath, CString& strDest, CString& strRuntimeSource);
    /// Refills the constants table (null: the document's) from the configuration (null: the current one).
    void RefreshBuildConstants(const CBuildConfig* pConfig, CBuiltInConstExpander* pTable);
    /// Gives every screen that does not override it the style of the project's theme (the default theme
    /// when the project's is not installed); false when neither is installed. That is said in a box,
    /// unless bSayMissing is off or the run is unattended: there the build reports it as its error.
    bool ApplyProjectTheme(bool bSayMissing = true);
    const CDirectoryManager& GetDirectories() const { return m_Dirs; }

    // IScreenDocument
    CString ExpandSessionVariables(const CString& strText) const override;
    void SetSessionVariable(const CString& strName, const CString& strValue, int nType) override;
    CString GetThemeFilePath(const CString& strImage, BOOL bOverridesTheme) const override;
    const CTSYPackage* FindPackage(const CString& strID) const override;
    const CTSYLanguageMapManager* GetLanguageMap() const override;
    CString GetTemplateMessageFile(const CString& strTemplateName, const CTSYLanguageMap& language) const override;

    // IScreenKindSettings
    int GetUserProfile() const override;
    CString GetCtrlIDsFilePath() const override;

    /// The main window's services (null while there is none).
    void SetAutoSaveTimer(IAutoSaveTimer* pTimer) { m_pAutoSaveTimer = pTimer; }
    void SetScreenPreviewer(IScreenPreviewer* pPreviewer) { m_pScreenPreviewer = pPreviewer; }

    CProjectParts m_Parts;
    CFontManager m_FontManager;
    CImageInfoList m_ImageList;
    CTSYLanguageMapManager m_LanguageMapManager;
    CBuiltInConstExpander m_BuildConstants;
    CTSYThemeManager m_ThemeManager;
    CPreferences m_Preferences;
    CActionTemplateManager m_ActionTemplates;
    CTSYHelpTopicDisplayer m_HelpTopics;
    CActionPluginManager m_ActionPlugins;
    CTSY7RuntimeModuleManager m_RuntimeModules;
    std::unique_ptr<IProjectImportManager> m_ImportManager;  // null without a maker
    CBuildConfigTransactionManager m_BuildConfigTransactions;
    int m_bStartPending = 1;
    CString m_strProgramFolder;
    CString m_strWindowsFolder;
    CString m_strSystemFolder;
    CString m_strProgramVersion;
    CProjectActivity m_Activity;
    CTSYLanguageMap m_CurrentLanguage;  // primary id -1: none chosen
    CString m_strCurrentFilter;
    int m_bFilterOn = 0;
    CTSYFilterManager m_FilterManager;
    CStringList m_GlobalVarNames;
    std::array<int, 4> m_ScreenDlgState = {-1, -1, -1, -1};
    CString m_strLastActionCategory;
    CString m_strCurrentBuildConfig;  // empty: the first configuration
    CByteArray m_OSTreeItemStates;
    int m_bCapturingScreen = 0;

private:
    void Construct();
    void LoadThemes();
    void LoadLanguageMap();
    void LoadFilters();
    void LoadImporters();
    void ReportOpenFailure(const CString& strText, const CString& strPath);
    bool AcceptsLostCharacters(int nLost, const CString& strPath);
    bool ConfirmOpenReadOnly(const CString& strPath);
    /// The project's records read from the file (none when it does not exist); false, with the project that
    /// was open given back, when the file cannot be read.
    bool ReplaceContents(const CString& strPath, bool bExists);
    void RestoreAfterFailedOpen(CMemFile* pBackup, BOOL bWasModified);
    void StartMissingProject(const CString& strPath);
    void ApplyOpenedProject();
    void AddRecentFile(const CString& strPath);
    void ApplyFileXmlOptions() const;
    void ForEachBuildConfigList(const std::function<void(CStringList&)>& fn);
    bool SuggestFileLocation(const CObList& list, const CString& strPath, CString& strDest, CString* pstrRuntimeSource);

    const CDirectoryManager& m_Dirs;
    CString m_strLastSaveError;
    std::vector<IDesignFileView*> m_DesignViews;
    IAutoSaveTimer* m_pAutoSaveTimer = nullptr;
    IScreenPreviewer* m_pScreenPreviewer = nullptr;
};

/// The current document: set when the document is built, valid until the program ends.
extern CDesignDoc* g_pDesignDoc;

/// "Application.Exit()" becomes "Application.Exit(EXIT_REASON_USER_ABORTED)" in every event script of the
/// screen, without regard to case.
void UpgradeScreenExitCalls(CTSYScreenBase& screen);
