#pragma once
// A generic tree node: first child, next sibling, a back link to the node before it, an owned data object
// and a number. Deleting one node deletes its data only; FreeTree frees a whole tree.

#include "platform/mfc/Object.h"

class CVLTreeNode {
public:
    CVLTreeNode() = default;
    CVLTreeNode(const CVLTreeNode&) = delete;
    CVLTreeNode& operator=(const CVLTreeNode&) = delete;
    ~CVLTreeNode() { delete m_pData; }

    CObject* GetData() const { return m_pData; }
    /// Deletes the previous data object and keeps the new one.
    void SetData(CObject* pData);

    /// Frees the node, its child chain and its sibling chain, each with its data. Null does nothing.
    static void FreeTree(CVLTreeNode* pNode);
    /// Frees the child chain of the node and clears its link.
    void FreeChildren();
    /// Frees the sibling chain after the node and clears its link.
    void FreeSiblings();

    CVLTreeNode* m_pFirstChild = nullptr;
    CVLTreeNode* m_pNextSibling = nullptr;
    CVLTreeNode* m_pPrevSibling = nullptr;  // null for a first child
    int m_nNumber = -1;

private:
    CObject* m_pData = nullptr;
};
