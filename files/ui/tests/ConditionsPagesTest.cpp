/*
 * Tests the conditions pages of one file entry and of several against a sample project that each
 * test opens anew. A test places a page, clicks boxes in its two trees, calls
 * TransferDataFromWindow and then looks at the entries themselves. Build configurations are
 * compared as lists of names. Operating system conditions are compared as leaf states, which
 * LeavesOf gets by loading a condition into a separate tree.
 */
#include "files/ui/FilePropConditions.h"
#include "files/ui/MultiPropConditions.h"

#include "common/ui/tests/CheckTreeDriver.h"
#include "files/ui/tests/SampleProjectFixture.h"
#include "platform/tests/StringListTools.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "project/ui/BuildConfigCheckTreeCtrl.h"
#include "project/ui/OSCheckTreeCtrl.h"

#include <wx/sizer.h>

#include <gtest/gtest.h>

namespace {

class ConditionsPagesTest : public CSampleProjectFixture {
protected:
    ConditionsPagesTest()
    {
        OpenSample();
        // A second configuration is needed to tell "All" from "Default": with both boxes checked
        // an entry holds "All", and without "Debug" it holds "Default".
        EXPECT_NE(Doc().m_Parts.m_BuildConfigs.AddConfig("Debug"), nullptr);
        m_pFrame->SetSizer(new wxBoxSizer(wxVERTICAL));
        m_pFrame->Show();
    }

    // The document keeps ownership. nIndex counts from zero and must lie inside the list, since
    // GetAt needs a real position.
    CSetupFileData& Entry(int nIndex)
    {
        return *static_cast<CSetupFileData*>(
            Doc().m_Parts.m_ArchiveFiles.GetAt(Doc().m_Parts.m_ArchiveFiles.FindIndex(nIndex)));
    }

    template <typename TPage>
    TPage& Place(TPage* pPage)
    {
        m_pFrame->GetSizer()->Add(pPage, wxSizerFlags(1).Expand());
        m_pFrame->Layout();
        // No dialog is run here to start the transfer, so it is called by hand; it loads the
        // entry's conditions into the trees. The page is a child of the frame and lives as long as
        // that does.
        pPage->TransferDataToWindow();
        return *pPage;
    }

    /// The leaf states a condition shows in a tree of its own.
    OSTreeCheckStates LeavesOf(const OSCondition& cond)
    {
        // A tree on the stack leaves the frame again when it is destroyed, so the page under test
        // is not affected.
        COSCheckTreeCtrl tree(m_pFrame);
        tree.m_OSCondition.Copy(cond);
        tree.ConditionToChecks();
        OSTreeCheckStates states{};
        tree.GetCheckStates(states);
        return states;
    }

    /// The condition of every system but the first leaf ("Windows 95a").
    void SetAllButFirstLeaf(OSCondition& cond)
    {
        COSCheckTreeCtrl tree(m_pFrame);
        OSTreeCheckStates states{};
        states.fill(TREE_CHECK_CHECKED);
        states[0] = TREE_CHECK_UNCHECKED;
        tree.SetCheckStates(states);
        // The checks become a condition only through this call, so it must stand between setting
        // the states and copying the result out.
        tree.ChecksToCondition();
        cond.Copy(tree.m_OSCondition);
    }

    /// The page of the first two entries, the second set apart: in "Default" only and on every system
    /// but the first leaf.
    CMultiPropConditions& PlaceFirstTwoApart()
    {
        // The second entry is changed before the page is built, so that the page already finds the
        // two entries different. The first keeps "All" and every system.
        CSetupFileData& some = Entry(1);
        SetListItems(some.m_BuildConfigs, {"Default"});
        SetAllButFirstLeaf(some.m_OSCond);
        return Place(new CMultiPropConditions(m_pFrame, Doc(), {&Entry(0), &some}));
    }
};

}  // namespace

TEST_F(ConditionsPagesTest, OneEntrysPageShowsItsConditionsAndWritesThemOnlyWhenTaken)
{
    CSetupFileData& entry = Entry(0);
    // The later comparisons rest on this starting value.
    ASSERT_EQ(ListItems(entry.m_BuildConfigs), (std::vector<CString>{"All"}));
    auto& page = Place(new CFilePropConditions(m_pFrame, Doc(), entry));
    CBuildConfigCheckTreeCtrl& configs = *page.GetBuildConfigTree();
    EXPECT_EQ(configs.GetCheckState(configs.GetRootItem()), TREE_CHECK_CHECKED);
    EXPECT_EQ(page.GetOSTree()->GetCheckState(checktree::FindItem(*page.GetOSTree(), "Windows 95a")),
              TREE_CHECK_CHECKED);

    // Unchecking "Debug" out of "All" leaves "Default", the value expected after the transfer.
    checktree::ClickBox(configs, checktree::FindItem(configs, "Debug"));
    checktree::ClickBox(*page.GetOSTree(), checktree::FindItem(*page.GetOSTree(), "Windows 95a"));
    EXPECT_EQ(ListItems(entry.m_BuildConfigs), (std::vector<CString>{"All"}));  // nothing taken yet

    ASSERT_TRUE(page.TransferDataFromWindow());
    EXPECT_EQ(ListItems(entry.m_BuildConfigs), (std::vector<CString>{"Default"}));
    const OSTreeCheckStates leaves = LeavesOf(entry.m_OSCond);
    EXPECT_EQ(leaves[0], TREE_CHECK_UNCHECKED);
    // A leaf that was not clicked, to show that the one change did not spread.
    EXPECT_EQ(leaves[3], TREE_CHECK_CHECKED);
}

TEST_F(ConditionsPagesTest, TheOSTreesExpandedItemsCarryToTheNextPage)
{
    auto& first = Place(new CFilePropConditions(m_pFrame, Doc(), Entry(0)));
    const wxTreeItemId xp = checktree::FindItem(*first.GetOSTree(), "Windows XP");
    first.GetOSTree()->Expand(xp);
    ASSERT_FALSE(Doc().m_OSTreeItemStates.IsEmpty());  // kept at once, so Cancel keeps it too

    // The second page shows another entry, so the expanded item can only have come from the
    // document both pages share.
    auto& second = Place(new CFilePropConditions(m_pFrame, Doc(), Entry(1)));
    EXPECT_TRUE(second.GetOSTree()->IsExpanded(checktree::FindItem(*second.GetOSTree(), "Windows XP")));
}

TEST_F(ConditionsPagesTest, SeveralEntriesShowTheThirdStateWhereTheyDifferAndKeepTheirOwnThere)
{
    CMultiPropConditions& page = PlaceFirstTwoApart();
    CSetupFileData& all = Entry(0);
    CSetupFileData& some = Entry(1);
    CBuildConfigCheckTreeCtrl& configs = *page.GetBuildConfigTree();
    // "Default" is in both entries and shows checked. "Debug" is in the first alone and shows the
    // third state, which makes the root above them mixed.
    EXPECT_EQ(configs.GetCheckState(checktree::FindItem(configs, "Default")), TREE_CHECK_CHECKED);
    EXPECT_EQ(configs.GetCheckState(checktree::FindItem(configs, "Debug")), TREE_CHECK_THIRD);
    EXPECT_EQ(configs.GetCheckState(configs.GetRootItem()), TREE_CHECK_MIXED);
    EXPECT_EQ(page.GetLeafStates()[0], TREE_CHECK_THIRD);
    EXPECT_EQ(page.GetLeafStates()[3], TREE_CHECK_CHECKED);
    EXPECT_EQ(page.GetOSTree()->GetCheckState(checktree::FindItem(*page.GetOSTree(), "Any OS")), TREE_CHECK_MIXED);

    // Nothing was clicked, so a box in the third state must leave each entry as it was: "Windows
    // 95a" stays on in the first and off in the second.
    ASSERT_TRUE(page.TransferDataFromWindow());
    EXPECT_EQ(ListItems(all.m_BuildConfigs), (std::vector<CString>{"All"}));
    EXPECT_EQ(ListItems(some.m_BuildConfigs), (std::vector<CString>{"Default"}));
    EXPECT_EQ(LeavesOf(all.m_OSCond)[0], TREE_CHECK_CHECKED);
    EXPECT_EQ(LeavesOf(some.m_OSCond)[0], TREE_CHECK_UNCHECKED);
}

TEST_F(ConditionsPagesTest, ABoxSetOnSeveralEntriesSetsItOnEach)
{
    CMultiPropConditions& page = PlaceFirstTwoApart();
    CSetupFileData& all = Entry(0);
    CSetupFileData& some = Entry(1);
    CBuildConfigCheckTreeCtrl& configs = *page.GetBuildConfigTree();
    checktree::ClickBox(configs, checktree::FindItem(configs, "Debug"));  // third state -> unchecked
    ASSERT_EQ(configs.GetCheckState(checktree::FindItem(configs, "Debug")), TREE_CHECK_UNCHECKED);
    COSCheckTreeCtrl& os = *page.GetOSTree();
    const wxTreeItemId first = checktree::FindItem(os, "Windows 95a");
    // The loop does not depend on the order in which a box steps through its states. Three clicks
    // are the limit, and the assertion below catches a box that never became checked.
    for (int nClick = 0; nClick < 3 && os.GetCheckState(first) != TREE_CHECK_CHECKED; ++nClick)
        checktree::ClickBox(os, first);
    ASSERT_EQ(os.GetCheckState(first), TREE_CHECK_CHECKED);

    ASSERT_TRUE(page.TransferDataFromWindow());
    // The first entry loses "Debug" from "All"; the second held just "Default" already and stays
    // so.
    EXPECT_EQ(ListItems(all.m_BuildConfigs), (std::vector<CString>{"Default"}));
    EXPECT_EQ(ListItems(some.m_BuildConfigs), (std::vector<CString>{"Default"}));
    // This is the entry the click changed, as its first leaf was off before.
    EXPECT_EQ(LeavesOf(some.m_OSCond)[0], TREE_CHECK_CHECKED);
    EXPECT_EQ(LeavesOf(all.m_OSCond)[0], TREE_CHECK_CHECKED);
}

TEST_F(ConditionsPagesTest, SnapshotOfTheConditionsPageOfSeveralEntries)
{
    CMultiPropConditions& page = PlaceFirstTwoApart();
    page.GetOSTree()->ExpandAll();
    m_pFrame->SetSize(640, 420);
    const wxString strPath = TESSALY_BINARY_DIR "/screenshots/file_conditions.png";
    // Checks that a picture was written, not what it shows.
    EXPECT_TRUE(SaveWindowSnapshot(*m_pFrame, strPath));
    EXPECT_TRUE(wxFileExists(strPath));
}
