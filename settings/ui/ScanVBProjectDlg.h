#pragma once
// The scan command's question before a Visual Basic project is scanned: the Visual Basic version and the
// project file. OK takes them as they are (an empty path makes the scan fail).

#include "common/ui/VLResizeDialog.h"
#include "platform/mfc/String.h"

class CTSYHelpTopicDisplayer;
class wxCommandEvent;
class wxRadioButton;
class wxTextCtrl;

class CScanVBProjectDlg : public CVLResizeDialog {
public:
    enum {
        ID_HELP_BUTTON = 1016,
        ID_BROWSE_BUTTON = 1018,
        ID_VB5_RADIO = 1097,
        ID_VB6_RADIO = 1098,
        ID_PROJECT_FILE_EDIT = 1441,
    };
    static constexpr const char* kHelpTopic = "SCAN_VISUAL_BASIC_PROJECT";

    CScanVBProjectDlg(wxWindow* pParent, CTSYHelpTopicDisplayer& help);

    /// Puts the fields in the controls, then shows the dialog.
    int DoModal();
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    CString m_strProjectFile;
    int m_nVersion = -1;  // 0 Visual Basic 5.0, 1 Visual Basic 6.0; -1 neither

private:
    void CreateControls();
    void OnBrowse(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);

    CTSYHelpTopicDisplayer& m_Help;
    wxRadioButton* m_pVB5 = nullptr;
    wxRadioButton* m_pVB6 = nullptr;
    wxRadioButton* m_pNoVersion = nullptr;
    wxTextCtrl* m_pProjectFile = nullptr;
};
