#pragma once
// The dialog that names a new, empty dependency module. Any name is taken, an empty one too.

#include "platform/mfc/String.h"

#include <wx/dialog.h>

class wxTextCtrl;

class CNewDependencyModuleDlg : public wxDialog {
public:
    enum { IDD = 1428, ID_NAME = 1277 };

    explicit CNewDependencyModuleDlg(wxWindow* pParent);

    /// IDOK with the name typed, else IDCANCEL.
    int DoModal();
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    wxTextCtrl* GetNameEdit() const { return m_pName; }

    CString m_strName;

private:
    wxTextCtrl* m_pName = nullptr;
};
