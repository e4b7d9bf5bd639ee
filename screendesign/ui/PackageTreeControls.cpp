/*
 * Builds the package tree, its buttons and the package list in a host window, and turns their
 * events into changes of the working tree behind m_Edit. That working tree is the master: handlers
 * change it, then the view is emptied and rebuilt from it, selection included. A selection made in
 * the view travels the other way, except during a rebuild. Keys and double clicks are sent on as
 * button presses, so they share the buttons' handlers. CreateControls has to run before the other
 * methods, which find the controls by pointer or id.
 */
#include "screendesign/ui/PackageTreeControls.h"

#include "common/ui/NativeTreeCtrl.h"
#include "common/ui/ProgramPictureLoader.h"
#include "screendesign/ui/PackagePropertiesEditor.h"
#include "screendesign/ui/ScreenCategoryProps.h"

#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "project/TSYPackage.h"
#include "shell/ProgramPictures.h"

#include <wx/artprov.h>
#include <wx/bmpbuttn.h>
#include <wx/imaglist.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/treectrl.h>

namespace {

constexpr int kPictureSize = 16;
constexpr int kTreeWidth = 300;
constexpr int kTreeHeight = 220;
constexpr int kListWidth = 170;
// Positions in the tree's image list: CreateControls has to add the folder picture first and the
// package picture second, or the items show the wrong ones.
enum ETreeImage { IMAGE_FOLDER = 0, IMAGE_PACKAGE = 1 };
constexpr int kPackageImage = 3;  // of the strip of package pictures

struct SButton {
    int nId;
    const char* pszArt;
    const char* pszToolTip;
};

// The tree view item's link to its working-tree item.
class CViewItemData : public wxTreeItemData {
public:
    // The tree control owns this object and deletes it together with its item, so each rebuild
    // needs new ones.
    explicit CViewItemData(CPackageTreeModel::ItemId item) : m_nItem(item) {}
    CPackageTreeModel::ItemId m_nItem;
};

}  // namespace

CPackageTreeControls::CPackageTreeControls(wxWindow& host, CPackageTreeEditBase& edit, ReselectLanguageFn reselect)
    : m_Host(host),
      m_Edit(edit),
      m_Reselect(std::move(reselect))
{}

// Creates the controls as children of the host or of the tree's static box and returns their
// sizer. The caller has to put that sizer into the host's layout.
wxSizer* CPackageTreeControls::CreateControls()
{
    auto* pTreeBox = new wxStaticBoxSizer(new wxStaticBox(&m_Host, ID_TREE_FRAME, wxEmptyString), wxVERTICAL);
    pTreeBox->Add(new wxStaticText(pTreeBox->GetStaticBox(), ID_TREE_LABEL, "Package &tree:"),
                  wxSizerFlags().Border(wxBOTTOM, 2));
    m_pTree = new CNativeTreeCtrl(pTreeBox->GetStaticBox(), ID_TREE, wxDefaultPosition, wxSize(kTreeWidth, kTreeHeight),
                                  wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT | wxTR_SINGLE, false);
    // The tree's own pictures: nothing is added to a list that others share.
    auto* pImages = new wxImageList(kPictureSize, kPictureSize);
    pImages->Add(wxArtProvider::GetBitmap(wxART_FOLDER, wxART_LIST, wxSize(kPictureSize, kPictureSize)));
    pImages->Add(CProgramPictureLoader::LoadStripImage(BITMAP_PACKAGE_IMAGES, kPackageImage));
    // AssignImageList hands the list over to the tree, which deletes it; SetImageList would leave
    // that to this class.
    m_pTree->AssignImageList(pImages);
    pTreeBox->Add(m_pTree, wxSizerFlags(1).Expand());
    // CreateTreeButtons takes its parent window from m_pTree, so the tree must exist by now.
    pTreeBox->Add(CreateTreeButtons(), wxSizerFlags().Border(wxTOP, 4));

    auto* pTransfer = new wxBoxSizer(wxVERTICAL);
    const SButton kTransfer[] = {{ID_ADD_PACKAGES, wxART_GO_BACK, "Add selected package(s)"},
                                 {ID_TAKE_OUT, wxART_GO_FORWARD, "Take selected package out of the tree"}};
    for (const SButton& button : kTransfer) {
        auto* pButton =
            new wxBitmapButton(&m_Host, button.nId, wxArtProvider::GetBitmapBundle(button.pszArt, wxART_BUTTON));
        pButton->SetToolTip(button.pszToolTip);
        pTransfer->Add(pButton, wxSizerFlags().Border(wxBOTTOM, 4));
    }

    auto* pListColumn = new wxBoxSizer(wxVERTICAL);
    pListColumn->Add(new wxStaticText(&m_Host, ID_LIST_LABEL, "&Packages:"), wxSizerFlags().Border(wxBOTTOM, 2));
    // The list sorts itself, so a row number says nothing about the package's place in
    // GetListedPackages. Extended selection allows several packages to be added at once.
    m_pList = new wxListBox(&m_Host, ID_LIST, wxDefaultPosition, wxSize(kListWidth, -1), 0, nullptr,
                            wxLB_SORT | wxLB_EXTENDED);
    pListColumn->Add(m_pList, wxSizerFlags(1).Expand());
    // wxRB_GROUP starts a new group and the next radio button, created without it, joins; choosing
    // one clears the other.
    pListColumn->Add(
        new wxRadioButton(&m_Host, ID_SHOW_ALL, "&All packages", wxDefaultPosition, wxDefaultSize, wxRB_GROUP),
        wxSizerFlags().Border(wxTOP, 4));
    pListColumn->Add(new wxRadioButton(&m_Host, ID_SHOW_UNUSED, "Only packages &not in the tree"),
                     wxSizerFlags().Border(wxTOP, 2));

    auto* pColumns = new wxBoxSizer(wxHORIZONTAL);
    pColumns->Add(pTreeBox, wxSizerFlags(1).Expand());
    pColumns->Add(pTransfer, wxSizerFlags().CentreVertical().Border(wxLEFT | wxRIGHT));
    pColumns->Add(pListColumn, wxSizerFlags().Expand().Border(wxTOP, 8));

    // Command events climb from a control through its parents, so the host also receives clicks of
    // the buttons that sit inside the static box.
    m_Host.Bind(wxEVT_BUTTON, &CPackageTreeControls::OnAddCategory, this, ID_ADD_CATEGORY);
    m_Host.Bind(wxEVT_BUTTON, &CPackageTreeControls::OnRemove, this, ID_REMOVE);
    m_Host.Bind(wxEVT_BUTTON, &CPackageTreeControls::OnEdit, this, ID_EDIT);
    for (int nId : {ID_MOVE_UP, ID_MOVE_DOWN, ID_MOVE_LEFT, ID_MOVE_RIGHT})
        m_Host.Bind(wxEVT_BUTTON, &CPackageTreeControls::OnMove, this, nId);
    m_Host.Bind(wxEVT_BUTTON, &CPackageTreeControls::OnAddPackages, this, ID_ADD_PACKAGES);
    m_Host.Bind(wxEVT_BUTTON, &CPackageTreeControls::OnTakeOut, this, ID_TAKE_OUT);
    m_Host.Bind(wxEVT_RADIOBUTTON, &CPackageTreeControls::OnShowMode, this, ID_SHOW_ALL);
    m_Host.Bind(wxEVT_RADIOBUTTON, &CPackageTreeControls::OnShowMode, this, ID_SHOW_UNUSED);
    m_pTree->Bind(wxEVT_TREE_SEL_CHANGED, &CPackageTreeControls::OnTreeSelection, this);
    m_pTree->Bind(wxEVT_TREE_KEY_DOWN, &CPackageTreeControls::OnTreeKey, this);
    m_pTree->Bind(wxEVT_TREE_ITEM_ACTIVATED, &CPackageTreeControls::OnTreeActivated, this);
    // Mouse events do not climb to parent windows, so this one has to be bound on the tree itself.
    m_pTree->Bind(wxEVT_LEFT_DOWN, &CPackageTreeControls::OnTreeClick, this);
    m_pList->Bind(wxEVT_LISTBOX, &CPackageTreeControls::OnListSelection, this);
    return pColumns;
}

wxSizer* CPackageTreeControls::CreateTreeButtons()
{
    const SButton kButtons[] = {
        {ID_ADD_CATEGORY, wxART_NEW_DIR, "Add a category"},
        {ID_REMOVE, wxART_DELETE, "Remove selected item(s)"},
        {ID_EDIT, wxART_EDIT, "Edit selected item"},
        {ID_MOVE_UP, wxART_GO_UP, "Move selected item up"},
        {ID_MOVE_DOWN, wxART_GO_DOWN, "Move selected item down"},
        {ID_MOVE_RIGHT, wxART_GO_FORWARD, "Move selected item right"},
        {ID_MOVE_LEFT, wxART_GO_BACK, "Move selected item left"},
    };
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    wxWindow* pBox = m_pTree->GetParent();
    for (const SButton& button : kButtons) {
        auto* pButton =
            new wxBitmapButton(pBox, button.nId, wxArtProvider::GetBitmapBundle(button.pszArt, wxART_BUTTON));
        pButton->SetToolTip(button.pszToolTip);
        pRow->Add(pButton, wxSizerFlags().Border(wxRIGHT, 2));
    }
    return pRow;
}

// The buttons come last because their state depends on the list's selection, which refilling
// clears, and on the working tree's selection. The radio buttons are not touched here; ShowMode
// sets them.
void CPackageTreeControls::Refresh()
{
    FillPackageList();
    RefreshTree();
    RefreshButtons();
}

// Shows the stored mode in the radio buttons. SetValue sends no event, so OnShowMode does not run
// and the list is not refilled.
void CPackageTreeControls::ShowMode()
{
    const int nId = m_Edit.m_nShowMode == CPackageTreeModel::SHOW_ALL_PACKAGES ? ID_SHOW_ALL : ID_SHOW_UNUSED;
    static_cast<wxRadioButton*>(m_Host.FindWindow(nId))->SetValue(true);
}

// An item without a view gives a default wxTreeItemId, whose IsOk is false; RefreshTree relies on
// that when nothing is selected.
wxTreeItemId CPackageTreeControls::FindViewItem(CPackageTreeModel::ItemId item) const
{
    const auto it = m_ViewItems.find(item);
    return it == m_ViewItems.end() ? wxTreeItemId() : it->second;
}

void CPackageTreeControls::RefreshTree()
{
    // Deleting and selecting items can send selection events. Without this flag OnTreeSelection
    // would write those passing states into the working tree and lose the selection that is
    // restored below.
    m_bRefreshing = true;
    m_pTree->DeleteAllItems();
    // The stored view ids died with the deleted items.
    m_ViewItems.clear();
    const wxTreeItemId root = m_pTree->AddRoot(wxEmptyString);
    // The children of kNoItem are the top-level items. They hang under a root that wxTR_HIDE_ROOT
    // keeps out of sight, so the user sees them as the first level.
    for (CPackageTreeModel::ItemId item : m_Edit.GetTree().GetChildren(CPackageTreeModel::kNoItem))
        AddViewItems(root, item);
    m_pTree->ExpandAll();
    // Read from the working tree, since the view's own selection went with its items.
    const wxTreeItemId selected = FindViewItem(m_Edit.GetTree().GetSelected());
    if (selected.IsOk())
        m_pTree->SelectItem(selected);
    else
        m_pTree->UnselectAll();
    m_bRefreshing = false;
}

// Adds the item, then its children below it, depth first. A category holding two packages thus
// gives a folder with two package items under it, in the working tree's order.
void CPackageTreeControls::AddViewItems(const wxTreeItemId& parent, CPackageTreeModel::ItemId item)
{
    const CPackageTreeModel& tree = m_Edit.GetTree();
    const int nImage = tree.IsCategory(item) ? IMAGE_FOLDER : IMAGE_PACKAGE;
    // The picture number is passed twice, for the normal and the selected state, so selecting an
    // item does not change its picture.
    const wxTreeItemId view =
        m_pTree->AppendItem(parent, ToWx(m_Edit.GetLabel(item)), nImage, nImage, new CViewItemData(item));
    m_ViewItems[item] = view;
    for (CPackageTreeModel::ItemId child : tree.GetChildren(item))
        AddViewItems(view, child);
}

// Each row carries its package's pointer as untyped client data, which the list box neither owns
// nor deletes. Clearing also drops the selected rows, so callers run RefreshButtons afterwards.
void CPackageTreeControls::FillPackageList()
{
    m_pList->Clear();
    for (CTSYPackage* pPackage : m_Edit.GetListedPackages())
        m_pList->Append(ToWx(pPackage->m_ID), pPackage);
}

void CPackageTreeControls::RefreshButtons()
{
    // The working tree decides what its selected item allows; the two add buttons are handled
    // apart because they depend on other things.
    const SPackageTreeButtons buttons = m_Edit.GetTree().GetButtons();
    const std::pair<int, bool> kStates[] = {
        {ID_REMOVE, buttons.bRemove},      {ID_EDIT, buttons.bEdit},          {ID_MOVE_UP, buttons.bMoveUp},
        {ID_MOVE_DOWN, buttons.bMoveDown}, {ID_MOVE_LEFT, buttons.bMoveLeft}, {ID_MOVE_RIGHT, buttons.bMoveRight},
        {ID_TAKE_OUT, buttons.bTakeOut},
    };
    for (const auto& [nId, bEnabled] : kStates)
        m_Host.FindWindow(nId)->Enable(bEnabled);
    // GetSelections wants an array to fill, but only the count it returns matters here: no
    // selected row, nothing to add.
    wxArrayInt selections;
    m_Host.FindWindow(ID_ADD_PACKAGES)->Enable(m_pList->GetSelections(selections) > 0);
    // A negative number means no new category can be made; OnAddCategory makes the same test.
    m_Host.FindWindow(ID_ADD_CATEGORY)->Enable(m_Edit.GetNewCategoryNumber() >= 0);
}

// Common end of the handlers that add or remove items. The list is refilled only when it shows the
// packages missing from the tree; with all packages shown it stays as it is, selected rows
// included. The focus returns to the tree so that its keys go on working after a button click.
void CPackageTreeControls::AfterTreeChange()
{
    if (m_Edit.m_nShowMode == CPackageTreeModel::SHOW_PACKAGES_NOT_IN_TREE)
        FillPackageList();
    RefreshTree();
    RefreshButtons();
    m_pTree->SetFocus();
}

// Runs the button's handler at once, before returning. The made-up click ignores whether the
// button is disabled, so callers test that first where it matters.
void CPackageTreeControls::Press(int nId)
{
    wxCommandEvent click(wxEVT_BUTTON, nId);
    m_Host.ProcessWindowEvent(click);
}

void CPackageTreeControls::OnAddCategory(wxCommandEvent&)
{
    // Tested here although the button is disabled in this case, because the Insert key comes in
    // without looking at the button.
    const int nNumber = m_Edit.GetNewCategoryNumber();
    if (nNumber < 0)
        return;
    // The dialog works on the screen under the new number before any tree item exists; the item is
    // added only on OK.
    CScreenCategoryProps dialog(&m_Host, m_Edit.GetTreeNumber());
    dialog.m_pScreen = &m_Edit.GetScreen();
    dialog.m_nNumber = nNumber;
    if (dialog.ShowModal() == wxID_OK) {
        CPackageTreeData flags;
        flags.m_Install = dialog.m_Install;
        flags.m_Enabled = dialog.m_Enabled;
        flags.m_Expanded = dialog.m_Expanded;
        (void)m_Edit.AddCategory(nNumber, flags);
    }
    // Runs after Cancel as well as after OK, since the dialog had the screen in both cases.
    m_Reselect();
    AfterTreeChange();
}

void CPackageTreeControls::OnRemove(wxCommandEvent&)
{
    m_Edit.RemoveSelected();
    AfterTreeChange();
}

void CPackageTreeControls::OnTakeOut(wxCommandEvent&)
{
    m_Edit.TakeOutSelected();
    AfterTreeChange();
}

void CPackageTreeControls::OnAddPackages(wxCommandEvent&)
{
    wxArrayInt selections;
    m_pList->GetSelections(selections);
    // The pointers are collected before the tree changes, because AfterTreeChange may refill the
    // list and make the row numbers meaningless.
    std::vector<const CTSYPackage*> packages;
    for (int nIndex : selections)
        packages.push_back(static_cast<const CTSYPackage*>(m_pList->GetClientData(static_cast<unsigned>(nIndex))));
    m_Edit.AddPackages(packages);
    AfterTreeChange();
}

void CPackageTreeControls::OnEdit(wxCommandEvent&)
{
    const CPackageTreeModel::ItemId item = m_Edit.GetTree().GetSelected();
    if (m_Edit.GetTree().IsCategory(item))
        EditCategory(item);
    else if (m_Edit.GetTree().IsPackage(item))
        EditPackage(item);
    else
        return;
    // Both calls follow a cancelled edit too. The rebuild fetches every label anew, so a changed
    // name shows up in the view.
    m_Reselect();
    RefreshTree();
}

void CPackageTreeControls::EditCategory(CPackageTreeModel::ItemId item)
{
    // A reference, so the assignments after OK go straight into the working tree's own data.
    CPackageTreeData& data = *m_Edit.GetTree().GetData(item);
    // The dialog is given the screen itself, while number and flags are copies. Cancel therefore
    // needs the texts put back, but can simply drop the copies.
    m_Edit.BackUpTexts();
    CScreenCategoryProps dialog(&m_Host, m_Edit.GetTreeNumber());
    dialog.m_pScreen = &m_Edit.GetScreen();
    dialog.m_nNumber = data.m_nCtrlID;
    dialog.m_Install = data.m_Install;
    dialog.m_Enabled = data.m_Enabled;
    dialog.m_Expanded = data.m_Expanded;
    if (dialog.ShowModal() != wxID_OK) {
        m_Edit.RestoreTexts();
        return;
    }
    // The number is taken back along with the flags, as the dialog may return a different one.
    data.m_nCtrlID = dialog.m_nNumber;
    data.m_Install = dialog.m_Install;
    data.m_Enabled = dialog.m_Enabled;
    data.m_Expanded = dialog.m_Expanded;
}

void CPackageTreeControls::EditPackage(CPackageTreeModel::ItemId item)
{
    const CPackagePropertiesEditor& editor = GetPackagePropertiesEditor();
    // With no editor set, the edit is never begun and nothing happens. The same holds when
    // BeginPackageEdit gives null, so CancelPackageEdit only ever follows an edit that was begun.
    CTSYPackage* pPackage = editor ? m_Edit.BeginPackageEdit(item) : nullptr;
    if (pPackage && editor(&m_Host, *pPackage) != IDOK)
        m_Edit.CancelPackageEdit(*pPackage);
}

// Moving the first top-level item up or left, or an item right under a package, changes nothing.
void CPackageTreeControls::OnMove(wxCommandEvent& event)
{
    CPackageTreeModel& tree = m_Edit.GetTree();
    const CPackageTreeModel::ItemId item = tree.GetSelected();
    // CreateControls binds four ids to this handler; three are named and ID_MOVE_RIGHT takes the
    // default branch.
    switch (event.GetId()) {
    case ID_MOVE_UP:
        (void)tree.MoveUp(item);
        break;
    case ID_MOVE_DOWN:
        (void)tree.MoveDown(item);
        break;
    case ID_MOVE_LEFT:
        (void)tree.MoveLeft(item);
        break;
    default:
        (void)tree.MoveRight(item);
        break;
    }
    // Rebuilding also selects the moved item again, so pressing the button repeatedly carries the
    // same item further. The buttons follow because its new place may allow different moves.
    RefreshTree();
    RefreshButtons();
    m_pTree->SetFocus();
}

void CPackageTreeControls::OnShowMode(wxCommandEvent& event)
{
    m_Edit.m_nShowMode = event.GetId() == ID_SHOW_ALL ? CPackageTreeModel::SHOW_ALL_PACKAGES
                                                      : CPackageTreeModel::SHOW_PACKAGES_NOT_IN_TREE;
    // The mode changes what the list offers, not the tree, so the tree is not rebuilt. The refill
    // leaves no row selected, and RefreshButtons then disables the add button.
    FillPackageList();
    RefreshButtons();
}

void CPackageTreeControls::OnTreeSelection(wxTreeEvent& event)
{
    if (m_bRefreshing)
        return;
    // An item without a link gives null and selects kNoItem, which turns off the buttons that need
    // an item.
    const auto* pData = dynamic_cast<const CViewItemData*>(m_pTree->GetItemData(event.GetItem()));
    m_Edit.GetTree().Select(pData ? pData->m_nItem : CPackageTreeModel::kNoItem);
    RefreshButtons();
}

void CPackageTreeControls::OnTreeKey(wxTreeEvent& event)
{
    const wxKeyEvent& key = event.GetKeyEvent();
    const int nCode = key.GetKeyCode();
    // Press would reach a disabled button's handler, so the keys for removing, editing and moving
    // ask the button first. Insert skips this because OnAddCategory checks for itself.
    auto enabled = [this](int nId) { return m_Host.FindWindow(nId)->IsEnabled(); };
    if (nCode == WXK_INSERT)
        Press(ID_ADD_CATEGORY);
    else if (nCode == WXK_DELETE && enabled(ID_REMOVE))
        Press(ID_REMOVE);
    else if (key.ControlDown() && nCode == 'P' && enabled(ID_EDIT))
        Press(ID_EDIT);
    else if (key.AltDown() && nCode == WXK_UP && enabled(ID_MOVE_UP))
        Press(ID_MOVE_UP);
    else if (key.AltDown() && nCode == WXK_DOWN && enabled(ID_MOVE_DOWN))
        Press(ID_MOVE_DOWN);
    else if (key.ControlDown() && nCode == 'U') {
        // Ctrl+U clears the selection in the working tree first; the rebuild then finds none and
        // leaves the view unselected. Ctrl with A, C, V, X, Y or Z is swallowed below, and other
        // keys, including shortcuts whose button is disabled, are skipped on to the tree's normal
        // handling.
        m_Edit.GetTree().Select(CPackageTreeModel::kNoItem);
        RefreshTree();
        RefreshButtons();
    } else if (!(key.ControlDown() && CString("ACVXYZ").Find(static_cast<char>(nCode)) >= 0))
        event.Skip();
}

// A double click edits; it never expands or collapses.
void CPackageTreeControls::OnTreeActivated(wxTreeEvent&)
{
    if (m_Host.FindWindow(ID_EDIT)->IsEnabled())
        Press(ID_EDIT);
}

// A click below every item clears the selection.
void CPackageTreeControls::OnTreeClick(wxMouseEvent& event)
{
    // HitTest gives an invalid item when the point lies on none. That click ends here, while a
    // click on an item is skipped on so that the tree can select or expand it.
    if (!m_pTree->HitTest(event.GetPosition()).IsOk()) {
        m_Edit.GetTree().Select(CPackageTreeModel::kNoItem);
        m_pTree->UnselectAll();
        RefreshButtons();
        return;
    }
    event.Skip();
}

// Selected rows affect only the button that adds packages; the working tree's selection stays as
// it is.
void CPackageTreeControls::OnListSelection(wxCommandEvent&)
{
    RefreshButtons();
}
