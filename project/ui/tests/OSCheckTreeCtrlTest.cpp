/*
 * Checks a check box tree of operating systems against the two forms its state can take: a
 * condition of ten words, where bits stand for systems and service packs, and a record with one
 * state per leaf. Load and Save carry words into the boxes and back, while clicks and key presses
 * change boxes in between. Group boxes and the root are derived from the leaves, so many tests
 * count checked or unchecked items over the whole tree. The last tests cover the expanded state,
 * which is kept in a separate byte array.
 */
#include "project/ui/OSCheckTreeCtrl.h"

#include "common/ui/tests/CheckTreeDriver.h"

#include <wx/frame.h>
#include <wx/sizer.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The leaves as a multi-selection page keeps their states, in that order.
const char* const kLeafLabels[kOSTreeLeafCount] = {
    "Windows 95a",
    "Windows 95b",
    "Windows 95c",
    "Windows 98",
    "Windows 98 SE",
    "Windows ME",
    "Windows NT 3.51",
    "Windows NT 4.0 (No SP)",
    "Windows NT 4.0 SP 1",
    "Windows NT 4.0 SP 2",
    "Windows NT 4.0 SP 3",
    "Windows NT 4.0 SP 4",
    "Windows NT 4.0 SP 5",
    "Windows NT 4.0 SP 6",
    "Windows 2000 (No SP)",
    "Windows 2000 SP 1",
    "Windows 2000 SP 2",
    "Windows 2000 SP 3",
    "Windows 2000 SP 4",
    "Windows 2000 (All Future SP)",
    "Windows XP (No SP)",
    "Windows XP SP 1",
    "Windows XP SP 2",
    "Windows XP SP 3",
    "Windows XP (All Future SP)",
    "Windows Server 2003 (No SP)",
    "Windows Server 2003 SP 1",
    "Windows Server 2003 SP 2",
    "Windows Server 2003 (All Future SP)",
    "Windows Vista (No SP)",
    "Windows Vista SP 1",
    "Windows Vista (All Future SP)",
    "Windows Server 2008 (No SP)",
    "Windows Server 2008 (All Future SP)",
    "Windows 7 (No SP)",
    "Windows 7 (All Future SP)",
    "Windows Server 2008 R2 (No SP)",
    "Windows Server 2008 R2 (All Future SP)",
    "All Future OSs",
};

// Copies the words into a vector so that one assertion can compare a whole condition.
std::vector<WORD> Words(const OSCondition& cond)
{
    return std::vector<WORD>(cond.GetData(), cond.GetData() + cond.GetSize());
}

class OSCheckTreeCtrlTest : public testing::Test {
protected:
    OSCheckTreeCtrlTest()
        : m_pFrame(new wxFrame(nullptr, wxID_ANY, "OS tree", wxDefaultPosition, wxSize(360, 900))),
          m_pTree(new COSCheckTreeCtrl(m_pFrame))
    {
        auto* pSizer = new wxBoxSizer(wxVERTICAL);
        pSizer->Add(m_pTree, wxSizerFlags(1).Expand());
        m_pFrame->SetSizer(pSizer);
        m_pFrame->Show();
        m_pFrame->Layout();
    }
    ~OSCheckTreeCtrlTest() override { m_pFrame->Destroy(); }

    // Looks an item up by its label. "Windows 98" names both a group and a leaf in it, and this
    // lookup returns the group, which comes first in the tree.
    wxTreeItemId Item(const char* pszLabel) { return checktree::FindItem(*m_pTree, pszLabel); }
    int State(const char* pszLabel) { return m_pTree->GetCheckState(Item(pszLabel)); }

    // Replaces the tree's whole condition, then sets the boxes from it. The old words have to go
    // first, because Add appends.
    void Load(const std::vector<WORD>& words)
    {
        m_pTree->m_OSCondition.RemoveAll();
        for (WORD nWord : words)
            m_pTree->m_OSCondition.Add(nWord);
        m_pTree->ConditionToChecks();
    }
    // Writes the boxes into the tree's own condition and returns a copy, so a later
    // ConditionToChecks works from the saved words and no longer from those given to Load.
    std::vector<WORD> Save()
    {
        m_pTree->ChecksToCondition();
        return Words(m_pTree->m_OSCondition);
    }

    /// The labels of the items in that state.
    std::vector<std::string> ItemsIn(int nState)
    {
        std::vector<std::string> labels;
        for (const wxTreeItemId& item : checktree::ItemsInOrder(*m_pTree))
            if (m_pTree->GetCheckState(item) == nState)
                labels.push_back(m_pTree->GetItemText(item).utf8_string());
        return labels;
    }
    size_t ItemCount() { return checktree::ItemsInOrder(*m_pTree).size(); }

    wxFrame* m_pFrame;
    COSCheckTreeCtrl* m_pTree;
};

// A condition has ten words; with all of them zero no system is chosen.
const std::vector<WORD> kNothing(10, 0);
// The first word carries only the flag 0x8000 for future systems; the other nine have all bits
// set.
const std::vector<WORD> kEverything = {0x8000, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};

}  // namespace

TEST_F(OSCheckTreeCtrlTest, TreeHoldsTheSystemsUnderAnyOSAndTheLeavesInTheirOrder)
{
    const wxTreeItemId root = m_pTree->GetRootItem();
    EXPECT_EQ(m_pTree->GetItemText(root), "Any OS");
    // The 13 direct children are 10 groups and 3 leaves without a group: Windows ME, Windows NT
    // 3.51 and All Future OSs. With the root and the 36 leaves inside groups that makes 1 + 13 +
    // 36 = 50 items.
    EXPECT_EQ(m_pTree->GetChildrenCount(root, false), 13u);
    EXPECT_EQ(ItemCount(), 50u);
    EXPECT_EQ(ItemsIn(TREE_CHECK_UNCHECKED).size(), 50u);

    std::vector<std::string> leaves;
    // Only items without children count as leaves, and their order in the tree must be the order
    // of the slots in the check state record.
    for (const wxTreeItemId& item : checktree::ItemsInOrder(*m_pTree))
        if (item != root && !m_pTree->ItemHasChildren(item))
            leaves.push_back(m_pTree->GetItemText(item).utf8_string());
    EXPECT_EQ(leaves, std::vector<std::string>(std::begin(kLeafLabels), std::end(kLeafLabels)));

    const wxTreeItemId win98 = Item("Windows 98");
    EXPECT_EQ(m_pTree->GetItemParent(win98), root);
    // The third argument makes the search go on after the group, so it finds the leaf of the same
    // name.
    EXPECT_EQ(m_pTree->GetItemParent(checktree::FindItem(*m_pTree, "Windows 98", win98)), win98);
    EXPECT_EQ(m_pTree->GetItemParent(Item("Windows NT 4.0 SP 6")), Item("Windows NT 4.0"));
    EXPECT_EQ(m_pTree->GetItemParent(Item("All Future OSs")), root);
}

TEST_F(OSCheckTreeCtrlTest, ConditionsShowAndSaveBack)
{
    struct SRow {
        const char* pszName;
        std::vector<WORD> words;
        size_t nChecked;
        std::vector<WORD> saved;
    };
    // The checked count includes groups whose leaves are all checked. Windows 7 whole with XP SP 1
    // gives 4: the Windows 7 group, its two leaves and the one XP leaf. In the second row all nine
    // system words are full but the future flag is clear; the tree still shows everything checked
    // and saves the flag as set.
    const SRow rows[] = {
        {"new condition", kEverything, 50, kEverything},
        {"every system without the future flag",
         {0, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF},
         50,
         kEverything},
        {"nothing", kNothing, 0, kNothing},
        {"98 SE and NT 3.51 with the future",
         {0x8000, 0xF0E0, 0, 0, 0, 0, 0, 0, 0, 0},
         3,
         {0x8000, 0xF0E0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"Windows 7 whole, XP SP 1",
         {0, 0, 0, 0, 0x0002, 0, 0, 0, 0xFFFF, 0},
         4,
         {0, 0, 0, 0, 0x0002, 0, 0, 0, 0xFFFF, 0}},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszName);
        Load(row.words);
        EXPECT_EQ(ItemsIn(TREE_CHECK_CHECKED).size(), row.nChecked);
        EXPECT_EQ(Save(), row.saved);
    }
}

TEST_F(OSCheckTreeCtrlTest, PartlyCoveredSystemsShowAsMixedGroups)
{
    // Word 1 covers 98 SE and NT 3.51, and bit 1 of word 4 is XP SP 1. NT 3.51 has no group, so
    // only Windows 98, Windows XP and the root turn mixed.
    Load({0, 0xF0E0, 0, 0, 0x0002, 0, 0, 0, 0, 0});
    EXPECT_EQ(State("Any OS"), TREE_CHECK_MIXED);
    EXPECT_EQ(ItemsIn(TREE_CHECK_MIXED), (std::vector<std::string>{"Any OS", "Windows 98", "Windows XP"}));
    EXPECT_EQ(ItemsIn(TREE_CHECK_CHECKED),
              (std::vector<std::string>{"Windows 98 SE", "Windows NT 3.51", "Windows XP SP 1"}));
}

TEST_F(OSCheckTreeCtrlTest, CheckedServicePacksSaveTheirBits)
{
    Load(kNothing);
    checktree::ClickBox(*m_pTree, Item("Windows XP SP 2"));
    // Service pack n of XP has bit n in word 4, so SP 2 gives 0x0004.
    EXPECT_EQ(Save(), (std::vector<WORD>{0, 0, 0, 0, 0x0004, 0, 0, 0, 0, 0}));
    checktree::ClickBox(*m_pTree, Item("Windows XP (All Future SP)"));
    // The box for future service packs adds 0xFF10, which is bit 4 and bits 8 to 15. Together with
    // 0x0004 from SP 2 that is 0xFF14; bits 5 to 7 stay clear.
    EXPECT_EQ(Save(), (std::vector<WORD>{0, 0, 0, 0, 0xFF14, 0, 0, 0, 0, 0}));
}

TEST_F(OSCheckTreeCtrlTest, AnNT4ServicePackAddsTheLaterOnesAndReloadsAsMixed)
{
    Load(kNothing);
    checktree::ClickBox(*m_pTree, Item("Windows NT 4.0 SP 6"));
    // For NT 4.0 the chosen service pack also sets all higher bits: SP 6 gives bits 6 to 15, which
    // is 0xFFC0.
    EXPECT_EQ(Save(), (std::vector<WORD>{0, 0, 0xFFC0, 0, 0, 0, 0, 0, 0, 0}));
    // Reads the words just saved back into the boxes. The extra high bits must not check any
    // further leaf, so the group stays mixed.
    m_pTree->ConditionToChecks();
    EXPECT_EQ(State("Windows NT 4.0"), TREE_CHECK_MIXED);
    EXPECT_EQ(ItemsIn(TREE_CHECK_CHECKED), (std::vector<std::string>{"Windows NT 4.0 SP 6"}));
}

TEST_F(OSCheckTreeCtrlTest, UncheckingAnyOSClearsEveryBoxAndSavesNoSystem)
{
    Load(kEverything);
    // The root starts out checked, so one click clears it and everything below it. The future flag
    // in the first word has to go too, or the condition would not count as none.
    checktree::ClickBox(*m_pTree, m_pTree->GetRootItem());
    EXPECT_EQ(ItemsIn(TREE_CHECK_UNCHECKED).size(), 50u);
    Save();
    EXPECT_TRUE(OSCondition_IsNone(m_pTree->m_OSCondition));
    EXPECT_EQ(Words(m_pTree->m_OSCondition), std::vector<WORD>(10, 0));
}

TEST_F(OSCheckTreeCtrlTest, ClickOnAGroupSetsItsChildrenAndUpdatesAnyOS)
{
    Load(kNothing);
    checktree::ClickBox(*m_pTree, Item("Windows 2000"));
    // The group and its six leaves make 7; the root turns mixed and is not counted.
    EXPECT_EQ(ItemsIn(TREE_CHECK_CHECKED).size(), 7u);
    EXPECT_EQ(State("Windows 2000 (All Future SP)"), TREE_CHECK_CHECKED);
    EXPECT_EQ(State("Any OS"), TREE_CHECK_MIXED);

    checktree::ClickBox(*m_pTree, Item("Windows 2000"));
    EXPECT_EQ(ItemsIn(TREE_CHECK_UNCHECKED).size(), 50u);

    // Starting from a full tree, clearing one group changes only that group, its leaves and the
    // root. Checking it again makes all children agree, so the root goes back from mixed to
    // checked.
    Load(kEverything);
    checktree::ClickBox(*m_pTree, Item("Windows Vista"));
    EXPECT_EQ(ItemsIn(TREE_CHECK_UNCHECKED),
              (std::vector<std::string>{"Windows Vista", "Windows Vista (No SP)", "Windows Vista SP 1",
                                        "Windows Vista (All Future SP)"}));
    EXPECT_EQ(State("Any OS"), TREE_CHECK_MIXED);
    checktree::ClickBox(*m_pTree, Item("Windows Vista"));
    EXPECT_EQ(State("Any OS"), TREE_CHECK_CHECKED);
}

TEST_F(OSCheckTreeCtrlTest, ChildClicksMakeTheGroupMixedUntilItsChildrenAgree)
{
    Load(kNothing);
    checktree::ClickBox(*m_pTree, Item("Windows 95a"));
    // One checked leaf of three makes the group mixed; it becomes checked only once 95a, 95b and
    // 95c all are.
    EXPECT_EQ(State("Windows 95"), TREE_CHECK_MIXED);
    checktree::ClickBox(*m_pTree, Item("Windows 95b"));
    checktree::ClickBox(*m_pTree, Item("Windows 95c"));
    EXPECT_EQ(State("Windows 95"), TREE_CHECK_CHECKED);
    EXPECT_EQ(State("Any OS"), TREE_CHECK_MIXED);
    checktree::ClickBox(*m_pTree, Item("Windows 95b"));
    EXPECT_EQ(State("Windows 95"), TREE_CHECK_MIXED);
}

TEST_F(OSCheckTreeCtrlTest, SpaceBarChangesTheSelectedBoxLikeAClick)
{
    Load(kNothing);
    // The key acts on the selected item, here a group, so its leaves follow as they do after a
    // click. The selection itself must not move.
    m_pTree->SelectItem(Item("Windows XP"));
    checktree::PressKey(*m_pTree, WXK_SPACE);
    EXPECT_EQ(State("Windows XP SP 3"), TREE_CHECK_CHECKED);
    EXPECT_EQ(State("Any OS"), TREE_CHECK_MIXED);
    EXPECT_EQ(m_pTree->GetSelection(), Item("Windows XP"));

    // With the third state allowed, the space bar steps from checked to third and then to
    // unchecked. XP is still checked from the key press above, so the next press gives the third
    // state.
    m_pTree->m_bTriState = TRUE;
    checktree::PressKey(*m_pTree, WXK_SPACE);
    EXPECT_EQ(State("Windows XP"), TREE_CHECK_THIRD);
    EXPECT_EQ(State("Windows XP (No SP)"), TREE_CHECK_THIRD);
    checktree::PressKey(*m_pTree, WXK_SPACE);
    EXPECT_EQ(ItemsIn(TREE_CHECK_UNCHECKED).size(), 50u);
}

TEST_F(OSCheckTreeCtrlTest, OtherKeysAndASpaceWithoutSelectionChangeNoBox)
{
    Load(kNothing);
    // Without a selection the space bar has no item to act on, and with one selected another key
    // must not act as a space.
    m_pTree->Unselect();
    checktree::PressKey(*m_pTree, WXK_SPACE);
    m_pTree->SelectItem(Item("Windows ME"));
    checktree::PressKey(*m_pTree, 'A');
    EXPECT_EQ(ItemsIn(TREE_CHECK_UNCHECKED).size(), 50u);
}

TEST_F(OSCheckTreeCtrlTest, EachSlotOfTheCheckStateRecordSetsItsOwnLeaf)
{
    for (int nSlot = 0; nSlot < kOSTreeLeafCount; ++nSlot) {
        SCOPED_TRACE(kLeafLabels[nSlot]);
        OSTreeCheckStates states;
        states.fill(TREE_CHECK_UNCHECKED);
        states[nSlot] = TREE_CHECK_CHECKED;
        m_pTree->SetCheckStates(states);
        // Each group has at least two leaves, so a single checked leaf never makes its group
        // checked and the list holds that leaf alone.
        std::vector<std::string> checked = ItemsIn(TREE_CHECK_CHECKED);
        ASSERT_EQ(checked.size(), 1u);
        EXPECT_EQ(checked[0], kLeafLabels[nSlot]);
        EXPECT_EQ(State("Any OS"), TREE_CHECK_MIXED);
    }
}

TEST_F(OSCheckTreeCtrlTest, CheckStateRecordRoundTripsAndDerivesTheGroups)
{
    m_pTree->m_bTriState = TRUE;
    OSTreeCheckStates states;
    // The three states repeat by slot: slot 0 is unchecked, slot 1 checked, slot 2 third. The
    // three Windows 95 leaves therefore all differ and their group is mixed, while slot 5, Windows
    // ME, gets the third state.
    const int cycle[] = {TREE_CHECK_UNCHECKED, TREE_CHECK_CHECKED, TREE_CHECK_THIRD};
    for (int nSlot = 0; nSlot < kOSTreeLeafCount; ++nSlot)
        states[nSlot] = cycle[nSlot % 3];
    // Slots 29 to 31 would otherwise hold third, unchecked and checked, which would make their
    // group mixed. With equal leaves the group takes over their state.
    states[29] = states[30] = states[31] = TREE_CHECK_THIRD;  // the Vista items agree
    m_pTree->SetCheckStates(states);

    OSTreeCheckStates read;
    // A slot that GetCheckStates skipped would still hold -1 and show up in the comparison.
    read.fill(-1);
    m_pTree->GetCheckStates(read);
    EXPECT_EQ(read, states);
    EXPECT_EQ(State("Windows Vista"), TREE_CHECK_THIRD);
    EXPECT_EQ(State("Windows 95"), TREE_CHECK_MIXED);
    EXPECT_EQ(State("Windows ME"), states[5]);
    EXPECT_EQ(State("Any OS"), TREE_CHECK_MIXED);

    // The record holds leaves only, so a count of 50 shows that the 10 groups and the root were
    // derived as checked.
    states.fill(TREE_CHECK_CHECKED);
    m_pTree->SetCheckStates(states);
    EXPECT_EQ(ItemsIn(TREE_CHECK_CHECKED).size(), 50u);
}

TEST_F(OSCheckTreeCtrlTest, ExpandedItemsAreSavedAndRestoredWithoutCollapsing)
{
    const wxTreeItemId root = m_pTree->GetRootItem();
    m_pTree->Expand(root);
    m_pTree->Expand(Item("Windows XP"));
    CByteArray saved;
    saved.Add(0x7F);  // saving starts afresh
    m_pTree->SaveItemStates(saved);
    const std::vector<wxTreeItemId> items = checktree::ItemsInOrder(*m_pTree);
    // The array has one byte per item in tree order, without labels, so a record fits only a tree
    // with the same items in the same order.
    ASSERT_EQ(saved.GetSize(), static_cast<INT_PTR>(items.size()));
    for (size_t n = 0; n < items.size(); ++n) {
        SCOPED_TRACE(m_pTree->GetItemText(items[n]).utf8_string());
        const bool bExpanded = items[n] == root || items[n] == Item("Windows XP");
        EXPECT_EQ(saved[n], bExpanded ? 0x20 : 0);
    }

    auto* pOther = new COSCheckTreeCtrl(m_pFrame);
    // The saved byte for Windows Vista is 0, yet the item must stay open: restoring expands items
    // and closes none.
    pOther->Expand(checktree::FindItem(*pOther, "Windows Vista"));
    pOther->RestoreItemStates(saved);
    EXPECT_TRUE(pOther->IsExpanded(pOther->GetRootItem()));
    EXPECT_TRUE(pOther->IsExpanded(checktree::FindItem(*pOther, "Windows XP")));
    EXPECT_TRUE(pOther->IsExpanded(checktree::FindItem(*pOther, "Windows Vista")));
    EXPECT_FALSE(pOther->IsExpanded(checktree::FindItem(*pOther, "Windows 2000")));
}

TEST_F(OSCheckTreeCtrlTest, RestoringAShortRecordStopsAtItsEnd)
{
    // Two bytes reach only the first two items, the root and Windows 95. Items past the end of the
    // record keep their state, so Windows 2000 stays closed.
    CByteArray saved;
    saved.Add(0x20);
    saved.Add(0x20);
    m_pTree->RestoreItemStates(saved);
    EXPECT_TRUE(m_pTree->IsExpanded(m_pTree->GetRootItem()));
    EXPECT_TRUE(m_pTree->IsExpanded(Item("Windows 95")));
    EXPECT_FALSE(m_pTree->IsExpanded(Item("Windows 2000")));
}
