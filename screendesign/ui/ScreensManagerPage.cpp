/*
 * Manages one stage's screens: a list, a preview of the first selected screen, and the commands
 * that add, edit, copy, move and export them. SetStage must supply the screen list before commands
 * run, since the handlers change that list in place through m_pScreens. Buttons and keys go
 * through RunCommand, which checks that a command is enabled, while OnCommand does the work of the
 * menu commands. Handlers that change the list refresh the rows first, then bring selection and
 * preview in line and set an undo checkpoint. Pictures are cached per screen, so the cache is
 * cleared when screens have been created anew.
 */
#include "screendesign/ui/ScreensManagerPage.h"

#include "common/ClipboardFunctions.h"
#include "common/ui/VLXTPopupButton.h"
#include "document/DesignDoc.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/WaitCursor.h"
#include "screendesign/ScreenListRules.h"
#include "screendesign/ScreenTextsFile.h"
#include "screendesign/ui/AddScreenGallery.h"
#include "screendesign/ui/CreateScreenDialog.h"
#include "screendesign/ui/ScreenAdvancedMenu.h"
#include "screendesign/ui/ScreenPreviewWindow.h"
#include "screendesign/ui/ScreenPropertiesDisplayer.h"
#include "screendesign/ui/ScreensListCtrl.h"
#include "screens/ScreenFactory.h"
#include "screens/TSYScreenBase.h"
#include "settings/ListPageStates.h"
#include "shell/AppProfile.h"
#include "shell/ProgramPictures.h"

#include <wx/button.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

constexpr int kListWidth = 290;
constexpr int kPreviewWidth = 330;
constexpr int kPreviewHeight = 250;
constexpr const char* kProposedName = "Screen ID";

}  // namespace

CScreensManagerPage::CScreensManagerPage(wxWindow* pBook, const wxString& strTitle, CDesignDoc& doc,
                                         IScriptEditorHost& host, const char* pszHelpTopic)
    : CResourceListPage(pBook, strTitle, doc, pszHelpTopic),
      m_Host(host)
{
    // The controls come first: the last binding below needs m_pList.
    CreateControls();
    Bind(wxEVT_MENU, &CScreensManagerPage::OnCommand, this);
    Bind(EVT_LISTITEMDROPPED, &CScreensManagerPage::OnDropped, this);
    Bind(wxEVT_BUTTON, &CScreensManagerPage::OnAdvanced, this, ID_ADVANCED_BUTTON);
    // The event is passed on after the preview is updated, so other handlers of the selection
    // change still get it.
    Bind(EVT_MANAGERLIST_SELCHANGED, [this](wxCommandEvent& event) {
        UpdatePreview();
        event.Skip();
    });
    // Key events do not climb to the parent window as command events do, so the handler is bound
    // on the list itself.
    m_pList->Bind(wxEVT_KEY_DOWN, &CScreensManagerPage::OnListKey, this);
}

void CScreensManagerPage::CreateControls()
{
    m_pList = new CScreensListCtrl(this);
    m_pList->SetMinSize(wxSize(kListWidth, -1));
    m_pPreview = new CScreenPreviewWindow(this, ID_PREVIEW, wxDefaultPosition, wxSize(kPreviewWidth, kPreviewHeight));
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    struct SButton {
        int nId;
        const char* pszLabel;
        int nIconId;
        const char* pszTip;
        int nCommand;
    };
    // Each entry pairs a button with the list command it stands for; the two move buttons have no
    // label and show only their icon.
    const SButton buttons[] = {
        {ID_ADD_BUTTON, "&Add...", ICON_ADD, "Add screen from Screen Gallery", ID_LIST_ADD},
        {ID_REMOVE_BUTTON, "&Remove", ICON_REMOVE, "Remove selected screen(s)", ID_LIST_REMOVE},
        {ID_EDIT_BUTTON, "&Edit...", ICON_PROPERTIES, "Edit selected screen", ID_LIST_PROPERTIES},
        {ID_UP_BUTTON, "", ICON_MOVE_UP, "Move selected screen up", ID_LIST_MOVE_UP},
        {ID_DOWN_BUTTON, "", ICON_MOVE_DOWN, "Move selected screen down", ID_LIST_MOVE_DOWN},
    };
    for (const SButton& button : buttons)
        pButtons->Add(MakeButton(button.nId, button.pszLabel, button.nIconId, button.pszTip, button.nCommand),
                      wxSizerFlags().Border(wxRIGHT, 4));
    auto* pLeft = new wxBoxSizer(wxVERTICAL);
    pLeft->Add(new wxStaticText(this, wxID_ANY, "&Screens:"), wxSizerFlags().Border(wxBOTTOM, 4));
    pLeft->Add(m_pList, wxSizerFlags(1).Expand());
    pLeft->Add(pButtons, wxSizerFlags().Border(wxTOP));
    auto* pRight = new wxBoxSizer(wxVERTICAL);
    pRight->Add(new wxStaticText(this, wxID_ANY, "Preview:"), wxSizerFlags().Border(wxBOTTOM, 4));
    pRight->Add(m_pPreview, wxSizerFlags(1).Expand());
    auto* pAdvanced = new CVLXTPopupButton(this, ID_ADVANCED_BUTTON, "Advanced");
    pAdvanced->SetDownArrow(true);
    pAdvanced->SetToolTip("Advanced options");
    pRight->Add(pAdvanced, wxSizerFlags().Right().Border(wxTOP));
    auto* pTop = new wxBoxSizer(wxHORIZONTAL);
    pTop->Add(pLeft, wxSizerFlags().Expand().Border());
    pTop->Add(pRight, wxSizerFlags(1).Expand().Border());
    SetSizer(pTop);
}

void CScreensManagerPage::SetStage(CObList* pScreens, int nGalleryStage, int nSelectedRow)
{
    // Only the pointer is kept, so every edit on this page acts directly on the stage's own list,
    // which has to outlive its use here.
    m_pScreens = pScreens;
    m_nGalleryStage = nGalleryStage;
    m_nSelectedRow = nSelectedRow;
    m_pList->SetObjectList(pScreens);
    if (!m_pList->InitList())
        return;
    SetList(m_pList, &m_ClipboardKind);
    m_pList->UseListCommands(*m_pList, nullptr);  // the clipboard is the page's: pasted names are made free
    m_pList->RefreshList();
    // A negative row, which OnKillActive leaves when nothing is selected, means the first row
    // here. In an empty stage 0 is not below the row count, so no row is selected.
    if (m_nSelectedRow < 0)
        m_nSelectedRow = 0;
    if (m_nSelectedRow < m_pList->GetRowCount())
        m_pList->SelectAndFocusRow(m_nSelectedRow);
    UpdateButtons();
    // The history is emptied and then given its first entry, so undo starts from the stage as it
    // is shown now.
    m_pList->ClearUndo();
    m_pList->CheckPoint();
}

CTSYScreenBase* CScreensManagerPage::GetSelectedScreen() const
{
    // Null when there is no selected object or it is not a screen; the callers test for it.
    return dynamic_cast<CTSYScreenBase*>(m_pList->GetSelectedObject());
}

bool CScreensManagerPage::IsCommandEnabled(int nCommand) const
{
    CScreenListRules::SContext context;
    context.bCanUndo = m_pList->CanUndo();
    context.bCanRedo = m_pList->CanRedo();
    // Reading the clipboard asks its owner and waits: only Paste needs it, not every button's update.
    context.bClipboardHasScreens =
        nCommand == ID_LIST_PASTE && ClipboardTextHasTag(CScreenListRules::kClipboardFormat) != FALSE;
    return CScreenListRules::IsCommandEnabled(nCommand, GetStates(), context);
}

void CScreensManagerPage::RunCommand(int nCommand)
{
    // Keys reach this method without passing a button that could be greyed out, so the command is
    // checked here again.
    if (!IsCommandEnabled(nCommand))
        return;
    // Determines which commands set the modified flag here; Cut and Paste set it in their own
    // handlers, and only when screens were really removed or added.
    const bool bChanging = nCommand == ID_LIST_REMOVE || nCommand == ID_LIST_MOVE_UP || nCommand == ID_LIST_MOVE_DOWN;
    CResourceListPage::RunCommand(nCommand);
    if (bChanging)
        m_Doc.SetModifiedFlag();
    // Undo and redo may put new objects in place of the old screens, so their pictures are
    // dropped. After a move the preview needs no update, as the order of the rows does not change
    // a screen's picture.
    if (nCommand == ID_LIST_UNDO || nCommand == ID_LIST_REDO)
        ShowRemadeScreens();
    else if (nCommand != ID_LIST_MOVE_UP && nCommand != ID_LIST_MOVE_DOWN)
        UpdatePreview();
}

std::vector<CResourceListPage::SMenuItem> CScreensManagerPage::GetContextMenuItems() const
{
    std::vector<SMenuItem> items = GetListMenuItems();
    // Goes in before the last item, so the base's list must hold at least one. BuildContextMenu
    // relies on this place when it counts from the end.
    items.insert(items.end() - 1, {ID_SCREEN_PREVIEW, "Pre&view\tCtrl+T"});
    return items;
}

void CScreensManagerPage::OnSetActive()
{
    // Pictures drawn before another page was active are not used again.
    m_pPreview->ClearCache();
    UpdatePreview();
}

bool CScreensManagerPage::OnKillActive()
{
    const std::vector<int> selected = m_pList->GetSelectedRows();
    m_nSelectedRow = selected.empty() ? -1 : selected.front();
    return true;
}

void CScreensManagerPage::OnCommand(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case ID_LIST_ADD:
        AddFromGallery();
        break;
    case ID_LIST_PROPERTIES:
        EditScreen();
        break;
    case ID_SCREEN_PREVIEW:
        PreviewScreen();
        break;
    case ID_LIST_COPY:
        CopyScreens();
        break;
    case ID_LIST_CUT:
        // Copying comes first because deleting takes the selected screens out of the list. When
        // nothing was deleted, neither the modified flag nor a checkpoint is set.
        CopyScreens();
        if (m_pList->DeleteSelected() > 0) {
            m_Doc.SetModifiedFlag();
            m_pList->CheckPoint();
        }
        break;
    case ID_LIST_PASTE:
        PasteScreens();
        break;
    case ID_SCREEN_ADD_TO_GALLERY:
        AddScreenToGallery();
        break;
    case ID_SCREEN_IMPORT_TEXTS:
        ImportScreenStrings();
        break;
    default:
        // Each export command stands for one text table, numbered by its distance from the first
        // id: ID_SCREEN_EXPORT_FIRST + 2 exports table 2. Ids outside the range are passed on.
        if (event.GetId() >= ID_SCREEN_EXPORT_FIRST && event.GetId() <= ID_SCREEN_EXPORT_LAST)
            ExportScreenStrings(event.GetId() - ID_SCREEN_EXPORT_FIRST);
        else
            event.Skip();
        break;
    }
}

// Ctrl+T and Ctrl+F9 are the page's own; the list turns the other keys into its commands.
void CScreensManagerPage::OnListKey(wxKeyEvent& event)
{
    // The modifiers must be Ctrl alone, so Ctrl+Shift+T is not taken here and goes on to the tests
    // below.
    if (event.GetModifiers() == wxMOD_CONTROL && event.GetKeyCode() == 'T')
        RunCommand(ID_SCREEN_PREVIEW);
    else if (event.GetModifiers() == wxMOD_CONTROL && event.GetKeyCode() == WXK_F9)
        CreateScreenOfKind();
    else if (const int nCommand = CManagerListCtrl::GetListCommandForKey(event.GetKeyCode(), event.GetModifiers()))
        RunCommand(nCommand);
    else
        event.Skip();
}

void CScreensManagerPage::UpdatePreview()
{
    // With several rows selected the first one is shown; with none, or an object that is not a
    // screen, the preview is given null.
    const std::vector<int> selected = m_pList->GetSelectedRows();
    m_pPreview->ShowScreen(selected.empty() ? nullptr
                                            : dynamic_cast<CTSYScreenBase*>(m_pList->GetObjectAt(selected.front())));
}

// The pictures are kept by screen: a screen made anew may stand where a deleted one stood and would be
// shown with the old one's picture.
void CScreensManagerPage::ShowRemadeScreens()
{
    m_pPreview->ClearCache();
    UpdatePreview();
}

void CScreensManagerPage::ShowRow(int nRow)
{
    m_pList->DeselectAll();
    // A row outside the list leaves nothing selected, but the focus, buttons and preview are still
    // brought up to date.
    if (nRow >= 0 && nRow < m_pList->GetRowCount())
        m_pList->SelectAndFocusRow(nRow);
    m_pList->SetFocus();
    UpdateButtons();
    UpdatePreview();
}

void CScreensManagerPage::AddFromGallery()
{
    CAddScreenGallery gallery(this, m_Doc);
    gallery.m_nStageMask = m_nGalleryStage;
    if (gallery.ShowModal() != wxID_OK || gallery.m_ChosenFiles.IsEmpty())
        return;
    // The new screens are found by position: with 3 rows before and two files added, rows 3 and 4
    // are selected below. This counts on ImportScreenFile adding at the end of the list.
    const int nFirstNew = m_pList->GetRowCount();
    // GetNext returns the current path and moves pos on to the next, ending the loop with null. A
    // file that fails is reported by its path and the others are still tried.
    for (POSITION pos = gallery.m_ChosenFiles.GetHeadPosition(); pos;) {
        const CString& strPath = gallery.m_ChosenFiles.GetNext(pos);
        if (!m_Doc.ImportScreenFile(m_pScreens, strPath))
            GetUserInterface().MessageBox("Failed to add screen: " + strPath, "Error", MB_OK | MB_ICONERROR);
    }
    m_pList->RefreshList();
    // The theme is applied before the checkpoint, so that the recorded step already includes it.
    m_Doc.ApplyProjectTheme();
    m_pList->CheckPoint();
    m_pList->DeselectAll();
    for (int nRow = nFirstNew; nRow < m_pList->GetRowCount(); ++nRow)
        m_pList->SelectAndFocusRow(nRow);
    m_pList->SetFocus();
    UpdateButtons();
    ShowRemadeScreens();
}

void CScreensManagerPage::EditScreen()
{
    CTSYScreenBase* pScreen = GetSelectedScreen();
    if (!pScreen)
        return;
    // Remembered now because the row is selected again after the refresh. A selected screen was
    // found above, so the selection is expected to have a first row.
    const int nRow = m_pList->GetSelectedRows().front();
    CScreenPropertiesDisplayer displayer(m_Doc, m_Host);
    // Collects the names of the whole stage, the edited screen's own name included.
    for (auto* pScreenBase : ObjectsOf<CTSYScreenBase>(*m_pScreens))
        displayer.m_StageNames.AddTail(pScreenBase->m_Name);
    const bool bChanged = displayer.Show(pScreen, this) == IDOK;
    // The author waits for the new picture: it is drawn first, before the closed sheet is torn down and
    // before the undo checkpoint and the list's new texts.
    m_pPreview->RemoveCurrent();
    m_pPreview->ShowScreenNow(pScreen);
    // Only OK makes an undo step; the preview is redrawn and the row selected again after Cancel
    // as well.
    if (bChanged)
        m_pList->CheckPoint();
    m_pList->RefreshList();
    ShowRow(nRow);
}

void CScreensManagerPage::CreateScreenOfKind()
{
    CCreateScreenDialog dialog(this);
    dialog.m_strName = kProposedName;
    // The dialog gets the names already used in this stage along with its proposed one.
    for (const auto* pTaken : ObjectsOf<const CTSYScreenBase>(*m_pScreens))
        dialog.m_TakenNames.AddTail(pTaken->m_Name);
    if (dialog.ShowModal() != wxID_OK)
        return;
    // For a kind that yields no screen nothing is added to the stage. Otherwise the screen gets
    // its name, joins the list and is then matched to the project's languages, all before the rows
    // are refreshed.
    if (CTSYScreenBase* pScreen = CreateScreenByType(static_cast<UINT>(dialog.m_nKind))) {
        pScreen->m_Name = dialog.m_strName;
        m_pScreens->AddTail(pScreen);
        pScreen->SyncLanguages(m_Doc.m_Parts.m_Languages);
    }
    m_pList->RefreshList();
    UpdateButtons();
    ShowRemadeScreens();
    m_pList->CheckPoint();
}

void CScreensManagerPage::PreviewScreen()
{
    if (CTSYScreenBase* pScreen = GetSelectedScreen())
        m_Doc.PreviewScreen(pScreen, wxGetTopLevelParent(this));
    UpdateButtons();
    // The keyboard goes back to the list, so its shortcuts work again after the preview.
    m_pList->SetFocus();
}

void CScreensManagerPage::CopyScreens()
{
    std::vector<const CObject*> screens;
    // Gathers the screens in the order GetSelectedRows gives them; a row without an object is left
    // out.
    for (int nRow : m_pList->GetSelectedRows())
        if (const CObject* pScreen = m_pList->GetObjectAt(nRow))
            screens.push_back(pScreen);
    (void)CopyObjectsToClipboard(m_ClipboardKind, screens);
}

void CScreensManagerPage::PasteScreens()
{
    CWaitCursor wait;
    // Taken before the paste, since it is both where the screens go in and the first row to select
    // afterwards.
    const int nIndex = m_pList->GetInsertIndex();
    const int nPasted = CScreenListRules::PasteScreens(GetClipboardText(), *m_pScreens, nIndex);
    // With nothing pasted the rows, the modified flag and the undo history all stay as they were.
    if (nPasted == 0)
        return;
    m_pList->RefreshList();
    m_pList->DeselectAll();
    for (int nRow = nIndex; nRow < nIndex + nPasted; ++nRow)
        m_pList->SelectAndFocusRow(nRow);
    // Shows one row beyond the pasted ones where there is one. Three screens pasted at index 2
    // fill rows 2 to 4, so row 5 is brought into view; if the list ends at row 4, the smaller
    // value 4 is used.
    m_pList->EnsureRowVisible(std::min(nIndex + nPasted, m_pList->GetRowCount() - 1));
    m_Doc.SetModifiedFlag();
    UpdateButtons();
    ShowRemadeScreens();
    m_pList->CheckPoint();
}

void CScreensManagerPage::OnDropped(wxCommandEvent& event)
{
    // The event gives the drop row as counted before the move, which is not always where the
    // screen now stands: row 0 dropped at row 2 ends up in row 1. The row to select is therefore
    // worked out from both numbers.
    const int nRow = CScreenListRules::GetDroppedRow(event.GetInt(), static_cast<int>(event.GetExtraLong()));
    ShowRow(nRow);
    m_Doc.SetModifiedFlag();
    m_pList->CheckPoint();
}

std::unique_ptr<wxMenu> CScreensManagerPage::BuildAdvancedMenu() const
{
    // Built anew for each use, so the entries follow the current selection and the commands
    // enabled at that moment.
    return CScreenAdvancedMenu::Build(GetSelectedScreen(), IsCommandEnabled(ID_SCREEN_ADD_TO_GALLERY),
                                      IsCommandEnabled(ID_SCREEN_IMPORT_TEXTS));
}

std::unique_ptr<wxMenu> CScreensManagerPage::BuildContextMenu() const
{
    std::unique_ptr<wxMenu> pMenu = BuildMenu(GetContextMenuItems());
    // Counted from the end: in a menu of 10 items Preview is item 8 and Properties item 9, so
    // inserting at 8 puts the submenu just above Preview. The place holds only while
    // GetContextMenuItems keeps those two last.
    const size_t nPreview = pMenu->GetMenuItemCount() - 2;  // Preview and Properties close the menu
    // The submenu is released because the menu it is inserted into takes ownership and deletes it.
    pMenu->Insert(nPreview, wxID_ANY, "Ad&vanced", BuildAdvancedMenu().release());
    return pMenu;
}

void CScreensManagerPage::OnAdvanced(wxCommandEvent&)
{
    wxWindow* pButton = FindWindow(ID_ADVANCED_BUTTON);
    const std::unique_ptr<wxMenu> pMenu = BuildAdvancedMenu();
    // The button's position is relative to this page, the window the menu is shown on; adding the
    // width opens the menu at the button's top right corner.
    ShowMenu(*this, pButton->GetPosition() + wxPoint(pButton->GetSize().x, 0), *pMenu);
    m_pList->SetFocus();
}

void CScreensManagerPage::AddScreenToGallery()
{
    if (CTSYScreenBase* pScreen = GetSelectedScreen())
        (void)CScreenAdvancedMenu::AddToGallery(this, m_Doc, *pScreen, false);
}

void CScreensManagerPage::ExportScreenStrings(int nTable)
{
    if (CTSYScreenBase* pScreen = GetSelectedScreen())
        (void)CScreenTextsFile::Export(*pScreen, nTable, GetAppProfile(), m_Doc.m_Preferences.m_ProjectsFolder);
}

// Neither an undo step nor a new preview: the list shows no texts, and Cancel restores the stage.
void CScreensManagerPage::ImportScreenStrings()
{
    CTSYScreenBase* pScreen = GetSelectedScreen();
    CString strPath;
    // The path is asked for only when a screen is selected, and a cancelled question imports
    // nothing.
    if (pScreen && CScreenTextsFile::AskImportPath(strPath))
        (void)CScreenTextsFile::ImportFile(*pScreen, strPath);
}
