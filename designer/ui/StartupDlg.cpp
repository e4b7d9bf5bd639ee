/*
 * Shows three start choices as radio buttons and returns the selected one as an enum value. The
 * constructor stores the last project's path before it builds the controls, because the third
 * label and the preselection depend on it.
 */
#include "designer/ui/StartupDlg.h"

#include "platform/ui/wx/WxText.h"

#include <wx/radiobox.h>
#include <wx/sizer.h>

CStartupDlg::CStartupDlg(wxWindow* pParent, const CString& strLastProject)
    : wxDialog(pParent, wxID_ANY, "Welcome"),
      m_strLastProject(strLastProject)
{
    CreateControls();
}

void CStartupDlg::CreateControls()
{
    // The order must match EStartupChoice, since GetChoice casts the selected index: index 1 is
    // START_OPEN_PROJECT.
    const wxString choices[] = {"Create a &new project", "&Open an existing project",
                                "Open the &last project: " + ToWx(m_strLastProject)};
    m_pChoices = new wxRadioBox(this, wxID_ANY, "What would you like to do?", wxDefaultPosition, wxDefaultSize,
                                WXSIZEOF(choices), choices, 1, wxRA_SPECIFY_COLS);
    // Without a last project the third button is greyed and the selection stays on the first, a
    // new project.
    if (m_strLastProject.IsEmpty())
        m_pChoices->Enable(START_LAST_PROJECT, false);
    else
        m_pChoices->SetSelection(START_LAST_PROJECT);
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(m_pChoices, wxSizerFlags().Expand().Border());
    pTop->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), wxSizerFlags().Expand().Border());
    SetSizerAndFit(pTop);
}

EStartupChoice CStartupDlg::GetChoice() const
{
    return static_cast<EStartupChoice>(m_pChoices->GetSelection());
}
