#pragma once
// Step 1 of the new-project wizard: the company, its web address, the product and its version. Leaving
// the page takes the texts as they are.

#include "settings/ui/ProjectWizardPage.h"

class wxTextCtrl;

class CProjectWizardSessionVariables : public CProjectWizardPage {
public:
    enum {
        ID_COMPANY_EDIT = 1025,
        ID_URL_EDIT = 1026,
        ID_VERSION_EDIT = 1046,
        ID_PRODUCT_EDIT = 1171,
    };

    CProjectWizardSessionVariables(wxWizard* pWizard, CDesignDoc& doc, CProjectWizardAnswers& answers);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

private:
    wxTextCtrl* m_pCompany = nullptr;
    wxTextCtrl* m_pURL = nullptr;
    wxTextCtrl* m_pProduct = nullptr;
    wxTextCtrl* m_pVersion = nullptr;
};
