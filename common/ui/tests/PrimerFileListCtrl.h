#pragma once
// A manager list of primer files as a list page derives it: each column's text by the column's name.

#include "common/ui/ManagerListCtrl.h"
#include "project/PrimerFile.h"

class CPrimerFileListCtrl : public CManagerListCtrl {
public:
    explicit CPrimerFileListCtrl(wxWindow* pParent) : CManagerListCtrl(pParent) {}

    CString GetItemText(CObject* pObject, int, const CString& strColumnName) const override
    {
        const auto& file = static_cast<const CPrimerFile&>(*pObject);
        if (strColumnName == "Delete")
            return file.m_DeleteOnExit ? "Yes" : "No";
        return file.m_SourcePath;
    }
};
