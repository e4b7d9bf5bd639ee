/*
 * Builds check-box behaviour on the item checks of the native tree. A box click, or the space bar
 * once EnableSpaceToggle has bound it, goes through CycleCheckState, which stores the next state
 * and then calls OnCheckChanged. A derived tree can call PropagateCheckChange from there to bring
 * descendants and ancestors into line; SetCheckState does not notify, so this does not call
 * OnCheckChanged again.
 */
#include "common/ui/VLCheckBoxTreeCtrl.h"

#include "platform/ui/wx/WxText.h"
#include "shell/ProgramPictures.h"

CVLCheckBoxTreeCtrl::CVLCheckBoxTreeCtrl(wxWindow* pParent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                         long nStyle)
    : CNativeTreeCtrl(pParent, id, pos, size, nStyle, true)
{}

CVLCheckBoxTreeCtrl::~CVLCheckBoxTreeCtrl() = default;

int CVLCheckBoxTreeCtrl::GetCheckState(const wxTreeItemId& item) const
{
    return GetItemCheck(item);
}

void CVLCheckBoxTreeCtrl::SetCheckState(const wxTreeItemId& item, int nState)
{
    SetItemCheck(item, nState);
}

wxTreeItemId CVLCheckBoxTreeCtrl::InsertCheckItem(const CString& strText, int nState, const wxTreeItemId& parent,
                                                  const wxTreeItemId& insertAfter)
{
    wxTreeItemId item;
    if (!parent.IsOk()) {
        // A tree has a single root, so a second insertion without a parent returns the invalid
        // item.
        if (GetRootItem().IsOk())
            return item;
        item = AddRoot(ToWx(strText));
    } else if (insertAfter.IsOk()) {
        item = InsertItem(parent, insertAfter, ToWx(strText));
    } else {
        item = AppendItem(parent, ToWx(strText));
    }
    if (!item.IsOk())
        return item;
    // A mixed state passes through unchanged. A 5 becomes 4 in tri-state mode and 1 otherwise.
    if (nState == TREE_CHECK_NONE)
        nState = TREE_CHECK_UNCHECKED;
    else if (nState >= TREE_CHECK_THIRD)
        nState = m_bTriState ? TREE_CHECK_THIRD : TREE_CHECK_UNCHECKED;
    SetCheckState(item, nState);
    return item;
}

void CVLCheckBoxTreeCtrl::OnCheckChanged(const wxTreeItemId&) {}

// The cycle is 1, 2, 1 in two-state mode and 1, 2, 4, 1 in tri-state mode; a mixed item starts as
// 1 and so becomes 2.
int CVLCheckBoxTreeCtrl::NextClickState(int nState) const
{
    if (nState == TREE_CHECK_MIXED)
        nState = TREE_CHECK_UNCHECKED;
    if (!m_bTriState)
        return nState == TREE_CHECK_CHECKED ? TREE_CHECK_UNCHECKED : TREE_CHECK_CHECKED;
    if (nState == TREE_CHECK_THIRD)
        return TREE_CHECK_UNCHECKED;
    return nState == TREE_CHECK_UNCHECKED ? TREE_CHECK_CHECKED : TREE_CHECK_THIRD;
}

bool CVLCheckBoxTreeCtrl::CycleCheckState(const wxTreeItemId& item)
{
    int nOld = GetCheckState(item);
    if (nOld == TREE_CHECK_MIXED)
        nOld = TREE_CHECK_UNCHECKED;
    const int nNew = NextClickState(nOld);
    SetCheckState(item, nNew);
    if (nNew == nOld)
        return false;
    // The state is stored before the call, so an override that reads the item sees the new one.
    OnCheckChanged(item);
    return true;
}

void CVLCheckBoxTreeCtrl::OnCheckBoxClicked(const wxTreeItemId& item)
{
    CycleCheckState(item);
}

void CVLCheckBoxTreeCtrl::EnableSpaceToggle()
{
    Bind(wxEVT_KEY_DOWN, &CVLCheckBoxTreeCtrl::OnKeyDown, this);
}

void CVLCheckBoxTreeCtrl::OnKeyDown(wxKeyEvent& event)
{
    const wxTreeItemId item = GetSelection();
    if (event.GetKeyCode() != WXK_SPACE || !item.IsOk()) {
        // Skipping passes other keys, such as the arrows, on to the tree's own handling.
        event.Skip();
        return;
    }
    CycleCheckState(item);
}

void CVLCheckBoxTreeCtrl::SetDescendantStates(const wxTreeItemId& item, int nState)
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(item, cookie); child.IsOk(); child = GetNextChild(item, cookie)) {
        SetCheckState(child, nState);
        SetDescendantStates(child, nState);
    }
}

// Siblings are compared with each other, not with their parent, and a leaf agrees trivially. Two
// children both in state 2 still fail if one of them has children in states 2 and 1.
bool CVLCheckBoxTreeCtrl::ChildrenAgree(const wxTreeItemId& item) const
{
    wxTreeItemIdValue cookie;
    const wxTreeItemId first = GetFirstChild(item, cookie);
    if (!first.IsOk())
        return true;
    const int nFirst = GetCheckState(first);
    for (wxTreeItemId child = first; child.IsOk(); child = GetNextChild(item, cookie)) {
        if (GetCheckState(child) != nFirst || !ChildrenAgree(child))
            return false;
    }
    return true;
}

void CVLCheckBoxTreeCtrl::PropagateCheckChange(const wxTreeItemId& item)
{
    const int nState = GetCheckState(item);
    // A mixed state only sums up differing members, so it is not pushed down onto them.
    if (nState == TREE_CHECK_CHECKED || nState == TREE_CHECK_UNCHECKED || nState == TREE_CHECK_THIRD)
        SetDescendantStates(item, nState);
    // Descendants are set first and ancestors from the nearest upwards, because ChildrenAgree
    // reads the states below. If a group's items were 2 and 1 and the second becomes 2, the group
    // becomes 2; its parent, with another group at 1, becomes 3.
    for (wxTreeItemId parent = GetItemParent(item); parent.IsOk(); parent = GetItemParent(parent))
        SetCheckState(parent, ChildrenAgree(parent) ? nState : TREE_CHECK_MIXED);
}
