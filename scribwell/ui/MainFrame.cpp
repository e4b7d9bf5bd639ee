#include "scribwell/ui/MainFrame.h"

#include "common/XMLDocument.h"
#include "common/ui/WindowPlacementProfile.h"
#include "platform/ui/wx/WxMenuIds.h"
#include "platform/ui/wx/WxText.h"
#include "scribwell/DirectoryManager.h"
#include "scribwell/ScribwellCommands.h"
#include "scribwell/ui/VLSEDocManager.h"

#include <wx/accel.h>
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

enum EStatusPane { PANE_MESSAGE, PANE_CAPS, PANE_NUM, PANE_SCROLL, PANE_COUNT };

struct SKey {
    int nFlags;
    int nKey;
    int nCommand;
};

// The program's keys, as the accelerator table of the frame.
constexpr SKey kKeys[] = {
    {wxACCEL_CTRL, 'N', wxID_NEW},
    {wxACCEL_CTRL, 'O', wxID_OPEN},
    {wxACCEL_CTRL, 'S', wxID_SAVE},
    {wxACCEL_CTRL | wxACCEL_SHIFT, 'S', ID_FILE_SAVE_ALL},
    {wxACCEL_CTRL, 'P', wxID_PRINT},
    {wxACCEL_CTRL, 'Z', wxID_UNDO},
    {wxACCEL_ALT, WXK_BACK, wxID_UNDO},
    {wxACCEL_CTRL, 'Y', wxID_REDO},
    {wxACCEL_CTRL, 'X', wxID_CUT},
    {wxACCEL_SHIFT, WXK_DELETE, wxID_CUT},
    {wxACCEL_CTRL, 'C', wxID_COPY},
    {wxACCEL_CTRL, WXK_INSERT, wxID_COPY},
    {wxACCEL_CTRL, 'V', wxID_PASTE},
    {wxACCEL_SHIFT, WXK_INSERT, wxID_PASTE},
    {wxACCEL_NORMAL, WXK_DELETE, ID_EDIT_DELETE},
    {wxACCEL_CTRL, 'A', ID_EDIT_SELECT_ALL},
    {wxACCEL_CTRL, 'F', wxID_FIND},
    {wxACCEL_CTRL, 'H', wxID_REPLACE},
    {wxACCEL_CTRL, 'W', ID_ACTION_WIZARD},
    {wxACCEL_CTRL, 'E', ID_EDIT_ACTION},
    {wxACCEL_CTRL, 'B', ID_INSERT_VARIABLE},
    {wxACCEL_CTRL, 'I', ID_INSERT_FILE_PATH},
    {wxACCEL_CTRL, 'D', ID_INSERT_FOLDER_PATH},
    {wxACCEL_CTRL, WXK_F3, ID_BOOKMARK_TOGGLE},
    {wxACCEL_NORMAL, WXK_F3, ID_BOOKMARK_NEXT},
    {wxACCEL_SHIFT, WXK_F3, ID_BOOKMARK_PREVIOUS},
    {wxACCEL_CTRL | wxACCEL_SHIFT, 'R', ID_MACRO_RECORD},
    {wxACCEL_ALT, WXK_RETURN, ID_EDITOR_SETTINGS},
    {wxACCEL_NORMAL, WXK_F6, wxID_FORWARD},
    {wxACCEL_SHIFT, WXK_F6, wxID_BACKWARD},
};

void Append(wxMenu* pMenu, int nCommand, const char* pszText)
{
    pMenu->Append(Id(nCommand), pszText);
}

wxMenu* FileMenu()
{
    auto* pMenu = new wxMenu;
    Append(pMenu, wxID_NEW, "&New\tCtrl+N");
    Append(pMenu, wxID_OPEN, "&Open...\tCtrl+O");
    Append(pMenu, wxID_CLOSE, "&Close");
    Append(pMenu, wxID_SAVE, "&Save\tCtrl+S");
    Append(pMenu, wxID_SAVEAS, "Save &As...");
    Append(pMenu, ID_FILE_SAVE_ALL, "Save A&ll\tCtrl+Shift+S");
    pMenu->AppendSeparator();
    Append(pMenu, wxID_PRINT, "&Print...\tCtrl+P");
    Append(pMenu, wxID_PRINT_SETUP, "P&rint Setup...");
    pMenu->AppendSeparator();
    Append(pMenu, wxID_EXIT, "E&xit");
    return pMenu;
}

wxMenu* EditMenu()
{
    auto* pMenu = new wxMenu;
    Append(pMenu, ID_ACTION_WIZARD, "Action &Wizard...\tCtrl+W");
    Append(pMenu, ID_EDIT_ACTION, "&Edit Action...\tCtrl+E");
    auto* pInsert = new wxMenu;
    Append(pInsert, ID_INSERT_VARIABLE, "&Variable...\tCtrl+B");
    Append(pInsert, ID_INSERT_FILE_PATH, "&File Path...\tCtrl+I");
    Append(pInsert, ID_INSERT_FOLDER_PATH, "F&older Path...\tCtrl+D");
    pMenu->AppendSubMenu(pInsert, "&Insert");
    auto* pQuick = new wxMenu;
    Append(pQuick, ID_QUICK_SCRIPTS, "(Quick Scripts)");
    pMenu->AppendSubMenu(pQuick, "&Quick Scripts");
    pMenu->AppendSeparator();
    Append(pMenu, wxID_UNDO, "&Undo\tCtrl+Z");
    Append(pMenu, wxID_REDO, "&Redo\tCtrl+Y");
    pMenu->AppendSeparator();
    Append(pMenu, wxID_CUT, "Cu&t\tCtrl+X");
    Append(pMenu, wxID_COPY, "&Copy\tCtrl+C");
    Append(pMenu, wxID_PASTE, "&Paste\tCtrl+V");
    Append(pMenu, ID_EDIT_DELETE, "&Delete\tDel");
    Append(pMenu, ID_EDIT_SELECT_ALL, "Select &All\tCtrl+A");
    pMenu->AppendSeparator();
    Append(pMenu, wxID_FIND, "&Find...\tCtrl+F");
    Append(pMenu, wxID_REPLACE, "R&eplace...\tCtrl+H");
    auto* pBookmarks = new wxMenu;
    Append(pBookmarks, ID_BOOKMARK_TOGGLE, "&Toggle Bookmark\tCtrl+F3");
    Append(pBookmarks, ID_BOOKMARK_CLEAR_ALL, "&Clear All Bookmarks");
    Append(pBookmarks, ID_BOOKMARK_FIRST, "&First Bookmark");
    Append(pBookmarks, ID_BOOKMARK_PREVIOUS, "&Previous Bookmark\tShift+F3");
    Append(pBookmarks, ID_BOOKMARK_NEXT, "&Next Bookmark\tF3");
    Append(pBookmarks, ID_BOOKMARK_LAST, "&Last Bookmark");
    pMenu->AppendSubMenu(pBookmarks, "&Bookmarks");
    auto* pMacros = new wxMenu;
    Append(pMacros, ID_MACRO_RECORD, "&Record Macro\tCtrl+Shift+R");
    for (int n = 0; n <= ID_MACRO_PLAY_10 - ID_MACRO_PLAY_1; ++n)
        pMacros->Append(Id(ID_MACRO_PLAY_1 + n), wxString::Format("Play Macro &%d", (n + 1) % 10));
    pMenu->AppendSubMenu(pMacros, "&Macros");
    auto* pAdvanced = new wxMenu;
    Append(pAdvanced, ID_SYNTAX_CHECK, "&Syntax Check");
    pAdvanced->AppendCheckItem(Id(ID_DOUBLE_CLICK_EDITS), "&Double-Click Edits Action");
    pAdvanced->AppendCheckItem(Id(ID_SHOW_WHITESPACE), "Show &Whitespace");
    pAdvanced->AppendSeparator();
    Append(pAdvanced, ID_REGISTRY_VALUES, "Import Registry &Values...");
    Append(pAdvanced, ID_REG_IMPORT, "Import .&REG File...");
    Append(pAdvanced, ID_SCRIPT_IMPORT, "&Import Script...");
    Append(pAdvanced, ID_SCRIPT_EXPORT, "&Export Script...");
    pAdvanced->AppendSeparator();
    Append(pAdvanced, wxID_PRINT, "&Print...");
    Append(pAdvanced, ID_EDITOR_SETTINGS, "Editor &Settings...\tAlt+Enter");
    pMenu->AppendSubMenu(pAdvanced, "Ad&vanced");
    return pMenu;
}

wxMenu* ViewMenu()
{
    auto* pMenu = new wxMenu;
    pMenu->AppendCheckItem(wxID_VIEW_LIST, "&Toolbar");
    pMenu->AppendCheckItem(wxID_VIEW_DETAILS, "&Status Bar");
    return pMenu;
}

wxMenu* HelpMenu()
{
    auto* pMenu = new wxMenu;
    Append(pMenu, wxID_ABOUT, "&About Scribwell...");
    return pMenu;
}

wxMenu* WindowMenu()
{
    auto* pMenu = new wxMenu;
    Append(pMenu, wxID_FORWARD, "&Next Window\tF6");
    Append(pMenu, wxID_BACKWARD, "&Previous Window\tShift+F6");
    Append(pMenu, ID_WINDOW_CLOSE_ALL, "Close &All");
    pMenu->AppendSeparator();
    Append(pMenu, ID_WINDOW_LIST, "&Windows...");
    return pMenu;
}

CString LayoutFile()
{
    return scribwell::GetFile(scribwell::FILE_LAYOUT);
}

}  // namespace

CMainFrame::CMainFrame(wxDocManager* pManager)
    : CMainFrameBase(pManager, nullptr, wxID_ANY, CVLSEDocManager::kProgramTitle, wxDefaultPosition,
                     wxSize(kDefaultWidth, kDefaultHeight))
{
    SetWindowMenu(nullptr);  // the program's own Window menu takes its place
    SetMenuBar(CreateMenuBar());
    if (wxFileHistory* pHistory = pManager->GetFileHistory()) {
        pHistory->UseMenu(GetMenuBar()->GetMenu(0));
        pHistory->AddFilesToMenu();
    }
    CreateStatusBar(PANE_COUNT);
    const int widths[PANE_COUNT] = {-1, 48, 48, 48};
    GetStatusBar()->SetStatusWidths(PANE_COUNT, widths);
    CreateBars();
    SetKeys();
    SetSize(GetDefaultRect(wxDisplay(0u).GetClientArea()));
    m_pPlacement = std::make_unique<CWindowPlacementProfile>(*this);
    DragAcceptFiles(true);
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
    Bind(wxEVT_IDLE, &CMainFrame::OnUpdateIndicators, this);
    Bind(wxEVT_DROP_FILES, &CMainFrame::OnDropFiles, this);
    Bind(wxEVT_MENU, &CMainFrame::OnWindowList, this, Id(ID_WINDOW_LIST));
    Bind(wxEVT_MENU, &CMainFrame::OnNextWindow, this, wxID_FORWARD);
    Bind(wxEVT_MENU, &CMainFrame::OnNextWindow, this, wxID_BACKWARD);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, wxID_EXIT);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateDocumentCommand, this);
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&) {
            wxAuiPaneInfo& pane = m_Layout.GetPane(kToolbarName);
            pane.Show(!pane.IsShown());
            m_Layout.Update();
        },
        wxID_VIEW_LIST);
    Bind(
        wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Check(m_Layout.GetPane(kToolbarName).IsShown()); },
        wxID_VIEW_LIST);
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&) {
            GetStatusBar()->Show(!GetStatusBar()->IsShown());
            SendSizeEvent();
        },
        wxID_VIEW_DETAILS);
    Bind(
        wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Check(GetStatusBar()->IsShown()); }, wxID_VIEW_DETAILS);
}

CMainFrame::~CMainFrame()
{
    m_Layout.UnInit();
}

wxRect CMainFrame::GetDefaultRect(const wxRect& workArea)
{
    wxRect rect(0, 0, kDefaultWidth, kDefaultHeight);
    rect.x = rect.width > workArea.width ? workArea.x : workArea.x + (workArea.width - rect.width) / 2;
    rect.y = rect.height > workArea.height ? workArea.y : workArea.y + (workArea.height - rect.height) / 2;
    rect.width = std::min(rect.width, workArea.width);
    rect.height = std::min(rect.height, workArea.height);
    return rect;
}

wxMenuBar* CMainFrame::CreateMenuBar()
{
    auto* pBar = new wxMenuBar;
    pBar->Append(FileMenu(), "&File");
    pBar->Append(EditMenu(), "&Edit");
    pBar->Append(ViewMenu(), "&View");
    pBar->Append(WindowMenu(), "&Window");
    pBar->Append(HelpMenu(), "&Help");
    return pBar;
}

void CMainFrame::CreateBars()
{
    m_Layout.SetManagedWindow(this);
    m_pToolBar = new wxAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxAUI_TB_DEFAULT_STYLE);
    m_pToolBar->SetToolBitmapSize(wxSize(24, 24));
    const struct {
        int nId;
        const char* pszArt;
        const char* pszTip;
    } tools[] = {
        {wxID_NEW, wxART_NEW, "New"},
        {wxID_OPEN, wxART_FILE_OPEN, "Open"},
        {wxID_SAVE, wxART_FILE_SAVE, "Save"},
        {Id(ID_FILE_SAVE_ALL), wxART_FILE_SAVE_AS, "Save All"},
        {0, nullptr, nullptr},
        {wxID_UNDO, wxART_UNDO, "Undo"},
        {wxID_REDO, wxART_REDO, "Redo"},
        {0, nullptr, nullptr},
        {wxID_CUT, wxART_CUT, "Cut"},
        {wxID_COPY, wxART_COPY, "Copy"},
        {wxID_PASTE, wxART_PASTE, "Paste"},
    };
    for (const auto& tool : tools) {
        if (!tool.pszArt) {
            m_pToolBar->AddSeparator();
            continue;
        }
        m_pToolBar->AddTool(tool.nId, tool.pszTip, wxArtProvider::GetBitmap(tool.pszArt, wxART_TOOLBAR, wxSize(24, 24)),
                            tool.pszTip);
    }
    m_pToolBar->Realize();
    m_Layout.AddPane(m_pToolBar, wxAuiPaneInfo().Name(kToolbarName).Caption(kToolbarName).ToolbarPane().Top());
    m_Layout.AddPane(GetClientWindow(), wxAuiPaneInfo().Name("Scripts").CenterPane().PaneBorder(false));
    (void)LoadLayout();
    m_Layout.Update();
}

void CMainFrame::SetKeys()
{
    std::vector<wxAcceleratorEntry> entries;
    for (const SKey& key : kKeys)
        entries.emplace_back(key.nFlags, key.nKey, Id(key.nCommand));
    SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(entries.size()), entries.data()));
}

bool CMainFrame::SaveLayout() const
{
    CXMLDocument doc;
    CString strText = CString("<") + kLayoutRoot + "><" + kLayoutSection + "><CommandBars/></" + kLayoutSection +
        "></" + kLayoutRoot + ">";
    if (!doc.SetDocumentText(strText) ||
        !doc.SetDataByPath(CString(kLayoutSection) + "/CommandBars",
                           FromWx(const_cast<wxAuiManager&>(m_Layout).SavePerspective())))
        return false;
    return doc.SaveFile(LayoutFile()) != FALSE;
}

bool CMainFrame::LoadLayout()
{
    CXMLDocument doc;
    if (!doc.LoadFile(LayoutFile()))
        return false;
    doc.ResetPosition();
    if (!doc.FindNextElement(kLayoutRoot) || !doc.FindNextChildElement(kLayoutSection) || !doc.EnterElement() ||
        !doc.FindNextChildElement("CommandBars"))
        return false;
    const CString strPerspective = doc.GetChildData();
    return !strPerspective.IsEmpty() && m_Layout.LoadPerspective(ToWx(strPerspective), false);
}

void CMainFrame::ShowMainWindow()
{
    if (!m_pPlacement->Restore(kPlacementSection))
        SetSize(GetDefaultRect(wxDisplay(0u).GetClientArea()));
    Show();
}

void CMainFrame::OnClose(wxCloseEvent& event)
{
    (void)SaveLayout();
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
        const wxString strText = wxGetKeyState(indicator.nKey) ? indicator.pszText : "";
        if (GetStatusBar()->GetStatusText(indicator.nPane) != strText)
            GetStatusBar()->SetStatusText(strText, indicator.nPane);
    }
}

void CMainFrame::OnDropFiles(wxDropFilesEvent& event)
{
    for (int n = 0; n < event.GetNumberOfFiles(); ++n)
        (void)m_docManager->CreateDocument(event.GetFiles()[n], wxDOC_SILENT);
}

void CMainFrame::OnNextWindow(wxCommandEvent& event)
{
    if (event.GetId() == wxID_FORWARD)
        ActivateNext();
    else
        ActivatePrevious();
}

void CMainFrame::OnWindowList(wxCommandEvent&)
{
    wxArrayString titles;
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
    if (wxView* pView = docs[dialog.GetSelection()]->GetFirstView())
        if (auto* pChild = dynamic_cast<wxAuiMDIChildFrame*>(pView->GetFrame()))
            pChild->Activate();
}

// A script's command that no open script answers is greyed; the frame's own need an open script.
void CMainFrame::OnUpdateDocumentCommand(wxUpdateUIEvent& event)
{
    static constexpr int kViewCommands[] = {wxID_SAVE, wxID_PRINT, wxID_UNDO, wxID_REDO,   wxID_CUT,
                                            wxID_COPY, wxID_PASTE, wxID_FIND, wxID_REPLACE};
    static constexpr int kFrameCommands[] = {ID_FILE_SAVE_ALL, ID_WINDOW_CLOSE_ALL, ID_WINDOW_LIST, wxID_CLOSE,
                                             wxID_SAVEAS,      wxID_FORWARD,        wxID_BACKWARD};
    const auto contains = [](const auto& ids, int nId) {
        return std::find(std::begin(ids), std::end(ids), nId) != std::end(ids);
    };
    const int nCommand = FromWxMenuId(event.GetId());
    const bool bFrameCommand = contains(kFrameCommands, nCommand);
    if (!bFrameCommand && !contains(kViewCommands, nCommand) &&
        (nCommand < ID_ACTION_WIZARD || nCommand > ID_INSERT_FOLDER_PATH)) {
        event.Skip();
        return;
    }
    event.Enable(bFrameCommand && !m_docManager->GetDocumentsVector().empty());
}
