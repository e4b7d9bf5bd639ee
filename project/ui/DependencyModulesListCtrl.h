#pragma once
// The list of the project's dependency modules on the dependency modules page: one row per module with
// its name ("Name") and its description ("Description"). The list tells its page about clicks and keys and
// about a double click.

#include "common/ui/ManagerListCtrl.h"

class CDependencyModulesListCtrl : public CManagerListCtrl {
public:
    explicit CDependencyModulesListCtrl(wxWindow* pParent, wxWindowID nId = wxID_ANY);

    /// The cell text of a CSetupDependency by the column's name; empty for any other column.
    CString GetItemText(CObject* pObject, int nColumn, const CString& strColumnName) const override;
    void OnSelectionChanged() override;
    void OnItemDoubleClicked(int nRow, CObject* pObject) override;
};
