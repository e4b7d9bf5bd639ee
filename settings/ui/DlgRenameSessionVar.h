#pragma once
// The new name of a custom session variable; OK takes it as typed.

#include "platform/mfc/String.h"

#include <wx/dialog.h>

class CTSYEdit;

class CDlgRenameSessionVar : public wxDialog {
public:
    enum { ID_NAME_EDIT = 1523 };

    explicit CDlgRenameSessionVar(wxWindow* pParent);

    int DoModal();
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    CString m_strName;

private:
    CTSYEdit* m_pName = nullptr;
};
