#pragma once
// The screen list of a stage page: the screen's ID and kind name per row, widths shared by every stage
// under "ScreenManager" ("Col0", "Col1"), and rows reordered by dragging: the control moves the row and
// its screen, then tells its parent where it went (EVT_LISTITEMDROPPED: GetInt() the drop row,
// GetExtraLong() the old one).

#include "common/ui/ManagerListCtrl.h"

wxDECLARE_EVENT(EVT_LISTITEMDROPPED, wxCommandEvent);

class CScreensListCtrl : public CManagerListCtrl {
public:
    enum { ID_LIST = 1756 };

    explicit CScreensListCtrl(wxWindow* pParent);

    CString GetItemText(CObject* pObject, int nColumn, const CString& strColumnName) const override;
    /// The parent hears of the user's clicks and keys, and of a double click on one row.
    void OnSelectionChanged() override;
    void OnItemDoubleClicked(int nRow, CObject* pObject) override;
    /// Moves the row's screen to the drop row (the row count: to the end) and tells the parent; false when
    /// nothing moved.
    bool DropRow(int nOldRow, int nDropRow);

private:
    void OnBeginDrag(wxDataViewEvent& event);
    void OnDropPossible(wxDataViewEvent& event);
    void OnDrop(wxDataViewEvent& event);

    int m_nDragRow = -1;
};
