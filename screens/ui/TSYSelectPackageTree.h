#pragma once
// The window of a package-tree control: the model's items with a check box in front of each, the check
// state (1 to 6) as the item's state image from a list of seven. A click on a box applies the check rules
// and tells the screen (135); another item selected tells 130, both with the item's details. A double click
// on a label neither expands nor collapses. On its way out, outside design mode, it hands its check
// states to the screen.

#include "screens/PackageTreeItems.h"
#include "screens/ui/CtrlWindowBase.h"

#include <wx/imaglist.h>
#include <wx/treectrl.h>

#include <memory>

class CVLTreeNode;

class CTSYSelectPackageTree : public CCtrlWindowBase<wxTreeCtrl> {
public:
    CTSYSelectPackageTree(wxWindow* pCanvas, const SCtrlWindowSpec& spec);
    ~CTSYSelectPackageTree() override;

    /// As a click on the item's check box.
    void ClickCheckBox(const wxTreeItemId& item);
    /// The items as the check rules walk them.
    IPackageTreeItems& GetItems() { return *m_pItems; }

private:
    void MakeStateImages();
    void Fill(const CVLTreeNode* pNode, const wxTreeItemId& parent);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    void OnSelectionChanged(wxTreeEvent& event);
    void OnExpansion(wxTreeEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void SendItemMessage(const wxTreeItemId& item, int nMsgID);
    void OnDestroyWindow() override;

    std::unique_ptr<IPackageTreeItems> m_pItems;
    wxImageList m_StateImages;
    bool m_bFilling = false;
};
