#pragma once
// The dialog that asks for the name of a new build configuration and the configuration to copy. OK
// refuses an empty name and one that a configuration has in any letter case, and needs a configuration
// chosen to copy from.

#include "platform/mfc/String.h"

#include <wx/dialog.h>

class CBuildConfig;
class CDesignDoc;
class wxComboBox;
class wxTextCtrl;

class CNewBuildConfigDlg : public wxDialog {
public:
    enum { IDD = 261, ID_CONFIG_LIST = 1046, ID_NAME_EDIT = 1277, ID_HELP_BUTTON = 1016 };
    static constexpr const char* kHelpTopic = "NEW_BUILD_CONFIGURATION";

    CNewBuildConfigDlg(wxWindow* pParent, CDesignDoc& doc);

    /// IDOK with the name and the configuration to copy, else IDCANCEL.
    int DoModal();
    /// The configuration chosen to copy, set by OK.
    CBuildConfig* GetResult() const { return m_pResult; }

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    wxComboBox* GetConfigList() const { return m_pConfigList; }
    wxTextCtrl* GetNameEdit() const { return m_pNameEdit; }

    CString m_strName;  // the caller may preset it

private:
    void CreateControls();
    void FillConfigs();
    void OnHelp(wxCommandEvent& event);
    /// Shows the notice; the name takes the focus with its whole text selected.
    void Refuse(const char* pszText);

    CDesignDoc& m_Doc;
    wxComboBox* m_pConfigList = nullptr;
    wxTextCtrl* m_pNameEdit = nullptr;
    CBuildConfig* m_pResult = nullptr;
};
