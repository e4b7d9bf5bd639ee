#include "screens/PackageTreeCheckStates.h"

#include "screens/PackageTreeData.h"
#include "screens/VLTreeNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

/// A tree in memory standing in for the tree window's items.
class CMemoryTree : public IPackageTreeItems {
public:
    struct SItem {
        SItem* pParent = nullptr;
        std::vector<SItem*> children;
        int nState = PACKAGE_STATE_UNCHECKED;
        CPackageTreeData data;
    };

    SItem* Add(SItem* pParent, int nType, const char* pszID, int nState)
    {
        m_Items.push_back(std::make_unique<SItem>());
        SItem* pItem = m_Items.back().get();
        pItem->pParent = pParent;
        pItem->nState = nState;
        pItem->data.m_type = nType;
        pItem->data.m_CtrlID = pszID;
        (pParent ? pParent->children : m_Roots).push_back(pItem);
        return pItem;
    }

    Item GetRootItem() const override { return m_Roots.empty() ? nullptr : m_Roots.front(); }
    Item GetFirstChild(Item item) const override
    {
        const auto* p = static_cast<const SItem*>(item);
        return p && !p->children.empty() ? p->children.front() : nullptr;
    }
    Item GetNextSibling(Item item) const override
    {
        const auto* p = static_cast<const SItem*>(item);
        const std::vector<SItem*>& siblings = p->pParent ? p->pParent->children : m_Roots;
        for (size_t i = 0; i + 1 < siblings.size(); ++i)
            if (siblings[i] == p)
                return siblings[i + 1];
        return nullptr;
    }
    Item GetParent(Item item) const override { return static_cast<const SItem*>(item)->pParent; }
    int GetState(Item item) const override { return item ? static_cast<const SItem*>(item)->nState : 0; }
    void SetState(Item item, int nState) override
    {
        const_cast<SItem*>(static_cast<const SItem*>(item))->nState = nState;
    }
    CPackageTreeData* GetData(Item item) const override
    {
        return &const_cast<SItem*>(static_cast<const SItem*>(item))->data;
    }

private:
    std::vector<std::unique_ptr<SItem>> m_Items;
    std::vector<SItem*> m_Roots;
};

using SItem = CMemoryTree::SItem;

class PackageTreeCheckStatesTest : public ::testing::Test {
protected:
    // Category A {a, b}, category B {a, c}; all unchecked.
    void SetUp() override
    {
        m_pCatA = m_Tree.Add(nullptr, 0, "", 1);
        m_pA1 = m_Tree.Add(m_pCatA, 1, "a", 1);
        m_pB = m_Tree.Add(m_pCatA, 1, "b", 1);
        m_pCatB = m_Tree.Add(nullptr, 0, "", 1);
        m_pA2 = m_Tree.Add(m_pCatB, 1, "a", 1);
        m_pC = m_Tree.Add(m_pCatB, 1, "c", 1);
    }
    std::string States() const
    {
        std::string strStates;
        for (const SItem* p : {m_pCatA, m_pA1, m_pB, m_pCatB, m_pA2, m_pC})
            strStates += std::to_string(p->nState);
        return strStates;
    }

    CMemoryTree m_Tree;
    CPackageTreeCheckStates m_States{m_Tree};
    SItem* m_pCatA = nullptr;
    SItem* m_pA1 = nullptr;
    SItem* m_pB = nullptr;
    SItem* m_pCatB = nullptr;
    SItem* m_pA2 = nullptr;
    SItem* m_pC = nullptr;
};

}  // namespace

TEST_F(PackageTreeCheckStatesTest, CheckingACategoryChecksItsPackagesAndTheirOtherPlaces)
{
    EXPECT_TRUE(m_States.ClickCheckBox(m_pCatA));
    // Category A and its packages checked; "a" in category B follows, so B is partly checked.
    EXPECT_EQ(States(), "222321");
}

TEST_F(PackageTreeCheckStatesTest, UncheckingOneOfTwoPackagesLeavesTheCategoryMixed)
{
    m_States.ClickCheckBox(m_pCatB);
    EXPECT_EQ(States(), "321222");
    EXPECT_TRUE(m_States.ClickCheckBox(m_pC));
    EXPECT_EQ(States(), "321321");
    EXPECT_TRUE(m_States.ClickCheckBox(m_pCatB));  // mixed counts as unchecked: becomes checked
    EXPECT_EQ(States(), "321222");
    EXPECT_TRUE(m_States.ClickCheckBox(m_pCatB));
    EXPECT_EQ(States(), "111111");
}

TEST_F(PackageTreeCheckStatesTest, ADisabledPackageNeverChangesAndItsCategoryStaysMixed)
{
    m_pB->nState = PACKAGE_STATE_UNCHECKED_DISABLED;
    EXPECT_FALSE(m_States.ClickCheckBox(m_pB));
    EXPECT_TRUE(m_States.ClickCheckBox(m_pCatA));
    EXPECT_EQ(m_pB->nState, PACKAGE_STATE_UNCHECKED_DISABLED);
    EXPECT_EQ(m_pA1->nState, PACKAGE_STATE_CHECKED);
    EXPECT_EQ(m_pCatA->nState, PACKAGE_STATE_MIXED);
}

TEST_F(PackageTreeCheckStatesTest, ADisabledCategoryFollowsItsChildrenInItsDisabledStates)
{
    m_pCatA->nState = PACKAGE_STATE_UNCHECKED_DISABLED;
    EXPECT_FALSE(m_States.ClickCheckBox(m_pCatA));
    m_States.SetCheckState(m_pCatA, PACKAGE_STATE_CHECKED);
    EXPECT_EQ(m_pCatA->nState, PACKAGE_STATE_CHECKED_DISABLED);
    EXPECT_EQ(m_pA1->nState, PACKAGE_STATE_CHECKED);
    EXPECT_EQ(m_States.GetDrawState(m_pCatA), PACKAGE_STATE_CHECKED_DISABLED);
    m_States.ClickCheckBox(m_pB);
    EXPECT_EQ(m_pCatA->nState, PACKAGE_STATE_MIXED_DISABLED);
    EXPECT_EQ(m_States.GetDrawState(m_pCatA), PACKAGE_STATE_MIXED_DISABLED);
    EXPECT_EQ(m_States.GetDrawState(m_pB), PACKAGE_STATE_UNCHECKED);
}

TEST_F(PackageTreeCheckStatesTest, UniformStateCoversDescendantsAndFollowingSiblings)
{
    int nState = -1;
    EXPECT_TRUE(m_States.GetUniformState(m_pCatA, nState));
    EXPECT_EQ(nState, PACKAGE_STATE_UNCHECKED);
    m_pC->nState = PACKAGE_STATE_UNCHECKED_DISABLED;  // folded, still unchecked
    nState = -1;
    EXPECT_TRUE(m_States.GetUniformState(m_pCatA, nState));
    m_pC->nState = PACKAGE_STATE_CHECKED;
    nState = -1;
    EXPECT_FALSE(m_States.GetUniformState(m_pCatA, nState));
    nState = -1;
    EXPECT_TRUE(m_States.GetUniformState(m_pA1, nState));
    nState = -1;
    EXPECT_TRUE(m_States.GetUniformState(nullptr, nState));
}

TEST_F(PackageTreeCheckStatesTest, TheStateTreeCarriesInstallAndEnabledFromTheCheckStates)
{
    m_pCatA->data.m_nCtrlID = 1100 + 4;
    m_pCatA->data.m_Expanded = 1;
    m_States.ClickCheckBox(m_pA1);
    m_pC->nState = PACKAGE_STATE_CHECKED_DISABLED;
    CVLTreeNode* pRoot = m_States.BuildStateTree(m_Tree.GetRootItem());
    ASSERT_NE(pRoot, nullptr);
    const auto* pCatA = static_cast<CPackageTreeData*>(pRoot->GetData());
    EXPECT_EQ(pCatA->m_nCtrlID, 4);
    EXPECT_EQ(pCatA->m_Expanded, 1);
    EXPECT_EQ(pCatA->m_Install, 1);  // mixed
    const CVLTreeNode* pB = pRoot->m_pFirstChild->m_pNextSibling;
    EXPECT_EQ(pB->m_pPrevSibling, pRoot->m_pFirstChild);
    EXPECT_EQ(static_cast<CPackageTreeData*>(pB->GetData())->m_Install, 0);
    EXPECT_EQ(static_cast<CPackageTreeData*>(pB->GetData())->m_Enabled, 1);
    const CVLTreeNode* pC = pRoot->m_pNextSibling->m_pFirstChild->m_pNextSibling;
    EXPECT_STREQ(static_cast<CPackageTreeData*>(pC->GetData())->m_CtrlID, "c");
    EXPECT_EQ(static_cast<CPackageTreeData*>(pC->GetData())->m_Install, 1);  // checked, disabled
    EXPECT_EQ(static_cast<CPackageTreeData*>(pC->GetData())->m_Enabled, 0);
    CVLTreeNode::FreeTree(pRoot);
    EXPECT_EQ(m_States.BuildStateTree(nullptr), nullptr);
}

TEST_F(PackageTreeCheckStatesTest, EachCheckStateGivesItsInstallAndEnabled)
{
    struct SRow {
        int nState;
        int nInstall;
        int nEnabled;
    };
    const SRow rows[] = {
        {PACKAGE_STATE_UNCHECKED, 0, 1},
        {PACKAGE_STATE_CHECKED, 1, 1},
        {PACKAGE_STATE_MIXED, 1, 1},
        {PACKAGE_STATE_UNCHECKED_DISABLED, 0, 0},
        {PACKAGE_STATE_CHECKED_DISABLED, 1, 0},
        {PACKAGE_STATE_MIXED_DISABLED, 1, 0},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.nState);
        m_pC->nState = row.nState;
        CVLTreeNode* pRoot = m_States.BuildStateTree(m_Tree.GetRootItem());
        const CVLTreeNode* pC = pRoot->m_pNextSibling->m_pFirstChild->m_pNextSibling;
        EXPECT_EQ(static_cast<CPackageTreeData*>(pC->GetData())->m_Install, row.nInstall);
        EXPECT_EQ(static_cast<CPackageTreeData*>(pC->GetData())->m_Enabled, row.nEnabled);
        CVLTreeNode::FreeTree(pRoot);
    }
}
