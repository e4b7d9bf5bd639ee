#pragma once
// The check-state rules of a package tree: a category follows its children, checking a category checks
// everything under it, a package shown in several places shows one state, disabled items keep theirs.

#include "screens/PackageTreeItems.h"

class CVLTreeNode;

class CPackageTreeCheckStates {
public:
    using Item = IPackageTreeItems::Item;

    explicit CPackageTreeCheckStates(IPackageTreeItems& items) : m_Items(items) {}

    /// A state with 4 to 6 taken as 1 to 3.
    static int Fold(int nState) { return nState > PACKAGE_STATE_MIXED ? nState - 3 : nState; }
    static bool IsDisabled(int nState) { return nState > PACKAGE_STATE_MIXED; }

    /// Sets the item's state by the rules (children follow a check, the item follows its children, the
    /// package's other places follow it).
    void SetCheckState(Item item, int nState);
    /// For each child: its own children first, then the child itself.
    void CheckAllChildren(Item item);
    void UncheckAllChildren(Item item);
    /// Whether the item, its descendants, its following siblings and theirs share one folded state; the
    /// state found goes into nState (pass -1 to learn it). A missing item counts as uniform.
    bool GetUniformState(Item item, int& nState) const;
    /// From the item up to the root: each item with children takes their shared state, or mixed.
    void UpdateParentStates(Item item);
    /// Every item from this one on (depth first, following siblings included) that shows the package
    /// gets the state, and its parents follow.
    void SyncPackageState(Item item, int nState, const char* pszPackageID);
    /// A click on the item's check box: disabled items do not change; unchecked or mixed becomes checked,
    /// checked unchecked. True when the state changed (the parents are then updated).
    bool ClickCheckBox(Item item);
    /// The state the check box shows: a disabled item whose children share one state shows that state
    /// disabled.
    int GetDrawState(Item item) const;
    /// A copy of the item, its children and its following siblings as nodes with CPackageTreeData (category
    /// numbers without the window's 1100; Install and Enabled from the check state). Null for no item.
    CVLTreeNode* BuildStateTree(Item item) const;

private:
    void SetAllChildren(Item item, int nState);

    IPackageTreeItems& m_Items;
};
