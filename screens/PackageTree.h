#pragma once
// One package tree: a root CVLTreeNode (or none) whose nodes each own a CPackageTreeData.
//
// XML form, inside the owner's element: "packages" holding the root as "ptr_node", each next sibling as a
// further "ptr_node" at the same level; "ptr_node" holds "pck_data" (when the node has data),
// "node_children" (when it has a first child: the child chain as "ptr_node" elements) and "node_sibling"
// ("1" when a next sibling follows, else "0").
// Binary form: int32 0 without a root, else int32 1 and the root node. A node: int32 version 1, int32
// has-data and the data, int32 has-child and the first child, int32 has-sibling and the next sibling.

#include "platform/base/WinTypes.h"

class CArchive;
class CVLTreeNode;
class CXMLDocument;

class CPackageTree {
public:
    CPackageTree() = default;
    CPackageTree(const CPackageTree&) = delete;
    CPackageTree& operator=(const CPackageTree&) = delete;
    ~CPackageTree() { Clear(); }

    CVLTreeNode* GetRoot() const { return m_pRoot; }
    /// Keeps the node as the root without freeing the old one.
    void SetRoot(CVLTreeNode* pRoot) { m_pRoot = pRoot; }
    /// Frees every node and its data.
    void Clear();

    /// Writes "packages" as a child of the current element when there is a root; TRUE.
    BOOL WriteXML(CXMLDocument& doc) const;
    /// Frees the tree, then reads "packages" from the children of the current element; without one the
    /// tree stays empty. TRUE.
    BOOL ReadXML(CXMLDocument& doc);
    /// Loading frees the old tree first.
    void Serialize(CArchive& ar);

private:
    CVLTreeNode* m_pRoot = nullptr;
};
