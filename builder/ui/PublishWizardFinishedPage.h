#pragma once
// The Publish Wizard's last page: whether the build succeeded, its summary, its errors and warnings, the
// build log saved as a text file on request, and whether the output folder opens at Finish.

#include "builder/ui/PublishWizardPage.h"

class CHistoryEdit;
class wxCheckBox;
class wxWizardEvent;

class CPublishWizardFinishedPage : public CPublishWizardPage {
public:
    enum { IDD = 1414, ID_OPEN_FOLDER = 1012, ID_LOG = 1004, ID_SAVE_LOG = 1018 };

    explicit CPublishWizardFinishedPage(CPublishWizard& wizard);

    void OnShown() override;
    /// Writes the build log into the output folder and opens it; the path written, or "" when the file
    /// could not be written (nothing is opened then).
    CString SaveLog();

    CHistoryEdit* GetLog() const { return m_pLog; }
    wxCheckBox* GetOpenFolder() const { return m_pOpenFolder; }

private:
    void CreateControls();
    void OnSaveLog(wxCommandEvent& event);
    void OnPageChanging(wxWizardEvent& event);
    void Finish();
    CString GetOutputFolder() const;

    wxCheckBox* m_pOpenFolder = nullptr;
    CHistoryEdit* m_pLog = nullptr;
};
