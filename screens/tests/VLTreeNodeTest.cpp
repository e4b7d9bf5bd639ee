/*
 * Pins down who frees what around CVLTreeNode: a node deletes its data when that is replaced or
 * the node goes, FreeTree deletes a node with all that hangs from it, and deleting a single node
 * spares the nodes it links to. CCountedData makes this visible through a counter in the test.
 */
#include "screens/VLTreeNode.h"

#include <gtest/gtest.h>

namespace {

// Keeps a reference, so the counter must outlive the objects counted in it.
class CCountedData : public CObject {
public:
    explicit CCountedData(int& nAlive) : m_nAlive(nAlive) { ++m_nAlive; }
    ~CCountedData() override { --m_nAlive; }

private:
    int& m_nAlive;
};

}  // namespace

TEST(VLTreeNodeTest, NewNodeHasNoLinksNoDataAndNumberMinusOne)
{
    const CVLTreeNode node;
    EXPECT_EQ(node.m_pFirstChild, nullptr);
    EXPECT_EQ(node.m_pNextSibling, nullptr);
    EXPECT_EQ(node.m_pPrevSibling, nullptr);
    EXPECT_EQ(node.GetData(), nullptr);
    EXPECT_EQ(node.m_nNumber, -1);
}

TEST(VLTreeNodeTest, SetDataDeletesThePreviousData)
{
    int nAlive = 0;
    {
        CVLTreeNode node;
        node.SetData(new CCountedData(nAlive));
        node.SetData(new CCountedData(nAlive));
        EXPECT_EQ(nAlive, 1);
    }
    EXPECT_EQ(nAlive, 0);
}

TEST(VLTreeNodeTest, FreeTreeFreesChildrenSiblingsAndTheirData)
{
    int nAlive = 0;
    auto* pRoot = new CVLTreeNode;
    pRoot->SetData(new CCountedData(nAlive));
    CVLTreeNode* pPrev = nullptr;
    for (int i = 0; i < 10000; ++i) {  // a long chain must not need deep recursion
        auto* pNode = new CVLTreeNode;
        pNode->SetData(new CCountedData(nAlive));
        if (pPrev) {
            pPrev->m_pNextSibling = pNode;
            pNode->m_pPrevSibling = pPrev;
        } else {
            pRoot->m_pFirstChild = pNode;
        }
        pPrev = pNode;
    }
    // A child without data below the last sibling: it must be reached, but adds nothing to the
    // count.
    pPrev->m_pFirstChild = new CVLTreeNode;
    // The root's data plus 10000 siblings.
    EXPECT_EQ(nAlive, 10001);
    CVLTreeNode::FreeTree(pRoot);
    EXPECT_EQ(nAlive, 0);
    CVLTreeNode::FreeTree(nullptr);
}

TEST(VLTreeNodeTest, DeletingOneNodeLeavesItsLinks)
{
    auto* pChild = new CVLTreeNode;
    {
        CVLTreeNode parent;
        parent.m_pFirstChild = pChild;
    }
    // Reading the child after its parent is gone shows that it was not deleted along.
    EXPECT_EQ(pChild->m_nNumber, -1);
    delete pChild;
}
