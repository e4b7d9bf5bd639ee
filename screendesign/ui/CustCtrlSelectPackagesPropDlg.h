#pragma once
// The properties of a package-tree control of a Custom screen: the tree of categories and project packages
// that the installer's package selection shows. The author adds categories and packages, orders and nests
// them and edits each item; OK stores the tree and the category numbers into the screen and the control
// itself. The working tree, its rules and its backups are headless (CCustCtrlPackageTreeEdit); the tree's
// windows are the package-tree editors' shared ones.

#include "screendesign/CustCtrlPackageTreeEdit.h"
#include "screendesign/ui/CustCtrlPropDlg.h"
#include "screendesign/ui/PackageTreeControls.h"

class CTSYCtrlSelectPackageTree;

class CCustCtrlSelectPackagesPropDlg : public CCustCtrlPropDlg {
public:
    enum {
        ID_TREE = CPackageTreeControls::ID_TREE,
        ID_LIST = CPackageTreeControls::ID_LIST,
        ID_ADD_CATEGORY = CPackageTreeControls::ID_ADD_CATEGORY,
        ID_REMOVE = CPackageTreeControls::ID_REMOVE,
        ID_EDIT = CPackageTreeControls::ID_EDIT,
        ID_MOVE_UP = CPackageTreeControls::ID_MOVE_UP,
        ID_MOVE_DOWN = CPackageTreeControls::ID_MOVE_DOWN,
        ID_MOVE_LEFT = CPackageTreeControls::ID_MOVE_LEFT,
        ID_MOVE_RIGHT = CPackageTreeControls::ID_MOVE_RIGHT,
        ID_ADD_PACKAGES = CPackageTreeControls::ID_ADD_PACKAGES,
        ID_TAKE_OUT = CPackageTreeControls::ID_TAKE_OUT,
        ID_SHOW_ALL = CPackageTreeControls::ID_SHOW_ALL,
        ID_SHOW_UNUSED = CPackageTreeControls::ID_SHOW_UNUSED,
    };

    CCustCtrlSelectPackagesPropDlg(wxWindow* pParent, CTSYCtrlSelectPackageTree& ctrl, CTSYScreenCustom& screen,
                                   CObList& packages);

    CCustCtrlPackageTreeEdit& GetEdit() { return m_Edit; }
    CNativeTreeCtrl* GetTree() const { return m_Controls.GetTree(); }
    wxListBox* GetPackageList() const { return m_Controls.GetPackageList(); }
    wxTreeItemId FindViewItem(CPackageTreeModel::ItemId item) const { return m_Controls.FindViewItem(item); }

private:
    void ExchangeValues(bool bSave) override;
    /// The selector and the screen back on the project's current language.
    void ReselectLanguage();
    void OnOK(wxCommandEvent& event);

    CCustCtrlPackageTreeEdit m_Edit;
    CPackageTreeControls m_Controls;
};
