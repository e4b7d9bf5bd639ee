#pragma once
// The properties of a package-tree control of a Custom screen: the tree of categories and project packages
// that the installer's package selection shows. The author adds categories and packages, orders and nests
// them and edits each item; OK stores the tree and the category numbers into the screen and the control
// itself. The working tree, its rules and its backups are headless (CCustCtrlPackageTreeEdit); the tree
// view shows the working tree and is built anew from it after each change.

#include "screendesign/CustCtrlPackageTreeEdit.h"
#include "screendesign/ui/CustCtrlPropDlg.h"

#include <wx/treebase.h>

#include <map>

class CTSYCtrlSelectPackageTree;
class wxListBox;
class wxTreeCtrl;
class wxTreeEvent;

class CCustCtrlSelectPackagesPropDlg : public CCustCtrlPropDlg {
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

    CCustCtrlSelectPackagesPropDlg(wxWindow* pParent, CTSYCtrlSelectPackageTree& ctrl, CTSYScreenCustom& screen,
                                   CObList& packages);

    CCustCtrlPackageTreeEdit& GetEdit() { return m_Edit; }
    wxTreeCtrl* GetTree() const { return m_pTree; }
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
    void CreateControls();
    wxSizer* CreateTreeButtons();
    void ExchangeValues(bool bSave) override;
    /// The view built anew from the working tree, its selection shown.
    void RefreshTree();
    void AddViewItems(const wxTreeItemId& parent, CPackageTreeModel::ItemId item);
    void FillPackageList();
    void RefreshButtons();
    /// The selector and the screen back on the project's current language.
    void ReselectLanguage();
    void EditCategory(CPackageTreeModel::ItemId item);
    void EditPackage(CPackageTreeModel::ItemId item);
    /// After a change: the list when it shows unused packages only, the view, the buttons.
    void AfterTreeChange();

    void OnShowMode(wxCommandEvent& event);
    void OnTreeSelection(wxTreeEvent& event);
    void OnTreeKey(wxTreeEvent& event);
    void OnTreeActivated(wxTreeEvent& event);
    void OnTreeClick(wxMouseEvent& event);
    void OnListSelection(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);

    CCustCtrlPackageTreeEdit m_Edit;
    wxTreeCtrl* m_pTree = nullptr;
    wxListBox* m_pList = nullptr;
    std::map<CPackageTreeModel::ItemId, wxTreeItemId> m_ViewItems;
    bool m_bRefreshing = false;
};
