#pragma once
// The rename dialog of a build configuration. The caller puts the current name in; after OK the name holds
// the new one. OK refuses an empty name and a name another configuration has (a change of letter case
// alone is refused too, as the configuration finds itself).

#include "platform/mfc/String.h"

#include <wx/dialog.h>

class CBuildConfigManager;
class wxTextCtrl;

class CBuildConfigNameDlg : public wxDialog {
public:
    enum { IDD = 222, ID_NAME_EDIT = 1277 };

    CBuildConfigNameDlg(wxWindow* pParent, const CBuildConfigManager& configs, CString& strName);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    wxTextCtrl* GetNameEdit() const { return m_pNameEdit; }

private:
    void CreateControls();
    /// Shows the notice; the edit takes the focus.
    void Refuse(const char* pszText);

    const CBuildConfigManager& m_Configs;
    CString& m_strName;
    CString m_strOriginalName;  // as the dialog opened
    wxTextCtrl* m_pNameEdit = nullptr;
};
