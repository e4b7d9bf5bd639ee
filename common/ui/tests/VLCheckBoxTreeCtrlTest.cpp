/*
 * Checks the check states of CVLCheckBoxTreeCtrl: how a state is normalised on insertion, how a
 * click on the box moves it on, and what leaves it alone. The fixture shows a two-level tree, and
 * the tests act on it through the checktree helpers, which play the user's clicks and keys.
 * CRecordingCheckTree keeps the notifications, so a test can tell a change made by the user from
 * one made by code.
 */
#include "common/ui/VLCheckBoxTreeCtrl.h"

#include "common/ui/tests/CheckTreeDriver.h"

#include <wx/frame.h>
#include <wx/sizer.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records the notifications the base gives a derived tree.
class CRecordingCheckTree : public CVLCheckBoxTreeCtrl {
public:
    using CVLCheckBoxTreeCtrl::CVLCheckBoxTreeCtrl;
    void OnCheckChanged(const wxTreeItemId& item) override { m_Changed.push_back(item); }
    // Items whose box was clicked, in order. A test that counts clicks clears this list or starts
    // from a new fixture.
    std::vector<wxTreeItemId> m_Changed;
};

class VLCheckBoxTreeCtrlTest : public testing::Test {
protected:
    VLCheckBoxTreeCtrlTest()
        : m_pFrame(new wxFrame(nullptr, wxID_ANY, "check tree", wxDefaultPosition, wxSize(320, 240))),
          m_pTree(new CRecordingCheckTree(m_pFrame))
    {
        // Given no parent, the item becomes the root; the child is then hung below it.
        m_Root = m_pTree->InsertCheckItem("Root", TREE_CHECK_UNCHECKED);
        m_Child = m_pTree->InsertCheckItem("Child", TREE_CHECK_UNCHECKED, m_Root);
        // The child's row must be showing for a test to click on it.
        m_pTree->Expand(m_Root);
        auto* pSizer = new wxBoxSizer(wxVERTICAL);
        pSizer->Add(m_pTree, wxSizerFlags(1).Expand());
        m_pFrame->SetSizer(pSizer);
        m_pFrame->Show();
        m_pFrame->Layout();
    }
    ~VLCheckBoxTreeCtrlTest() override { m_pFrame->Destroy(); }

    wxFrame* m_pFrame;
    CRecordingCheckTree* m_pTree;
    wxTreeItemId m_Root;
    wxTreeItemId m_Child;
};

}  // namespace

TEST_F(VLCheckBoxTreeCtrlTest, InsertedStatesAreNormalised)
{
    struct SRow {
        int nGiven;
        BOOL bTriState;
        int nExpected;
    };
    // The values 1 to 3 are kept and 0 becomes unchecked. Above 3 the tree's mode decides: 7 turns
    // into TREE_CHECK_UNCHECKED in a two-state tree and TREE_CHECK_THIRD in a tri-state one.
    const SRow rows[] = {
        {0, FALSE, TREE_CHECK_UNCHECKED},
        {0, TRUE, TREE_CHECK_UNCHECKED},
        {1, FALSE, 1},
        {2, FALSE, 2},
        {3, FALSE, 3},
        {4, FALSE, TREE_CHECK_UNCHECKED},
        {7, FALSE, TREE_CHECK_UNCHECKED},
        {4, TRUE, TREE_CHECK_THIRD},
        {7, TRUE, TREE_CHECK_THIRD},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(testing::Message() << row.nGiven << (row.bTriState ? " tri-state" : " two-state"));
        // Set before inserting, because the mode in force at that moment decides the stored state.
        m_pTree->m_bTriState = row.bTriState;
        const wxTreeItemId item = m_pTree->InsertCheckItem("Item", row.nGiven, m_Root);
        ASSERT_TRUE(item.IsOk());
        EXPECT_EQ(m_pTree->GetCheckState(item), row.nExpected);
        // The state is kept apart from the item's data and image, so both still read as unset.
        EXPECT_EQ(m_pTree->GetItemData(item), nullptr);
        EXPECT_EQ(m_pTree->GetItemImage(item), -1);
    }
}

TEST_F(VLCheckBoxTreeCtrlTest, ASecondRootCannotBeInserted)
{
    // Without a parent this asks for a root, and the tree already has one: the id is invalid and
    // the old root stays.
    EXPECT_FALSE(m_pTree->InsertCheckItem("Another root", TREE_CHECK_CHECKED).IsOk());
    EXPECT_EQ(m_pTree->GetItemText(m_pTree->GetRootItem()), "Root");
}

TEST_F(VLCheckBoxTreeCtrlTest, InsertAfterPlacesTheItemBehindTheGivenSibling)
{
    // Inserted before the middle item, so that merely appending the latter would put it in the
    // wrong place. The order must come out as Child, Middle, Last.
    const wxTreeItemId last = m_pTree->InsertCheckItem("Last", TREE_CHECK_UNCHECKED, m_Root);
    const wxTreeItemId middle = m_pTree->InsertCheckItem("Middle", TREE_CHECK_CHECKED, m_Root, m_Child);
    EXPECT_EQ(m_pTree->GetNextSibling(m_Child), middle);
    EXPECT_EQ(m_pTree->GetNextSibling(middle), last);
}

TEST_F(VLCheckBoxTreeCtrlTest, ClickOnTheBoxCyclesItsStateAndNotifies)
{
    struct SRow {
        BOOL bTriState;
        int nBefore;
        int nAfter;
    };
    // In a two-state tree a checked box becomes unchecked and any other state becomes checked. A
    // tri-state tree goes from unchecked to checked to third and round again, and a mixed box
    // enters that cycle at checked.
    const SRow rows[] = {
        {FALSE, TREE_CHECK_UNCHECKED, TREE_CHECK_CHECKED}, {FALSE, TREE_CHECK_CHECKED, TREE_CHECK_UNCHECKED},
        {FALSE, TREE_CHECK_MIXED, TREE_CHECK_CHECKED},     {FALSE, TREE_CHECK_THIRD, TREE_CHECK_CHECKED},
        {FALSE, TREE_CHECK_NONE, TREE_CHECK_CHECKED},      {TRUE, TREE_CHECK_UNCHECKED, TREE_CHECK_CHECKED},
        {TRUE, TREE_CHECK_CHECKED, TREE_CHECK_THIRD},      {TRUE, TREE_CHECK_THIRD, TREE_CHECK_UNCHECKED},
        {TRUE, TREE_CHECK_MIXED, TREE_CHECK_CHECKED},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(testing::Message() << row.nBefore << (row.bTriState ? " tri-state" : " two-state"));
        m_pTree->m_bTriState = row.bTriState;
        m_pTree->SetCheckState(m_Child, row.nBefore);
        // Drops the entry left by the previous row's click, so the count below belongs to this
        // click.
        m_pTree->m_Changed.clear();
        checktree::ClickBox(*m_pTree, m_Child);
        EXPECT_EQ(m_pTree->GetCheckState(m_Child), row.nAfter);
        // Has to stop the test on a mismatch, since the next line reads the first entry.
        ASSERT_EQ(m_pTree->m_Changed.size(), 1u);
        EXPECT_EQ(m_pTree->m_Changed[0], m_Child);
    }
}

TEST_F(VLCheckBoxTreeCtrlTest, DoubleClickOnTheBoxActsAsOneMoreClick)
{
    // Two clicks go from unchecked to checked and back, with a notification for each; the second
    // is not swallowed.
    checktree::ClickBox(*m_pTree, m_Child);
    checktree::ClickBox(*m_pTree, m_Child);  // the second press of a double click
    EXPECT_EQ(m_pTree->GetCheckState(m_Child), TREE_CHECK_UNCHECKED);
    EXPECT_EQ(m_pTree->m_Changed.size(), 2u);
}

TEST_F(VLCheckBoxTreeCtrlTest, ClickOnTheBoxNeitherSelectsNorCollapses)
{
    m_pTree->SelectItem(m_Child);
    // The root is clicked while its child is selected, so both a moved selection and a collapsed
    // branch would show.
    checktree::ClickBox(*m_pTree, m_Root);
    EXPECT_EQ(m_pTree->GetSelection(), m_Child);
    EXPECT_TRUE(m_pTree->IsExpanded(m_Root));
    // Shows that the click did reach the box, without which the two checks above would prove
    // nothing.
    EXPECT_EQ(m_pTree->GetCheckState(m_Root), TREE_CHECK_CHECKED);
}

TEST_F(VLCheckBoxTreeCtrlTest, ClickOnTheTextSelectsTheItemAndLeavesItsBox)
{
    // Starts with the selection elsewhere, so that the click on the text has something to change.
    m_pTree->SelectItem(m_Root);
    checktree::ClickText(*m_pTree, m_Child);
    EXPECT_EQ(m_pTree->GetSelection(), m_Child);
    EXPECT_EQ(m_pTree->GetCheckState(m_Child), TREE_CHECK_UNCHECKED);
    EXPECT_TRUE(m_pTree->m_Changed.empty());
}

TEST_F(VLCheckBoxTreeCtrlTest, SettingAStateChangesNoOtherItemAndDoesNotNotify)
{
    // The base passes no state from parent to child, and a state set from code is not reported
    // through OnCheckChanged.
    m_pTree->SetCheckState(m_Root, TREE_CHECK_CHECKED);
    EXPECT_EQ(m_pTree->GetCheckState(m_Child), TREE_CHECK_UNCHECKED);
    EXPECT_TRUE(m_pTree->m_Changed.empty());
}

TEST_F(VLCheckBoxTreeCtrlTest, TheKeyboardChangesNoBoxInTheBase)
{
    // The item is selected first, so the space key has a target whose box could have changed.
    m_pTree->SelectItem(m_Child);
    checktree::PressKey(*m_pTree, WXK_SPACE);
    EXPECT_EQ(m_pTree->GetCheckState(m_Child), TREE_CHECK_UNCHECKED);
    EXPECT_TRUE(m_pTree->m_Changed.empty());
}
