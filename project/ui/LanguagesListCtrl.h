#pragma once
// The list of the project's languages on the Languages page: one row per language with its name, whether
// it is the default language and its message file. The page binds the document's languages and sets the
// columns "Language", "Default" and "Language File".

#include "common/ui/ManagerListCtrl.h"

class CLanguagesListCtrl : public CManagerListCtrl {
public:
    explicit CLanguagesListCtrl(wxWindow* pParent, wxWindowID nId = wxID_ANY);

    /// The cell text of a CTSYLanguageMap by the exact column name; empty for any other column.
    CString GetItemText(CObject* pObject, int nColumn, const CString& strColumnName) const override;
    /// Tells the parent after every click and key press.
    void OnSelectionChanged() override;
};
