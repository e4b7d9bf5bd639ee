#pragma once
// The script editor's main window: menus, the "Standard" toolbar in a layout the user may rearrange, the
// status bar, a notebook tab per open script and the program's keyboard shortcuts, which the script
// windows' hot keys are kept in step with. While no script is open the menu bar has only the commands that
// need none; the active script's view runs the script window's commands, and those no script answers are
// greyed. The layout is kept in the per-user "XTP.xml" and the window's place
// in the profile, both written when the window closes.

#include "common/ui/DockManager.h"
#include "platform/mfc/String.h"

// First: it brings the settings that the AUI headers test.
#include <wx/docview.h>

#include <wx/aui/tabmdi.h>

#include <memory>

class CFrameAccelerators;
class CQuickScriptsMenu;
class CWindowListMenu;
class CWindowPlacementProfile;
class IAcceleratorTableOwner;
class wxActivateEvent;
class wxAuiToolBar;
class wxMenuBar;
class wxMenuEvent;

using CMainFrameBase = wxDocParentFrameAny<wxAuiMDIParentFrame>;

class CMainFrame : public CMainFrameBase {
public:
    /// Where the layout file keeps the toolbars' layout: root, section, then the command bars.
    static constexpr const char* kLayoutPath = "/Settings/DefaultLayout/CommandBars";
    static constexpr const char* kPlacementSection = "Settings";
    static constexpr const char* kPlacementEntry = "Window Position";
    static constexpr const char* kToolbarName = "Standard";
    static constexpr int kDefaultWidth = 800;
    static constexpr int kDefaultHeight = 600;
    static constexpr int kNoScriptMenu = 128;
    static constexpr int kScriptMenu = 129;

    explicit CMainFrame(wxDocManager* pManager);
    ~CMainFrame() override;

    wxAuiMDIClientWindow* OnCreateClient() override;

    /// The saved place, or 800 by 600 centred in the work area (no larger than it).
    void ShowMainWindow();
    /// The rectangle of a new window in the work area.
    static wxRect GetDefaultRect(const wxRect& workArea);
    /// The menu bar while no script is open (kNoScriptMenu) or while one is (kScriptMenu).
    static wxMenuBar* CreateMenuBar(int nMenu);
    /// Shows the menu bar that fits: kScriptMenu's while a script is open, else kNoScriptMenu's.
    void UpdateMenuBar();
    /// The menu the frame shows, kNoScriptMenu or kScriptMenu.
    int GetMenuId() const;
    /// The wx document command of a framework command (ID_FILE_NEW, ...); 0 for any other.
    static int GetDocumentCommand(int nCommand);

    /// The keyboard shortcuts, which the script windows' hot-key synchroniser changes.
    IAcceleratorTableOwner& GetShortcuts();

    wxAuiManager& GetLayout() { return m_Layout; }
    wxAuiToolBar* GetStandardBar() const { return m_pToolBar; }
    /// Writes the layout to the per-user file; false when it cannot be written.
    bool SaveLayout() const;
    /// Applies the layout of the per-user file; false when there is none.
    bool LoadLayout();

private:
    void CreateBars();
    void BindCommands();
    void OnClose(wxCloseEvent& event);
    void OnFirstActivation(wxActivateEvent& event);
    void UpdateTitle();
    void OnUpdateIndicators(wxIdleEvent& event);
    void OnDropFiles(wxDropFilesEvent& event);
    void OnWindowList(wxCommandEvent& event);
    void OnNextWindow(wxCommandEvent& event);
    void OnDocumentCommand(wxCommandEvent& event);
    void OnUpdateCommand(wxUpdateUIEvent& event);
    void OnMenuOpen(wxMenuEvent& event);

    CDockManager m_Layout;
    wxAuiToolBar* m_pToolBar = nullptr;
    wxMenuBar* m_pNoScriptBar = nullptr;  // the one not shown is owned here
    wxMenuBar* m_pScriptBar = nullptr;
    std::unique_ptr<CWindowPlacementProfile> m_pPlacement;
    std::unique_ptr<CFrameAccelerators> m_pShortcuts;
    std::unique_ptr<CQuickScriptsMenu> m_pQuickScripts;
    std::unique_ptr<CWindowListMenu> m_pWindowList;
};
