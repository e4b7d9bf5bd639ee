#pragma once
// The items of a package tree as the check-state rules walk them: the tree window implements it over its
// items, tests over a tree in memory. An item is an opaque handle; null is no item.

class CPackageTreeData;

/// Check states of a package-tree item (its state-image index).
enum EPackageCheckState : int {
    PACKAGE_STATE_UNCHECKED = 1,
    PACKAGE_STATE_CHECKED = 2,
    PACKAGE_STATE_MIXED = 3,
    PACKAGE_STATE_UNCHECKED_DISABLED = 4,
    PACKAGE_STATE_CHECKED_DISABLED = 5,
    PACKAGE_STATE_MIXED_DISABLED = 6,
};

class IPackageTreeItems {
public:
    using Item = const void*;

    virtual ~IPackageTreeItems() = default;

    /// The first item at the root level.
    virtual Item GetRootItem() const = 0;
    virtual Item GetFirstChild(Item item) const = 0;
    virtual Item GetNextSibling(Item item) const = 0;
    virtual Item GetParent(Item item) const = 0;
    /// The check state, 1 to 6.
    virtual int GetState(Item item) const = 0;
    virtual void SetState(Item item, int nState) = 0;
    /// The item's data, or null.
    virtual CPackageTreeData* GetData(Item item) const = 0;
};
