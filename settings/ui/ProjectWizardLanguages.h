#pragma once
// Step 5 of the new-project wizard: the setup's languages, checked in the list of known languages (a " *"
// marks an installed language file), and the default language among them. The answer list follows every
// change of a check mark.

#include "settings/WizardLanguageChoice.h"
#include "settings/ui/ProjectWizardPage.h"

#include <vector>

class wxCheckListBox;
class wxChoice;
class wxCommandEvent;

class CProjectWizardLanguages : public CProjectWizardPage {
public:
    enum {
        ID_LANGUAGE_LIST = 1028,
        ID_DEFAULT_COMBO = 1908,
    };

    CProjectWizardLanguages(wxWizard* pWizard, CDesignDoc& doc, CProjectWizardAnswers& answers);

    bool TransferDataToWindow() override;
    /// The checks of the marks in their order, each with its box.
    bool OnWizardNext() override;

private:
    void FillLanguageList();
    void FillDefaultCombo();
    void ReadCheckMarks();
    void SyncCheckedLanguages();
    void OnListChanged(wxCommandEvent& event);
    void OnDefaultChanged(wxCommandEvent& event);

    std::vector<SWizardLanguageRow> m_Rows;  // in the list's order
    wxCheckListBox* m_pList = nullptr;
    wxChoice* m_pDefault = nullptr;
};
