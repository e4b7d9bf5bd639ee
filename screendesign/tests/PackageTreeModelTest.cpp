/*
 * Tests the tree model behind the package dialog without any window: storing and loading,
 * insertion targets, moves, button states, deletion and the package list. Most tests start from
 * the tree made by Build and compare the result as text through Shape, which shows order and
 * nesting at once. Items are addressed by IDs that stay valid through moves and end with deletion.
 * Nodes name a package by its ID string, and the project's list decides which of them survive a
 * load.
 */
#include "screendesign/PackageTreeModel.h"

#include "screens/VLTreeNode.h"

#include "platform/mfc/ObList.h"
#include "project/TSYPackage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ItemId = CPackageTreeModel::ItemId;

// A category is identified by the number in m_nCtrlID, a package by the string in m_CtrlID; m_type
// tells which of the two counts.
CPackageTreeData Category(int nNumber)
{
    CPackageTreeData data;
    data.m_type = PACKAGE_NODE_CATEGORY;
    data.m_nCtrlID = nNumber;
    return data;
}

CPackageTreeData Package(const char* pszID)
{
    CPackageTreeData data;
    data.m_type = PACKAGE_NODE_PACKAGE;
    data.m_CtrlID = pszID;
    return data;
}

class PackageTreeModelTest : public testing::Test {
protected:
    PackageTreeModelTest()
    {
        for (const char* pszID : {"Core", "Docs", "Samples"}) {
            auto* pPackage = new CTSYPackage;
            pPackage->m_ID = pszID;
            m_Packages.AddTail(pPackage);
        }
    }
    ~PackageTreeModelTest() override
    {
        while (!m_Packages.IsEmpty())
            delete static_cast<CTSYPackage*>(m_Packages.RemoveHead());
    }

    /// The tree as text: "C0" a category, "Core" a package, children in brackets.
    std::string Shape(ItemId parent = CPackageTreeModel::kNoItem) const
    {
        // Siblings are parted by a space and an item's children follow it in brackets through
        // recursion, so C1 holding the category C2 reads "C1[C2]". An item without children gets
        // no brackets.
        std::string text;
        for (ItemId item : m_Tree.GetChildren(parent)) {
            if (!text.empty())
                text += " ";
            const CPackageTreeData* pData = m_Tree.GetData(item);
            text += m_Tree.IsCategory(item) ? "C" + std::to_string(pData->m_nCtrlID)
                                            : std::string(static_cast<const char*>(pData->m_CtrlID));
            if (!m_Tree.GetChildren(item).empty())
                text += "[" + Shape(item) + "]";
        }
        return text;
    }

    /// C0[Core Docs] C1[C2] Samples
    void Build()
    {
        // InsertItem appends behind the parent's last child, so the order of these calls is the
        // order in the shape.
        m_C0 = m_Tree.InsertItem(CPackageTreeModel::kNoItem, Category(0));
        m_Core = m_Tree.InsertItem(m_C0, Package("Core"));
        m_Docs = m_Tree.InsertItem(m_C0, Package("Docs"));
        m_C1 = m_Tree.InsertItem(CPackageTreeModel::kNoItem, Category(1));
        m_C2 = m_Tree.InsertItem(m_C1, Category(2));
        m_Samples = m_Tree.InsertItem(CPackageTreeModel::kNoItem, Package("Samples"));
    }

    CObList m_Packages;
    CPackageTreeModel m_Tree;
    ItemId m_C0 = 0, m_Core = 0, m_Docs = 0, m_C1 = 0, m_C2 = 0, m_Samples = 0;
};

}  // namespace

TEST_F(PackageTreeModelTest, TheStoredTreeRoundTripsAndDropsPackagesThatLeftTheProject)
{
    Build();
    // "Gone" is not in m_Packages, so the load drops it while its category C2 stays. The two flags
    // set next are carried by the stored nodes and must come back.
    m_Tree.InsertItem(m_C2, Package("Gone"));
    m_Tree.GetData(m_C0)->m_Expanded = 1;
    m_Tree.GetData(m_Core)->m_Install = 0;
    EXPECT_EQ(Shape(), "C0[Core Docs] C1[C2[Gone]] Samples");
    // BuildStoredTree hands the nodes to the caller. With FreeTree as the deleter they are freed
    // even when a failing ASSERT leaves the test early.
    std::unique_ptr<CVLTreeNode, void (*)(CVLTreeNode*)> pRoot(m_Tree.BuildStoredTree(), &CVLTreeNode::FreeTree);
    ASSERT_NE(pRoot, nullptr);
    EXPECT_EQ(pRoot->m_pPrevSibling, nullptr);
    // The root is the first top-level item, and the other top-level items follow as its siblings.
    // Links must run both ways, at this level and among the children.
    ASSERT_NE(pRoot->m_pNextSibling, nullptr);
    EXPECT_EQ(pRoot->m_pNextSibling->m_pPrevSibling, pRoot.get());
    EXPECT_EQ(pRoot->m_pFirstChild->m_pNextSibling->m_pPrevSibling, pRoot->m_pFirstChild);
    m_Tree.Clear();
    m_Tree.Load(pRoot.get(), m_Packages);
    EXPECT_EQ(Shape(), "C0[Core Docs] C1[C2] Samples");
    // The loaded items are looked up by position, as the IDs in the members belong to the tree
    // before Clear.
    const ItemId first = m_Tree.GetChildren(CPackageTreeModel::kNoItem).front();
    EXPECT_EQ(m_Tree.GetData(first)->m_Expanded, 1);
    EXPECT_EQ(m_Tree.GetData(m_Tree.GetChildren(first).front())->m_Install, 0);
}

TEST_F(PackageTreeModelTest, AnEmptyTreeStoresARootWithoutDataAndLoadsEmpty)
{
    CVLTreeNode* pRoot = m_Tree.BuildStoredTree();
    ASSERT_NE(pRoot, nullptr);
    EXPECT_EQ(pRoot->GetData(), nullptr);
    EXPECT_EQ(pRoot->m_pFirstChild, nullptr);
    EXPECT_EQ(pRoot->m_pNextSibling, nullptr);
    // Load takes a root without data as an empty tree, just like a null pointer. It leaves the
    // nodes with the caller, who frees them afterwards.
    m_Tree.Load(pRoot, m_Packages);
    EXPECT_TRUE(m_Tree.IsEmpty());
    CVLTreeNode::FreeTree(pRoot);
    m_Tree.Load(nullptr, m_Packages);
    EXPECT_TRUE(m_Tree.IsEmpty());
}

// A selected category is the target itself, and a selected package passes the target on to its
// parent: Core gives C0, while Samples at the top level gives kNoItem. The two targets differ when
// nothing is selected: a category goes to the top level, a package into the first item if that is
// a category.
TEST_F(PackageTreeModelTest, NewCategoriesGoBesideASelectedPackageAndPackagesIntoTheFirstItemWhenNoneIsSelected)
{
    EXPECT_EQ(m_Tree.GetCategoryTarget(), CPackageTreeModel::kNoItem);
    EXPECT_EQ(m_Tree.GetPackageTarget(), CPackageTreeModel::kNoItem);  // empty: the top level
    Build();
    struct {
        ItemId selected;
        ItemId categoryTarget;
        ItemId packageTarget;
    } const rows[] = {
        {CPackageTreeModel::kNoItem, CPackageTreeModel::kNoItem, m_C0},
        {m_Core, m_C0, m_C0},
        {m_C2, m_C2, m_C2},
        {m_Samples, CPackageTreeModel::kNoItem, CPackageTreeModel::kNoItem},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.selected);
        m_Tree.Select(row.selected);
        EXPECT_EQ(m_Tree.GetCategoryTarget(), row.categoryTarget);
        EXPECT_EQ(m_Tree.GetPackageTarget(), row.packageTarget);
    }
    // Two steps take Samples past C1 and C0 to the front.
    m_Tree.MoveUp(m_Samples);
    m_Tree.MoveUp(m_Samples);
    m_Tree.Select(CPackageTreeModel::kNoItem);
    EXPECT_EQ(m_Tree.GetPackageTarget(), CPackageTreeModel::kNoItem);  // the first item is a package
}

TEST_F(PackageTreeModelTest, MovesFollowTheirConditionsAndCarryTheChildren)
{
    Build();
    struct {
        // The rows run on one tree, each starting from the shape the row before it left, so their
        // order matters. Up and down need a sibling on that side. Left needs a parent and puts the
        // item right behind it: Docs leaves C0 and stands after C0 inside C1. Right needs a
        // category as the previous sibling and makes the item its last child, which is why Docs
        // behind the package Core cannot move. A refused move returns false and changes nothing.
        const char* pszMove;
        ItemId item;
        bool bMoved;
        const char* pszShape;
    } const rows[] = {
        {"up", m_C0, false, "C0[Core Docs] C1[C2] Samples"},
        {"left", m_C0, false, "C0[Core Docs] C1[C2] Samples"},
        {"right", m_C0, false, "C0[Core Docs] C1[C2] Samples"},
        {"down", m_Samples, false, "C0[Core Docs] C1[C2] Samples"},
        {"down", m_C0, true, "C1[C2] C0[Core Docs] Samples"},
        {"right", m_C0, true, "C1[C2 C0[Core Docs]] Samples"},
        {"left", m_Docs, true, "C1[C2 C0[Core] Docs] Samples"},
        {"right", m_Docs, true, "C1[C2 C0[Core Docs]] Samples"},
        {"up", m_C0, true, "C1[C0[Core Docs] C2] Samples"},
        {"right", m_Samples, true, "C1[C0[Core Docs] C2 Samples]"},
        {"left", m_C1, false, "C1[C0[Core Docs] C2 Samples]"},
        {"left", m_C0, true, "C1[C2 Samples] C0[Core Docs]"},
        {"right", m_Docs, false, "C1[C2 Samples] C0[Core Docs]"},  // under a package: nothing
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.pszMove) + " " + std::to_string(row.item));
        bool bMoved = false;
        if (std::string(row.pszMove) == "up")
            bMoved = m_Tree.MoveUp(row.item);
        else if (std::string(row.pszMove) == "down")
            bMoved = m_Tree.MoveDown(row.item);
        else if (std::string(row.pszMove) == "left")
            bMoved = m_Tree.MoveLeft(row.item);
        else
            bMoved = m_Tree.MoveRight(row.item);
        EXPECT_EQ(bMoved, row.bMoved);
        EXPECT_EQ(Shape(), row.pszShape);
    }
}

TEST_F(PackageTreeModelTest, TheButtonsFollowTheSelectedItem)
{
    Build();
    // The move flags follow the same conditions as the moves. C0 comes first, so it can go neither
    // up nor right; Docs follows the package Core, so right stays off; C1 follows C0 and may go
    // right. Taking out is offered for packages, not for categories.
    struct {
        ItemId selected;
        SPackageTreeButtons expected;
    } const rows[] = {
        {CPackageTreeModel::kNoItem, {}},
        {m_C0, {true, true, false, true, false, false, false}},
        {m_Docs, {true, true, true, false, true, false, true}},
        {m_C1, {true, true, true, true, false, true, false}},
        {m_Samples, {true, true, true, false, false, true, true}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.selected);
        m_Tree.Select(row.selected);
        const SPackageTreeButtons buttons = m_Tree.GetButtons();
        EXPECT_EQ(buttons.bRemove, row.expected.bRemove);
        EXPECT_EQ(buttons.bEdit, row.expected.bEdit);
        EXPECT_EQ(buttons.bMoveUp, row.expected.bMoveUp);
        EXPECT_EQ(buttons.bMoveDown, row.expected.bMoveDown);
        EXPECT_EQ(buttons.bMoveLeft, row.expected.bMoveLeft);
        EXPECT_EQ(buttons.bMoveRight, row.expected.bMoveRight);
        EXPECT_EQ(buttons.bTakeOut, row.expected.bTakeOut);
    }
}

// The callback sees children before their parent, so Core and Docs are reported ahead of C0. The
// selected Docs lies inside the deleted branch, and the selection must not keep its ID.
TEST_F(PackageTreeModelTest, DeletingGoesDepthFirstAndClearsTheSelectionWithIt)
{
    Build();
    m_Tree.Select(m_Docs);
    std::vector<std::string> deleted;
    m_Tree.DeleteItem(m_C0, [&](const CPackageTreeData& data) {
        deleted.push_back(data.m_type == PACKAGE_NODE_CATEGORY ? "C" + std::to_string(data.m_nCtrlID)
                                                               : std::string(static_cast<const char*>(data.m_CtrlID)));
    });
    EXPECT_EQ(deleted, (std::vector<std::string>{"Core", "Docs", "C0"}));
    EXPECT_EQ(Shape(), "C1[C2] Samples");
    EXPECT_EQ(m_Tree.GetSelected(), CPackageTreeModel::kNoItem);
    EXPECT_FALSE(m_Tree.Contains(m_Core));
    // A deleted item cannot serve as a parent: the insertion is refused and kNoItem returned.
    EXPECT_EQ(m_Tree.InsertItem(m_Core, Package("Core")), CPackageTreeModel::kNoItem);
}

TEST_F(PackageTreeModelTest, TheListOffersEveryPackageOrOnlyThoseNotInTheTree)
{
    auto ids = [](const std::vector<CTSYPackage*>& packages) {
        std::vector<std::string> names;
        for (const CTSYPackage* pPackage : packages)
            names.emplace_back(static_cast<const char*>(pPackage->m_ID));
        return names;
    };
    // One package is put at the top level and one inside a category, as the filter has to find
    // both. That leaves Samples as the one package not in the tree.
    m_Tree.InsertItem(CPackageTreeModel::kNoItem, Package("Docs"));
    const ItemId c = m_Tree.InsertItem(CPackageTreeModel::kNoItem, Category(0));
    const ItemId core = m_Tree.InsertItem(c, Package("Core"));
    m_Tree.InsertItem(c, Package("docs"));  // another ID: compared exactly
    EXPECT_EQ(ids(m_Tree.GetListedPackages(m_Packages, CPackageTreeModel::SHOW_ALL_PACKAGES)),
              (std::vector<std::string>{"Core", "Docs", "Samples"}));
    EXPECT_EQ(ids(m_Tree.GetListedPackages(m_Packages, CPackageTreeModel::SHOW_PACKAGES_NOT_IN_TREE)),
              (std::vector<std::string>{"Samples"}));
    // Once its item is deleted, Core is offered again at its old place, since the list follows the
    // project's order and not the order of removal.
    m_Tree.DeleteItem(core);
    EXPECT_EQ(ids(m_Tree.GetListedPackages(m_Packages, CPackageTreeModel::SHOW_PACKAGES_NOT_IN_TREE)),
              (std::vector<std::string>{"Core", "Samples"}));
    EXPECT_TRUE(m_Tree.HasPackage("Docs"));
    EXPECT_FALSE(m_Tree.HasPackage("Core"));
}
