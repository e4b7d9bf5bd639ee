#pragma once
// The list of the runtime modules page: one row per module description with its name ("Name"), its size
// text ("Size") and its description ("Description"). The list tells its page about clicks and keys and
// about a double click.

#include "common/ui/ManagerListCtrl.h"

class CRTModulesListCtrl : public CManagerListCtrl {
public:
    explicit CRTModulesListCtrl(wxWindow* pParent, wxWindowID nId = wxID_ANY);

    /// The cell text of a CTSY7RTMData by the column's name; empty for any other column or no object.
    CString GetItemText(CObject* pObject, int nColumn, const CString& strColumnName) const override;
    void OnSelectionChanged() override;
    void OnItemDoubleClicked(int nRow, CObject* pObject) override;
};
