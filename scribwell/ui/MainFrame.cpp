/*
 * Builds the editor's main window, with its menus, toolbar, status bar and script tabs, and
 * directs commands to whoever carries them out. Two menu bars exist for the frame's whole life,
 * and an idle handler swaps them according to whether a script is open. File commands are sent on
 * to wx's document manager under wx's ids, while other commands are handled here or by the active
 * script's view. The toolbar layout is loaded during construction and the window's placement in
 * ShowMainWindow; both are saved when the window is asked to close.
 */
#include "scribwell/ui/MainFrame.h"

#include "common/XMLDocument.h"
#include "common/ui/FirstPlacementKeeper.h"
#include "common/ui/WindowPlacementProfile.h"
#include "platform/ui/wx/WxMenuIds.h"
#include "platform/ui/wx/WxText.h"
#include "scribwell/ActionTemplateManager.h"
#include "scribwell/DirectoryManager.h"
#include "scribwell/ScribwellAccelerators.h"
#include "scribwell/ScribwellCommands.h"
#include "scribwell/ScriptWindowCommandIds.h"
#include "scribwell/ScriptWindowCommands.h"
#include "scribwell/ui/FrameAccelerators.h"
#include "scribwell/ui/QuickScriptsMenu.h"
#include "scribwell/ui/ScriptTabs.h"
#include "scribwell/ui/VLSEDocManager.h"
#include "scribwell/ui/WindowListMenu.h"

#include <wx/artprov.h>
#include <wx/aui/auibar.h>
#include <wx/choicdlg.h>
#include <wx/display.h>
#include <wx/filehistory.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

constexpr int Id(int nCommand)
{
    return ToWxMenuId(nCommand);
}

// The order is that of the status bar's fields from left to right; PANE_COUNT must stay last, as
// it gives their number.
enum EStatusPane { PANE_MESSAGE, PANE_CAPS, PANE_NUM, PANE_SCROLL, PANE_COUNT };

struct SDocumentCommand {
    int nCommand;
    int nWxId;
};

// The framework's file commands, which wx's document manager carries out under its own ids.
constexpr SDocumentCommand kDocumentCommands[] = {
    {ID_FILE_NEW, wxID_NEW},   {ID_FILE_OPEN, wxID_OPEN},      {ID_FILE_CLOSE, wxID_CLOSE},
    {ID_FILE_SAVE, wxID_SAVE}, {ID_FILE_SAVE_AS, wxID_SAVEAS}, {ID_FILE_PRINT_SETUP, wxID_PRINT_SETUP},
};

// The frame's own commands that need an open script.
constexpr int kFrameCommands[] = {ID_FILE_SAVE_ALL, ID_WINDOW_CLOSE_ALL, ID_WINDOW_LIST, ID_NEXT_PANE, ID_PREV_PANE};

void Append(wxMenu* pMenu, int nCommand, const char* pszText)
{
    pMenu->Append(Id(nCommand), pszText);
}

// Without a script the File menu keeps what needs none.
wxMenu* FileMenu(bool bScript)
{
    auto* pMenu = new wxMenu;
    Append(pMenu, ID_FILE_NEW, "&New");
    Append(pMenu, ID_FILE_OPEN, "&Open...");
    if (bScript) {
        Append(pMenu, ID_FILE_CLOSE, "&Close");
        Append(pMenu, ID_FILE_SAVE, "&Save");
        Append(pMenu, ID_FILE_SAVE_AS, "Save &As...");
        Append(pMenu, ID_FILE_SAVE_ALL, "Save A&ll");
    }
    pMenu->AppendSeparator();
    if (bScript)
        Append(pMenu, ID_SCRIPT_FILE_PRINT, "&Print...");
    Append(pMenu, ID_FILE_PRINT_SETUP, "P&rint Setup...");
    pMenu->AppendSeparator();
    Append(pMenu, ID_APP_EXIT, "E&xit");
    return pMenu;
}

wxMenu* EditMenu()
{
    auto* pMenu = new wxMenu;
    Append(pMenu, ID_SCRIPT_ACTION_WIZARD, "Action &Wizard...");
    Append(pMenu, ID_SCRIPT_EDIT_ACTION, "&Edit Action...");
    auto* pInsert = new wxMenu;
    Append(pInsert, ID_SCRIPT_INSERT_VARIABLE, "&Variable...");
    Append(pInsert, ID_SCRIPT_INSERT_FILE_PATH, "&File Path...");
    Append(pInsert, ID_SCRIPT_INSERT_FOLDER_PATH, "F&older Path...");
    pMenu->AppendSubMenu(pInsert, "&Insert");
    auto* pQuick = new wxMenu;
    // This item keeps the sub-menu from being empty, and the constructor finds the sub-menu by its
    // id.
    Append(pQuick, ID_SCRIPT_QUICK_SCRIPTS, "(Quick Scripts)");
    pMenu->AppendSubMenu(pQuick, "&Quick Scripts");
    pMenu->AppendSeparator();
    Append(pMenu, ID_SCRIPT_UNDO, "&Undo");
    Append(pMenu, ID_SCRIPT_REDO, "&Redo");
    pMenu->AppendSeparator();
    Append(pMenu, ID_SCRIPT_CUT, "Cu&t");
    Append(pMenu, ID_SCRIPT_COPY, "&Copy");
    Append(pMenu, ID_SCRIPT_PASTE, "&Paste");
    Append(pMenu, ID_SCRIPT_DELETE, "&Delete");
    Append(pMenu, ID_SCRIPT_SELECT_ALL, "Select &All");
    pMenu->AppendSeparator();
    Append(pMenu, ID_SCRIPT_FIND, "&Find...");
    Append(pMenu, ID_SCRIPT_REPLACE, "R&eplace...");
    auto* pBookmarks = new wxMenu;
    Append(pBookmarks, ID_SCRIPT_BOOKMARK_TOGGLE, "&Toggle Bookmark");
    Append(pBookmarks, ID_SCRIPT_BOOKMARK_CLEAR_ALL, "&Clear All Bookmarks");
    Append(pBookmarks, ID_SCRIPT_BOOKMARK_FIRST, "&First Bookmark");
    Append(pBookmarks, ID_SCRIPT_BOOKMARK_PREVIOUS, "&Previous Bookmark");
    Append(pBookmarks, ID_SCRIPT_BOOKMARK_NEXT, "&Next Bookmark");
    Append(pBookmarks, ID_SCRIPT_BOOKMARK_LAST, "&Last Bookmark");
    pMenu->AppendSubMenu(pBookmarks, "&Bookmarks");
    auto* pMacros = new wxMenu;
    Append(pMacros, ID_SCRIPT_RECORD_MACRO, "&Record Macro");
    // The macro ids must follow one another. The tenth gets the digit 0: n = 9 gives (9 + 1) % 10
    // = 0, so its key in the menu is 0 and not a second 1.
    for (int n = 0; n <= ID_SCRIPT_PLAY_MACRO_10 - ID_SCRIPT_PLAY_MACRO_1; ++n)
        pMacros->Append(Id(ID_SCRIPT_PLAY_MACRO_1 + n), wxString::Format("Play Macro &%d", (n + 1) % 10));
    pMenu->AppendSubMenu(pMacros, "&Macros");
    auto* pAdvanced = new wxMenu;
    Append(pAdvanced, ID_SCRIPT_SYNTAX_CHECK, "&Syntax Check");
    pAdvanced->AppendCheckItem(Id(ID_SCRIPT_DOUBLE_CLICK_EDIT), "&Double-Click Edits Action");
    pAdvanced->AppendCheckItem(Id(ID_SCRIPT_SHOW_WHITESPACE), "Show &Whitespace");
    pAdvanced->AppendSeparator();
    Append(pAdvanced, ID_SCRIPT_IMPORT_REGISTRY, "Import Registry &Values...");
    Append(pAdvanced, ID_SCRIPT_IMPORT_REG_FILE, "Import .&REG File...");
    Append(pAdvanced, ID_SCRIPT_IMPORT, "&Import Script...");
    Append(pAdvanced, ID_SCRIPT_EXPORT, "&Export Script...");
    pAdvanced->AppendSeparator();
    Append(pAdvanced, ID_SCRIPT_FILE_PRINT, "&Print...");
    Append(pAdvanced, ID_SCRIPT_EDITOR_SETTINGS, "Editor &Settings...");
    pMenu->AppendSubMenu(pAdvanced, "Ad&vanced");
    return pMenu;
}

wxMenu* ViewMenu()
{
    auto* pMenu = new wxMenu;
    pMenu->AppendCheckItem(Id(ID_VIEW_TOOLBAR), "&Toolbar");
    pMenu->AppendCheckItem(Id(ID_VIEW_STATUS_BAR), "&Status Bar");
    return pMenu;
}

wxMenu* HelpMenu()
{
    auto* pMenu = new wxMenu;
    Append(pMenu, ID_APP_ABOUT, "&About Scribwell...");
    return pMenu;
}

wxMenu* WindowMenu()
{
    auto* pMenu = new wxMenu;
    Append(pMenu, ID_WINDOW_CLOSE_ALL, "Close &All");
    pMenu->AppendSeparator();
    // The constructor looks for this item to find the menu to which the list of windows belongs.
    Append(pMenu, ID_WINDOW_LIST, "&Windows...");
    return pMenu;
}

// wx adds the recent files at the end of the File menu: Exit, with its separator, goes back below them.
void KeepExitLast(wxMenu& menu)
{
    // With no script open, Exit is at place 5 of 6 items and nothing is done. Two recent files add
    // a separator and two items behind it, which makes 9. Exit is then taken out, the separator at
    // place 4 destroyed, and a new separator and Exit are put at the end.
    size_t nPlace = 0;
    wxMenuItem* pExit = menu.FindChildItem(Id(ID_APP_EXIT), &nPlace);
    if (!pExit || nPlace + 1 == menu.GetMenuItemCount())
        return;
    (void)menu.Remove(pExit);
    // Remove only detaches Exit, so the same item can be appended again below. The separator that
    // stood before it is destroyed, or two would end up in a row above the recent files.
    if (nPlace > 0 && menu.FindItemByPosition(nPlace - 1)->IsSeparator())
        menu.Destroy(menu.FindItemByPosition(nPlace - 1));
    menu.AppendSeparator();
    (void)menu.Append(pExit);
}

CString LayoutFile()
{
    return scribwell::GetFile(scribwell::FILE_LAYOUT);
}

}  // namespace

CMainFrame::CMainFrame(wxDocManager* pManager)
{
    // Created after construction, so that making the frame asks this class for its notebook (OnCreateClient).
    Create(pManager, nullptr, wxID_ANY, CVLSEDocManager::kProgramTitle, wxDefaultPosition,
           wxSize(kDefaultWidth, kDefaultHeight));
    SetWindowMenu(nullptr);  // the program's own Window menu takes its place
    // Both bars are made now, but the frame owns only the one it shows; the destructor deletes the
    // other.
    m_pNoScriptBar = CreateMenuBar(kNoScriptMenu);
    m_pScriptBar = CreateMenuBar(kScriptMenu);
    SetMenuBar(m_pNoScriptBar);
    if (wxFileHistory* pHistory = pManager->GetFileHistory())
        for (wxMenuBar* pBar : {m_pNoScriptBar, m_pScriptBar}) {
            // Menu 0 is the File menu in both bars. The history is tied to both, so a file opened
            // under one bar also appears in the other.
            pHistory->UseMenu(pBar->GetMenu(0));
            pHistory->AddFilesToMenu(pBar->GetMenu(0));
        }
    CreateStatusBar(PANE_COUNT);
    // The negative width lets the message field take the space that the three fixed fields leave.
    const int widths[PANE_COUNT] = {-1, 48, 48, 48};
    GetStatusBar()->SetStatusWidths(PANE_COUNT, widths);
    SetStatusText(CScriptWindowCommands::kIdleText, PANE_MESSAGE);
    // The client window made by Create has to exist by now, as it becomes the centre pane.
    CreateBars();
    // This labels only the bar shown now, the one without script menus. The script bar gets its
    // shortcuts in UpdateMenuBar.
    m_pShortcuts = std::make_unique<CFrameAccelerators>(*this, GetScribwellAccelerators());
    // FindItem also hands back the menu that holds the item. The pointer is used without a test,
    // so this item, and ID_WINDOW_LIST below, must stay in the script bar.
    wxMenu* pQuickScripts = nullptr;
    (void)m_pScriptBar->FindItem(Id(ID_SCRIPT_QUICK_SCRIPTS), &pQuickScripts);
    m_pQuickScripts = std::make_unique<CQuickScriptsMenu>(
        *pQuickScripts, &scribwell::CActionTemplateManager::GetInstance().GetCodeTemplates().GetTemplates());
    wxMenu* pWindowMenu = nullptr;
    (void)m_pScriptBar->FindItem(Id(ID_WINDOW_LIST), &pWindowMenu);
    m_pWindowList = std::make_unique<CWindowListMenu>(*pWindowMenu, *this);
    SetSize(GetDefaultRect(wxDisplay(0u).GetClientArea()));
    m_pPlacement = std::make_unique<CWindowPlacementProfile>(*this, kPlacementEntry);
    DragAcceptFiles(true);
    // The handlers use the layout, the status bar and the window list, so they are bound once
    // these exist.
    BindCommands();
}

void CMainFrame::BindCommands()
{
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
    Bind(wxEVT_IDLE, &CMainFrame::OnUpdateIndicators, this);
    Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
        // Skipping lets the other idle handler, which updates the indicators, run as well.
        event.Skip();
        UpdateMenuBar();
        UpdateTitle();
    });
    Bind(wxEVT_DROP_FILES, &CMainFrame::OnDropFiles, this);
    Bind(wxEVT_MENU_OPEN, &CMainFrame::OnMenuOpen, this);
    Bind(wxEVT_MENU, &CMainFrame::OnWindowList, this, Id(ID_WINDOW_LIST));
    Bind(
        wxEVT_MENU, [this](wxCommandEvent& event) { (void)m_pWindowList->Activate(FromWxMenuId(event.GetId())); },
        Id(CWindowListMenu::kFirstCommand), Id(CWindowListMenu::kLastCommand));
    Bind(wxEVT_MENU, &CMainFrame::OnNextWindow, this, Id(ID_NEXT_PANE));
    Bind(wxEVT_MENU, &CMainFrame::OnNextWindow, this, Id(ID_PREV_PANE));
    for (const SDocumentCommand& command : kDocumentCommands)
        Bind(wxEVT_MENU, &CMainFrame::OnDocumentCommand, this, Id(command.nCommand));
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, Id(ID_APP_EXIT));
    // This handler has no id and gets the update events of every command. wx tries the handlers
    // bound last first, so those for the toolbar and status bar items must be bound after it to be
    // asked before it.
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateCommand, this);
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&) {
            wxAuiPaneInfo& pane = m_Layout.GetPane(kToolbarName);
            // The pane's flag alone moves nothing; the manager's Update carries the change out.
            pane.Show(!pane.IsShown());
            m_Layout.Update();
        },
        Id(ID_VIEW_TOOLBAR));
    Bind(
        wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Check(m_Layout.GetPane(kToolbarName).IsShown()); },
        Id(ID_VIEW_TOOLBAR));
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&) {
            GetStatusBar()->Show(!GetStatusBar()->IsShown());
            // The size event makes the frame lay itself out again, so that the scripts fill or
            // free the space of the status bar.
            SendSizeEvent();
        },
        Id(ID_VIEW_STATUS_BAR));
    Bind(
        wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Check(GetStatusBar()->IsShown()); },
        Id(ID_VIEW_STATUS_BAR));
}

CMainFrame::~CMainFrame()
{
    // The manager hooks itself into the frame's event handling and must let go before the frame is
    // destroyed.
    m_Layout.UnInit();
    delete (GetMenuBar() == m_pScriptBar ? m_pNoScriptBar : m_pScriptBar);  // the frame deletes the one it shows
}

wxAuiMDIClientWindow* CMainFrame::OnCreateClient()
{
    m_pClientWindow = new CScriptTabs(this);
    return m_pClientWindow;
}

// Gives wxID_SAVE for ID_FILE_SAVE, for example, and 0 for a command that is not the document
// manager's. Callers use the 0 as a test, so no entry may have 0 as its wx id.
int CMainFrame::GetDocumentCommand(int nCommand)
{
    for (const SDocumentCommand& command : kDocumentCommands)
        if (command.nCommand == nCommand)
            return command.nWxId;
    return 0;
}

IAcceleratorTableOwner& CMainFrame::GetShortcuts()
{
    return *m_pShortcuts;
}

// A side that fits is centred: a work area 200 pixels wider than the default puts the window 100
// pixels in from its left edge. A side that is too long starts at the edge and is cut to the work
// area. The area's own origin is added, so a panel at the top or left stays uncovered.
wxRect CMainFrame::GetDefaultRect(const wxRect& workArea)
{
    wxRect rect(0, 0, kDefaultWidth, kDefaultHeight);
    rect.x = rect.width > workArea.width ? workArea.x : workArea.x + (workArea.width - rect.width) / 2;
    rect.y = rect.height > workArea.height ? workArea.y : workArea.y + (workArea.height - rect.height) / 2;
    rect.width = std::min(rect.width, workArea.width);
    rect.height = std::min(rect.height, workArea.height);
    return rect;
}

wxMenuBar* CMainFrame::CreateMenuBar(int nMenu)
{
    const bool bScript = nMenu == kScriptMenu;
    auto* pBar = new wxMenuBar;
    // File has to stay the first menu, since the constructor and OnMenuOpen reach it as menu 0.
    pBar->Append(FileMenu(bScript), "&File");
    if (bScript)
        pBar->Append(EditMenu(), "&Edit");
    pBar->Append(ViewMenu(), "&View");
    if (bScript)
        pBar->Append(WindowMenu(), "&Window");
    pBar->Append(HelpMenu(), "&Help");
    return pBar;
}

void CMainFrame::UpdateMenuBar()
{
    wxMenuBar* pBar = m_docManager->GetDocumentsVector().empty() ? m_pNoScriptBar : m_pScriptBar;
    // This runs on idle, so an unchanged bar must cost nothing.
    if (pBar == GetMenuBar())
        return;
    SetMenuBar(pBar);
    // The table may have changed while this bar was detached, and SetAcceleratorTable labels only
    // the attached one; the labels are therefore made anew at each swap.
    if (m_pShortcuts)
        for (size_t n = 0; n < pBar->GetMenuCount(); ++n)
            CFrameAccelerators::ShowShortcuts(*pBar->GetMenu(n), *m_pShortcuts->GetAcceleratorTable());
}

// "Scribwell - a.lua" while a script is in front, the program's name alone while none is open.
void CMainFrame::UpdateTitle()
{
    wxString strTitle = CVLSEDocManager::kProgramTitle;
    if (const wxDocument* pDoc = m_docManager->GetCurrentDocument())
        strTitle += " - " + pDoc->GetTitle();
    // Like the menu bar, the title is checked on idle and set only when it differs.
    if (GetTitle() != strTitle)
        SetTitle(strTitle);
}

int CMainFrame::GetMenuId() const
{
    return GetMenuBar() == m_pScriptBar ? kScriptMenu : kNoScriptMenu;
}

void CMainFrame::CreateBars()
{
    m_Layout.Manage(this);
    m_pToolBar = new wxAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxAUI_TB_DEFAULT_STYLE);
    m_pToolBar->SetToolBitmapSize(wxSize(24, 24));
    const struct {
        int nId;
        const char* pszArt;
        const char* pszTip;
    } tools[] = {
        {ID_FILE_NEW, wxART_NEW, "New"},
        {ID_FILE_OPEN, wxART_FILE_OPEN, "Open"},
        {ID_FILE_SAVE, wxART_FILE_SAVE, "Save"},
        {ID_FILE_SAVE_ALL, wxART_FILE_SAVE_AS, "Save All"},
        {0, nullptr, nullptr},
        {ID_SCRIPT_UNDO, wxART_UNDO, "Undo"},
        {ID_SCRIPT_REDO, wxART_REDO, "Redo"},
        {0, nullptr, nullptr},
        {ID_SCRIPT_CUT, wxART_CUT, "Cut"},
        {ID_SCRIPT_COPY, wxART_COPY, "Copy"},
        {ID_SCRIPT_PASTE, wxART_PASTE, "Paste"},
    };
    for (const auto& tool : tools) {
        // An entry without a picture stands for a separator; its id is not used.
        if (!tool.pszArt) {
            m_pToolBar->AddSeparator();
            continue;
        }
        m_pToolBar->AddTool(Id(tool.nId), tool.pszTip,
                            wxArtProvider::GetBitmap(tool.pszArt, wxART_TOOLBAR, wxSize(24, 24)), tool.pszTip);
    }
    // Realize lays out the tools added so far, so it follows the last of them and comes before the
    // bar is made a pane.
    m_pToolBar->Realize();
    // A saved layout finds its panes by name, so they are added before LoadLayout is called.
    // Renaming a pane would cut it off from the layouts already saved, and the View menu also
    // looks the toolbar up by this name.
    m_Layout.AddPane(m_pToolBar, wxAuiPaneInfo().Name(kToolbarName).Caption(kToolbarName).ToolbarPane().Top());
    m_Layout.AddPane(GetClientWindow(), wxAuiPaneInfo().Name("Scripts").CenterPane().PaneBorder(false));
    (void)LoadLayout();
    m_Layout.Update();
}

bool CMainFrame::SaveLayout() const
{
    CXMLDocument doc;
    // The cast is there because SavePerspective is not const while this method is. The file is
    // written only if the text could be put into the document.
    return doc.SetDataByPath(kLayoutPath, FromWx(const_cast<CDockManager&>(m_Layout).SavePerspective())) &&
        doc.SaveFile(LayoutFile());
}

// Returns false for a file that cannot be read, a missing element or an empty text. The caller
// ignores the result, and the panes then stay where CreateBars put them.
bool CMainFrame::LoadLayout()
{
    CXMLDocument doc;
    if (!doc.LoadFile(LayoutFile()))
        return false;
    const int nCommandBars = doc.FindElementByPath(0, 0, kLayoutPath);
    const CString strPerspective = nCommandBars ? doc.GetElementData(nCommandBars) : CString();
    // The false leaves out the manager's own update, since CreateBars calls Update right
    // afterwards in either case.
    return !strPerspective.IsEmpty() && m_Layout.LoadPerspective(ToWx(strPerspective), false);
}

void CMainFrame::ShowMainWindow()
{
    // Without a saved placement the window gets its default size in the middle of the first
    // display.
    if (!m_pPlacement->Restore(kPlacementSection))
        SetSize(GetDefaultRect(wxDisplay(0u).GetClientArea()));
    CFirstPlacementKeeper::Attach(*this);
    // Bound before Show, so that the first activation cannot be missed.
    Bind(wxEVT_ACTIVATE, &CMainFrame::OnFirstActivation, this);
    Show();
}

void CMainFrame::OnFirstActivation(wxActivateEvent& event)
{
    event.Skip();
    // Losing the activation does not count; the handler stays bound until the window is really
    // activated.
    if (!event.GetActive())
        return;
    // From here on the handler is gone, so the toolbars are not hidden and shown again at each
    // later activation.
    Unbind(wxEVT_ACTIVATE, &CMainFrame::OnFirstActivation, this);
    // The layout's floating toolbars came up before the window they float on, which the window manager then
    // put over them: shown again, they float above it.
    wxAuiPaneInfoArray& panes = m_Layout.GetAllPanes();
    // Only floating panes that are visible and have a frame of their own are touched. They are
    // shown without being activated, so the main window keeps the focus it has just received.
    for (size_t n = 0; n < panes.GetCount(); ++n)
        if (panes[n].IsFloating() && panes[n].IsShown() && panes[n].frame) {
            panes[n].frame->Hide();
            (void)panes[n].frame->ShowWithoutActivating();
        }
}

void CMainFrame::OnClose(wxCloseEvent& event)
{
    (void)SaveLayout();
    // Layout and placement are written before the scripts are asked about, so they are saved even
    // when the user then cancels the close.
    m_pPlacement->Save(kPlacementSection);
    event.Skip();  // the framework's close asks about each modified script and may be vetoed
}

void CMainFrame::OnUpdateIndicators(wxIdleEvent& event)
{
    event.Skip();
    if (!GetStatusBar())
        return;
    const struct {
        int nPane;
        wxKeyCode nKey;
        const char* pszText;
    } indicators[] = {
        {PANE_CAPS, WXK_CAPITAL, "CAP"},
        {PANE_NUM, WXK_NUMLOCK, "NUM"},
        {PANE_SCROLL, WXK_SCROLL, "SCRL"},
    };
    for (const auto& indicator : indicators) {
        // For these three keys wxGetKeyState tells whether the lock is on, not whether the key is
        // held down.
        const wxString strText = wxGetKeyState(indicator.nKey) ? indicator.pszText : "";
        // The field is written only on a change, as idle events come often and each write would
        // repaint it.
        if (GetStatusBar()->GetStatusText(indicator.nPane) != strText)
            GetStatusBar()->SetStatusText(strText, indicator.nPane);
    }
}

void CMainFrame::OnDropFiles(wxDropFilesEvent& event)
{
    // The files are opened in the order they were dropped, and one that fails does not hold up the
    // rest. With wxDOC_SILENT wx takes the given path instead of showing its file dialog.
    for (int n = 0; n < event.GetNumberOfFiles(); ++n)
        (void)m_docManager->CreateDocument(event.GetFiles()[n], wxDOC_SILENT);
}

void CMainFrame::OnNextWindow(wxCommandEvent& event)
{
    if (event.GetId() == Id(ID_NEXT_PANE))
        ActivateNext();
    else
        ActivatePrevious();
}

void CMainFrame::OnWindowList(wxCommandEvent&)
{
    wxArrayString titles;
    // Filled in step with the titles, so the number of the chosen line is also the index of its
    // document.
    std::vector<wxDocument*> docs;
    for (wxDocument* pDoc : m_docManager->GetDocumentsVector()) {
        titles.Add(pDoc->GetTitle());
        docs.push_back(pDoc);
    }
    if (docs.empty())
        return;
    wxSingleChoiceDialog dialog(this, "Select a window:", "Windows", titles);
    if (dialog.ShowModal() != wxID_OK)
        return;
    // A document may have no view, and its frame is checked before use; in either case the choice
    // simply does nothing.
    if (wxView* pView = docs[dialog.GetSelection()]->GetFirstView())
        if (auto* pChild = dynamic_cast<wxAuiMDIChildFrame*>(pView->GetFrame()))
            pChild->Activate();
}

void CMainFrame::OnDocumentCommand(wxCommandEvent& event)
{
    // The command is sent again as a new event under wx's id, so that it takes the same way as
    // wx's own menu items. The table entry is sure to exist, because only the table's commands are
    // bound to this handler.
    wxCommandEvent command(wxEVT_MENU, GetDocumentCommand(FromWxMenuId(event.GetId())));
    command.SetEventObject(this);
    (void)ProcessWindowEvent(command);
}

// The active script's view answers first; a script's command that reaches the frame has no script to run
// in and is greyed, and the frame's own need an open script.
void CMainFrame::OnUpdateCommand(wxUpdateUIEvent& event)
{
    const int nCommand = FromWxMenuId(event.GetId());
    // The document manager is asked under wx's id and its answer copied to the program's item. If
    // it does not answer, or says nothing about enabling, the item keeps its state.
    if (const int nWxId = GetDocumentCommand(nCommand)) {
        wxUpdateUIEvent asked(nWxId);
        asked.SetEventObject(this);
        if (m_docManager->ProcessEvent(asked) && asked.GetSetEnabled())
            event.Enable(asked.GetEnabled());
        return;
    }
    // The Quick Scripts placeholder is named separately, so it is greyed here whether or not the
    // script window's commands include it.
    if (CScriptWindowCommands::HasCommand(nCommand) || nCommand == ID_SCRIPT_QUICK_SCRIPTS) {
        event.Enable(false);
        return;
    }
    // Ids that the frame does not know, such as those of the recent files, are passed on instead
    // of being greyed.
    if (std::find(std::begin(kFrameCommands), std::end(kFrameCommands), nCommand) == std::end(kFrameCommands)) {
        event.Skip();
        return;
    }
    event.Enable(!m_docManager->GetDocumentsVector().empty());
}

void CMainFrame::OnMenuOpen(wxMenuEvent& event)
{
    event.Skip();
    // A menu event can come without a menu, so the pointer is tested before it is compared.
    // GetMenu(0) is asked of the bar shown now, so this works for the File menu of either bar.
    if (event.GetMenu() && event.GetMenu() == GetMenuBar()->GetMenu(0))
        KeepExitLast(*event.GetMenu());
    else if (event.GetMenu() == &m_pQuickScripts->GetMenu())
        m_pQuickScripts->OnPopup();
    else if (event.GetMenu() == &m_pWindowList->GetMenu())
        m_pWindowList->OnPopup();
}
