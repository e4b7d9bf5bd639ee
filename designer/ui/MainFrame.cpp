/*
 * Builds the main window over a document it does not own and turns menu, toolbar, close, timer and
 * idle events into calls on that document. Commands meet in one route table: the binders fill it,
 * OnCommand runs a route, and OnUpdateCommand enables or greys its item by the same CanRunCommand
 * test. Recent files bypass the table, since their numbers form a range. A running build holds
 * back closing, autosave and opening a recent file. Placement and pane layout are read from the
 * profile in the constructor and written back on closing.
 */
#include "designer/ui/MainFrame.h"

#include "common/PathHelpers.h"
#include "common/ui/HistoryEdit.h"
#include "designer/ui/DesignScriptHost.h"
#include "designer/ui/FileListPanes.h"
#include "designer/ui/MainFrameCommands.h"
#include "document/ClassRegistration.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "shell/AppProfile.h"
#include "shell/DirectoryManager.h"
#include "shell/DocumentTypeRegistration.h"
#include "shell/RecentFileList.h"

#include <wx/artprov.h>
#include <wx/bmpbndl.h>
#include <wx/iconbndl.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

#include <array>
#include <cstdint>

namespace {

// Pane names are written into the saved perspective and matched when it is loaded, so a renamed
// pane no longer finds its stored place.
constexpr const char* kArchivePaneName = "ArchiveFiles";
constexpr const char* kExternalPaneName = "ExternalFiles";
constexpr const char* kPerspectiveKey = "Perspective";
constexpr const char* kPlacementKey = "WindowPlacement";
constexpr int kDefaultWidth = 1000;
constexpr int kDefaultHeight = 720;
constexpr int kIconSize = 128;

// The fields of the window's placement in the profile, in their stored order.
enum EPlacementField : size_t {
    // The order is the stored format: moving a field would read old data into the wrong slot,
    // while adding one changes the size and makes old data be refused.
    PLACEMENT_LEFT,
    PLACEMENT_TOP,
    PLACEMENT_WIDTH,
    PLACEMENT_HEIGHT,
    PLACEMENT_MAXIMISED,
    PLACEMENT_FIELD_COUNT
};
constexpr size_t kPlacementFields = PLACEMENT_FIELD_COUNT;

static_assert(ID_FILE_MRU_FIRST <= ID_FILE_MRU_LAST);
static_assert(ID_FILE_MRU_LAST - ID_FILE_MRU_FIRST + 1 == CRecentFileList::kMaxEntries,
              "one recent-file command per entry the list keeps");
static_assert(ID_FILE_SAVE_AS < ID_FILE_MRU_FIRST && ID_FILE_MRU_LAST < ID_EDIT_UNDO,
              "the recent files' range holds no other command");

// Writes each field as four bytes, lowest first, whatever the machine's byte order. A width of
// 1000 is 0x3E8 and becomes E8 03 00 00; a left edge of -8 passes through the unsigned cast as F8
// FF FF FF. Five fields make 20 bytes.
std::vector<BYTE> PackPlacement(const std::array<std::int32_t, kPlacementFields>& fields)
{
    std::vector<BYTE> data;
    for (std::int32_t nField : fields)
        for (int nShift = 0; nShift < 32; nShift += 8)
            data.push_back(static_cast<BYTE>(static_cast<std::uint32_t>(nField) >> nShift));
    return data;
}

bool UnpackPlacement(const std::vector<BYTE>& data, std::array<std::int32_t, kPlacementFields>& fields)
{
    // Any size but 20 bytes is refused before a field is touched.
    if (data.size() != fields.size() * 4)
        return false;
    for (size_t i = 0; i < fields.size(); ++i) {
        std::uint32_t nValue = 0;
        for (size_t b = 0; b < 4; ++b)
            nValue |= static_cast<std::uint32_t>(data[i * 4 + b]) << (8 * b);
        fields[i] = static_cast<std::int32_t>(nValue);
    }
    return true;
}

}  // namespace

CMainFrame::CMainFrame(CDesignDoc& document, CRecentFileList& recentFiles)
    : wxFrame(nullptr, wxID_ANY, kProductName, wxDefaultPosition, wxSize(kDefaultWidth, kDefaultHeight)),
      m_Doc(document),
      m_RecentFiles(recentFiles),
      m_AutoSaveTimer(this)
{
    // The order matters from here on: the manager needs its frame before panes are added, the
    // panes must exist before RestoreLayout can place them, and OnDocumentReplaced needs both
    // lists and the File menu.
    m_Aui.Manage(this);
    SetProgramIcon();
    CreateMenuBarAndToolBar();
    CreateStatusBar();
    CreatePanes();
    BindFileCommands();
    BindEditCommands();
    BindScriptCommands();
    BindProjectCommands();
    BindResourceCommands();
    BindScreenCommands();
    // wx tries the handler bound last first, so OnCommand below sees a recent-file number before
    // OnRecentFile does; finding no route for it, it skips the event on to this one.
    Bind(wxEVT_MENU, &CMainFrame::OnRecentFile, this, ToWxId(ID_FILE_MRU_FIRST), ToWxId(ID_FILE_MRU_LAST));
    Bind(wxEVT_MENU, &CMainFrame::OnCommand, this);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateCommand, this);
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
    Bind(wxEVT_TIMER, &CMainFrame::OnAutoSaveTimer, this, m_AutoSaveTimer.GetId());
    Bind(wxEVT_IDLE, &CMainFrame::OnIdle, this);
    RestoreLayout();
    OnDocumentReplaced();
}

CMainFrame::~CMainFrame()
{
    // The document outlives the window and may hold it as its autosave timer, so that pointer is
    // cleared here. wxAUI needs UnInit before the managed frame is gone.
    m_AutoSaveTimer.Stop();
    m_Doc.SetAutoSaveTimer(nullptr);
    m_Aui.UnInit();
}

// Without the picture the window keeps the desktop's default icon.
void CMainFrame::SetProgramIcon()
{
    const CString strIcon = JoinPath(m_Doc.GetDirectories().GetAppFolder(APP_FOLDER_PROGRAM), kDesignerIconFile);
    const wxBitmapBundle bundle = wxBitmapBundle::FromSVGFile(ToWx(strIcon), wxSize(kIconSize, kIconSize));
    if (!bundle.IsOk())
        return;
    wxIconBundle icons;
    for (int nSize : {16, 32, 48, kIconSize})
        icons.AddIcon(bundle.GetIcon(wxSize(nSize, nSize)));
    SetIcons(icons);
}

void CMainFrame::CreateMenuBarAndToolBar()
{
    std::array<wxMenu*, MENU_COUNT> menus = {};
    // The menu bar takes ownership of these menus when they are appended below; m_pFileMenu is
    // only a borrowed pointer.
    for (auto& pMenu : menus)
        pMenu = new wxMenu;
    wxToolBar* pToolBar = CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT);
    for (const SMainCommand& command : GetMainCommands()) {
        wxMenu* pMenu = menus[static_cast<size_t>(command.nMenu)];
        if (command.bSeparatorBefore)
            pMenu->AppendSeparator();
        pMenu->Append(ToWxId(command.nId), command.pszLabel, command.pszHelp);
        if (command.pszArtId) {
            // The toolbar label drops the shortcut, the mnemonic mark and the dots:
            // "&Open...\tCtrl+O" would become "Open".
            wxString label = wxString(command.pszLabel).BeforeFirst('\t');
            label.Replace("&", "");
            label.Replace("...", "");
            pToolBar->AddTool(ToWxId(command.nId), label, wxArtProvider::GetBitmap(command.pszArtId, wxART_TOOLBAR),
                              command.pszHelp);
        }
    }
    pToolBar->Realize();
    auto* pMenuBar = new wxMenuBar;
    for (size_t i = 0; i < menus.size(); ++i)
        pMenuBar->Append(menus[i], GetMainMenuTitle(static_cast<EMainMenu>(i)));
    SetMenuBar(pMenuBar);
    m_pFileMenu = menus[MENU_FILE];
}

void CMainFrame::CreatePanes()
{
    m_pArchivePane = CreateFileListPane(this, m_Doc, DESIGN_VIEW_ARCHIVE_FILES);
    m_pExternalPane = CreateFileListPane(this, m_Doc, DESIGN_VIEW_EXTERNAL_FILES);
    m_pOutput = new CHistoryEdit(this, wxID_ANY);
    m_Aui.AddPane(m_pArchivePane,
                  wxAuiPaneInfo()
                      .Name(kArchivePaneName)
                      .Caption(GetFileListPaneTitle(DESIGN_VIEW_ARCHIVE_FILES))
                      .CenterPane()
                      .CaptionVisible()
                      .PaneBorder(false));
    m_Aui.AddPane(m_pExternalPane,
                  wxAuiPaneInfo()
                      .Name(kExternalPaneName)
                      .Caption(GetFileListPaneTitle(DESIGN_VIEW_EXTERNAL_FILES))
                      .Right()
                      .BestSize(360, 300)
                      .CloseButton(false));
    m_Aui.AddPane(m_pOutput, wxAuiPaneInfo().Name(kOutputPaneName).Caption("Output").Bottom().BestSize(800, 200));
    m_Aui.Update();
}

// A layout that does not load leaves the default one in place.
void CMainFrame::RestoreLayout()
{
    const CAppProfile& profile = GetAppProfile();
    std::vector<BYTE> data;
    std::array<std::int32_t, kPlacementFields> fields = {};
    // The tests run left to right, so the fields are looked at only after the bytes were read and
    // unpacked. A zero or negative size counts as no placement.
    if (profile.GetProfileBinary(kProfileSection, kPlacementKey, data) && UnpackPlacement(data, fields) &&
        fields[PLACEMENT_WIDTH] > 0 && fields[PLACEMENT_HEIGHT] > 0) {
        SetSize(fields[PLACEMENT_LEFT], fields[PLACEMENT_TOP], fields[PLACEMENT_WIDTH], fields[PLACEMENT_HEIGHT]);
        if (fields[PLACEMENT_MAXIMISED])
            Maximize();
    } else {
        // The first start: whole on the screen, not wherever the window manager puts a window of no place.
        Centre();
    }
    const CString strPerspective = profile.GetProfileString(kProfileSection, kPerspectiveKey, "");
    if (!strPerspective.IsEmpty())
        (void)m_Aui.LoadPerspective(ToWx(strPerspective), true);
}

void CMainFrame::SaveLayout()
{
    CAppProfile& profile = GetAppProfile();
    const wxRect rect = GetRect();
    std::array<std::int32_t, kPlacementFields> fields = {};
    fields[PLACEMENT_LEFT] = rect.x;
    fields[PLACEMENT_TOP] = rect.y;
    fields[PLACEMENT_WIDTH] = rect.width;
    fields[PLACEMENT_HEIGHT] = rect.height;
    fields[PLACEMENT_MAXIMISED] = IsMaximized() ? 1 : 0;
    // A profile that cannot be written costs only the layout.
    (void)profile.WriteProfileBinary(kProfileSection, kPlacementKey, PackPlacement(fields));
    (void)profile.WriteProfileString(kProfileSection, kPerspectiveKey, FromWx(m_Aui.SavePerspective()));
    SaveFileListPaneLayout(m_pArchivePane);
    SaveFileListPaneLayout(m_pExternalPane);
}

wxWindow* CMainFrame::GetFileListPane(EDesignViewKind nKind) const
{
    return nKind == DESIGN_VIEW_ARCHIVE_FILES ? m_pArchivePane : m_pExternalPane;
}

void CMainFrame::ShowOutputPane()
{
    wxAuiPaneInfo& pane = m_Aui.GetPane(kOutputPaneName);
    if (pane.IsOk() && !pane.IsShown()) {
        pane.Show();
        m_Aui.Update();
    }
}

// ---------------------------------------------------------------------------------------------------
// Commands

void CMainFrame::SetCommandHandler(int nId, CHandler handler, CEnabler enabler)
{
    m_Routes[nId] = SCommandRoute{std::move(handler), std::move(enabler)};
}

bool CMainFrame::HasCommandHandler(int nId) const
{
    const auto it = m_Routes.find(nId);
    // An empty handler counts as none, because calling an empty std::function throws.
    return it != m_Routes.end() && it->second.handler;
}

bool CMainFrame::CanRunCommand(int nId) const
{
    if (!HasCommandHandler(nId))
        return false;
    const CEnabler& enabler = m_Routes.at(nId).enabler;
    return !enabler || enabler();
}

void CMainFrame::BindFileCommands()
{
    const auto notBuilding = [this] { return !IsBuildRunning(); };
    SetCommandHandler(
        ID_FILE_NEW, [this] { (void)(NewProject() && RunProjectWizard()); }, notBuilding);
    SetCommandHandler(
        ID_FILE_OPEN, [this] { (void)OpenProject(); }, notBuilding);
    SetCommandHandler(
        ID_FILE_SAVE, [this] { (void)SaveProject(); }, notBuilding);
    SetCommandHandler(
        ID_FILE_SAVE_AS, [this] { (void)SaveProjectAs(); }, notBuilding);
    // Close sends a close event that can be vetoed, so Exit gets the build and save checks of
    // OnClose.
    SetCommandHandler(ID_APP_EXIT, [this] { Close(); });
    SetCommandHandler(
        ID_BUILD, [this] { (void)RunBuildCommand(); }, notBuilding);
    // Tests IsBusy, not IsBuildRunning: while the questions before a build are still open, there
    // is nothing yet to cancel.
    SetCommandHandler(
        ID_BUILD_STOP, [this] { StopBuild(); }, [this] { return m_Doc.m_Activity.IsBusy(); });
    SetCommandHandler(ID_VIEW_OUTPUT, [this] { ShowOutputPane(); });
}

// A disabled command can still arrive by its key; it runs only when it could be clicked.
void CMainFrame::OnCommand(wxCommandEvent& event)
{
    const int nId = FromWxId(event.GetId());
    if (!HasCommandHandler(nId)) {
        event.Skip();
        return;
    }
    if (!CanRunCommand(nId))
        return;
    // A copy: the handler may hook another one in under its own number.
    const CHandler handler = m_Routes.at(nId).handler;
    handler();
}

void CMainFrame::OnUpdateCommand(wxUpdateUIEvent& event)
{
    const int nId = FromWxId(event.GetId());
    // Recent files have no route, so CanRunCommand would disable them; their range is tested
    // first.
    if (nId >= ID_FILE_MRU_FIRST && nId <= ID_FILE_MRU_LAST)
        event.Enable(!IsBuildRunning());
    else if (FindMainCommand(nId))
        event.Enable(CanRunCommand(nId));
    else
        event.Skip();
}

void CMainFrame::OnRecentFile(wxCommandEvent& event)
{
    // The command number becomes a zero-based index: ID_FILE_MRU_FIRST + 2 asks for index 2, the
    // third entry.
    if (!IsBuildRunning())
        (void)OpenRecentFile(FromWxId(event.GetId()) - ID_FILE_MRU_FIRST);
}

void CMainFrame::RebuildRecentFileMenu()
{
    if (!m_pFileMenu)
        return;
    for (int nId = ID_FILE_MRU_FIRST; nId <= ID_FILE_MRU_LAST; ++nId)
        if (m_pFileMenu->FindItem(ToWxId(nId)))
            m_pFileMenu->Destroy(ToWxId(nId));
    // Once the entries are gone, their own separator sits just before Exit, at count - 2. Without
    // earlier entries that position would hold the fixed separator below Save As, which the test
    // on m_nRecentMenuItems protects.
    if (m_nRecentMenuItems > 0)
        if (wxMenuItem* pSeparator = m_pFileMenu->FindItemByPosition(m_pFileMenu->GetMenuItemCount() - 2);
            pSeparator && pSeparator->IsSeparator())
            m_pFileMenu->Destroy(pSeparator);
    const std::vector<CString>& entries = m_RecentFiles.GetEntries();
    m_nRecentMenuItems = static_cast<int>(entries.size());
    if (entries.empty())
        return;
    // After the separator below Save As, with a separator of their own before Exit.
    const size_t nFirst = m_pFileMenu->GetMenuItemCount() - 1;
    // With six fixed items, Exit last, nFirst is 5: two entries go to positions 5 and 6, their
    // separator to 7, and Exit ends at 8.
    for (size_t i = 0; i < entries.size(); ++i) {
        // The digit is the item's access key: index 0 gets &1, index 8 gets &9, and index 9 wraps
        // to &0.
        const wxString label = wxString::Format("&%zu %s", (i + 1) % 10, ToWx(entries[i]));
        m_pFileMenu->Insert(nFirst + i, ToWxId(ID_FILE_MRU_FIRST + static_cast<int>(i)), label, ToWx(entries[i]));
    }
    m_pFileMenu->InsertSeparator(nFirst + entries.size());
}

// ---------------------------------------------------------------------------------------------------
// The window

void CMainFrame::UpdateTitle()
{
    const wxString title = ToWx(m_Doc.GetTitle()) + (m_Doc.IsModified() ? "*" : "") + " - " + kProductName;
    // This runs on idle events too, so the title is set only when it differs, sparing the window
    // needless updates.
    if (GetTitle() != title)
        SetTitle(title);
}

void CMainFrame::OnDocumentReplaced()
{
    UpdateFileListPane(m_pArchivePane);
    UpdateFileListPane(m_pExternalPane);
    // The list is loaded before the menu is rebuilt, since the menu is made from its entries.
    m_RecentFiles.Load();
    RebuildRecentFileMenu();
    UpdateTitle();
}

void CMainFrame::OnIdle(wxIdleEvent& event)
{
    // Polling here lets the star for a modified project follow changes without the document
    // reporting them. Skip keeps wx's own idle work running.
    UpdateTitle();
    event.Skip();
}

void CMainFrame::SetAutoSaveTimer(int nMinutes)
{
    // Stopping first means that zero or a negative value turns autosave off. Otherwise minutes
    // become milliseconds, so 5 gives 300000, and the timer repeats.
    m_AutoSaveTimer.Stop();
    if (nMinutes > 0)
        m_AutoSaveTimer.Start(nMinutes * 60000);
}

// The build reads the document while it runs; its copy is taken, but the project on disk is not
// written under it.
void CMainFrame::OnAutoSaveTimer(wxTimerEvent&)
{
    if (!IsBuildRunning())
        (void)m_Doc.AutoSave();
}

void CMainFrame::OnClose(wxCloseEvent& event)
{
    if (IsBuildRunning()) {
        if (event.CanVeto()) {
            GetUserInterface().MessageBox("A build is in progress. Stop the build before closing the program.",
                                          "Notice", MB_OK | MB_ICONINFORMATION);
            event.Veto();
            return;
        }
        // The build still runs on the stack below: it is stopped, and the window goes when it has ended.
        m_Doc.m_Activity.RequestCancel();
        // RunBuildCommand checks this flag once the build has returned and destroys the window
        // then; destroying it now would take the Output pane away from the running build.
        m_bCloseAfterBuild = true;
        // The layout is saved now, because that later Destroy does not pass through OnClose again.
        SaveLayout();
        Hide();
        return;
    }
    // A forced close skips the save question, as its answer could not keep the window open.
    if (event.CanVeto() && !SaveModified()) {
        event.Veto();
        return;
    }
    SaveLayout();
    m_AutoSaveTimer.Stop();
    // For a top-level window Destroy puts off the deletion until pending events are handled, so
    // this handler can still return into the frame.
    Destroy();
}
