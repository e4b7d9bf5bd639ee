#pragma once
// The design environment's main window: the two file lists and the Output pane in dockable panes, the
// menu bar and toolbar over the one command table, the project file commands, the Build and Stop Build
// commands, and the autosave timer. Commands are handled by number: a command without a handler is
// shown disabled.

#include "common/ui/DockManager.h"
#include "document/DesignDoc.h"
#include "document/IDesignFileView.h"
#include "platform/mfc/String.h"

#include <wx/frame.h>
#include <wx/timer.h>

#include <functional>
#include <map>
#include <memory>

class CBuildConfig;
class CDesignScriptHost;
class CHistoryEdit;
class IScriptEditorHost;
class CRecentFileList;
class wxMenu;

/// What the Build command returns when it did not start a build (declined, nothing to build).
constexpr int kBuildNotStarted = -1;

class CMainFrame : public wxFrame, public IAutoSaveTimer {
public:
    using CHandler = std::function<void()>;
    using CEnabler = std::function<bool()>;
    /// Picks the configuration to build among several; null cancels the build.
    using CConfigChooser = std::function<CBuildConfig*(CDesignDoc& document)>;

    static constexpr const char* kProfileSection = "MainFrame";
    static constexpr const char* kOutputPaneName = "Output";

    /// The window over the document, restored to its last placement and layout; not shown yet.
    CMainFrame(CDesignDoc& document, CRecentFileList& recentFiles);
    ~CMainFrame() override;

    /// Routes the command to the handler; the enabler (none: always) decides when it can run.
    void SetCommandHandler(int nId, CHandler handler, CEnabler enabler = {});
    bool HasCommandHandler(int nId) const;
    /// Replaces the choice among several build configurations (default: the last one built, else the first).
    void SetConfigChooser(CConfigChooser chooser) { m_ConfigChooser = std::move(chooser); }
    /// What Build opens instead of building into the Output pane when "BuildWithWizard" is on.
    void SetPublishWizard(CHandler wizard) { m_PublishWizard = std::move(wizard); }

    CHistoryEdit* GetOutputPane() const { return m_pOutput; }
    /// Shows the Output pane when it is closed or hidden.
    void ShowOutputPane();
    wxWindow* GetFileListPane(EDesignViewKind nKind) const;
    wxAuiManager& GetAuiManager() { return m_Aui; }
    wxTimer& GetAutoSaveTimer() { return m_AutoSaveTimer; }

    void SetAutoSaveTimer(int nMinutes) override;

    // The project file commands; each says its own failures. False when nothing changed.
    bool NewProject();
    /// Open with the file dialog.
    bool OpenProject();
    bool OpenProject(const CString& strPath);
    bool OpenRecentFile(int nIndex);
    bool SaveProject();
    bool SaveProjectAs();
    /// Offers to save a modified project; false when the user cancels or the save fails.
    bool SaveModified();
    /// The new-project wizard over the new project, when the preferences ask for it; true when it finished.
    bool RunProjectWizard();
    /// Offers the project's files that are not on this computer for the user to find again.
    void LocateMissingFiles();

    /// The Build command: its questions, then the build into the Output pane. The build's result, or
    /// kBuildNotStarted.
    int RunBuildCommand();
    /// The Stop Build command: asks, and a Yes asks the running build to cancel.
    void StopBuild();
    /// From the Build command's first question to the end of its build, a stopped build's last steps
    /// included.
    bool IsBuildRunning() const { return m_bBuildRunning || m_Doc.m_Activity.IsBusy(); }

    /// The "Project Actions" sheet of the installation events; true when OK changed the project.
    bool ShowProjectActions();
    /// The "Uninstall Actions" sheet of the uninstall events; true when OK changed the project.
    bool ShowUninstallActions();
    /// The "Globals" sheet of the project's global functions over the parent window; true on OK.
    bool ShowGlobalFunctions(wxWindow* pParent);
    /// What the script editors of the sheets ask of the program.
    IScriptEditorHost& GetScriptHost();
    /// The "Resources" sheet; true when OK kept its changes.
    bool ShowResources();
    /// The dependency scanner; what it returns becomes archive files. True when OK added its files.
    bool ScanFileDependencies();
    /// The "Screens" sheet, or the "Uninstall Screens" sheet; true when OK kept its changes.
    bool ShowScreens(bool bUninstall);
    /// The "Languages" sheet; on OK every screen and package gets a table per project language.
    bool ShowLanguages();

    /// Edit > Undo: the project as it was before its last change; false when there was nothing to undo.
    bool UndoChange();
    /// Edit > Redo: the change undone last made again; false when there was nothing to redo.
    bool RedoChange();

    /// The title, the file lists and the recent-file menu after the document was emptied and refilled.
    void OnDocumentReplaced();
    /// "<project>* - Tessaly" while the project is modified.
    void UpdateTitle();
    /// The panes' layout and the window's placement, into the profile.
    void SaveLayout();

private:
    bool OpenProjectFile(const CString& strPath);
    void SetProgramIcon();
    void CreateMenuBarAndToolBar();
    void CreatePanes();
    void RestoreLayout();
    void BindFileCommands();
    void BindEditCommands();
    void ShowRestoredState(bool bLoaded);
    void BindScriptCommands();
    /// The routes of the project's settings sheets and the Visual Basic scan.
    void BindProjectCommands();
    void RunVBScanCommand();
    bool ImportProject(const CString& strPath);
    void BindResourceCommands();
    void BindScreenCommands();
    void RebuildRecentFileMenu();
    CBuildConfig* ChooseBuildConfig();
    bool ConfirmBuildStart(CBuildConfig& config);
    CString GetSetupFilePath(const CBuildConfig& config) const;
    void OpenOutputFolder(const CBuildConfig& config);
    int BuildIntoOutputPane();
    bool CanRunCommand(int nId) const;
    void OnCommand(wxCommandEvent& event);
    void OnUpdateCommand(wxUpdateUIEvent& event);
    void OnRecentFile(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnAutoSaveTimer(wxTimerEvent& event);
    void OnIdle(wxIdleEvent& event);

    struct SCommandRoute {
        CHandler handler;
        CEnabler enabler;
    };

    CDesignDoc& m_Doc;
    CRecentFileList& m_RecentFiles;
    CDockManager m_Aui;
    CHistoryEdit* m_pOutput = nullptr;
    wxWindow* m_pArchivePane = nullptr;
    wxWindow* m_pExternalPane = nullptr;
    wxMenu* m_pFileMenu = nullptr;
    int m_nRecentMenuItems = 0;
    bool m_bBuildRunning = false;
    bool m_bCloseAfterBuild = false;  // a close that could not be refused came during the build
    wxTimer m_AutoSaveTimer;
    std::map<int, SCommandRoute> m_Routes;
    std::unique_ptr<CDesignScriptHost> m_pScriptHost;
    CConfigChooser m_ConfigChooser;
    CHandler m_PublishWizard;
};
