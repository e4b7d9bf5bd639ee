/*
 * Offers the calls and events of a wxWidgets tree control on top of a wxDataViewCtrl drawn by GTK.
 * The tree of SNode objects is the real content; the model reads it whenever the view asks, and
 * the address of a node serves as the item id on both sides. A change is made in the nodes first
 * and then told to the model, because the view may read back at once. View events come in through
 * the OnView handlers and go out as tree events. While m_nOwnChanges is above zero, selection
 * changes of the view count as the tree's own and are not passed on.
 */
#include "common/ui/NativeTreeCtrl.h"

#include "common/ui/DepthGuard.h"

#include <wx/imaglist.h>
#include <wx/treectrl.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// The box column exists only in a tree with check boxes; without them the text takes number 0,
// which is why IsBoxColumn tests the flag as well as the number.
constexpr unsigned int kBoxColumn = 0;

// The native check box, in the four looks of a TreeCheckState: none, unchecked, checked, and the mixed
// and third states drawn as a partly set box (the mixed one counts as set for a screen reader).
class CCheckStateRenderer : public wxDataViewToggleRenderer {
public:
    CCheckStateRenderer() : wxDataViewToggleRenderer("long", wxDATAVIEW_CELL_ACTIVATABLE) {}

    bool SetValue(const wxVariant& value) override
    {
        // State 1 only makes the box visible, 2 adds the tick, 3 sets both active and
        // inconsistent, and 4 is inconsistent alone. State 0 or a null value hides the box.
        const long nState = value.IsNull() ? 0 : value.GetLong();
        g_object_set(G_OBJECT(GetGtkHandle()), "visible", static_cast<gboolean>(nState != 0), "active",
                     static_cast<gboolean>(nState == 2 || nState == 3), "inconsistent",
                     static_cast<gboolean>(nState == 3 || nState == 4), nullptr);
        return true;
    }
    // Nothing is read back from the box; its state comes from the node alone.
    bool GetValue(wxVariant&) const override { return false; }
};

// The view toggles a box on a key too; only a click (or an assistive tool's action) changes it here.
bool IsKeyActivation()
{
    // GTK hands out a copy of the event, which has to be freed. Null means that no event is being
    // handled, as with an assistive tool's action, and does not count as a key.
    GdkEvent* pEvent = gtk_get_current_event();
    if (!pEvent)
        return false;
    const bool bKey = pEvent->type == GDK_KEY_PRESS || pEvent->type == GDK_KEY_RELEASE;
    gdk_event_free(pEvent);
    return bKey;
}

}  // namespace

// One item with its whole subtree. Children are held by pointer, so a node keeps its address when
// the vector grows or shifts, and the ids built from that address stay valid until the node is
// deleted. Destroying a node destroys its data and all its descendants; pParent only points back.
struct CNativeTreeCtrl::SNode {
    wxString strText;
    int nImage = -1;
    int nExpandedImage = -1;
    int nCheck = 0;
    // The tree's own record, which may differ from the view: a node without children can be marked
    // expanded though the view has nothing to open.
    bool bExpanded = false;
    std::unique_ptr<wxTreeItemData> pData;
    SNode* pParent = nullptr;
    std::vector<std::unique_ptr<SNode>> children;

    // A linear search. For a node that is not a child the result is the child count, not an error
    // value.
    size_t IndexOf(const SNode* pChild) const
    {
        for (size_t n = 0; n < children.size(); ++n)
            if (children[n].get() == pChild)
                return n;
        return children.size();
    }
};

// The nodes as the view sees them; with a hidden root its children are the view's top items.
class CNativeTreeCtrl::CModel : public wxDataViewModel {
public:
    explicit CModel(CNativeTreeCtrl& tree) : m_pTree(&tree) {}
    // The model is reference counted and can outlive the tree's part of the control; with the
    // pointer cleared its methods answer as for an empty tree.
    void Detach() { m_pTree = nullptr; }

    unsigned int GetColumnCount() const override { return m_pTree && m_pTree->m_bCheckBoxes ? 2 : 1; }
    wxString GetColumnType(unsigned int nColumn) const override
    {
        return IsBoxColumn(nColumn) ? "long" : "wxDataViewIconText";
    }

    void GetValue(wxVariant& value, const wxDataViewItem& item, unsigned int nColumn) const override
    {
        const SNode* pNode = static_cast<SNode*>(item.GetID());
        // The box column still gets a number here, because its renderer expects the type that
        // GetColumnType names.
        if (!m_pTree || !pNode) {
            value = IsBoxColumn(nColumn) ? wxVariant(0L) : wxVariant();
            return;
        }
        if (IsBoxColumn(nColumn)) {
            value = static_cast<long>(pNode->nCheck);
            return;
        }
        // An expanded node without an expanded image keeps its normal one: images 3 and -1 give 3
        // whether open or closed.
        const int nImage = pNode->bExpanded && pNode->nExpandedImage >= 0 ? pNode->nExpandedImage : pNode->nImage;
        wxBitmapBundle icon;
        // An index beyond the list, or a tree without a list, leaves the bitmap empty and the text
        // is shown alone.
        if (nImage >= 0 && m_pTree->m_pImages && nImage < m_pTree->m_pImages->GetImageCount())
            icon = m_pTree->m_pImages->GetBitmap(nImage);
        value << wxDataViewIconText(pNode->strText, icon);
    }

    bool SetValue(const wxVariant&, const wxDataViewItem& item, unsigned int nColumn) override
    {
        // The value proposed by the view is ignored; OnCheckBoxClicked decides what the click
        // means.
        if (m_pTree && IsBoxColumn(nColumn) && item.IsOk() && !IsKeyActivation())
            m_pTree->OnCheckBoxClicked(wxTreeItemId(item.GetID()));
        return false;  // the tree has set and told what changed
    }

    wxDataViewItem GetParent(const wxDataViewItem& item) const override
    {
        const SNode* pNode = static_cast<SNode*>(item.GetID());
        if (!m_pTree || !pNode || !pNode->pParent)
            return wxDataViewItem();
        // For a top item under a hidden root this gives the invalid item, so the view takes it as
        // having no parent.
        return m_pTree->ViewItemOf(pNode->pParent);
    }

    // Any item may get children later, and the view learns of a child only under a known group; one without
    // children shows no expander all the same.
    bool IsContainer(const wxDataViewItem&) const override { return true; }
    // Every column of a group shows its value, not the box column alone.
    bool HasContainerColumns(const wxDataViewItem&) const override { return true; }

    unsigned int GetChildren(const wxDataViewItem& item, wxDataViewItemArray& children) const override
    {
        if (!m_pTree || !m_pTree->m_pRoot)
            return 0;
        const SNode* pNode = static_cast<SNode*>(item.GetID());
        // The invalid item stands for the level above everything. Asked about it, a tree with a
        // visible root reports that one root, while a hidden root with three children reports
        // those three.
        if (!pNode && !m_pTree->m_bHideRoot) {
            children.push_back(wxDataViewItem(m_pTree->m_pRoot.get()));
            return 1;
        }
        const SNode* pParent = pNode ? pNode : m_pTree->m_pRoot.get();
        for (const auto& pChild : pParent->children)
            children.push_back(wxDataViewItem(pChild.get()));
        return static_cast<unsigned int>(pParent->children.size());
    }

private:
    bool IsBoxColumn(unsigned int nColumn) const { return m_pTree && m_pTree->m_bCheckBoxes && nColumn == kBoxColumn; }

    CNativeTreeCtrl* m_pTree;
};

CNativeTreeCtrl::CNativeTreeCtrl(wxWindow* pParent, wxWindowID nId, const wxPoint& pos, const wxSize& size,
                                 long nTreeStyle, bool bCheckBoxes)
    : wxDataViewCtrl(pParent, nId, pos, size, wxDV_SINGLE | wxDV_NO_HEADER | (nTreeStyle & wxBORDER_MASK)),
      m_bHideRoot((nTreeStyle & wxTR_HIDE_ROOT) != 0),
      m_bCheckBoxes(bCheckBoxes)
{
    // AssociateModel takes a reference of its own, so the one from new is given up. The view's
    // reference keeps m_pModel usable, in the destructor too, since the base part goes last.
    m_pModel = new CModel(*this);
    AssociateModel(m_pModel);
    m_pModel->DecRef();
    // These numbers must agree with the model: the text is column 0 in a plain tree and column 1
    // beside boxes.
    unsigned int nTextColumn = 0;
    if (bCheckBoxes) {
        // The expander goes before the box, as in a check tree.
        auto* pBoxColumn = new wxDataViewColumn(wxString(), new CCheckStateRenderer, kBoxColumn, wxCOL_WIDTH_AUTOSIZE,
                                                wxALIGN_LEFT, 0);
        AppendColumn(pBoxColumn);
        SetExpanderColumn(pBoxColumn);
        nTextColumn = 1;
    }
    AppendColumn(new wxDataViewColumn(wxString(), new wxDataViewIconTextRenderer, nTextColumn, wxCOL_WIDTH_AUTOSIZE,
                                      wxALIGN_LEFT, 0));
    Bind(wxEVT_DATAVIEW_SELECTION_CHANGED, &CNativeTreeCtrl::OnViewSelection, this);
    Bind(wxEVT_DATAVIEW_ITEM_ACTIVATED, &CNativeTreeCtrl::OnViewActivated, this);
    Bind(wxEVT_DATAVIEW_ITEM_EXPANDING, &CNativeTreeCtrl::OnViewExpanding, this);
    Bind(wxEVT_DATAVIEW_ITEM_EXPANDED, &CNativeTreeCtrl::OnViewExpansion, this);
    Bind(wxEVT_DATAVIEW_ITEM_COLLAPSED, &CNativeTreeCtrl::OnViewExpansion, this);
    Bind(wxEVT_DATAVIEW_ITEM_CONTEXT_MENU, &CNativeTreeCtrl::OnViewMenu, this);
    Bind(wxEVT_KEY_DOWN, &CNativeTreeCtrl::OnKeyDown, this);
    Bind(wxEVT_IDLE, &CNativeTreeCtrl::OnIdle, this);
}

CNativeTreeCtrl::~CNativeTreeCtrl()
{
    // The view still sends and draws while it goes, after this part is gone.
    Unbind(wxEVT_DATAVIEW_SELECTION_CHANGED, &CNativeTreeCtrl::OnViewSelection, this);
    Unbind(wxEVT_DATAVIEW_ITEM_ACTIVATED, &CNativeTreeCtrl::OnViewActivated, this);
    Unbind(wxEVT_DATAVIEW_ITEM_EXPANDING, &CNativeTreeCtrl::OnViewExpanding, this);
    Unbind(wxEVT_DATAVIEW_ITEM_EXPANDED, &CNativeTreeCtrl::OnViewExpansion, this);
    Unbind(wxEVT_DATAVIEW_ITEM_COLLAPSED, &CNativeTreeCtrl::OnViewExpansion, this);
    Unbind(wxEVT_DATAVIEW_ITEM_CONTEXT_MENU, &CNativeTreeCtrl::OnViewMenu, this);
    Unbind(wxEVT_KEY_DOWN, &CNativeTreeCtrl::OnKeyDown, this);
    Unbind(wxEVT_IDLE, &CNativeTreeCtrl::OnIdle, this);
    // The nodes go first, so that Cleared makes the view read an empty tree; Detach then covers
    // whatever the view asks while its own part is destroyed.
    const CDepthGuard own(m_nOwnChanges);
    m_pRoot.reset();
    m_pModel->Cleared();
    m_pModel->Detach();
}

// The id is taken at its word: it must come from this tree and its node must still exist. An
// invalid id gives null, which the callers test for.
CNativeTreeCtrl::SNode* CNativeTreeCtrl::NodeOf(const wxTreeItemId& item) const
{
    return static_cast<SNode*>(item.GetID());
}

// Translates a node for the view. A hidden root becomes the invalid item, which is right as a
// parent but must not be selected, scrolled to or reported as changed; callers that do so check
// IsOk first.
wxDataViewItem CNativeTreeCtrl::ViewItemOf(const SNode* pNode) const
{
    if (!pNode || (m_bHideRoot && pNode == m_pRoot.get()))
        return wxDataViewItem();
    return wxDataViewItem(const_cast<SNode*>(pNode));
}

wxTreeItemId CNativeTreeCtrl::AddRoot(const wxString& strText, int nImage, int nSelectedImage, wxTreeItemData* pData)
{
    if (m_pRoot) {
        // The data belongs to the tree from the call on, so it is deleted even when no root is
        // made.
        delete pData;
        return wxTreeItemId();
    }
    m_pRoot = std::make_unique<SNode>();
    m_pRoot->strText = strText;
    // Only one normal image is kept: the selected image is used if the normal one is missing, so
    // -1 and 4 give 4, and is dropped otherwise.
    m_pRoot->nImage = nImage >= 0 ? nImage : nSelectedImage;
    m_pRoot->pData.reset(pData);
    // The children of a hidden root are always on show, so it counts as expanded, and Collapse
    // refuses it.
    m_pRoot->bExpanded = m_bHideRoot;
    if (pData)
        pData->SetId(wxTreeItemId(m_pRoot.get()));
    // The view is never told of a hidden root; it only meets its children.
    if (!m_bHideRoot)
        m_pModel->ItemAdded(wxDataViewItem(), wxDataViewItem(m_pRoot.get()));
    return wxTreeItemId(m_pRoot.get());
}

wxTreeItemId CNativeTreeCtrl::AppendItem(const wxTreeItemId& parent, const wxString& strText, int nImage,
                                         int nSelectedImage, wxTreeItemData* pData)
{
    const SNode* pParent = NodeOf(parent);
    // For an invalid parent the index does not matter, as InsertNode rejects the call.
    return InsertNode(parent, pParent ? pParent->children.size() : 0, strText, nImage, nSelectedImage, pData);
}

wxTreeItemId CNativeTreeCtrl::InsertItem(const wxTreeItemId& parent, const wxTreeItemId& previous,
                                         const wxString& strText, int nImage, int nSelectedImage, wxTreeItemData* pData)
{
    const SNode* pParent = NodeOf(parent);
    const SNode* pPrevious = NodeOf(previous);
    // After a previous child at index 1 the new one goes to 2; without a previous item it goes to
    // the front. If previous is not a child of this parent, the index is one more than the count,
    // and InsertNode brings that back to the end.
    const size_t nBefore = pParent && pPrevious ? pParent->IndexOf(pPrevious) + 1 : 0;
    return InsertNode(parent, nBefore, strText, nImage, nSelectedImage, pData);
}

wxTreeItemId CNativeTreeCtrl::PrependItem(const wxTreeItemId& parent, const wxString& strText, int nImage,
                                          int nSelectedImage, wxTreeItemData* pData)
{
    return InsertNode(parent, 0, strText, nImage, nSelectedImage, pData);
}

wxTreeItemId CNativeTreeCtrl::InsertItem(const wxTreeItemId& parent, size_t nBefore, const wxString& strText,
                                         int nImage, int nSelectedImage, wxTreeItemData* pData)
{
    return InsertNode(parent, nBefore, strText, nImage, nSelectedImage, pData);
}

// Every new item except the root is made here, so ownership of the data, the range of the index
// and the notice to the view are handled in one place. Without a parent the data is deleted and an
// invalid id returned.
wxTreeItemId CNativeTreeCtrl::InsertNode(const wxTreeItemId& parent, size_t nBefore, const wxString& strText,
                                         int nImage, int nSelectedImage, wxTreeItemData* pData)
{
    SNode* pParent = NodeOf(parent);
    if (!pParent) {
        delete pData;
        return wxTreeItemId();
    }
    auto pNode = std::make_unique<SNode>();
    pNode->strText = strText;
    pNode->nImage = nImage >= 0 ? nImage : nSelectedImage;
    pNode->pData.reset(pData);
    pNode->pParent = pParent;
    // Taken before the node is moved into the vector, where pNode becomes null.
    SNode* pNew = pNode.get();
    if (pData)
        pData->SetId(wxTreeItemId(pNew));
    nBefore = std::min(nBefore, pParent->children.size());
    pParent->children.insert(pParent->children.begin() + static_cast<std::ptrdiff_t>(nBefore), std::move(pNode));
    const CDepthGuard own(m_nOwnChanges);
    // Comes after the insertion, since the view may ask the model for the new item and its parent
    // straight away. The guard keeps a selection change caused by this from looking like the
    // user's.
    m_pModel->ItemAdded(ViewItemOf(pParent), wxDataViewItem(pNew));
    return wxTreeItemId(pNew);
}

void CNativeTreeCtrl::Delete(const wxTreeItemId& item)
{
    SNode* pNode = NodeOf(item);
    if (!pNode)
        return;
    const CDepthGuard own(m_nOwnChanges);
    // The root has no parent to be taken out of, so the whole tree is cleared instead.
    if (pNode == m_pRoot.get()) {
        DeleteAllItems();
        return;
    }
    // Has to happen while the nodes are still linked, because the search climbs the parent
    // pointers.
    ForgetPendingWithin(pNode);
    SNode* pParent = pNode->pParent;
    const wxDataViewItem viewParent = ViewItemOf(pParent);
    const size_t nIndex = pParent->IndexOf(pNode);
    // Holds the node until the end of the function: the model no longer lists it, but the view
    // still gets its id in ItemDeleted and the address must not be freed before that.
    std::unique_ptr<SNode> pGone = std::move(pParent->children[nIndex]);
    pParent->children.erase(pParent->children.begin() + static_cast<std::ptrdiff_t>(nIndex));
    m_pModel->ItemDeleted(viewParent, wxDataViewItem(pNode));
}

void CNativeTreeCtrl::DeleteChildren(const wxTreeItemId& item)
{
    SNode* pNode = NodeOf(item);
    if (!pNode)
        return;
    const CDepthGuard own(m_nOwnChanges);
    // Works from the back, so no remaining child shifts, and reports one child at a time. Each
    // subtree is freed at the end of its pass, after the view has let go of it.
    while (!pNode->children.empty()) {
        ForgetPendingWithin(pNode->children.back().get());
        std::unique_ptr<SNode> pGone = std::move(pNode->children.back());
        pNode->children.pop_back();
        m_pModel->ItemDeleted(ViewItemOf(pNode), wxDataViewItem(pGone.get()));
    }
}

void CNativeTreeCtrl::DeleteAllItems()
{
    const CDepthGuard own(m_nOwnChanges);
    // All nodes go, so a waiting scroll request cannot be kept, whichever item it names.
    m_PendingVisible = wxTreeItemId();
    m_pRoot.reset();
    m_pModel->Cleared();
}

wxTreeItemId CNativeTreeCtrl::GetRootItem() const
{
    return wxTreeItemId(m_pRoot.get());
}

// Returns the root even when it is hidden, unlike the parent the model reports to the view.
wxTreeItemId CNativeTreeCtrl::GetItemParent(const wxTreeItemId& item) const
{
    const SNode* pNode = NodeOf(item);
    return wxTreeItemId(pNode ? pNode->pParent : nullptr);
}

wxTreeItemId CNativeTreeCtrl::GetFirstChild(const wxTreeItemId& item, wxTreeItemIdValue& cookie) const
{
    cookie = nullptr;
    return GetNextChild(item, cookie);
}

wxTreeItemId CNativeTreeCtrl::GetNextChild(const wxTreeItemId& item, wxTreeItemIdValue& cookie) const
{
    const SNode* pNode = NodeOf(item);
    // The cookie is no pointer but the index of the next child stored in one, with null as 0.
    // GetFirstChild returns child 0 and leaves 1, the next call returns child 1 and leaves 2.
    // Inserting or deleting children during such a walk shifts what the index means.
    const auto nIndex = reinterpret_cast<size_t>(cookie);
    if (!pNode || nIndex >= pNode->children.size())
        return wxTreeItemId();
    cookie = reinterpret_cast<wxTreeItemIdValue>(nIndex + 1);
    return wxTreeItemId(pNode->children[nIndex].get());
}

wxTreeItemId CNativeTreeCtrl::GetLastChild(const wxTreeItemId& item) const
{
    const SNode* pNode = NodeOf(item);
    return pNode && !pNode->children.empty() ? wxTreeItemId(pNode->children.back().get()) : wxTreeItemId();
}

wxTreeItemId CNativeTreeCtrl::GetNextSibling(const wxTreeItemId& item) const
{
    const SNode* pNode = NodeOf(item);
    if (!pNode || !pNode->pParent)
        return wxTreeItemId();
    // The position is searched anew on each call, so walking a long row of siblings this way costs
    // far more than GetFirstChild and GetNextChild.
    const size_t nNext = pNode->pParent->IndexOf(pNode) + 1;
    return nNext < pNode->pParent->children.size() ? wxTreeItemId(pNode->pParent->children[nNext].get())
                                                   : wxTreeItemId();
}

wxTreeItemId CNativeTreeCtrl::GetPrevSibling(const wxTreeItemId& item) const
{
    const SNode* pNode = NodeOf(item);
    if (!pNode || !pNode->pParent)
        return wxTreeItemId();
    const size_t nIndex = pNode->pParent->IndexOf(pNode);
    return nIndex > 0 ? wxTreeItemId(pNode->pParent->children[nIndex - 1].get()) : wxTreeItemId();
}

bool CNativeTreeCtrl::ItemHasChildren(const wxTreeItemId& item) const
{
    const SNode* pNode = NodeOf(item);
    return pNode && !pNode->children.empty();
}

// The item itself is not counted. With two children, one of which has three of its own, the result
// is 2, or 5 when counting recursively.
size_t CNativeTreeCtrl::GetChildrenCount(const wxTreeItemId& item, bool bRecursively) const
{
    const SNode* pNode = NodeOf(item);
    if (!pNode)
        return 0;
    size_t nCount = pNode->children.size();
    if (bRecursively)
        for (const auto& pChild : pNode->children)
            nCount += GetChildrenCount(wxTreeItemId(pChild.get()), true);
    return nCount;
}

unsigned int CNativeTreeCtrl::GetCount() const
{
    if (!m_pRoot)
        return 0;
    // A visible root is added to its descendants; a hidden one is not an item the user can see and
    // is left out.
    return static_cast<unsigned int>(GetChildrenCount(GetRootItem()) + (m_bHideRoot ? 0 : 1));
}

wxString CNativeTreeCtrl::GetItemText(const wxTreeItemId& item) const
{
    const SNode* pNode = NodeOf(item);
    return pNode ? pNode->strText : wxString();
}

void CNativeTreeCtrl::SetItemText(const wxTreeItemId& item, const wxString& strText)
{
    if (SNode* pNode = NodeOf(item)) {
        pNode->strText = strText;
        // The text of a hidden root is stored all the same, but there is no row to redraw.
        if (const wxDataViewItem shown = ViewItemOf(pNode); shown.IsOk())
            m_pModel->ItemChanged(shown);
    }
}

wxTreeItemData* CNativeTreeCtrl::GetItemData(const wxTreeItemId& item) const
{
    const SNode* pNode = NodeOf(item);
    return pNode ? pNode->pData.get() : nullptr;
}

void CNativeTreeCtrl::SetItemData(const wxTreeItemId& item, wxTreeItemData* pData)
{
    SNode* pNode = NodeOf(item);
    if (!pNode) {
        // Ownership was handed over with the call, so data for an invalid item is deleted here
        // instead of leaking.
        delete pData;
        return;
    }
    pNode->pData.reset(pData);
    if (pData)
        pData->SetId(item);
}

// Two images are kept per node: every kind other than the expanded one reads the normal image, and
// SetItemImage writes by the same rule. An image never set is -1.
int CNativeTreeCtrl::GetItemImage(const wxTreeItemId& item, wxTreeItemIcon which) const
{
    const SNode* pNode = NodeOf(item);
    if (!pNode)
        return -1;
    return which == wxTreeItemIcon_Expanded ? pNode->nExpandedImage : pNode->nImage;
}

void CNativeTreeCtrl::SetItemImage(const wxTreeItemId& item, int nImage, wxTreeItemIcon which)
{
    SNode* pNode = NodeOf(item);
    if (!pNode)
        return;
    (which == wxTreeItemIcon_Expanded ? pNode->nExpandedImage : pNode->nImage) = nImage;
    if (const wxDataViewItem shown = ViewItemOf(pNode); shown.IsOk())
        m_pModel->ItemChanged(shown);
}

void CNativeTreeCtrl::AssignImageList(wxImageList* pImages)
{
    // The tree owns the list, and a previous one is deleted. Nodes hold only indexes, which
    // GetValue looks up in the current list at each drawing.
    m_pImages.reset(pImages);
}

void CNativeTreeCtrl::Expand(const wxTreeItemId& item)
{
    SNode* pNode = NodeOf(item);
    if (!pNode)
        return;
    // The view opens an item only when its parents are open.
    std::vector<SNode*> path;
    for (SNode* pStep = pNode; pStep; pStep = pStep->pParent)
        path.push_back(pStep);
    const CDepthGuard own(m_nOwnChanges);
    // The path was collected from the item up to the root, so it is walked backwards to open the
    // root first. A hidden root and nodes without children are only marked, as the view has no row
    // to open for them.
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        (*it)->bExpanded = true;
        if (const wxDataViewItem shown = ViewItemOf(*it); shown.IsOk() && !(*it)->children.empty())
            wxDataViewCtrl::Expand(shown);
    }
}

void CNativeTreeCtrl::ExpandAll()
{
    // A std::function because the lambda calls itself by name. A parent is expanded before its
    // children.
    std::function<void(SNode&)> expand = [&](SNode& node) {
        Expand(wxTreeItemId(&node));
        for (const auto& pChild : node.children)
            expand(*pChild);
    };
    if (m_pRoot)
        expand(*m_pRoot);
}

void CNativeTreeCtrl::Collapse(const wxTreeItemId& item)
{
    SNode* pNode = NodeOf(item);
    // A hidden root cannot be collapsed: its children would have no row left from which to open
    // them again.
    if (!pNode || (m_bHideRoot && pNode == m_pRoot.get()))
        return;
    const CDepthGuard own(m_nOwnChanges);
    pNode->bExpanded = false;
    wxDataViewCtrl::Collapse(ViewItemOf(pNode));
}

bool CNativeTreeCtrl::IsExpanded(const wxTreeItemId& item) const
{
    const SNode* pNode = NodeOf(item);
    return pNode && pNode->bExpanded;
}

void CNativeTreeCtrl::SelectItem(const wxTreeItemId& item, bool bSelect)
{
    const wxDataViewItem shown = ViewItemOf(NodeOf(item));
    if (!shown.IsOk())
        return;
    {
        // The block ends the guard before the event below is sent, so the handler runs with the
        // counter back at its earlier value and the user's changes are recognised again.
        const CDepthGuard own(m_nOwnChanges);
        if (bSelect)
            Select(shown);
        else
            wxDataViewCtrl::Unselect(shown);
    }
    // The view's own notice was held back by the guard, so the event is sent by hand, once. Taking
    // a selection away sends nothing.
    if (bSelect)
        SendTreeEvent(wxEVT_TREE_SEL_CHANGED, item);
}

wxTreeItemId CNativeTreeCtrl::GetSelection() const
{
    // The view's item carries the node address, so it converts directly; with nothing selected the
    // id is invalid.
    return wxTreeItemId(wxDataViewCtrl::GetSelection().GetID());
}

bool CNativeTreeCtrl::IsSelected(const wxTreeItemId& item) const
{
    const wxDataViewItem shown = ViewItemOf(NodeOf(item));
    return shown.IsOk() && wxDataViewCtrl::IsSelected(shown);
}

void CNativeTreeCtrl::Unselect()
{
    UnselectAll();
}

void CNativeTreeCtrl::UnselectAll()
{
    // Under the guard no selection event goes out, neither from here nor from Unselect, which
    // calls this.
    const CDepthGuard own(m_nOwnChanges);
    wxDataViewCtrl::UnselectAll();
}

void CNativeTreeCtrl::EnsureVisible(const wxTreeItemId& item)
{
    // The view keeps a request of its own until it is drawn, and an item deleted meanwhile would crash it:
    // the tree keeps the request itself and forgets it with its item.
    m_PendingVisible = item;
    ShowPendingItem();
}

void CNativeTreeCtrl::ShowPendingItem()
{
    // Before GTK has realized the widget the request stays stored and OnIdle tries again. There is
    // one slot, so a later EnsureVisible replaces an earlier one.
    if (!m_PendingVisible.IsOk() || !gtk_widget_get_realized(GtkGetTreeView()))
        return;
    if (const wxDataViewItem shown = ViewItemOf(NodeOf(m_PendingVisible)); shown.IsOk())
        wxDataViewCtrl::EnsureVisible(shown);
    m_PendingVisible = wxTreeItemId();
}

void CNativeTreeCtrl::ForgetPendingWithin(const SNode* pNode)
{
    // Climbs from the waiting item towards the root; meeting pNode means the item is pNode or lies
    // below it and will go with it. Without a waiting item the loop does not start.
    for (const SNode* pStep = NodeOf(m_PendingVisible); pStep; pStep = pStep->pParent)
        if (pStep == pNode) {
            m_PendingVisible = wxTreeItemId();
            return;
        }
}

void CNativeTreeCtrl::OnIdle(wxIdleEvent& event)
{
    // Skipped so that wxWidgets and other handlers still get their idle time.
    event.Skip();
    ShowPendingItem();
}

wxTreeItemId CNativeTreeCtrl::HitTest(const wxPoint& point) const
{
    wxDataViewItem item;
    wxDataViewColumn* pColumn = nullptr;
    wxDataViewCtrl::HitTest(point, item, pColumn);
    return wxTreeItemId(item.GetID());
}

int CNativeTreeCtrl::GetItemCheck(const wxTreeItemId& item) const
{
    const SNode* pNode = NodeOf(item);
    return pNode ? pNode->nCheck : 0;
}

void CNativeTreeCtrl::SetItemCheck(const wxTreeItemId& item, int nState)
{
    SNode* pNode = NodeOf(item);
    // An unchanged state causes no redraw, so callers can set states freely after recalculating a
    // branch.
    if (!pNode || pNode->nCheck == nState)
        return;
    pNode->nCheck = nState;
    // The whole row changes, not the value alone: only that reaches the accessibility tree.
    if (const wxDataViewItem shown = ViewItemOf(pNode); shown.IsOk())
        m_pModel->ItemChanged(shown);
}

void CNativeTreeCtrl::SendTreeEvent(wxEventType nType, const wxTreeItemId& item)
{
    wxTreeEvent event(nType, GetId());
    event.SetEventObject(this);
    event.SetItem(item);
    GetEventHandler()->ProcessEvent(event);
}

void CNativeTreeCtrl::OnViewSelection(wxDataViewEvent& event)
{
    event.Skip();
    // The counter is zero only when the tree is not changing anything itself, so what passes here
    // came from the view. The expansion handlers do not test it: expanding in code can still send
    // their events.
    if (m_nOwnChanges == 0)
        SendTreeEvent(wxEVT_TREE_SEL_CHANGED, GetSelection());
}

void CNativeTreeCtrl::OnViewActivated(wxDataViewEvent& event)
{
    SendTreeEvent(wxEVT_TREE_ITEM_ACTIVATED, wxTreeItemId(event.GetItem().GetID()));
}

// Asks the tree's handlers before the view opens a row and passes a refusal back as a veto. The
// node's flag is left alone here; it changes once the view reports the row as expanded.
void CNativeTreeCtrl::OnViewExpanding(wxDataViewEvent& event)
{
    wxTreeEvent expanding(wxEVT_TREE_ITEM_EXPANDING, GetId());
    expanding.SetEventObject(this);
    expanding.SetItem(wxTreeItemId(event.GetItem().GetID()));
    GetEventHandler()->ProcessEvent(expanding);
    if (!expanding.IsAllowed())
        event.Veto();
}

void CNativeTreeCtrl::OnViewExpansion(wxDataViewEvent& event)
{
    SNode* pNode = static_cast<SNode*>(event.GetItem().GetID());
    if (!pNode)
        return;
    const bool bExpanded = event.GetEventType() == wxEVT_DATAVIEW_ITEM_EXPANDED;
    // Set before the redraw and the event, since GetValue picks the icon by this flag and a
    // handler may call IsExpanded.
    pNode->bExpanded = bExpanded;
    // Without an image for the expanded state the row looks the same open or closed and needs no
    // redraw.
    if (pNode->nExpandedImage >= 0)
        m_pModel->ItemChanged(event.GetItem());
    SendTreeEvent(bExpanded ? wxEVT_TREE_ITEM_EXPANDED : wxEVT_TREE_ITEM_COLLAPSED, wxTreeItemId(pNode));
}

// The point is where the mouse is at this moment, in the control's client coordinates, and is not
// taken from the view's event. The item is invalid when the menu was asked for off any row.
void CNativeTreeCtrl::OnViewMenu(wxDataViewEvent& event)
{
    wxTreeEvent menu(wxEVT_TREE_ITEM_MENU, GetId());
    menu.SetEventObject(this);
    menu.SetItem(wxTreeItemId(event.GetItem().GetID()));
    menu.SetPoint(ScreenToClient(wxGetMousePosition()));
    GetEventHandler()->ProcessEvent(menu);
}

void CNativeTreeCtrl::OnKeyDown(wxKeyEvent& event)
{
    wxTreeEvent key(wxEVT_TREE_KEY_DOWN, GetId());
    key.SetEventObject(this);
    // A key belongs to the selected item; with nothing selected the handler gets an invalid one.
    key.SetItem(GetSelection());
    key.SetKeyEvent(event);
    // A handler that takes the key keeps it from the view, as in a tree control.
    if (!GetEventHandler()->ProcessEvent(key))
        event.Skip();
}

namespace {

// Called by GTK when a tip may be due. The text is not stored in the tree: a tree event asks for
// it each time, and TRUE tells GTK to show what the handler supplied.
gboolean OnQueryTooltip(GtkWidget* pWidget, gint nX, gint nY, gboolean bKeyboard, GtkTooltip* pTooltip, gpointer pTree)
{
    auto* pCtrl = static_cast<CNativeTreeCtrl*>(pTree);
    GtkTreeModel* pModel = nullptr;
    GtkTreePath* pPath = nullptr;
    GtkTreeIter iter;
    // Fails when there is no row at the position. On success it converts nX and nY in place and
    // returns a path that the caller has to free.
    if (!gtk_tree_view_get_tooltip_context(GTK_TREE_VIEW(pWidget), &nX, &nY, bKeyboard, &pModel, &pPath, &iter))
        return FALSE;
    const wxDataViewItem item = pCtrl->GTKPathToItem(pPath);
    // The path is needed only to find the item, so it is freed here, ahead of the returns that
    // follow.
    gtk_tree_path_free(pPath);
    wxTreeEvent tip(wxEVT_TREE_ITEM_GETTOOLTIP, pCtrl->GetId());
    tip.SetEventObject(pCtrl);
    tip.SetItem(wxTreeItemId(item.GetID()));
    pCtrl->GetEventHandler()->ProcessEvent(tip);
    // No handler, or one that set no text, means no tip for this row.
    if (tip.GetToolTip().empty())
        return FALSE;
    gtk_tooltip_set_text(pTooltip, tip.GetToolTip().utf8_str());
    return TRUE;
}

}  // namespace

void CNativeTreeCtrl::EnableItemTips()
{
    GtkWidget* pView = GtkGetTreeView();
    gtk_widget_set_has_tooltip(pView, TRUE);
    // Call this once per control: each call connects a further handler, and every one of them
    // would ask for the text. GTK passes the pointer back as pTree.
    g_signal_connect(pView, "query-tooltip", G_CALLBACK(OnQueryTooltip), this);
}
