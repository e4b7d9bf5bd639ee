#include "screendesign/ui/CustCtrlSelectPackagesPropDlg.h"

#include "screendesign/ui/PackagePropertiesEditor.h"
#include "screendesign/ui/ScreenCategoryProps.h"
#include "document/DesignDoc.h"
#include "document/ui/LanguageSelectorComboBox.h"
#include "screens/TSYCtrlSelectPackageTree.h"
#include "screens/TSYScreenCustom.h"

#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "project/TSYPackage.h"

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
constexpr int kTreeHeight = 260;
constexpr int kListWidth = 170;
enum ETreeImage { IMAGE_FOLDER = 0, IMAGE_PACKAGE = 1 };

struct SButton {
    int nId;
    const char* pszArt;
    const char* pszToolTip;
};

// The tree view item's link to its working-tree item.
class CViewItemData : public wxTreeItemData {
public:
    explicit CViewItemData(CPackageTreeModel::ItemId item) : m_nItem(item) {}
    CPackageTreeModel::ItemId m_nItem;
};

}  // namespace

CCustCtrlSelectPackagesPropDlg::CCustCtrlSelectPackagesPropDlg(wxWindow* pParent, CTSYCtrlSelectPackageTree& ctrl,
                                                               CTSYScreenCustom& screen, CObList& packages)
    : CCustCtrlPropDlg(pParent, ctrl, screen),
      m_Edit(ctrl, screen, packages)
{
    CreateControls();
    (void)SelectTextLanguage(m_Screen);  // the labels and the package list read the screen's current table
    m_Edit.Load();
    FillPackageList();
    RefreshTree();
    RefreshButtons();
    Bind(wxEVT_BUTTON, &CCustCtrlSelectPackagesPropDlg::OnAddCategory, this, ID_ADD_CATEGORY);
    Bind(wxEVT_BUTTON, &CCustCtrlSelectPackagesPropDlg::OnRemove, this, ID_REMOVE);
    Bind(wxEVT_BUTTON, &CCustCtrlSelectPackagesPropDlg::OnEdit, this, ID_EDIT);
    for (int nId : {ID_MOVE_UP, ID_MOVE_DOWN, ID_MOVE_LEFT, ID_MOVE_RIGHT})
        Bind(wxEVT_BUTTON, &CCustCtrlSelectPackagesPropDlg::OnMove, this, nId);
    Bind(wxEVT_BUTTON, &CCustCtrlSelectPackagesPropDlg::OnAddPackages, this, ID_ADD_PACKAGES);
    Bind(wxEVT_BUTTON, &CCustCtrlSelectPackagesPropDlg::OnTakeOut, this, ID_TAKE_OUT);
    Bind(wxEVT_BUTTON, &CCustCtrlSelectPackagesPropDlg::OnOK, this, wxID_OK);
    Bind(wxEVT_RADIOBUTTON, &CCustCtrlSelectPackagesPropDlg::OnShowMode, this, ID_SHOW_ALL);
    Bind(wxEVT_RADIOBUTTON, &CCustCtrlSelectPackagesPropDlg::OnShowMode, this, ID_SHOW_UNUSED);
    m_pTree->Bind(wxEVT_TREE_SEL_CHANGED, &CCustCtrlSelectPackagesPropDlg::OnTreeSelection, this);
    m_pTree->Bind(wxEVT_TREE_KEY_DOWN, &CCustCtrlSelectPackagesPropDlg::OnTreeKey, this);
    m_pTree->Bind(wxEVT_TREE_ITEM_ACTIVATED, &CCustCtrlSelectPackagesPropDlg::OnTreeActivated, this);
    m_pTree->Bind(wxEVT_LEFT_DOWN, &CCustCtrlSelectPackagesPropDlg::OnTreeClick, this);
    m_pList->Bind(wxEVT_LISTBOX, &CCustCtrlSelectPackagesPropDlg::OnListSelection, this);
}

void CCustCtrlSelectPackagesPropDlg::CreateControls()
{
    auto* pTreeBox = new wxStaticBoxSizer(new wxStaticBox(this, ID_TREE_FRAME, wxEmptyString), wxVERTICAL);
    pTreeBox->Add(new wxStaticText(pTreeBox->GetStaticBox(), ID_TREE_LABEL, "Package &tree:"), wxSizerFlags().Border(wxBOTTOM, 2));
    m_pTree = new wxTreeCtrl(pTreeBox->GetStaticBox(), ID_TREE, wxDefaultPosition, wxSize(kTreeWidth, kTreeHeight),
                             wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT | wxTR_SINGLE | wxTR_FULL_ROW_HIGHLIGHT);
    auto* pImages = new wxImageList(kPictureSize, kPictureSize);
    pImages->Add(wxArtProvider::GetBitmap(wxART_FOLDER, wxART_LIST, wxSize(kPictureSize, kPictureSize)));
    pImages->Add(wxArtProvider::GetBitmap(wxART_NORMAL_FILE, wxART_LIST, wxSize(kPictureSize, kPictureSize)));
    m_pTree->AssignImageList(pImages);
    pTreeBox->Add(m_pTree, wxSizerFlags(1).Expand());
    pTreeBox->Add(CreateTreeButtons(), wxSizerFlags().Border(wxTOP, 4));

    auto* pTransfer = new wxBoxSizer(wxVERTICAL);
    const SButton kTransfer[] = {{ID_ADD_PACKAGES, wxART_GO_BACK, "Add selected package(s)"},
                                 {ID_TAKE_OUT, wxART_GO_FORWARD, nullptr}};
    for (const SButton& button : kTransfer) {
        auto* pButton = new wxBitmapButton(this, button.nId, wxArtProvider::GetBitmapBundle(button.pszArt, wxART_BUTTON));
        if (button.pszToolTip)
            pButton->SetToolTip(button.pszToolTip);
        pTransfer->Add(pButton, wxSizerFlags().Border(wxBOTTOM, 4));
    }

    auto* pListColumn = new wxBoxSizer(wxVERTICAL);
    pListColumn->Add(new wxStaticText(this, ID_LIST_LABEL, "&Packages:"), wxSizerFlags().Border(wxBOTTOM, 2));
    m_pList = new wxListBox(this, ID_LIST, wxDefaultPosition, wxSize(kListWidth, -1), 0, nullptr, wxLB_SORT | wxLB_EXTENDED);
    pListColumn->Add(m_pList, wxSizerFlags(1).Expand());

    auto* pColumns = new wxBoxSizer(wxHORIZONTAL);
    pColumns->Add(pTreeBox, wxSizerFlags(1).Expand());
    pColumns->Add(pTransfer, wxSizerFlags().CentreVertical().Border(wxLEFT | wxRIGHT));
    pColumns->Add(pListColumn, wxSizerFlags().Expand().Border(wxTOP, 8));
    auto* pContent = new wxBoxSizer(wxVERTICAL);
    pContent->Add(pColumns, wxSizerFlags(1).Expand());
    pContent->Add(MakeRadios("Show", {{ID_SHOW_ALL, "&All packages"}, {ID_SHOW_UNUSED, "Only packages &not in the tree"}},
                             wxHORIZONTAL),
                  wxSizerFlags().Expand().Border(wxTOP));
    FinishLayout(pContent);
}

wxSizer* CCustCtrlSelectPackagesPropDlg::CreateTreeButtons()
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
        auto* pButton = new wxBitmapButton(pBox, button.nId, wxArtProvider::GetBitmapBundle(button.pszArt, wxART_BUTTON));
        pButton->SetToolTip(button.pszToolTip);
        pRow->Add(pButton, wxSizerFlags().Border(wxRIGHT, 2));
    }
    return pRow;
}

wxTreeItemId CCustCtrlSelectPackagesPropDlg::FindViewItem(CPackageTreeModel::ItemId item) const
{
    const auto it = m_ViewItems.find(item);
    return it == m_ViewItems.end() ? wxTreeItemId() : it->second;
}

void CCustCtrlSelectPackagesPropDlg::ExchangeValues(bool bSave)
{
    ExchangeRadio(bSave, {ID_SHOW_ALL, ID_SHOW_UNUSED}, m_Edit.m_nShowMode);
}

void CCustCtrlSelectPackagesPropDlg::RefreshTree()
{
    m_bRefreshing = true;
    m_pTree->DeleteAllItems();
    m_ViewItems.clear();
    const wxTreeItemId root = m_pTree->AddRoot(wxEmptyString);
    for (CPackageTreeModel::ItemId item : m_Edit.GetTree().GetChildren(CPackageTreeModel::kNoItem))
        AddViewItems(root, item);
    m_pTree->ExpandAll();
    const wxTreeItemId selected = FindViewItem(m_Edit.GetTree().GetSelected());
    if (selected.IsOk())
        m_pTree->SelectItem(selected);
    else
        m_pTree->UnselectAll();
    m_bRefreshing = false;
}

void CCustCtrlSelectPackagesPropDlg::AddViewItems(const wxTreeItemId& parent, CPackageTreeModel::ItemId item)
{
    const CPackageTreeModel& tree = m_Edit.GetTree();
    const int nImage = tree.IsCategory(item) ? IMAGE_FOLDER : IMAGE_PACKAGE;
    const wxTreeItemId view = m_pTree->AppendItem(parent, ToWx(m_Edit.GetLabel(item)), nImage, nImage, new CViewItemData(item));
    m_ViewItems[item] = view;
    for (CPackageTreeModel::ItemId child : tree.GetChildren(item))
        AddViewItems(view, child);
}

void CCustCtrlSelectPackagesPropDlg::FillPackageList()
{
    m_pList->Clear();
    for (CTSYPackage* pPackage : m_Edit.GetListedPackages())
        m_pList->Append(ToWx(pPackage->m_ID), pPackage);
}

void CCustCtrlSelectPackagesPropDlg::RefreshButtons()
{
    const SPackageTreeButtons buttons = m_Edit.GetTree().GetButtons();
    const std::pair<int, bool> kStates[] = {
        {ID_REMOVE, buttons.bRemove},       {ID_EDIT, buttons.bEdit},           {ID_MOVE_UP, buttons.bMoveUp},
        {ID_MOVE_DOWN, buttons.bMoveDown},  {ID_MOVE_LEFT, buttons.bMoveLeft}, {ID_MOVE_RIGHT, buttons.bMoveRight},
        {ID_TAKE_OUT, buttons.bTakeOut},
    };
    for (const auto& [nId, bEnabled] : kStates)
        FindWindow(nId)->Enable(bEnabled);
    wxArrayInt selections;
    FindWindow(ID_ADD_PACKAGES)->Enable(m_pList->GetSelections(selections) > 0);
}

void CCustCtrlSelectPackagesPropDlg::ReselectLanguage()
{
    if (!g_pDesignDoc)
        return;
    const CTSYLanguageMap& current = g_pDesignDoc->m_CurrentLanguage;
    GetLanguageSelector()->SelectLanguageById(current.m_Primary, current.m_Secondary);
    m_Screen.GetLanguageManager().SelectLanguage(current.m_Primary, current.m_Secondary);
}

void CCustCtrlSelectPackagesPropDlg::AfterTreeChange()
{
    if (m_Edit.m_nShowMode == CPackageTreeModel::SHOW_PACKAGES_NOT_IN_TREE)
        FillPackageList();
    RefreshTree();
    RefreshButtons();
    m_pTree->SetFocus();
}

void CCustCtrlSelectPackagesPropDlg::OnAddCategory(wxCommandEvent&)
{
    const int nNumber = m_Edit.GetNewCategoryNumber();
    CScreenCategoryProps dialog(this, m_Edit.GetTreeNumber());
    dialog.m_pScreen = &m_Screen;
    dialog.m_nNumber = nNumber;
    if (dialog.ShowModal() == wxID_OK) {
        CPackageTreeData flags;
        flags.m_Install = dialog.m_Install;
        flags.m_Enabled = dialog.m_Enabled;
        flags.m_Expanded = dialog.m_Expanded;
        (void)m_Edit.AddCategory(nNumber, flags);
    }
    ReselectLanguage();
    AfterTreeChange();
}

void CCustCtrlSelectPackagesPropDlg::OnRemove(wxCommandEvent&)
{
    m_Edit.RemoveSelected();
    AfterTreeChange();
}

void CCustCtrlSelectPackagesPropDlg::OnTakeOut(wxCommandEvent&)
{
    m_Edit.TakeOutSelected();
    AfterTreeChange();
}

void CCustCtrlSelectPackagesPropDlg::OnAddPackages(wxCommandEvent&)
{
    wxArrayInt selections;
    m_pList->GetSelections(selections);
    std::vector<const CTSYPackage*> packages;
    for (int nIndex : selections)
        packages.push_back(static_cast<const CTSYPackage*>(m_pList->GetClientData(static_cast<unsigned>(nIndex))));
    m_Edit.AddPackages(packages);
    AfterTreeChange();
}

void CCustCtrlSelectPackagesPropDlg::OnEdit(wxCommandEvent&)
{
    const CPackageTreeModel::ItemId item = m_Edit.GetTree().GetSelected();
    if (m_Edit.GetTree().IsCategory(item))
        EditCategory(item);
    else if (m_Edit.GetTree().IsPackage(item))
        EditPackage(item);
    else
        return;
    ReselectLanguage();
    RefreshTree();
}

void CCustCtrlSelectPackagesPropDlg::EditCategory(CPackageTreeModel::ItemId item)
{
    CPackageTreeData& data = *m_Edit.GetTree().GetData(item);
    m_Edit.BackUpTexts();
    CScreenCategoryProps dialog(this, m_Edit.GetTreeNumber());
    dialog.m_pScreen = &m_Screen;
    dialog.m_nNumber = data.m_nCtrlID;
    dialog.m_Install = data.m_Install;
    dialog.m_Enabled = data.m_Enabled;
    dialog.m_Expanded = data.m_Expanded;
    if (dialog.ShowModal() != wxID_OK) {
        m_Edit.RestoreTexts();
        return;
    }
    data.m_nCtrlID = dialog.m_nNumber;
    data.m_Install = dialog.m_Install;
    data.m_Enabled = dialog.m_Enabled;
    data.m_Expanded = dialog.m_Expanded;
}

void CCustCtrlSelectPackagesPropDlg::EditPackage(CPackageTreeModel::ItemId item)
{
    const CPackagePropertiesEditor& editor = GetPackagePropertiesEditor();
    CTSYPackage* pPackage = editor ? m_Edit.BeginPackageEdit(item) : nullptr;
    if (pPackage && editor(this, *pPackage) != IDOK)
        m_Edit.CancelPackageEdit(*pPackage);
}

// Moving the first top-level item up or left, or an item right under a package, changes nothing.
void CCustCtrlSelectPackagesPropDlg::OnMove(wxCommandEvent& event)
{
    CPackageTreeModel& tree = m_Edit.GetTree();
    const CPackageTreeModel::ItemId item = tree.GetSelected();
    switch (event.GetId()) {
    case ID_MOVE_UP: (void)tree.MoveUp(item); break;
    case ID_MOVE_DOWN: (void)tree.MoveDown(item); break;
    case ID_MOVE_LEFT: (void)tree.MoveLeft(item); break;
    default: (void)tree.MoveRight(item); break;
    }
    RefreshTree();
    RefreshButtons();
    m_pTree->SetFocus();
}

void CCustCtrlSelectPackagesPropDlg::OnShowMode(wxCommandEvent& event)
{
    m_Edit.m_nShowMode = event.GetId() == ID_SHOW_ALL ? CPackageTreeModel::SHOW_ALL_PACKAGES
                                                     : CPackageTreeModel::SHOW_PACKAGES_NOT_IN_TREE;
    FillPackageList();
    RefreshButtons();
}

void CCustCtrlSelectPackagesPropDlg::OnTreeSelection(wxTreeEvent& event)
{
    if (m_bRefreshing)
        return;
    const auto* pData = dynamic_cast<const CViewItemData*>(m_pTree->GetItemData(event.GetItem()));
    m_Edit.GetTree().Select(pData ? pData->m_nItem : CPackageTreeModel::kNoItem);
    RefreshButtons();
}

void CCustCtrlSelectPackagesPropDlg::OnTreeKey(wxTreeEvent& event)
{
    const wxKeyEvent& key = event.GetKeyEvent();
    const int nCode = key.GetKeyCode();
    auto press = [this](int nId) {
        wxCommandEvent click(wxEVT_BUTTON, nId);
        ProcessWindowEvent(click);
    };
    if (nCode == WXK_INSERT)
        press(ID_ADD_CATEGORY);
    else if (nCode == WXK_DELETE && FindWindow(ID_REMOVE)->IsEnabled())
        press(ID_REMOVE);
    else if (key.ControlDown() && nCode == 'P' && FindWindow(ID_EDIT)->IsEnabled())
        press(ID_EDIT);
    else if (key.AltDown() && nCode == WXK_UP && FindWindow(ID_MOVE_UP)->IsEnabled())
        press(ID_MOVE_UP);
    else if (key.AltDown() && nCode == WXK_DOWN && FindWindow(ID_MOVE_DOWN)->IsEnabled())
        press(ID_MOVE_DOWN);
    else if (key.ControlDown() && nCode == 'U') {
        m_Edit.GetTree().Select(CPackageTreeModel::kNoItem);
        RefreshTree();
        RefreshButtons();
    } else if (!(key.ControlDown() && CString("ACVXYZ").Find(static_cast<char>(nCode)) >= 0))
        event.Skip();
}

// A double click edits; it never expands or collapses.
void CCustCtrlSelectPackagesPropDlg::OnTreeActivated(wxTreeEvent&)
{
    if (FindWindow(ID_EDIT)->IsEnabled()) {
        wxCommandEvent click(wxEVT_BUTTON, ID_EDIT);
        ProcessWindowEvent(click);
    }
}

// A click beside every item, or to the right of a label, clears the selection.
void CCustCtrlSelectPackagesPropDlg::OnTreeClick(wxMouseEvent& event)
{
    int nFlags = 0;
    const wxTreeItemId item = m_pTree->HitTest(event.GetPosition(), nFlags);
    if (!item.IsOk() || (nFlags & wxTREE_HITTEST_ONITEMRIGHT)) {
        m_Edit.GetTree().Select(CPackageTreeModel::kNoItem);
        m_pTree->UnselectAll();
        RefreshButtons();
        return;
    }
    event.Skip();
}

void CCustCtrlSelectPackagesPropDlg::OnListSelection(wxCommandEvent&)
{
    RefreshButtons();
}

void CCustCtrlSelectPackagesPropDlg::OnOK(wxCommandEvent& event)
{
    m_Edit.Store();
    event.Skip();
}
