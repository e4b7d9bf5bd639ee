#pragma once
// A report list on the toolkit's native view: GTK draws it as a tree view, which the desktop's
// accessibility tree exposes row by row. The control stores no texts: it keeps one object per row and
// asks for a cell's text when the view draws the cell, so filling it takes constant time whatever the row
// count. Rows have a selected state and one of them may have the focus, as in a list control; the focus is
// the control's own record, so it can be cleared; a click or key of the user moves it to the view's cursor.

#include <wx/dataview.h>

#include <vector>

class CObject;
class wxBitmapBundle;

class CVirtualListCtrl : public wxDataViewCtrl {
public:
    /// bIcons: the first column shows a picture (GetRowIcon) before its text; bMultiple: several rows may
    /// be selected.
    CVirtualListCtrl(wxWindow* pParent, wxWindowID nId, bool bIcons = false, bool bMultiple = true);
    ~CVirtualListCtrl() override;

    /// The text of a cell as shown.
    virtual wxString GetCellText(int nRow, int nColumn) const = 0;
    /// The picture of a row's first column (only with bIcons).
    virtual wxBitmapBundle GetRowIcon(int nRow) const;
    /// After a click or key of the user changed the selection or the focus; the default does nothing.
    virtual void OnUserSelection() {}
    /// After a double click or Enter on a row of the user; the default does nothing.
    virtual void OnUserActivation() {}

    /// Appends a left-aligned text column; a width of 0 or less means 100 pixels.
    void AddTextColumn(const wxString& strTitle, int nWidth);
    wxString GetColumnTitle(int nColumn) const;
    /// The width the user gave the column (or it was set to), not what the view stretched it to.
    int GetColumnWidth(int nColumn) const;
    void SetColumnWidth(int nColumn, int nWidth);

    // The rows.
    /// Every row anew, one per object; no row stays selected or focused. Rows that show the same objects
    /// at the start and the end stay rows of the view.
    void SetRows(std::vector<CObject*> rows);
    /// Every row anew, without objects: the derived list answers by row number.
    void SetRowCount(int nRows);
    /// A row for the object at the index (clamped); the rows below move down with their states.
    void InsertRow(int nRow, CObject* pObject);
    /// Removes the row; the rows below move up with their states.
    void RemoveRow(int nRow);
    /// Exchanges the objects of two rows (their states stay with the row numbers).
    void SwapRows(int nRow, int nOther);
    int GetRowCount() const { return static_cast<int>(m_Rows.size()); }
    /// The object of the row; null outside the rows.
    CObject* GetObjectAt(int nRow) const;
    /// The first row of the object; -1 when none shows it.
    int FindRow(const CObject* pObject) const;
    /// Redraws the rows' texts from their objects.
    void RefreshRows();

    // Row states.
    std::vector<int> GetSelectedRows() const;
    int GetSelectedRowCount() const;
    bool IsRowSelected(int nRow) const;
    void SetRowSelected(int nRow, bool bSelected);
    /// The focused row; -1 when none.
    int GetFocusedRow() const { return m_nFocusedRow; }
    /// -1 clears the focus.
    void SetFocusedRow(int nRow);
    /// Clears the selected and the focused state of every row.
    void ClearRowStates();
    /// Selects every row (the focus stays).
    void SelectAllRows();
    /// Gives the row the focus and the selection on top of the others; scrolls to it.
    void SelectAndFocusRow(int nRow);
    void EnsureRowVisible(int nRow);
    /// The row under a point of the control's client area; -1 when none.
    int GetRowAt(const wxPoint& point) const;
    /// The row of one of the view's items; -1 for none.
    int RowOfItem(const wxDataViewItem& item) const;

private:
    class CModel;

    wxDataViewItem ItemOf(int nRow) const;
    void ReplaceModel(std::vector<CObject*> rows);
    void RefreshShownRows();
    void OnSelectionChanged(wxDataViewEvent& event);
    void OnActivated(wxDataViewEvent& event);
    void OnItemContextMenu(wxDataViewEvent& event);

    CModel* m_pModel = nullptr;  // counted by the view
    const bool m_bIcons;
    std::vector<CObject*> m_Rows;
    std::vector<int> m_ColumnWidths;  // the widths set, for the view before it is shown
    int m_nFocusedRow = -1;
    int m_nOwnChanges = 0;  // the control's own changes under way
};
