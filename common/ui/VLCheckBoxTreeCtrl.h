#pragma once
// A tree whose items carry a check box, on the native tree view: a screen reader reads each item's text
// and box. A click on a box cycles the item's state and tells the derived tree through OnCheckChanged. The
// base knows nothing of groups; the protected helpers are the propagation that derived group trees share.

#include "common/ui/NativeTreeCtrl.h"
#include "platform/mfc/String.h"

#include <wx/treectrl.h>

/// The check state of an item: its state-image index.
enum TreeCheckState : int {
    TREE_CHECK_NONE = 0,
    TREE_CHECK_UNCHECKED = 1,
    TREE_CHECK_CHECKED = 2,
    TREE_CHECK_MIXED = 3,  // a group whose members differ; set by derived trees
    TREE_CHECK_THIRD = 4,  // only in tri-state mode
};

class CVLCheckBoxTreeCtrl : public CNativeTreeCtrl {
public:
    /// Creates the tree with its box column; tri-state off.
    CVLCheckBoxTreeCtrl(wxWindow* pParent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                        const wxSize& size = wxDefaultSize, long nStyle = wxTR_DEFAULT_STYLE);
    ~CVLCheckBoxTreeCtrl() override;

    /// The item's TreeCheckState.
    int GetCheckState(const wxTreeItemId& item) const;
    /// Sets the item's state; no notification, nothing else changes.
    void SetCheckState(const wxTreeItemId& item, int nState);
    /// Appends an item with the text under the parent (invalid: the root, which must not exist yet) after
    /// the given item (invalid: last); invalid when the insertion fails. The state is normalised: 0 becomes
    /// 1, 4 and above become 4 in tri-state mode and 1 otherwise.
    wxTreeItemId InsertCheckItem(const CString& strText, int nState, const wxTreeItemId& parent = wxTreeItemId(),
                                 const wxTreeItemId& insertAfter = wxTreeItemId());
    /// Called after a click (or a derived tree's key) changed the item's state.
    virtual void OnCheckChanged(const wxTreeItemId& item);
    /// A click on the item's box: the next state of the cycle (the view neither selects nor expands for it).
    void OnCheckBoxClicked(const wxTreeItemId& item) override;

    /// When TRUE the click cycle includes the third state; the owner sets it.
    BOOL m_bTriState = FALSE;

protected:
    /// Gives the item the next state of the click cycle and notifies when it changed; true when it did.
    bool CycleCheckState(const wxTreeItemId& item);
    /// The space bar on the selected item cycles its box like a click; the key goes no further.
    void EnableSpaceToggle();

    /// Every descendant gets the state.
    void SetDescendantStates(const wxTreeItemId& item, int nState);
    /// Every child has the first child's state, and the children of each child agree in turn.
    bool ChildrenAgree(const wxTreeItemId& item) const;
    /// A changed item's state goes to its descendants (checked, unchecked or third state) and each
    /// ancestor takes it when its children agree, the mixed state otherwise.
    void PropagateCheckChange(const wxTreeItemId& item);

private:
    /// The state a click gives an item in that state: a mixed item counts as unchecked.
    int NextClickState(int nState) const;
    void OnKeyDown(wxKeyEvent& event);
};
