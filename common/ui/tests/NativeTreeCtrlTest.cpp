/*
 * Drives a CNativeTreeCtrl in a real shown frame and checks it from three sides: the tree calls,
 * the data view model behind them, and the events and box clicks that come out. The fixture owns a
 * frame, and MakeTree puts a CBoxTree in it with the style the test wants. A test then builds its
 * items from AddRoot down, acts on them, and compares texts, counts or recorded events. Item ids
 * serve both sides: a tree item's GetID() is also the id of its wxDataViewItem, which is how the
 * tests address the model.
 */
#include "common/ui/NativeTreeCtrl.h"

#include "common/ui/tests/CheckTreeDriver.h"

#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/treectrl.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A check tree that records the clicks on its boxes.
class CBoxTree : public CNativeTreeCtrl {
public:
    CBoxTree(wxWindow* pParent, long nStyle)
        : CNativeTreeCtrl(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize, nStyle, true)
    {}
    // Only records, so a click leaves the item's check state as it was; the test sees which item
    // arrived and how often.
    void OnCheckBoxClicked(const wxTreeItemId& item) override { m_Clicked.push_back(item); }
    using CNativeTreeCtrl::SetItemCheck;
    // Clicked items in order of arrival, one entry for every call, repeats included.
    std::vector<wxTreeItemId> m_Clicked;
};

// A numbered payload, so that a test can tell one data object from another. The tests hand it over
// with new and do not delete it.
class CData : public wxTreeItemData {
public:
    explicit CData(int n) : m_n(n) {}
    int m_n;
};

class NativeTreeCtrlTest : public testing::Test {
protected:
    NativeTreeCtrlTest() : m_pFrame(new wxFrame(nullptr, wxID_ANY, "tree", wxDefaultPosition, wxSize(320, 240))) {}
    // Destroy() takes the child tree and the sizer along; a top-level window is deleted at idle
    // time, not within this call.
    ~NativeTreeCtrlTest() override { m_pFrame->Destroy(); }

    // Fills the frame with a new tree. The frame owns it as its parent, so the reference holds
    // until the tree or the frame is destroyed.
    CBoxTree& MakeTree(long nStyle)
    {
        auto* pTree = new CBoxTree(m_pFrame, nStyle);
        auto* pSizer = new wxBoxSizer(wxVERTICAL);
        pSizer->Add(pTree, wxSizerFlags(1).Expand());
        // SetSizer deletes the sizer set before, so a test can call MakeTree again after
        // destroying its tree.
        m_pFrame->SetSizer(pSizer);
        m_pFrame->Show();
        return *pTree;
    }

    // Reads the texts parent first, then its children, in sibling order. A root hidden by the
    // style is still among them.
    static std::vector<wxString> TextsOf(const CNativeTreeCtrl& tree)
    {
        std::vector<wxString> texts;
        for (const wxTreeItemId& item : checktree::ItemsInOrder(tree))
            texts.push_back(tree.GetItemText(item));
        return texts;
    }

    wxFrame* m_pFrame;
};

using Names = std::vector<wxString>;

}  // namespace

TEST_F(NativeTreeCtrlTest, ItemsGoWhereTheyAreInsertedAndAreCountedAsShown)
{
    struct SRow {
        long nStyle;
        unsigned int nCount;
        size_t nTopItems;  // what the view shows at its top
    };
    // The items are root, b, b1, c and d. With the root shown, the count is 5 and the top level
    // holds the root alone; with it hidden, the count drops to 4 and the top level holds b, c and
    // d.
    const SRow rows[] = {{wxTR_DEFAULT_STYLE, 5, 1}, {wxTR_DEFAULT_STYLE | wxTR_HIDE_ROOT, 4, 3}};
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.nStyle);
        CBoxTree& tree = MakeTree(row.nStyle);
        const wxTreeItemId root = tree.AddRoot("root");
        // A tree has one root: the second call gives an invalid id and, as the texts below show,
        // adds nothing.
        EXPECT_FALSE(tree.AddRoot("second root").IsOk());
        const wxTreeItemId b = tree.AppendItem(root, "b");
        const wxTreeItemId d = tree.AppendItem(root, "d");
        tree.PrependItem(b, "b1");
        // The second argument is the sibling to insert behind, so c lands between b and d although
        // d was added earlier.
        tree.InsertItem(root, b, "c");
        EXPECT_EQ(TextsOf(tree), (Names{"root", "b", "b1", "c", "d"}));
        EXPECT_EQ(tree.GetCount(), row.nCount);
        // The count goes through all levels by default: b, b1, c and d make 4. With false it stays
        // at the direct children b, c and d, which make 3.
        EXPECT_EQ(tree.GetChildrenCount(root), 4u);
        EXPECT_EQ(tree.GetChildrenCount(root, false), 3u);
        // Both sides must be c, so one comparison checks the links in both directions without
        // keeping c's id.
        EXPECT_EQ(tree.GetNextSibling(b), tree.GetPrevSibling(d));
        EXPECT_EQ(tree.GetItemParent(d), root);
        EXPECT_TRUE(tree.ItemHasChildren(b));
        wxDataViewItemArray top;
        // An invalid wxDataViewItem stands for the model's invisible root, so its children are the
        // rows at the top of the view.
        tree.GetModel()->GetChildren(wxDataViewItem(), top);
        EXPECT_EQ(top.size(), row.nTopItems);
        // b takes its child b1 with it, while DeleteChildren below leaves the item it is given in
        // place.
        tree.Delete(b);
        EXPECT_EQ(TextsOf(tree), (Names{"root", "c", "d"}));
        tree.DeleteChildren(root);
        EXPECT_EQ(TextsOf(tree), Names{"root"});
        // Both rows use the same frame, so this tree has to go before the next one is laid out in
        // it.
        tree.Destroy();
    }
}

TEST_F(NativeTreeCtrlTest, ItemDataBelongsToTheTreeAndKnowsItsItem)
{
    CBoxTree& tree = MakeTree(wxTR_DEFAULT_STYLE | wxTR_HIDE_ROOT);
    const wxTreeItemId root = tree.AddRoot("");
    // The arguments after the text are the normal image, the selected image and the data.
    const wxTreeItemId item = tree.AppendItem(root, "one", 2, -1, new CData(7));
    ASSERT_NE(tree.GetItemData(item), nullptr);
    EXPECT_EQ(static_cast<CData*>(tree.GetItemData(item))->m_n, 7);
    // The tree tells the data object which item it belongs to; CData's constructor does not set
    // that.
    EXPECT_EQ(tree.GetItemData(item)->GetId(), item);
    EXPECT_EQ(tree.GetItemImage(item), 2);
    // An icon state that was given no image reads as -1 and does not fall back to the normal image
    // 2.
    EXPECT_EQ(tree.GetItemImage(item, wxTreeItemIcon_Expanded), -1);
    tree.SetItemData(item, new CData(8));
    EXPECT_EQ(static_cast<CData*>(tree.GetItemData(item))->m_n, 8);
}

TEST_F(NativeTreeCtrlTest, TheOwnerHearsOfSelectionsExpansionAndKeysAsFromATreeControl)
{
    CBoxTree& tree = MakeTree(wxTR_DEFAULT_STYLE);
    const wxTreeItemId root = tree.AddRoot("root");
    const wxTreeItemId child = tree.AppendItem(root, "child");
    std::vector<std::pair<wxEventType, wxTreeItemId>> heard;
    // One handler serves three event types and keeps arrival order, so the comparison below also
    // fails on a swapped, repeated or extra event.
    const auto hear = [&](wxTreeEvent& event) { heard.emplace_back(event.GetEventType(), event.GetItem()); };
    tree.Bind(wxEVT_TREE_SEL_CHANGED, hear);
    tree.Bind(wxEVT_TREE_ITEM_EXPANDED, hear);
    tree.Bind(wxEVT_TREE_ITEM_ACTIVATED, hear);
    int nKeys = 0;
    tree.Bind(wxEVT_TREE_KEY_DOWN, [&](wxTreeEvent& event) {
        ++nKeys;
        EXPECT_EQ(event.GetKeyCode(), WXK_F2);
        // The key event names the selected item, which is why child is selected before the key is
        // pressed.
        EXPECT_EQ(event.GetItem(), child);
    });

    tree.Expand(root);
    EXPECT_TRUE(tree.IsExpanded(root));
    // Selecting from code sends the change event too, just as Expand above sends its own.
    tree.SelectItem(child);
    EXPECT_EQ(tree.GetSelection(), child);
    // Stands for the user activating the row: the tree must turn the data view's event into a tree
    // event for the same item.
    wxDataViewEvent activated(wxEVT_DATAVIEW_ITEM_ACTIVATED, &tree, wxDataViewItem(child.GetID()));
    tree.ProcessWindowEvent(activated);
    const std::vector<std::pair<wxEventType, wxTreeItemId>> expected = {
        {wxEVT_TREE_ITEM_EXPANDED, root}, {wxEVT_TREE_SEL_CHANGED, child}, {wxEVT_TREE_ITEM_ACTIVATED, child}};
    EXPECT_EQ(heard, expected);

    checktree::PressKey(tree, WXK_F2);
    EXPECT_EQ(nKeys, 1);
}

TEST_F(NativeTreeCtrlTest, TheBoxColumnShowsEachItemsStateAndAClickOnItGoesToTheTree)
{
    CBoxTree& tree = MakeTree(wxTR_DEFAULT_STYLE);
    const wxTreeItemId root = tree.AddRoot("root");
    const wxTreeItemId child = tree.AppendItem(root, "child");
    // The model's own count is what the view's GTK store reads; wx marks it deprecated for callers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    ASSERT_EQ(tree.GetModel()->GetColumnCount(), 2u);
#pragma GCC diagnostic pop
    // Column 0 carries the check state as a plain number, and each state from 0 to 4 must reach
    // the view unchanged.
    for (int nState : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(nState);
        tree.SetItemCheck(child, nState);
        wxVariant value;
        tree.GetModel()->GetValue(value, wxDataViewItem(child.GetID()), 0);
        EXPECT_EQ(value.GetLong(), nState);
    }
    wxVariant text;
    tree.GetModel()->GetValue(text, wxDataViewItem(child.GetID()), 1);
    // Column 1 pairs an icon with the text, so the variant has to be unpacked before the text can
    // be compared.
    wxDataViewIconText shown;
    shown << text;
    EXPECT_EQ(shown.GetText(), "child");
    // A group shows its text beside its box, not its box alone.
    EXPECT_TRUE(tree.GetModel()->HasContainerColumns(wxDataViewItem(root.GetID())));

    checktree::ClickBox(tree, child);
    EXPECT_EQ(tree.m_Clicked, std::vector<wxTreeItemId>{child});
}
