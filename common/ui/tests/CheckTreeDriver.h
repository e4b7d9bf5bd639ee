#pragma once
// Drives a check tree the way a user would, through what the native view does with a user's input: a
// click on an item's box toggles the box's cell (the view changes the model's value of the box column), a
// click on the text selects the item, and key presses go to the tree. Shared by the gui tests of every
// check tree.

#include "common/ui/NativeTreeCtrl.h"
#include "platform/ui/wx/WxText.h"

#include <gtest/gtest.h>

#include <vector>

namespace checktree {

/// Every item, depth first from the root (an item, its children, then its next sibling).
inline std::vector<wxTreeItemId> ItemsInOrder(const CNativeTreeCtrl& tree)
{
    std::vector<wxTreeItemId> items;
    std::vector<wxTreeItemId> pending;
    if (tree.GetRootItem().IsOk())
        pending.push_back(tree.GetRootItem());
    while (!pending.empty()) {
        const wxTreeItemId item = pending.back();
        pending.pop_back();
        items.push_back(item);
        std::vector<wxTreeItemId> children;
        wxTreeItemIdValue cookie;
        wxTreeItemId child = tree.GetFirstChild(item, cookie);
        for (; child.IsOk(); child = tree.GetNextChild(item, cookie))
            children.push_back(child);
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return items;
}

/// The first item with that label, depth first after the given one (invalid: from the root).
inline wxTreeItemId FindItem(const CNativeTreeCtrl& tree, const char* pszLabel,
                             const wxTreeItemId& after = wxTreeItemId())
{
    bool bSearching = !after.IsOk();
    for (const wxTreeItemId& item : ItemsInOrder(tree)) {
        if (bSearching && tree.GetItemText(item) == wxString::FromUTF8(pszLabel))
            return item;
        bSearching = bSearching || item == after;
    }
    ADD_FAILURE() << "no item " << pszLabel;
    return {};
}

/// A click on the item's box (a double click is two of them): the view toggles the box cell.
inline void ClickBox(CNativeTreeCtrl& tree, const wxTreeItemId& item)
{
    ASSERT_TRUE(item.IsOk());
    tree.EnsureVisible(item);
    (void)tree.GetModel()->ChangeValue(wxVariant(true), wxDataViewItem(item.GetID()), 0);
}

/// A click on the item's text selects it.
inline void ClickText(CNativeTreeCtrl& tree, const wxTreeItemId& item)
{
    tree.SelectItem(item);
}

inline void PressKey(CNativeTreeCtrl& tree, int nKeyCode)
{
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = nKeyCode;
    event.SetEventObject(&tree);
    tree.ProcessWindowEvent(event);
}

}  // namespace checktree
