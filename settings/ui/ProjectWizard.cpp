/*
 * Builds the wizard's window, creates its pages over one shared set of answers and links them in
 * array order. Run starts at the first page, and the pages do their own data exchange and checks.
 * A help key press that reaches the wizard is passed to the page on show.
 */
#include "settings/ui/ProjectWizard.h"

#include "settings/ui/ProjectWizardLanguages.h"
#include "settings/ui/ProjectWizardOptionsPage.h"
#include "settings/ui/ProjectWizardRuntimesPage.h"
#include "settings/ui/ProjectWizardSessionVariables.h"
#include "settings/ui/ProjectWizardSourceDirPage.h"
#include "settings/ui/ProjectWizardThemePage.h"
#include "settings/ui/ProjectWizardWindowStyle.h"

#include <wx/sizer.h>

CProjectWizard::CProjectWizard(wxWindow* pParent, CDesignDoc& doc, CProjectWizardAnswers& answers,
                               const CScreenPreviewPaneMaker& makePreview)
{
    // The Help button exists only if this style is set before Create.
    SetExtraStyle(wxWIZARD_EX_HELPBUTTON);
    Create(pParent, wxID_ANY, "Project Wizard");
    m_Pages = {
        new CProjectWizardSessionVariables(this, doc, answers),
        new CProjectWizardSourceDirPage(this, doc, answers),
        new CProjectWizardWindowStyle(this, doc, answers),
        new CProjectWizardThemePage(this, doc, answers, makePreview),
        new CProjectWizardLanguages(this, doc, answers),
        new CProjectWizardRuntimesPage(this, doc, answers),
        new CProjectWizardOptionsPage(this, doc, answers),
    };
    // Links the pairs 0-1 up to 5-6; the last page has no successor, so its Next button reads
    // Finish.
    for (size_t i = 1; i < m_Pages.size(); ++i)
        wxWizardPageSimple::Chain(m_Pages[i - 1], m_Pages[i]);
    // With every page in this sizer, the wizard is sized to fit the largest.
    for (CProjectWizardPage* pPage : m_Pages)
        GetPageAreaSizer()->Add(pPage);
    Bind(wxEVT_HELP, &CProjectWizard::OnHelpKey, this);
}

bool CProjectWizard::Run()
{
    return RunWizard(m_Pages.front());
}

void CProjectWizard::OnHelpKey(wxHelpEvent&)
{
    // With no current page the cast gives null and the key does nothing.
    if (auto* pPage = dynamic_cast<CProjectWizardPage*>(GetCurrentPage()))
        pPage->ShowHelp();
}
