#pragma once
// The list of the project's primer files on the primer files page: one row per file with its source path
// ("Filename"), its build configurations joined by commas ("Build Configurations") and its two flags as
// "True" or "False" ("Delete On Exit", "Used By Uninstall"). The list tells its page about clicks and keys
// and about a double click.

#include "common/ui/ManagerListCtrl.h"

class CPrimerFile;

class CPrimerFilesListCtrl : public CManagerListCtrl {
public:
    explicit CPrimerFilesListCtrl(wxWindow* pParent, wxWindowID nId = wxID_ANY);

    /// The cell text of a CPrimerFile by the column's name; empty for any other column.
    CString GetItemText(CObject* pObject, int nColumn, const CString& strColumnName) const override;
    void OnSelectionChanged() override;
    void OnItemDoubleClicked(int nRow, CObject* pObject) override;

    /// The first row at or after the start bound to the file, else -1.
    int FindObjectRow(const CPrimerFile* pFile, int nStart) const;
    /// The first row at or after the start whose file name (the source path's text after its last
    /// separator) equals the name without regard to case, else -1.
    int FindRowByFileName(const CString& strName, int nStart) const;
};
