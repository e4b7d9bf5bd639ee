#pragma once
// The windows of a package-tree editor, shared by the package-tree control's dialog and the Select
// Packages page: the tree view of the working tree with its buttons (add category, remove, edit, the
// four moves), the list of project packages with the buttons that put the selected ones into the tree and
// take one out, and the choice of listing all packages or those not in the tree. The rules are the
// editor's (CPackageTreeEditBase); the view is built anew from the working tree after each change, with
// pictures from its own image list. The handlers are bound on the host window, which owns the controls.

#include "screendesign/PackageTreeEditBase.h"

#include <wx/treebase.h>

#include <functional>
#include <map>

class wxListBox;
class wxSizer;
class CNativeTreeCtrl;
class wxTreeEvent;
class wxWindow;

class CPackageTreeControls {
public:
    enum {
        ID_TREE = 1820,
        ID_TREE_LABEL = 1821,
        ID_TREE_FRAME = 1884,
        ID_LIST = 1028,
        ID_LIST_LABEL = 1822,
        ID_ADD_CATEGORY = 1328,
        ID_REMOVE = 1329,
        ID_EDIT = 1331,
        ID_MOVE_UP = 1334,
        ID_MOVE_DOWN = 1335,
        ID_MOVE_LEFT = 1336,
        ID_MOVE_RIGHT = 1337,
        ID_ADD_PACKAGES = 1338,
        ID_TAKE_OUT = 1339,
        ID_SHOW_ALL = 1919,
        ID_SHOW_UNUSED = 1920,
    };

    /// The host's language selector and the screen back on the project's current language, after a
    /// dialog that may have chosen another.
    using ReselectLanguageFn = std::function<void()>;

    CPackageTreeControls(wxWindow& host, CPackageTreeEditBase& edit, ReselectLanguageFn reselect);

    /// The tree, the transfer buttons, the package list and the show choice, children of the host.
    wxSizer* CreateControls();
    /// The view and the list from the editor's working tree, and the buttons.
    void Refresh();
    /// The show choice's buttons as the editor's mode says.
    void ShowMode();

    CNativeTreeCtrl* GetTree() const { return m_pTree; }
    wxListBox* GetPackageList() const { return m_pList; }
    /// The tree view's item of a working-tree item.
    wxTreeItemId FindViewItem(CPackageTreeModel::ItemId item) const;

    void OnAddCategory(wxCommandEvent& event);
    void OnRemove(wxCommandEvent& event);
    void OnEdit(wxCommandEvent& event);
    void OnMove(wxCommandEvent& event);
    void OnAddPackages(wxCommandEvent& event);
    void OnTakeOut(wxCommandEvent& event);

private:
    wxSizer* CreateTreeButtons();
    /// The view built anew from the working tree, its selection shown.
    void RefreshTree();
    void AddViewItems(const wxTreeItemId& parent, CPackageTreeModel::ItemId item);
    void FillPackageList();
    void RefreshButtons();
    void EditCategory(CPackageTreeModel::ItemId item);
    void EditPackage(CPackageTreeModel::ItemId item);
    /// After a change: the list when it shows unused packages only, the view, the buttons.
    void AfterTreeChange();
    void Press(int nId);

    void OnShowMode(wxCommandEvent& event);
    void OnTreeSelection(wxTreeEvent& event);
    void OnTreeKey(wxTreeEvent& event);
    void OnTreeActivated(wxTreeEvent& event);
    void OnTreeClick(wxMouseEvent& event);
    void OnListSelection(wxCommandEvent& event);

    wxWindow& m_Host;
    CPackageTreeEditBase& m_Edit;
    ReselectLanguageFn m_Reselect;
    CNativeTreeCtrl* m_pTree = nullptr;
    wxListBox* m_pList = nullptr;
    std::map<CPackageTreeModel::ItemId, wxTreeItemId> m_ViewItems;
    bool m_bRefreshing = false;
};
