#pragma once
// The list of the project's global include script files on a project-settings page: one row per entry
// with its file name ("Filename") and its build configurations joined by commas ("Build Configurations").
// The list tells its page about clicks and keys and about a double click.

#include "common/ui/ManagerListCtrl.h"

class CGlobalIncludeLuaFile;

class CScriptFilesListCtrl : public CManagerListCtrl {
public:
    explicit CScriptFilesListCtrl(wxWindow* pParent, wxWindowID nId = wxID_ANY);

    /// The cell text of a CGlobalIncludeLuaFile by the column's name; empty for any other column.
    CString GetItemText(CObject* pObject, int nColumn, const CString& strColumnName) const override;
    void OnSelectionChanged() override;
    void OnItemDoubleClicked(int nRow, CObject* pObject) override;

    /// The first row at or after the start bound to the entry, else -1.
    int FindItemByData(const CGlobalIncludeLuaFile* pEntry, int nStart) const;
    /// The first row at or after the start whose file name equals the name without regard to case, else -1.
    int FindItemByFilename(const CString& strName, int nStart) const;
    /// How many rows at or after the start have that file name, compared without regard to case.
    int CountItemsWithFilename(const CString& strName, int nStart) const;
};
