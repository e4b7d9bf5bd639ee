#pragma once
// Step 6 of the new-project wizard: the dependency modules to add from the templates installed when the
// wizard starts, and a Visual Basic project whose dependencies the setup should carry. The modules are
// added and the project scanned only after Finish.

#include "settings/DependencyModuleTemplateManager.h"
#include "settings/ui/ProjectWizardPage.h"

#include <vector>

class CSetupDependency;
class wxCheckBox;
class wxCheckListBox;
class wxCommandEvent;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

class CProjectWizardRuntimesPage : public CProjectWizardPage {
public:
    enum {
        ID_PROJECT_FILE_EDIT = 1004,
        ID_SCAN_CHECK = 1012,
        ID_BROWSE_BUTTON = 1018,
        ID_VB6_RADIO = 1096,
        ID_VB5_RADIO = 1097,
        ID_VERSION_LABEL = 1858,
        ID_TEMPLATE_LIST = 1909,
    };

    CProjectWizardRuntimesPage(wxWizard* pWizard, CDesignDoc& doc, CProjectWizardAnswers& answers);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;
    /// With the scan on, the project file must be named and exist.
    bool OnWizardNext() override;

private:
    wxSizer* CreateControls();
    void FillTemplateList();
    void UpdateControls();
    void OnScanClicked(wxCommandEvent& event);
    void OnBrowse(wxCommandEvent& event);

    CDependencyModuleTemplateManager m_Templates;
    std::vector<const CSetupDependency*> m_Rows;  // in the list's order
    wxCheckListBox* m_pTemplates = nullptr;
    wxCheckBox* m_pScan = nullptr;
    wxTextCtrl* m_pProjectFile = nullptr;
    wxWindow* m_pBrowse = nullptr;
    wxStaticText* m_pVersionLabel = nullptr;
    wxRadioButton* m_pVB5 = nullptr;
    wxRadioButton* m_pVB6 = nullptr;
};
