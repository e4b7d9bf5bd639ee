#pragma once
// Step 7 of the new-project wizard: an uninstaller, the logs, administrator rights and the operating
// systems the setup accepts. Finish takes them as they are.

#include "settings/ui/ProjectWizardPage.h"

class COSCheckTreeCtrl;
class wxCheckBox;

class CProjectWizardOptionsPage : public CProjectWizardPage {
public:
    enum {
        ID_LOGS_CHECK = 1304,
        ID_ADMIN_CHECK = 1305,
        ID_UNINSTALL_CHECK = 1440,
        ID_OS_TREE = 1528,
    };

    CProjectWizardOptionsPage(wxWizard* pWizard, CDesignDoc& doc, CProjectWizardAnswers& answers);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    COSCheckTreeCtrl* GetOSTree() const { return m_pOSTree; }

private:
    COSCheckTreeCtrl* m_pOSTree = nullptr;
    wxCheckBox* m_pAdmin = nullptr;
    wxCheckBox* m_pUninstall = nullptr;
    wxCheckBox* m_pLogs = nullptr;
};
