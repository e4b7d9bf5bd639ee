#pragma once
// Drives a check tree the way a user would, through its own event handlers: a press on an item's box or
// text found by the tree's hit test, and key presses. Shared by the gui tests of every check tree.

#include "platform/ui/wx/WxText.h"

#include <wx/treectrl.h>

#include <gtest/gtest.h>

#include <vector>

namespace checktree {

/// Every item, depth first from the root (an item, its children, then its next sibling).
inline std::vector<wxTreeItemId> ItemsInOrder(const wxTreeCtrl& tree)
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
inline wxTreeItemId FindItem(const wxTreeCtrl& tree, const char* pszLabel, const wxTreeItemId& after = wxTreeItemId())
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

/// A point of the item's row whose hit test carries the flag.
inline wxPoint PointWith(wxTreeCtrl& tree, const wxTreeItemId& item, int nFlag)
{
    tree.EnsureVisible(item);
    wxRect rect;
    EXPECT_TRUE(tree.GetBoundingRect(item, rect, true));
    const int nY = rect.y + rect.height / 2;
    for (int nX = 0; nX < tree.GetClientSize().x; ++nX) {
        int nFlags = 0;
        if (tree.HitTest(wxPoint(nX, nY), nFlags) == item && (nFlags & nFlag))
            return {nX, nY};
    }
    ADD_FAILURE() << "no point on the item with hit flag " << nFlag;
    return {};
}

inline void SendMouse(wxTreeCtrl& tree, wxEventType type, const wxPoint& point)
{
    wxMouseEvent event(type);
    event.SetPosition(point);
    event.SetEventObject(&tree);
    if (type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK)
        event.m_leftDown = true;
    tree.ProcessWindowEvent(event);
}

/// A press on the item's check box (wxEVT_LEFT_DCLICK for the second press of a double click).
inline void ClickBox(wxTreeCtrl& tree, const wxTreeItemId& item, wxEventType type = wxEVT_LEFT_DOWN)
{
    const wxPoint point = PointWith(tree, item, wxTREE_HITTEST_ONITEMSTATEICON);
    SendMouse(tree, type, point);
    SendMouse(tree, wxEVT_LEFT_UP, point);
}

inline void ClickText(wxTreeCtrl& tree, const wxTreeItemId& item)
{
    const wxPoint point = PointWith(tree, item, wxTREE_HITTEST_ONITEMLABEL);
    SendMouse(tree, wxEVT_LEFT_DOWN, point);
    SendMouse(tree, wxEVT_LEFT_UP, point);
}

inline void PressKey(wxTreeCtrl& tree, int nKeyCode)
{
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = nKeyCode;
    event.SetEventObject(&tree);
    tree.ProcessWindowEvent(event);
}

} // namespace checktree
