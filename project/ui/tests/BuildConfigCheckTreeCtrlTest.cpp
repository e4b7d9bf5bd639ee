/*
 * Exercises the build configuration check tree on a real frame with the configurations Debug,
 * Release and Test. The tests move data both ways between the boxes and the name lists, first with
 * the single list m_BuildConfigs and then with the three lists of the tri-state mode. Others click
 * boxes or press the space bar and check how a change spreads between root and children. Expected
 * states are written in tree order, root first.
 */
#include "project/ui/BuildConfigCheckTreeCtrl.h"

#include "common/ui/tests/CheckTreeDriver.h"
#include "platform/tests/StringListTools.h"
#include "project/BuildConfigManager.h"

#include <wx/frame.h>
#include <wx/sizer.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

using Names = std::vector<CString>;

class BuildConfigCheckTreeCtrlTest : public testing::Test {
protected:
    // The configurations are added before the tree is created from them. m_pFrame already exists
    // here, because its member initializer runs before this body.
    BuildConfigCheckTreeCtrlTest()
    {
        for (const char* pszName : {"Debug", "Release", "Test"})
            m_Configs.AddConfig(pszName);
        m_pTree = Create(&m_Configs);
        m_pFrame->Show();
        m_pFrame->Layout();
    }
    ~BuildConfigCheckTreeCtrlTest() override { m_pFrame->Destroy(); }

    // The frame is the parent and destroys the tree with itself, so no test deletes one. A null
    // manager is allowed.
    CBuildConfigCheckTreeCtrl* Create(const CBuildConfigManager* pConfigs)
    {
        auto* pTree = new CBuildConfigCheckTreeCtrl(m_pFrame, pConfigs);
        m_pFrame->GetSizer()->Add(pTree, wxSizerFlags(1).Expand());
        return pTree;
    }

    wxTreeItemId Item(const char* pszLabel) { return checktree::FindItem(*m_pTree, pszLabel); }
    /// Root, Debug, Release, Test.
    std::vector<int> States()
    {
        std::vector<int> states;
        for (const wxTreeItemId& item : checktree::ItemsInOrder(*m_pTree))
            states.push_back(m_pTree->GetCheckState(item));
        return states;
    }
    // Needs at least one state per tree item, since the index is not checked. The tables rely on
    // each call changing one box only: {C, U, U, U} has to remain a checked root over unchecked
    // children.
    void SetStates(const std::vector<int>& states)
    {
        const std::vector<wxTreeItemId> items = checktree::ItemsInOrder(*m_pTree);
        for (size_t n = 0; n < items.size(); ++n)
            m_pTree->SetCheckState(items[n], states[n]);
    }

    CBuildConfigManager m_Configs;
    wxFrame* m_pFrame = MakeFrame();
    CBuildConfigCheckTreeCtrl* m_pTree = nullptr;

private:
    static wxFrame* MakeFrame()
    {
        auto* pFrame = new wxFrame(nullptr, wxID_ANY, "configurations", wxDefaultPosition, wxSize(300, 300));
        pFrame->SetSizer(new wxBoxSizer(wxVERTICAL));
        return pFrame;
    }
};

// One-letter names keep the state tables readable; a row such as {M, C, U, C} means root mixed,
// Debug checked, Release unchecked, Test checked.
constexpr int U = TREE_CHECK_UNCHECKED;
constexpr int C = TREE_CHECK_CHECKED;
constexpr int M = TREE_CHECK_MIXED;
constexpr int T = TREE_CHECK_THIRD;

}  // namespace

TEST_F(BuildConfigCheckTreeCtrlTest, TreeShowsTheRootAndEveryConfigurationInOrder)
{
    const wxTreeItemId root = m_pTree->GetRootItem();
    EXPECT_EQ(m_pTree->GetItemText(root), "All Build Configurations");
    EXPECT_TRUE(m_pTree->IsExpanded(root));
    std::vector<wxString> labels;
    for (const wxTreeItemId& item : checktree::ItemsInOrder(*m_pTree))
        labels.push_back(m_pTree->GetItemText(item));
    EXPECT_EQ(labels, (std::vector<wxString>{"All Build Configurations", "Debug", "Release", "Test"}));
    EXPECT_EQ(States(), (std::vector<int>{U, U, U, U}));
}

// Without a manager both transfers leave things as they are: "All" does not check the root, and
// "Debug" survives although the unchecked root would otherwise empty the list.
TEST_F(BuildConfigCheckTreeCtrlTest, WithoutConfigurationsOnlyTheRootShowsAndNothingIsReadOrWritten)
{
    CBuildConfigCheckTreeCtrl* pTree = Create(nullptr);
    EXPECT_EQ(pTree->GetCount(), 1u);
    SetListItems(pTree->m_BuildConfigs, {"All"});
    pTree->SetCheckedConfigs();
    EXPECT_EQ(pTree->GetCheckState(pTree->GetRootItem()), U);
    SetListItems(pTree->m_BuildConfigs, {"Debug"});
    pTree->GetCheckedConfigs();
    EXPECT_EQ(ListItems(pTree->m_BuildConfigs), Names{"Debug"});
}

TEST_F(BuildConfigCheckTreeCtrlTest, MembershipListsShowAsChecks)
{
    struct SRow {
        const char* pszName;
        Names list;
        std::vector<int> states;
    };
    // The root is unchecked only for an empty list. "Gone" matches no child, yet the list is not
    // empty, so the root becomes mixed over three unchecked boxes.
    const SRow rows[] = {
        {"All", {"All"}, {C, C, C, C}},
        {"every name one by one", {"Test", "Debug", "Release"}, {C, C, C, C}},
        {"empty", {}, {U, U, U, U}},
        {"one", {"Release"}, {M, U, C, U}},
        {"two", {"Debug", "Test"}, {M, C, U, C}},
        {"a removed name only", {"Gone"}, {M, U, U, U}},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszName);
        // Starting from the third state, which no row expects, reveals any box that
        // SetCheckedConfigs fails to write.
        SetStates({T, T, T, T});
        SetListItems(m_pTree->m_BuildConfigs, row.list);
        m_pTree->SetCheckedConfigs();
        EXPECT_EQ(States(), row.states);
    }
}

TEST_F(BuildConfigCheckTreeCtrlTest, ChecksWriteTheMembershipList)
{
    struct SRow {
        const char* pszName;
        std::vector<int> states;
        Names list;
    };
    // A checked or unchecked root decides alone, whatever the children show. Only a mixed root
    // makes the children count, and then three checked ones shorten to "All" and none gives an
    // empty list.
    const SRow rows[] = {
        {"root checked", {C, U, U, U}, {"All"}},
        {"root unchecked", {U, C, C, C}, {}},
        {"some children", {M, C, U, C}, {"Debug", "Test"}},
        {"every child under a mixed root", {M, C, C, C}, {"All"}},
        {"no child under a mixed root", {M, U, U, U}, {}},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszName);
        // The leftover name must vanish in every row, which proves that the list is replaced and
        // not appended to.
        SetListItems(m_pTree->m_BuildConfigs, {"Stale"});
        SetStates(row.states);
        m_pTree->GetCheckedConfigs();
        EXPECT_EQ(ListItems(m_pTree->m_BuildConfigs), row.list);
    }
}

// Unchecking Release under a checked root makes the root mixed; checking it again makes all
// children equal, so the root returns to checked. A click on the root carries its new state down
// to all three.
TEST_F(BuildConfigCheckTreeCtrlTest, ClicksPropagateBetweenTheRootAndTheConfigurations)
{
    SetListItems(m_pTree->m_BuildConfigs, {"All"});
    m_pTree->SetCheckedConfigs();
    checktree::ClickBox(*m_pTree, Item("Release"));
    EXPECT_EQ(States(), (std::vector<int>{M, C, U, C}));
    checktree::ClickBox(*m_pTree, Item("Release"));
    EXPECT_EQ(States(), (std::vector<int>{C, C, C, C}));
    m_pTree->GetCheckedConfigs();
    EXPECT_EQ(ListItems(m_pTree->m_BuildConfigs), Names{"All"});

    checktree::ClickBox(*m_pTree, m_pTree->GetRootItem());
    EXPECT_EQ(States(), (std::vector<int>{U, U, U, U}));
    checktree::ClickBox(*m_pTree, m_pTree->GetRootItem());
    EXPECT_EQ(States(), (std::vector<int>{C, C, C, C}));
}

// The space bar switches between two states by default, and m_bTriState adds the third state after
// checked.
TEST_F(BuildConfigCheckTreeCtrlTest, SpaceBarCyclesTheSelectedItemAndPropagates)
{
    m_pTree->SelectItem(Item("Debug"));
    checktree::PressKey(*m_pTree, WXK_SPACE);
    EXPECT_EQ(States(), (std::vector<int>{M, C, U, U}));
    checktree::PressKey(*m_pTree, WXK_SPACE);
    EXPECT_EQ(States(), (std::vector<int>{U, U, U, U}));

    // The previous press left everything unchecked, so three presses run through checked, third
    // and back to unchecked.
    m_pTree->m_bTriState = TRUE;
    m_pTree->SelectItem(m_pTree->GetRootItem());
    const std::vector<std::vector<int>> cycle = {{C, C, C, C}, {T, T, T, T}, {U, U, U, U}};
    for (const std::vector<int>& states : cycle) {
        checktree::PressKey(*m_pTree, WXK_SPACE);
        EXPECT_EQ(States(), states);
    }
    EXPECT_EQ(m_pTree->GetSelection(), m_pTree->GetRootItem());
}

TEST_F(BuildConfigCheckTreeCtrlTest, ThreeListsShowAsChecksThirdStatesAndBlanks)
{
    m_pTree->m_bTriState = TRUE;
    struct SRow {
        const char* pszName;
        Names checked;
        Names third;
        std::vector<int> states;
    };
    // The checked list is consulted first: Test stands in both lists of the last row and ends up
    // checked. A name in neither list is unchecked, and the root is mixed unless all children
    // agree.
    const SRow rows[] = {
        {"checked covers all", {"All"}, {"Debug"}, {C, C, C, C}},
        {"third covers all", {}, {"Debug", "Release", "Test"}, {T, T, T, T}},
        {"both empty", {}, {}, {U, U, U, U}},
        {"one of each", {"Debug"}, {"Release"}, {M, C, T, U}},
        {"checked wins over third", {"Test"}, {"Test", "Debug"}, {M, T, U, C}},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszName);
        SBuildConfigCheckLists lists;
        SetListItems(lists.m_Checked, row.checked);
        SetListItems(lists.m_ThirdState, row.third);
        SetListItems(lists.m_Unchecked, {"Debug", "Release", "Test"});  // never read
        m_pTree->SetCheckedConfigs3(lists);
        EXPECT_EQ(States(), row.states);
    }
}

// A root that is not mixed puts "All" into the one list for its state and empties the other two.
// Under a mixed root each configuration is named in the list for its own box.
TEST_F(BuildConfigCheckTreeCtrlTest, ChecksWriteTheThreeLists)
{
    m_pTree->m_bTriState = TRUE;
    struct SRow {
        const char* pszName;
        std::vector<int> states;
        Names checked;
        Names third;
        Names unchecked;
    };
    const SRow rows[] = {
        {"root checked", {C, C, C, C}, {"All"}, {}, {}},
        {"root unchecked", {U, U, U, U}, {}, {}, {"All"}},
        {"root in the third state", {T, T, T, T}, {}, {"All"}, {}},
        {"mixed", {M, C, T, U}, {"Debug"}, {"Release"}, {"Test"}},
        {"mixed, two checked", {M, C, C, T}, {"Debug", "Release"}, {"Test"}, {}},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszName);
        SBuildConfigCheckLists lists;
        // All three lists start with a leftover name, so a list that should end up empty must
        // really be cleared.
        SetListItems(lists.m_Checked, {"Stale"});
        SetListItems(lists.m_ThirdState, {"Stale"});
        SetListItems(lists.m_Unchecked, {"Stale"});
        SetStates(row.states);
        m_pTree->GetCheckedConfigs3(lists);
        EXPECT_EQ(ListItems(lists.m_Checked), row.checked);
        EXPECT_EQ(ListItems(lists.m_ThirdState), row.third);
        EXPECT_EQ(ListItems(lists.m_Unchecked), row.unchecked);
    }
}

// The lists give Debug checked, Release third and Test unchecked, hence a mixed root. The first
// click turns it to checked and the second to the third state, which overwrites the differing
// children.
TEST_F(BuildConfigCheckTreeCtrlTest, ThirdStateClickOnTheRootReachesEveryConfiguration)
{
    m_pTree->m_bTriState = TRUE;
    SBuildConfigCheckLists lists;
    SetListItems(lists.m_Checked, {"Debug"});
    SetListItems(lists.m_ThirdState, {"Release"});
    m_pTree->SetCheckedConfigs3(lists);
    checktree::ClickBox(*m_pTree, m_pTree->GetRootItem());  // mixed counts as unchecked
    checktree::ClickBox(*m_pTree, m_pTree->GetRootItem());
    EXPECT_EQ(States(), (std::vector<int>{T, T, T, T}));
    m_pTree->GetCheckedConfigs3(lists);
    EXPECT_EQ(ListItems(lists.m_ThirdState), Names{"All"});
    EXPECT_TRUE(lists.m_Checked.IsEmpty());
}
