#pragma once
// The dialog in which the user picks the report file and the sections of the project report, and
// whether the report opens when it is done. The tree's states and the last report folder are kept in
// the profile. OK refuses an empty path and asks before an existing report is replaced.

#include "common/ui/VLResizeDialog.h"
#include "reports/ProjectReportSettings.h"

class CDesignDoc;
class CProjectReportCheckTreeCtrl;
class CTSYEdit;
class wxCheckBox;

class CProjectReportDialog : public CVLResizeDialog {
public:
    enum {
        IDD = 199,
        ID_SECTION_TREE = 1862,
        ID_BROWSE = 1018,
        ID_REPORT_PATH = 1444,
        ID_OPEN_WHEN_DONE = 1290,
        ID_HELP_BUTTON = 1016,
    };
    static constexpr const char* kPlacementKey = "ProjRptDlg";
    static constexpr const char* kHelpTopic = "GENERATE_PROJECT_REPORT";

    /// The dialog over the document, proposing its report file.
    CProjectReportDialog(wxWindow* pParent, CDesignDoc& doc);

    /// IDOK with the path, the switches and the choice, else IDCANCEL.
    int DoModal();

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    CProjectReportCheckTreeCtrl* GetSectionTree() const { return m_pTree; }
    CTSYEdit* GetPathEdit() const { return m_pPathEdit; }
    wxCheckBox* GetOpenWhenDone() const { return m_pOpenWhenDone; }

    CString m_strReportPath;
    bool m_bOpenWhenDone = false;  // the caller sets it before and reads it after
    CReportSwitches m_Switches = {};

private:
    void CreateControls();
    void OnBrowse(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    /// An existing report is replaced only when the user says so.
    bool ConfirmOverwrite(const CString& strPath);

    CDesignDoc& m_Doc;
    CProjectReportCheckTreeCtrl* m_pTree = nullptr;
    CTSYEdit* m_pPathEdit = nullptr;
    wxCheckBox* m_pOpenWhenDone = nullptr;
};
