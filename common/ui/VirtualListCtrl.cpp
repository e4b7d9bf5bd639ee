#include "common/ui/VirtualListCtrl.h"

#include "common/ui/DepthGuard.h"

#include <wx/bmpbndl.h>

#include <gtk/gtk.h>

#include <algorithm>

namespace {

constexpr int kDefaultColumnWidth = 100;

}  // namespace

// The rows by number: the view asks for a cell's value when it draws it. The view outlives the control's
// own parts, so the control detaches itself first.
class CVirtualListCtrl::CModel : public wxDataViewVirtualListModel {
public:
    explicit CModel(const CVirtualListCtrl& list) : m_pList(&list) {}
    void Detach() { m_pList = nullptr; }

    unsigned int GetColumnCount() const override { return m_pList ? m_pList->GetColumnCount() : 0; }
    wxString GetColumnType(unsigned int nColumn) const override
    {
        return nColumn == 0 && m_pList && m_pList->m_bIcons ? "wxDataViewIconText" : "string";
    }

    void GetValueByRow(wxVariant& value, unsigned int nRow, unsigned int nColumn) const override
    {
        const int nRowIndex = static_cast<int>(nRow);
        const bool bIcon = nColumn == 0 && m_pList && m_pList->m_bIcons;
        const wxString strText = m_pList && nRowIndex < m_pList->GetRowCount()
            ? m_pList->GetCellText(nRowIndex, static_cast<int>(nColumn))
            : wxString();
        if (bIcon)
            value << wxDataViewIconText(strText, m_pList->GetRowIcon(nRowIndex));
        else
            value = strText;
    }

    bool SetValueByRow(const wxVariant&, unsigned int, unsigned int) override { return false; }

private:
    const CVirtualListCtrl* m_pList;
};

CVirtualListCtrl::CVirtualListCtrl(wxWindow* pParent, wxWindowID nId, bool bIcons, bool bMultiple)
    : wxDataViewCtrl(pParent, nId, wxDefaultPosition, wxDefaultSize, bMultiple ? wxDV_MULTIPLE : wxDV_SINGLE),
      m_bIcons(bIcons)
{
    m_pModel = new CModel(*this);
    AssociateModel(m_pModel);
    m_pModel->DecRef();
    Bind(wxEVT_DATAVIEW_SELECTION_CHANGED, &CVirtualListCtrl::OnSelectionChanged, this);
    Bind(wxEVT_DATAVIEW_ITEM_ACTIVATED, &CVirtualListCtrl::OnActivated, this);
    Bind(wxEVT_DATAVIEW_ITEM_CONTEXT_MENU, &CVirtualListCtrl::OnItemContextMenu, this);
}

CVirtualListCtrl::~CVirtualListCtrl()
{
    // The view still sends and draws while it goes, after this part is gone.
    Unbind(wxEVT_DATAVIEW_SELECTION_CHANGED, &CVirtualListCtrl::OnSelectionChanged, this);
    Unbind(wxEVT_DATAVIEW_ITEM_ACTIVATED, &CVirtualListCtrl::OnActivated, this);
    Unbind(wxEVT_DATAVIEW_ITEM_CONTEXT_MENU, &CVirtualListCtrl::OnItemContextMenu, this);
    m_Rows.clear();
    m_pModel->Detach();
}

wxBitmapBundle CVirtualListCtrl::GetRowIcon(int) const
{
    return {};
}

void CVirtualListCtrl::AddTextColumn(const wxString& strTitle, int nWidth)
{
    const unsigned int nColumn = GetColumnCount();
    const int nShown = nWidth > 0 ? nWidth : kDefaultColumnWidth;
    wxDataViewRenderer* pRenderer = nullptr;
    if (nColumn == 0 && m_bIcons)
        pRenderer = new wxDataViewIconTextRenderer();
    else
        pRenderer = new wxDataViewTextRenderer();
    AppendColumn(new wxDataViewColumn(strTitle, pRenderer, nColumn, nShown, wxALIGN_LEFT,
                                      wxDATAVIEW_COL_RESIZABLE | wxDATAVIEW_COL_REORDERABLE));
    m_ColumnWidths.push_back(nShown);
}

wxString CVirtualListCtrl::GetColumnTitle(int nColumn) const
{
    const wxDataViewColumn* pColumn = GetColumn(static_cast<unsigned int>(nColumn));
    return pColumn ? pColumn->GetTitle() : wxString();
}

int CVirtualListCtrl::GetColumnWidth(int nColumn) const
{
    if (nColumn < 0 || nColumn >= static_cast<int>(m_ColumnWidths.size()))
        return 0;
    // The view stretches its last column over the free space; the fixed width is what the user dragged.
    wxDataViewColumn* pColumn = GetColumn(static_cast<unsigned int>(nColumn));
    const int nFixed = gtk_tree_view_column_get_fixed_width(GTK_TREE_VIEW_COLUMN(pColumn->GetGtkHandle()));
    return nFixed > 0 ? nFixed : m_ColumnWidths[static_cast<size_t>(nColumn)];
}

void CVirtualListCtrl::SetColumnWidth(int nColumn, int nWidth)
{
    if (nColumn < 0 || nColumn >= static_cast<int>(m_ColumnWidths.size()))
        return;
    m_ColumnWidths[static_cast<size_t>(nColumn)] = nWidth;
    GetColumn(static_cast<unsigned int>(nColumn))->SetWidth(nWidth);
}

void CVirtualListCtrl::SetRows(std::vector<CObject*> rows)
{
    const CDepthGuard own(m_nOwnChanges);
    ClearRowStates();
    // The view and the accessibility tree hear of each row that comes or goes: the rows both lists share
    // at their start and end stay, and only the span between them changes.
    size_t nStart = 0;
    while (nStart < m_Rows.size() && nStart < rows.size() && m_Rows[nStart] == rows[nStart] && rows[nStart])
        ++nStart;
    size_t nOldEnd = m_Rows.size();
    size_t nNewEnd = rows.size();
    while (nOldEnd > nStart && nNewEnd > nStart && m_Rows[nOldEnd - 1] == rows[nNewEnd - 1] && rows[nNewEnd - 1]) {
        --nOldEnd;
        --nNewEnd;
    }
    const size_t nChanged = (nOldEnd - nStart) + (nNewEnd - nStart);
    if (nChanged > rows.size() / 2 + 1) {
        ReplaceModel(std::move(rows));
        return;
    }
    const auto begin = [](auto& list, size_t nAt) { return list.begin() + static_cast<std::ptrdiff_t>(nAt); };
    m_Rows.erase(begin(m_Rows, nStart), begin(m_Rows, nOldEnd));
    for (size_t nRow = nOldEnd; nRow-- > nStart;)
        m_pModel->RowDeleted(static_cast<unsigned int>(nRow));
    m_Rows.insert(begin(m_Rows, nStart), begin(rows, nStart), begin(rows, nNewEnd));
    for (size_t nRow = nStart; nRow < nNewEnd; ++nRow)
        m_pModel->RowInserted(static_cast<unsigned int>(nRow));
    RefreshShownRows();
}

void CVirtualListCtrl::ReplaceModel(std::vector<CObject*> rows)
{
    // A new model, not a reset of the old one, which would tell of each old row's removal one by one.
    m_Rows = std::move(rows);
    m_pModel->Detach();
    m_pModel = new CModel(*this);
    m_pModel->Reset(static_cast<unsigned int>(m_Rows.size()));
    AssociateModel(m_pModel);
    m_pModel->DecRef();
}

// The shown rows' objects may show other texts now: the view and a screen reader ask anew.
void CVirtualListCtrl::RefreshShownRows()
{
    const int nTop = RowOfItem(GetTopItem());
    const int nEnd = std::min(GetRowCount(), std::max(nTop, 0) + GetCountPerPage() + 1);
    for (int nRow = std::max(nTop, 0); nRow < nEnd; ++nRow)
        m_pModel->RowChanged(static_cast<unsigned int>(nRow));
    Refresh();
    // The toolkit's view asks for one more whole redraw of itself at the next idle once rows came or
    // went; by then the frame is drawn, so the list would be drawn twice. Asked for now, it joins this one.
    wxDataViewCtrl::OnInternalIdle();
}

void CVirtualListCtrl::SetRowCount(int nRows)
{
    SetRows(std::vector<CObject*>(static_cast<size_t>(std::max(nRows, 0)), nullptr));
}

void CVirtualListCtrl::InsertRow(int nRow, CObject* pObject)
{
    const CDepthGuard own(m_nOwnChanges);
    nRow = std::clamp(nRow, 0, GetRowCount());
    m_Rows.insert(m_Rows.begin() + nRow, pObject);
    m_pModel->RowInserted(static_cast<unsigned int>(nRow));
    if (m_nFocusedRow >= nRow)
        ++m_nFocusedRow;
}

void CVirtualListCtrl::RemoveRow(int nRow)
{
    if (nRow < 0 || nRow >= GetRowCount())
        return;
    const CDepthGuard own(m_nOwnChanges);
    m_Rows.erase(m_Rows.begin() + nRow);
    m_pModel->RowDeleted(static_cast<unsigned int>(nRow));
    if (m_nFocusedRow == nRow)
        m_nFocusedRow = -1;
    else if (m_nFocusedRow > nRow)
        --m_nFocusedRow;
}

void CVirtualListCtrl::SwapRows(int nRow, int nOther)
{
    if (nRow < 0 || nOther < 0 || nRow >= GetRowCount() || nOther >= GetRowCount())
        return;
    std::swap(m_Rows[static_cast<size_t>(nRow)], m_Rows[static_cast<size_t>(nOther)]);
    m_pModel->RowChanged(static_cast<unsigned int>(nRow));
    m_pModel->RowChanged(static_cast<unsigned int>(nOther));
}

CObject* CVirtualListCtrl::GetObjectAt(int nRow) const
{
    if (nRow < 0 || nRow >= GetRowCount())
        return nullptr;
    return m_Rows[static_cast<size_t>(nRow)];
}

int CVirtualListCtrl::FindRow(const CObject* pObject) const
{
    const auto it = std::find(m_Rows.begin(), m_Rows.end(), pObject);
    return it == m_Rows.end() ? -1 : static_cast<int>(it - m_Rows.begin());
}

void CVirtualListCtrl::RefreshRows()
{
    // Row by row, so that the accessibility tree hears of the new texts too.
    for (int nRow = 0; nRow < GetRowCount(); ++nRow)
        m_pModel->RowChanged(static_cast<unsigned int>(nRow));
}

wxDataViewItem CVirtualListCtrl::ItemOf(int nRow) const
{
    return m_pModel->GetItem(static_cast<unsigned int>(nRow));
}

int CVirtualListCtrl::RowOfItem(const wxDataViewItem& item) const
{
    return item.IsOk() ? static_cast<int>(m_pModel->GetRow(item)) : -1;
}

std::vector<int> CVirtualListCtrl::GetSelectedRows() const
{
    wxDataViewItemArray items;
    GetSelections(items);
    std::vector<int> rows;
    rows.reserve(items.size());
    for (const wxDataViewItem& item : items)
        if (const int nRow = RowOfItem(item); nRow >= 0 && nRow < GetRowCount())
            rows.push_back(nRow);
    std::sort(rows.begin(), rows.end());
    return rows;
}

int CVirtualListCtrl::GetSelectedRowCount() const
{
    return GetSelectedItemsCount();
}

bool CVirtualListCtrl::IsRowSelected(int nRow) const
{
    return nRow >= 0 && nRow < GetRowCount() && IsSelected(ItemOf(nRow));
}

void CVirtualListCtrl::SetRowSelected(int nRow, bool bSelected)
{
    if (nRow < 0 || nRow >= GetRowCount())
        return;
    const CDepthGuard own(m_nOwnChanges);
    if (bSelected)
        Select(ItemOf(nRow));
    else
        Unselect(ItemOf(nRow));
}

void CVirtualListCtrl::SetFocusedRow(int nRow)
{
    if (nRow >= GetRowCount())
        return;
    // The view's own cursor is left where the user put it: moving it as well trips the toolkit's check of
    // its selection lock once rows came and went.
    m_nFocusedRow = nRow < 0 ? -1 : nRow;
}

void CVirtualListCtrl::ClearRowStates()
{
    const CDepthGuard own(m_nOwnChanges);
    wxDataViewCtrl::UnselectAll();
    m_nFocusedRow = -1;
}

void CVirtualListCtrl::SelectAllRows()
{
    const CDepthGuard own(m_nOwnChanges);
    wxDataViewCtrl::SelectAll();
}

void CVirtualListCtrl::SelectAndFocusRow(int nRow)
{
    if (nRow < 0 || nRow >= GetRowCount())
        return;
    SetFocusedRow(nRow);
    SetRowSelected(nRow, true);
    EnsureRowVisible(nRow);
}

void CVirtualListCtrl::EnsureRowVisible(int nRow)
{
    if (nRow >= 0 && nRow < GetRowCount())
        EnsureVisible(ItemOf(nRow));
}

int CVirtualListCtrl::GetRowAt(const wxPoint& point) const
{
    wxDataViewItem item;
    wxDataViewColumn* pColumn = nullptr;
    HitTest(point, item, pColumn);
    return RowOfItem(item);
}

void CVirtualListCtrl::OnSelectionChanged(wxDataViewEvent& event)
{
    event.Skip();
    if (m_nOwnChanges > 0)
        return;
    m_nFocusedRow = RowOfItem(GetCurrentItem());
    OnUserSelection();
}

void CVirtualListCtrl::OnActivated(wxDataViewEvent& event)
{
    event.Skip();
    if (const int nRow = RowOfItem(event.GetItem()); nRow >= 0)
        m_nFocusedRow = nRow;
    OnUserActivation();
}

void CVirtualListCtrl::OnItemContextMenu(wxDataViewEvent& event)
{
    // The pages ask for the menu as of any window; the view tells of its right click only this way.
    wxContextMenuEvent menu(wxEVT_CONTEXT_MENU, GetId(), wxGetMousePosition());
    menu.SetEventObject(this);
    ProcessWindowEvent(menu);
    event.Skip();
    OnUserSelection();
}
