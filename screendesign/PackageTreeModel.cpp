/*
 * Keeps an editable tree as a flat map from item id to data, parent and ordered child ids, with
 * the top-level order in a list of its own. Load copies a stored node chain into it and
 * BuildStoredTree writes a new chain from it, so edits do not touch the stored nodes. Each link is
 * kept twice, as the item's parent and in the parent's child list, and InsertItem, DeleteItem and
 * Relink change both together. As a parent, kNoItem means the top level; as a result or selection,
 * it means nothing.
 */
#include "screendesign/PackageTreeModel.h"

#include "screens/VLTreeNode.h"

#include "platform/mfc/ObList.h"
#include "platform/mfc/ObjectsOf.h"
#include "project/TSYPackage.h"

#include <algorithm>

namespace {

// Only the fields the project stores travel into the stored tree.
CPackageTreeData* StoredCopy(const CPackageTreeData& data)
{
    auto* pCopy = new CPackageTreeData;
    pCopy->m_type = data.m_type;
    pCopy->m_nCtrlID = data.m_nCtrlID;
    pCopy->m_CtrlID = data.m_CtrlID;
    pCopy->m_Install = data.m_Install;
    pCopy->m_Enabled = data.m_Enabled;
    pCopy->m_Expanded = data.m_Expanded;
    return pCopy;
}

bool ProjectHasPackage(const CObList& packages, const CString& strID)
{
    for (const auto* pPackage : ObjectsOf<const CTSYPackage>(packages))
        if (pPackage->m_ID == strID)
            return true;
    return false;
}

}  // namespace

void CPackageTreeModel::Clear()
{
    m_Items.clear();
    m_Top.clear();
    m_nSelected = kNoItem;
}

void CPackageTreeModel::Load(const CVLTreeNode* pRoot, const CObList& packages)
{
    LoadNodes(pRoot, kNoItem, packages);
}

void CPackageTreeModel::LoadNodes(const CVLTreeNode* pNode, ItemId parent, const CObList& packages)
{
    for (; pNode; pNode = pNode->m_pNextSibling) {
        const auto* pData = dynamic_cast<const CPackageTreeData*>(pNode->GetData());
        // A node without package data, or naming a package the project does not have, is dropped
        // with everything below it, since the recursion is skipped too. Its siblings are still
        // read.
        if (!pData || (pData->m_type == PACKAGE_NODE_PACKAGE && !ProjectHasPackage(packages, pData->m_CtrlID)))
            continue;
        const ItemId item = InsertItem(parent, *pData);
        LoadNodes(pNode->m_pFirstChild, item, packages);
    }
}

CVLTreeNode* CPackageTreeModel::BuildStoredTree() const
{
    // An empty tree is stored as one bare node, not as null; LoadNodes passes over a node without
    // package data.
    if (m_Top.empty())
        return new CVLTreeNode;
    return BuildNodes(m_Top);
}

CVLTreeNode* CPackageTreeModel::BuildNodes(const std::vector<ItemId>& items) const
{
    // Nodes are joined to their siblings both ways, while a parent points at its first child
    // alone. The caller takes over the new nodes.
    CVLTreeNode* pFirst = nullptr;
    CVLTreeNode* pPrevious = nullptr;
    for (ItemId id : items) {
        const SItem& item = m_Items.at(id);
        auto* pNode = new CVLTreeNode;
        pNode->SetData(StoredCopy(item.data));
        if (!item.children.empty())
            pNode->m_pFirstChild = BuildNodes(item.children);
        pNode->m_pPrevSibling = pPrevious;
        if (pPrevious)
            pPrevious->m_pNextSibling = pNode;
        else
            pFirst = pNode;
        pPrevious = pNode;
    }
    return pFirst;
}

CPackageTreeModel::ItemId CPackageTreeModel::InsertItem(ItemId parent, const CPackageTreeData& data)
{
    if (parent != kNoItem && !Contains(parent))
        return kNoItem;
    const ItemId item = m_nNextId++;
    SItem& entry = m_Items[item];
    entry.data = data;
    entry.parent = parent;
    // Siblings finds the list through the entry's parent, so the parent must be set first.
    Siblings(item).push_back(item);
    return item;
}

void CPackageTreeModel::DeleteItem(ItemId item, const std::function<void(const CPackageTreeData&)>& onDeleted)
{
    if (!Contains(item))
        return;
    // Copied because each recursive call erases from the original list. A category holding
    // packages a and b reports a, b, then itself.
    const std::vector<ItemId> children = m_Items.at(item).children;
    for (ItemId child : children)
        DeleteItem(child, onDeleted);
    // Unlinking and reporting both look the item up in the map, so the erase comes after them.
    std::erase(Siblings(item), item);
    if (onDeleted)
        onDeleted(m_Items.at(item).data);
    m_Items.erase(item);
    if (m_nSelected == item)
        m_nSelected = kNoItem;
}

CPackageTreeData* CPackageTreeModel::GetData(ItemId item)
{
    const auto it = m_Items.find(item);
    return it == m_Items.end() ? nullptr : &it->second.data;
}

const CPackageTreeData* CPackageTreeModel::GetData(ItemId item) const
{
    const auto it = m_Items.find(item);
    return it == m_Items.end() ? nullptr : &it->second.data;
}

bool CPackageTreeModel::IsCategory(ItemId item) const
{
    const CPackageTreeData* pData = GetData(item);
    return pData && pData->m_type == PACKAGE_NODE_CATEGORY;
}

bool CPackageTreeModel::IsPackage(ItemId item) const
{
    const CPackageTreeData* pData = GetData(item);
    return pData && pData->m_type == PACKAGE_NODE_PACKAGE;
}

CPackageTreeModel::ItemId CPackageTreeModel::GetParent(ItemId item) const
{
    const auto it = m_Items.find(item);
    return it == m_Items.end() ? kNoItem : it->second.parent;
}

const std::vector<CPackageTreeModel::ItemId>& CPackageTreeModel::GetChildren(ItemId parent) const
{
    static const std::vector<ItemId> kNone;
    if (parent == kNoItem)
        return m_Top;
    const auto it = m_Items.find(parent);
    return it == m_Items.end() ? kNone : it->second.children;
}

std::vector<CPackageTreeModel::ItemId>& CPackageTreeModel::Siblings(ItemId item)
{
    const ItemId parent = m_Items.at(item).parent;
    return parent == kNoItem ? m_Top : m_Items.at(parent).children;
}

// An unknown id has no parent and so gets the top-level list; the callers check Contains first, or
// their iterator arithmetic would start from the end.
const std::vector<CPackageTreeModel::ItemId>& CPackageTreeModel::Siblings(ItemId item) const
{
    return GetChildren(GetParent(item));
}

CPackageTreeModel::ItemId CPackageTreeModel::GetPrevSibling(ItemId item) const
{
    if (!Contains(item))
        return kNoItem;
    const std::vector<ItemId>& siblings = Siblings(item);
    const auto it = std::find(siblings.begin(), siblings.end(), item);
    return it == siblings.begin() ? kNoItem : *(it - 1);
}

CPackageTreeModel::ItemId CPackageTreeModel::GetNextSibling(ItemId item) const
{
    if (!Contains(item))
        return kNoItem;
    const std::vector<ItemId>& siblings = Siblings(item);
    const auto it = std::find(siblings.begin(), siblings.end(), item);
    return it + 1 == siblings.end() ? kNoItem : *(it + 1);
}

std::vector<CPackageTreeModel::ItemId> CPackageTreeModel::GetAllItems() const
{
    std::vector<ItemId> items;
    CollectDepthFirst(m_Top, items);
    return items;
}

void CPackageTreeModel::CollectDepthFirst(const std::vector<ItemId>& items, std::vector<ItemId>& out) const
{
    for (ItemId item : items) {
        out.push_back(item);
        CollectDepthFirst(m_Items.at(item).children, out);
    }
}

CPackageTreeModel::ItemId CPackageTreeModel::GetCategoryTarget() const
{
    return IsPackage(m_nSelected) ? GetParent(m_nSelected) : m_nSelected;
}

CPackageTreeModel::ItemId CPackageTreeModel::GetPackageTarget() const
{
    // Unlike a category, a package added with nothing selected goes under the first top-level
    // item. If that item is itself a package, its parent is kNoItem and the new one lands at the
    // top level.
    ItemId target = m_nSelected;
    if (target == kNoItem && !m_Top.empty())
        target = m_Top.front();
    return IsPackage(target) ? GetParent(target) : target;
}

SPackageTreeButtons CPackageTreeModel::GetButtons() const
{
    SPackageTreeButtons buttons;
    if (!Contains(m_nSelected))
        return buttons;
    buttons.bRemove = true;
    buttons.bEdit = true;
    // These conditions mirror the tests in MoveUp, MoveDown, MoveLeft and MoveRight; change both
    // sides together, or a button would offer a move that is refused.
    buttons.bMoveUp = GetPrevSibling(m_nSelected) != kNoItem;
    buttons.bMoveDown = GetNextSibling(m_nSelected) != kNoItem;
    buttons.bMoveLeft = GetParent(m_nSelected) != kNoItem;
    buttons.bMoveRight = IsCategory(GetPrevSibling(m_nSelected));
    buttons.bTakeOut = IsPackage(m_nSelected);
    return buttons;
}

void CPackageTreeModel::Relink(ItemId item, ItemId newParent, size_t nIndex)
{
    // The first Siblings call must see the old parent and the second the new one, so the
    // assignment sits between them. nIndex counts in the new list after the removal and is capped
    // at its end.
    std::erase(Siblings(item), item);
    m_Items.at(item).parent = newParent;
    std::vector<ItemId>& siblings = Siblings(item);
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(nIndex, siblings.size())), item);
}

bool CPackageTreeModel::MoveUp(ItemId item)
{
    const ItemId previous = GetPrevSibling(item);
    if (previous == kNoItem)
        return false;
    std::vector<ItemId>& siblings = Siblings(item);
    std::iter_swap(std::find(siblings.begin(), siblings.end(), item),
                   std::find(siblings.begin(), siblings.end(), previous));
    return true;
}

bool CPackageTreeModel::MoveDown(ItemId item)
{
    const ItemId next = GetNextSibling(item);
    // Moving down is the next sibling moving up: in A, B, C, moving A down moves B up and gives B,
    // A, C.
    return next != kNoItem && MoveUp(next);
}

bool CPackageTreeModel::MoveLeft(ItemId item)
{
    const ItemId parent = GetParent(item);
    if (parent == kNoItem)
        return false;
    const ItemId grandParent = GetParent(parent);
    const std::vector<ItemId>& uncles = GetChildren(grandParent);
    // The index stays right because Relink removes the item from the parent's list, not from this
    // one. With P, Q on the upper level, a child x of P gets index 1 and the result is P, x, Q.
    const size_t nAfterParent =
        static_cast<size_t>(std::find(uncles.begin(), uncles.end(), parent) - uncles.begin()) + 1;
    Relink(item, grandParent, nAfterParent);
    return true;
}

bool CPackageTreeModel::MoveRight(ItemId item)
{
    const ItemId previous = GetPrevSibling(item);
    if (!IsCategory(previous))
        return false;
    // Appended as the last child; a MoveLeft straight after brings it back to the same place.
    Relink(item, previous, m_Items.at(previous).children.size());
    return true;
}

bool CPackageTreeModel::HasPackage(const CString& strID) const
{
    return std::any_of(m_Items.begin(), m_Items.end(), [&](const auto& entry) {
        return entry.second.data.m_type == PACKAGE_NODE_PACKAGE && entry.second.data.m_CtrlID == strID;
    });
}

std::vector<CTSYPackage*> CPackageTreeModel::GetListedPackages(const CObList& packages, int nShowMode) const
{
    std::vector<CTSYPackage*> listed;
    for (auto* pPackage : ObjectsOf<CTSYPackage>(packages)) {
        // Any mode but SHOW_ALL_PACKAGES hides the packages that are in the tree, at whatever
        // depth.
        if (nShowMode == SHOW_ALL_PACKAGES || !HasPackage(pPackage->m_ID))
            listed.push_back(pPackage);
    }
    return listed;
}
