#pragma once
// Step 2 of the new-project wizard: the folder whose files make up the setup, with or without its
// sub-folders. Next asks before it goes on without a folder that exists.

#include "settings/ui/ProjectWizardPage.h"

class wxCheckBox;
class wxCommandEvent;
class wxTextCtrl;

class CProjectWizardSourceDirPage : public CProjectWizardPage {
public:
    enum {
        ID_BROWSE_BUTTON = 1018,
        ID_FOLDER_EDIT = 1172,
        ID_SUBFOLDERS_CHECK = 1173,
    };

    CProjectWizardSourceDirPage(wxWizard* pWizard, CDesignDoc& doc, CProjectWizardAnswers& answers);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;
    /// Without a usable folder: Yes goes on (the folder is then ignored), No returns to the folder field.
    bool OnWizardNext() override;

private:
    void OnBrowse(wxCommandEvent& event);

    wxTextCtrl* m_pFolder = nullptr;
    wxCheckBox* m_pSubfolders = nullptr;
};
