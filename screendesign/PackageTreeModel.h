#pragma once
// The tree of categories and packages that an author builds for the installer's package selection, as the
// Select Packages page and the package-tree control's dialog edit it before a tree view shows it: items in
// parent and sibling order, each with its own copy of a CPackageTreeData, the selected item, the stored
// CVLTreeNode form read and built, the four moves, the targets of added items, which buttons apply, and
// which project packages the list beside the tree offers. Category numbers and texts stay the callers'.

#include "screens/PackageTreeData.h"

#include "platform/mfc/String.h"

#include <functional>
#include <map>
#include <vector>

class CObList;
class CTSYPackage;
class CVLTreeNode;

/// The buttons of a tree that depend on the selected item.
struct SPackageTreeButtons {
    bool bRemove = false;
    bool bEdit = false;
    bool bMoveUp = false;
    bool bMoveDown = false;
    bool bMoveLeft = false;
    bool bMoveRight = false;
    bool bTakeOut = false;
};

class CPackageTreeModel {
public:
    /// Items keep their number for the model's life, through every move.
    using ItemId = int;
    static constexpr ItemId kNoItem = 0;
    /// Show modes of the package list.
    enum EShowMode : int { SHOW_ALL_PACKAGES = 0, SHOW_PACKAGES_NOT_IN_TREE = 1 };

    void Clear();
    /// Appends the stored tree at the top level, depth first. A package node whose package the project no
    /// longer has (IDs compared exactly), and a node without data, are left out with their children.
    void Load(const CVLTreeNode* pRoot, const CObList& packages);
    /// The stored form, the caller's: a root node for the first top-level item, first children and next
    /// siblings linked as in the tree, each node with a copy of its item's data. An empty tree gives a
    /// root node without data.
    CVLTreeNode* BuildStoredTree() const;
    /// Appends an item as the parent's last child (kNoItem: at the top level); kNoItem for a parent that
    /// is not an item.
    ItemId InsertItem(ItemId parent, const CPackageTreeData& data);
    /// Deletes the item with everything below it; each deleted item's data goes to onDeleted, the items
    /// below an item before the item itself. The selection is cleared when it was among them.
    void DeleteItem(ItemId item, const std::function<void(const CPackageTreeData&)>& onDeleted = {});

    bool IsEmpty() const { return m_Top.empty(); }
    bool Contains(ItemId item) const { return m_Items.count(item) != 0; }
    CPackageTreeData* GetData(ItemId item);
    const CPackageTreeData* GetData(ItemId item) const;
    bool IsCategory(ItemId item) const;
    bool IsPackage(ItemId item) const;
    /// kNoItem for a top-level item.
    ItemId GetParent(ItemId item) const;
    /// The children of an item (kNoItem: the top-level items), in order.
    const std::vector<ItemId>& GetChildren(ItemId parent) const;
    ItemId GetPrevSibling(ItemId item) const;
    ItemId GetNextSibling(ItemId item) const;
    /// Every item, depth first.
    std::vector<ItemId> GetAllItems() const;

    ItemId GetSelected() const { return m_nSelected; }
    /// kNoItem clears the selection; an item that is none clears it too.
    void Select(ItemId item) { m_nSelected = Contains(item) ? item : kNoItem; }

    /// Where a new category goes: the selected item, or its parent when that is a package.
    ItemId GetCategoryTarget() const;
    /// Where added packages go: the selected item (the first top-level item when none is), or its
    /// parent when that is a package.
    ItemId GetPackageTarget() const;
    /// Enabled for the selected item; all off without one.
    SPackageTreeButtons GetButtons() const;

    /// Swaps the item with its previous sibling; false when it has none.
    bool MoveUp(ItemId item);
    /// Swaps the item with its next sibling; false when it has none.
    bool MoveDown(ItemId item);
    /// Out of its parent, directly after it; false for a top-level item.
    bool MoveLeft(ItemId item);
    /// Into the previous sibling as its last child; false unless that sibling is a category.
    bool MoveRight(ItemId item);

    /// Whether some package item anywhere has the ID (compared exactly).
    bool HasPackage(const CString& strID) const;
    /// The project's packages the list offers, in project order: every one, or those not in the tree.
    std::vector<CTSYPackage*> GetListedPackages(const CObList& packages, int nShowMode) const;

private:
    struct SItem {
        CPackageTreeData data;
        ItemId parent = kNoItem;
        std::vector<ItemId> children;
    };

    std::vector<ItemId>& Siblings(ItemId item);
    const std::vector<ItemId>& Siblings(ItemId item) const;
    void LoadNodes(const CVLTreeNode* pNode, ItemId parent, const CObList& packages);
    /// The chain of nodes of the items, each with its children.
    CVLTreeNode* BuildNodes(const std::vector<ItemId>& items) const;
    void CollectDepthFirst(const std::vector<ItemId>& items, std::vector<ItemId>& out) const;
    /// Takes the item out of its sibling list and puts it into the parent's at the index.
    void Relink(ItemId item, ItemId newParent, size_t nIndex);

    std::map<ItemId, SItem> m_Items;
    std::vector<ItemId> m_Top;
    ItemId m_nSelected = kNoItem;
    ItemId m_nNextId = 1;
};
