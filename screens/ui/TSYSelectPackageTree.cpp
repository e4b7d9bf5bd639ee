/*
 * Shows the model's package nodes as a wxTreeCtrl whose state images serve as check boxes. Fill
 * copies the node tree into toolkit items, each pointing back to its model data. The check rules
 * do not touch the toolkit directly: they work on CTreeItems, which turns item handles into tree
 * calls and writes a new state to both the tree and the model data. Mouse and selection handlers
 * report through SendItemMessage, and OnDestroyWindow hands the final states to the model while
 * the items still exist.
 */
#include "screens/ui/TSYSelectPackageTree.h"

#include "screens/CtrlWindowMessages.h"
#include "screens/PackageTreeCheckStates.h"
#include "screens/PackageTreeData.h"
#include "screens/ScreenCtrlMsg.h"
#include "screens/StyleData.h"
#include "screens/TSYCtrlSelectPackageTree.h"
#include "screens/VLTreeNode.h"
#include "screens/ui/ChoiceGlyph.h"

#include <wx/dcmemory.h>
#include <wx/renderer.h>
#include <wx/settings.h>

namespace {

// The item's data: the model's item it shows (the model keeps them while the window exists).
class CItemData : public wxTreeItemData {
public:
    // The tree control owns and deletes this object; the model data it points to is not owned.
    explicit CItemData(CPackageTreeData* pData) : m_pData(pData) {}
    CPackageTreeData* m_pData;
};

wxTreeItemId ToId(IPackageTreeItems::Item item)
{
    // An item handle is the toolkit's own ID pointer, so no lookup table is needed. wxTreeItemId
    // wants a non-const pointer, hence the cast.
    return wxTreeItemId(const_cast<void*>(item));
}

IPackageTreeItems::Item ToItem(const wxTreeItemId& id)
{
    // An invalid ID becomes null, which the methods of CTreeItems take as "no item".
    return id.IsOk() ? id.GetID() : nullptr;
}

// The tree's items for the check rules; the hidden root stands for no parent.
class CTreeItems : public IPackageTreeItems {
public:
    explicit CTreeItems(wxTreeCtrl& tree) : m_Tree(tree) {}

    Item GetRootItem() const override
    {
        wxTreeItemIdValue cookie;
        // Gives the first top-level item, not the hidden root; the other top-level items follow
        // through GetNextSibling.
        return ToItem(m_Tree.GetFirstChild(m_Tree.GetRootItem(), cookie));
    }
    Item GetFirstChild(Item item) const override
    {
        wxTreeItemIdValue cookie;
        return item ? ToItem(m_Tree.GetFirstChild(ToId(item), cookie)) : nullptr;
    }
    Item GetNextSibling(Item item) const override { return item ? ToItem(m_Tree.GetNextSibling(ToId(item))) : nullptr; }
    Item GetParent(Item item) const override
    {
        const wxTreeItemId parent = item ? m_Tree.GetItemParent(ToId(item)) : wxTreeItemId();
        // A top-level item has the hidden root as its parent. Returning null there ends a walk
        // upwards before it reaches an item without data.
        return parent == m_Tree.GetRootItem() ? nullptr : ToItem(parent);
    }
    int GetState(Item item) const override { return item ? m_Tree.GetItemState(ToId(item)) : 0; }
    void SetState(Item item, int nState) override
    {
        if (!item)
            return;
        // The image in the tree and the state in the model data change together, so a later Fill
        // shows the same state.
        m_Tree.SetItemState(ToId(item), nState);
        if (CPackageTreeData* pData = GetData(item))
            pData->m_nStateImage = nState;
    }
    CPackageTreeData* GetData(Item item) const override
    {
        // The cast relies on Fill attaching nothing but CItemData. The hidden root has no data and
        // gives null.
        const auto* pItemData = item ? static_cast<CItemData*>(m_Tree.GetItemData(ToId(item))) : nullptr;
        return pItemData ? pItemData->m_pData : nullptr;
    }

private:
    wxTreeCtrl& m_Tree;
};

}  // namespace

CTSYSelectPackageTree::CTSYSelectPackageTree(wxWindow* pCanvas, const SCtrlWindowSpec& spec)
    : CCtrlWindowBase(spec, pCanvas, spec.nID, wxPoint(spec.rect.left, spec.rect.top),
                      wxSize(spec.rect.Width(), spec.rect.Height()),
                      wxTR_HAS_BUTTONS | wxTR_HIDE_ROOT | wxTR_LINES_AT_ROOT | wxTR_SINGLE | wxBORDER_THEME),
      m_pItems(std::make_unique<CTreeItems>(*this)),
      m_StateImages(CChoiceGlyph::kSize, CChoiceGlyph::kSize, true, 7)
{
    // The colours come before MakeStateImages, which clears its bitmaps with the current
    // background colour.
    if (const CStyleData* pColors = GetCustomColors()) {
        SetBackgroundColour(ToWxColour(pColors->m_CBG));
        SetForegroundColour(ToWxColour(pColors->m_CTEXT));
    }
    MakeStateImages();
    // SetStateImageList does not take ownership, so the list is a member of this window.
    SetStateImageList(&m_StateImages);
    m_bFilling = true;
    const wxTreeItemId root = AddRoot(wxString());
    // With a model of another type the tree holds just its hidden root, and the search for a first
    // child below finds nothing to select.
    if (const auto* pModel = dynamic_cast<const CTSYCtrlSelectPackageTree*>(spec.pModel))
        Fill(pModel->GetWindowItems().GetRoot(), root);
    wxTreeItemIdValue cookie;
    if (const wxTreeItemId first = wxTreeCtrl::GetFirstChild(root, cookie); first.IsOk())
        SelectItem(first);
    m_bFilling = false;
    // The handlers are bound after filling, so the expansions and the first selection made above
    // are not reported or written back to the model.
    Bind(wxEVT_LEFT_DOWN, &CTSYSelectPackageTree::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &CTSYSelectPackageTree::OnLeftDoubleClick, this);
    Bind(wxEVT_TREE_SEL_CHANGED, &CTSYSelectPackageTree::OnSelectionChanged, this);
    Bind(wxEVT_TREE_ITEM_EXPANDED, &CTSYSelectPackageTree::OnExpansion, this);
    Bind(wxEVT_TREE_ITEM_COLLAPSED, &CTSYSelectPackageTree::OnExpansion, this);
    Bind(wxEVT_KEY_DOWN, &CTSYSelectPackageTree::OnKeyDown, this);
    // The right button is forwarded too, in design mode.
    BindDesignForwarding(CTRL_FORWARD_BOTH_BUTTONS);
}

CTSYSelectPackageTree::~CTSYSelectPackageTree() = default;

// Image 0 stays empty; images 1 to 6 are the check states.
void CTSYSelectPackageTree::MakeStateImages()
{
    // The index is the check state: 4 to 6 are the disabled forms of 1 to 3, so state 5 is checked
    // and disabled.
    static constexpr int kFlags[] = {0,
                                     0,
                                     wxCONTROL_CHECKED,
                                     wxCONTROL_UNDETERMINED,
                                     wxCONTROL_DISABLED,
                                     wxCONTROL_CHECKED | wxCONTROL_DISABLED,
                                     wxCONTROL_UNDETERMINED | wxCONTROL_DISABLED};
    for (int i = 0; i < 7; ++i) {
        wxBitmap bitmap(CChoiceGlyph::kSize, CChoiceGlyph::kSize, 32);
        bitmap.UseAlpha();
        {
            // The inner block destroys the memory DC and so releases the bitmap before it is added
            // to the list.
            wxMemoryDC dc(bitmap);
            dc.SetBackground(wxBrush(GetBackgroundColour()));
            dc.Clear();
            if (i > 0)
                CChoiceGlyph::DrawThemedCheckBox(this, dc, wxRect(0, 0, CChoiceGlyph::kSize, CChoiceGlyph::kSize),
                                                 kFlags[i]);
        }
        m_StateImages.Add(bitmap);
    }
}

void CTSYSelectPackageTree::Fill(const CVLTreeNode* pNode, const wxTreeItemId& parent)
{
    for (; pNode; pNode = pNode->m_pNextSibling) {
        auto* pData = static_cast<CPackageTreeData*>(pNode->GetData());
        // A node without data is left out together with its children, since they are reached only
        // through it.
        if (!pData)
            continue;
        const wxTreeItemId item = AppendItem(parent, ToWx(pData->m_strName), -1, -1, new CItemData(pData));
        SetItemState(item, pData->m_nStateImage);
        if (pData->m_nStateImage > PACKAGE_STATE_MIXED)
            SetItemTextColour(item, wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
        Fill(pNode->m_pFirstChild, item);
        // Expanding waits until the children are in, as an item without children has nothing to
        // expand.
        if (pData->m_type == PACKAGE_NODE_CATEGORY && pData->m_Expanded)
            Expand(item);
    }
}

void CTSYSelectPackageTree::ClickCheckBox(const wxTreeItemId& item)
{
    CPackageTreeCheckStates states(*m_pItems);
    // When the rules refuse the click, neither a message nor a repaint follows.
    if (!states.ClickCheckBox(ToItem(item)))
        return;
    SendItemMessage(item, CTRLMSG_TREE_CHECK_CHANGED);
    Refresh();
}

// A click on a box checks without selecting the item.
void CTSYSelectPackageTree::OnLeftDown(wxMouseEvent& event)
{
    int nFlags = 0;
    const wxTreeItemId item = HitTest(event.GetPosition(), nFlags);
    if (item.IsOk() && (nFlags & wxTREE_HITTEST_ONITEMSTATEICON)) {
        // The event is not skipped, because the toolkit would select the item on this press.
        ClickCheckBox(item);
        return;
    }
    event.Skip();
}

void CTSYSelectPackageTree::OnLeftDoubleClick(wxMouseEvent& event)
{
    int nFlags = 0;
    const wxTreeItemId item = HitTest(event.GetPosition(), nFlags);
    if (!item.IsOk() || !(nFlags & (wxTREE_HITTEST_ONITEMLABEL | wxTREE_HITTEST_ONITEMSTATEICON))) {
        event.Skip();
        return;
    }
    // The second press of a quick pair arrives as a double click, not as another left-down, so it
    // is counted here. Two fast clicks on a box thus act as two clicks.
    if (nFlags & wxTREE_HITTEST_ONITEMSTATEICON)
        ClickCheckBox(item);
}

void CTSYSelectPackageTree::OnSelectionChanged(wxTreeEvent& event)
{
    event.Skip();
    if (!m_bFilling && event.GetItem().IsOk())
        SendItemMessage(event.GetItem(), CTRLMSG_SELECTION_CHANGED);
}

void CTSYSelectPackageTree::OnExpansion(wxTreeEvent& event)
{
    event.Skip();
    CPackageTreeData* pData = m_pItems->GetData(ToItem(event.GetItem()));
    // One handler serves both events, and the event type tells which it was. Fill reads the flag
    // when a window is next built from this data.
    if (pData && pData->m_type == PACKAGE_NODE_CATEGORY)
        pData->m_Expanded = event.GetEventType() == wxEVT_TREE_ITEM_EXPANDED;
}

void CTSYSelectPackageTree::OnKeyDown(wxKeyEvent& event)
{
    if (!PassTab(event))
        event.Skip();
}

void CTSYSelectPackageTree::SendItemMessage(const wxTreeItemId& item, int nMsgID)
{
    CTSYCtrlBase* pModel = GetModel();
    const CPackageTreeData* pData = m_pItems->GetData(ToItem(item));
    // An item without data, or a window without a model, sends nothing.
    if (pModel && pData)
        CCtrlWindowMessages::SendTreeItem(*pModel, *pData, GetItemState(item), nMsgID);
}

void CTSYSelectPackageTree::OnDestroyWindow()
{
    if (auto* pModel = dynamic_cast<CTSYCtrlSelectPackageTree*>(GetModel()))
        pModel->TakeStateTree(CPackageTreeCheckStates(*m_pItems).BuildStateTree(m_pItems->GetRootItem()));
}
