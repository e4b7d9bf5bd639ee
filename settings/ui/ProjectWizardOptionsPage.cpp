/*
 * Shows three yes/no answers as check boxes and the accepted operating systems as a check tree.
 * The tree works on a condition of its own, so each transfer has two steps: copying the condition
 * between answers and tree, and converting it to or from check marks.
 */
#include "settings/ui/ProjectWizardOptionsPage.h"

#include "project/ui/OSCheckTreeCtrl.h"
#include "settings/ProjectWizardAnswers.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

CProjectWizardOptionsPage::CProjectWizardOptionsPage(wxWizard* pWizard, CDesignDoc& doc, CProjectWizardAnswers& answers)
    : CProjectWizardPage(pWizard, doc, answers, "PROJ_WIZ_OPTIONAL_FEATURES")
{
    auto* pContent = new wxBoxSizer(wxVERTICAL);
    m_pUninstall = new wxCheckBox(this, ID_UNINSTALL_CHECK, "Create an &uninstaller");
    m_pLogs = new wxCheckBox(this, ID_LOGS_CHECK, "Write installation and uninstallation &logs");
    m_pAdmin = new wxCheckBox(this, ID_ADMIN_CHECK, "Require &administrator rights");
    for (wxCheckBox* pCheck : {m_pUninstall, m_pLogs, m_pAdmin})
        pContent->Add(pCheck, wxSizerFlags().Border(wxBOTTOM, 3));
    pContent->Add(new wxStaticText(this, wxID_ANY, "Operating systems the setup runs on:"),
                  wxSizerFlags().Border(wxTOP, 4));
    m_pOSTree = new COSCheckTreeCtrl(this, ID_OS_TREE, wxDefaultPosition, ConvertDialogToPixels(wxSize(210, 90)));
    pContent->Add(m_pOSTree, wxSizerFlags(1).Expand().Border(wxTOP, 2));
    // Loads the answers into the controls, so the boxes and the tree have to be created before it.
    SetContent(pContent);
    m_pOSTree->Expand(m_pOSTree->GetRootItem());
}

bool CProjectWizardOptionsPage::TransferDataToWindow()
{
    m_pAdmin->SetValue(m_Answers.m_RequireAdmin != 0);
    m_pUninstall->SetValue(m_Answers.m_CreateUninstall != 0);
    m_pLogs->SetValue(m_Answers.m_CreateLogs != 0);
    // The condition goes in before the conversion, which would otherwise draw the marks from the
    // tree's previous condition.
    m_pOSTree->m_OSCondition.Copy(m_Answers.m_OSCondition);
    m_pOSTree->ConditionToChecks();
    return true;
}

// Nothing is checked: an OS condition with no system in it is accepted.
bool CProjectWizardOptionsPage::TransferDataFromWindow()
{
    // Any nonzero answer shows as checked and comes back as 1; an unchecked box gives 0.
    m_Answers.m_RequireAdmin = m_pAdmin->GetValue() ? 1 : 0;
    m_Answers.m_CreateUninstall = m_pUninstall->GetValue() ? 1 : 0;
    m_Answers.m_CreateLogs = m_pLogs->GetValue() ? 1 : 0;
    // Brings the user's marks into the tree's condition; without it the next line would copy a
    // condition that lacks them.
    m_pOSTree->ChecksToCondition();
    m_Answers.m_OSCondition.Copy(m_pOSTree->m_OSCondition);
    return true;
}
