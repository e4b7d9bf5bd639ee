#include "screens/VLTreeNode.h"

#include <vector>

void CVLTreeNode::SetData(CObject* pData)
{
    if (pData == m_pData)
        return;
    delete m_pData;
    m_pData = pData;
}

// Without recursion: a long sibling chain or a deep tree from a file cannot exhaust the stack.
void CVLTreeNode::FreeTree(CVLTreeNode* pNode)
{
    std::vector<CVLTreeNode*> pending;
    if (pNode)
        pending.push_back(pNode);
    while (!pending.empty()) {
        CVLTreeNode* pCurrent = pending.back();
        pending.pop_back();
        if (pCurrent->m_pFirstChild)
            pending.push_back(pCurrent->m_pFirstChild);
        if (pCurrent->m_pNextSibling)
            pending.push_back(pCurrent->m_pNextSibling);
        delete pCurrent;
    }
}

void CVLTreeNode::FreeChildren()
{
    FreeTree(m_pFirstChild);
    m_pFirstChild = nullptr;
}

void CVLTreeNode::FreeSiblings()
{
    FreeTree(m_pNextSibling);
    m_pNextSibling = nullptr;
}
