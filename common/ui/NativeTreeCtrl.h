#pragma once
// A tree on the toolkit's native view: GTK draws it as a tree view, which the desktop's accessibility tree
// exposes item by item with its text and, in a check tree, its box's state. It offers the tree control's
// calls its owners use (items named by wxTreeItemId, item data and pictures, a hidden root) and sends the
// tree control's events (selection, activation, expansion, the item menu, keys, item tips), so an owner
// binds them as it would on a tree control. With check boxes each item carries a TreeCheckState in a box
// column before its text; a click on a box (not a key) goes to OnCheckBoxClicked.

#include <wx/dataview.h>
#include <wx/treebase.h>

#include <memory>

class wxImageList;

class CNativeTreeCtrl : public wxDataViewCtrl {
public:
    /// nTreeStyle: wxTR_HIDE_ROOT is honoured; the tree selects one item at a time.
    CNativeTreeCtrl(wxWindow* pParent, wxWindowID nId, const wxPoint& pos, const wxSize& size, long nTreeStyle,
                    bool bCheckBoxes);
    ~CNativeTreeCtrl() override;

    // Items.
    /// The root; invalid when there already is one.
    wxTreeItemId AddRoot(const wxString& strText, int nImage = -1, int nSelectedImage = -1,
                         wxTreeItemData* pData = nullptr);
    wxTreeItemId AppendItem(const wxTreeItemId& parent, const wxString& strText, int nImage = -1,
                            int nSelectedImage = -1, wxTreeItemData* pData = nullptr);
    /// After the previous sibling (invalid: first).
    wxTreeItemId InsertItem(const wxTreeItemId& parent, const wxTreeItemId& previous, const wxString& strText,
                            int nImage = -1, int nSelectedImage = -1, wxTreeItemData* pData = nullptr);
    wxTreeItemId PrependItem(const wxTreeItemId& parent, const wxString& strText, int nImage = -1,
                             int nSelectedImage = -1, wxTreeItemData* pData = nullptr);
    /// Before the child at the index (past the end: last).
    wxTreeItemId InsertItem(const wxTreeItemId& parent, size_t nBefore, const wxString& strText, int nImage = -1,
                            int nSelectedImage = -1, wxTreeItemData* pData = nullptr);
    void Delete(const wxTreeItemId& item);
    void DeleteChildren(const wxTreeItemId& item);
    void DeleteAllItems();

    wxTreeItemId GetRootItem() const;
    wxTreeItemId GetItemParent(const wxTreeItemId& item) const;
    wxTreeItemId GetFirstChild(const wxTreeItemId& item, wxTreeItemIdValue& cookie) const;
    wxTreeItemId GetNextChild(const wxTreeItemId& item, wxTreeItemIdValue& cookie) const;
    wxTreeItemId GetLastChild(const wxTreeItemId& item) const;
    wxTreeItemId GetNextSibling(const wxTreeItemId& item) const;
    wxTreeItemId GetPrevSibling(const wxTreeItemId& item) const;
    bool ItemHasChildren(const wxTreeItemId& item) const;
    size_t GetChildrenCount(const wxTreeItemId& item, bool bRecursively = true) const;
    /// Every shown item of the tree (a hidden root is not).
    unsigned int GetCount() const;

    wxString GetItemText(const wxTreeItemId& item) const;
    void SetItemText(const wxTreeItemId& item, const wxString& strText);
    /// The item's data (owned by the tree); null when none.
    wxTreeItemData* GetItemData(const wxTreeItemId& item) const;
    void SetItemData(const wxTreeItemId& item, wxTreeItemData* pData);
    /// wxTreeItemIcon_Normal or _Expanded; -1 when none.
    int GetItemImage(const wxTreeItemId& item, wxTreeItemIcon which = wxTreeItemIcon_Normal) const;
    void SetItemImage(const wxTreeItemId& item, int nImage, wxTreeItemIcon which = wxTreeItemIcon_Normal);
    /// The pictures the items' images index; the tree owns the list.
    void AssignImageList(wxImageList* pImages);

    // States.
    void Expand(const wxTreeItemId& item);
    void ExpandAll();
    void Collapse(const wxTreeItemId& item);
    bool IsExpanded(const wxTreeItemId& item) const;
    /// Selects (or unselects) the item and tells the owner as a user's choice would.
    void SelectItem(const wxTreeItemId& item, bool bSelect = true);
    /// The selected item; invalid when none.
    wxTreeItemId GetSelection() const;
    bool IsSelected(const wxTreeItemId& item) const;
    void Unselect();
    void UnselectAll();
    void EnsureVisible(const wxTreeItemId& item);
    /// The item under a point of the client area; invalid when none.
    wxTreeItemId HitTest(const wxPoint& point) const;
    /// Items ask for their tips through wxEVT_TREE_ITEM_GETTOOLTIP.
    void EnableItemTips();

protected:
    /// The item's TreeCheckState (check trees only).
    int GetItemCheck(const wxTreeItemId& item) const;
    void SetItemCheck(const wxTreeItemId& item, int nState);
    /// A click of the user on the item's box; the default does nothing.
    virtual void OnCheckBoxClicked(const wxTreeItemId&) {}

private:
    struct SNode;
    class CModel;

    SNode* NodeOf(const wxTreeItemId& item) const;
    wxDataViewItem ViewItemOf(const SNode* pNode) const;
    wxTreeItemId InsertNode(const wxTreeItemId& parent, size_t nBefore, const wxString& strText, int nImage,
                            int nSelectedImage, wxTreeItemData* pData);
    void SendTreeEvent(wxEventType nType, const wxTreeItemId& item);
    void OnViewSelection(wxDataViewEvent& event);
    void OnViewActivated(wxDataViewEvent& event);
    void OnViewExpanding(wxDataViewEvent& event);
    void OnViewExpansion(wxDataViewEvent& event);
    void OnViewMenu(wxDataViewEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnIdle(wxIdleEvent& event);
    void ShowPendingItem();
    void ForgetPendingWithin(const SNode* pNode);

    std::unique_ptr<SNode> m_pRoot;
    CModel* m_pModel = nullptr;  // counted by the view
    std::unique_ptr<wxImageList> m_pImages;
    const bool m_bHideRoot;
    const bool m_bCheckBoxes;
    int m_nOwnChanges = 0;
    wxTreeItemId m_PendingVisible;  // to scroll into view once the view is drawn
};
