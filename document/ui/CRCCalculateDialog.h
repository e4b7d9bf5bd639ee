#pragma once
// Computes the CRC-32 of a file (the setup's own CRC, over the whole file) and copies it to the clipboard.

#include "common/ui/VLResizeDialog.h"

class wxTextCtrl;

class CCRCCalculateDialog : public CVLResizeDialog {
public:
    static constexpr const char* kPlacementKey = "CalCRCDlg";
    static constexpr const char* kHelpTopic = "CALCULATE_FILE_CRC";

    enum {
        ID_PATH_EDIT = 1080,
        ID_CRC_EDIT = 1036,
        ID_BROWSE_BUTTON = 1018,
        ID_COPY_BUTTON = 1047,
        ID_HELP_BUTTON = 1016,
    };

    explicit CCRCCalculateDialog(wxWindow* pParent);

    /// May be preset before the dialog is shown; a file that exists has its CRC computed at once.
    CString m_strFilePath;

    bool TransferDataToWindow() override;
    /// Fills the path and CRC fields; FALSE (said) when the file cannot be read.
    BOOL CalculateCrc(const CString& strPath);

private:
    void CreateControls();
    void OnBrowse(wxCommandEvent& event);
    void OnCopy(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);

    wxTextCtrl* m_pPathEdit = nullptr;
    wxTextCtrl* m_pCrcEdit = nullptr;
};
