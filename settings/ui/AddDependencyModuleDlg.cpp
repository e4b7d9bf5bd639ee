/*
 * Shows the dependency-module templates in a sorted list, with the details of the selected one
 * below, and keeps a pointer to the template that was accepted. Each row carries its template as
 * client data, so a selection leads to the object whatever the sort order. OK and a double-click
 * both pass through TransferDataFromWindow, which refuses without a selection. The templates are
 * borrowed: the manager's list must stay unchanged while the dialog or its result is in use.
 */
#include "settings/ui/AddDependencyModuleDlg.h"

#include "common/ui/ProgramPictureLoader.h"
#include "document/DesignDoc.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "project/SetupDependency.h"
#include "settings/DependencyModuleTemplateManager.h"
#include "shell/ProgramPictures.h"

#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr int kListHeight = 140;
constexpr int kDetailsWidth = 420;
constexpr int kDetailsHeight = 120;

}  // namespace

CAddDependencyModuleDlg::CAddDependencyModuleDlg(wxWindow* pParent, const CDependencyModuleTemplateManager& templates,
                                                 CDesignDoc& doc)
    : CVLResizeDialog(pParent, "Add Dependency Module"),
      m_Templates(templates),
      m_Doc(doc)
{
    SetIcons(CProgramPictureLoader::LoadIcons(ICON_DIALOG));
    // The key is set before CreateControls, which ends by restoring the placement.
    SetPlacementKey("AddDepDlg");
    CreateControls();
    // Needs the list box that CreateControls makes.
    FillTemplates();
    Bind(wxEVT_LISTBOX, &CAddDependencyModuleDlg::OnSelectionChanged, this, ID_TEMPLATES);
    Bind(wxEVT_LISTBOX_DCLICK, &CAddDependencyModuleDlg::OnDoubleClick, this, ID_TEMPLATES);
    Bind(wxEVT_BUTTON, &CAddDependencyModuleDlg::OnHelp, this, wxID_HELP);
}

void CAddDependencyModuleDlg::CreateControls()
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    // Because of wxLB_SORT a row index says nothing about the position in the manager's list.
    m_pTemplates = new wxListBox(this, ID_TEMPLATES, wxDefaultPosition, wxSize(-1, kListHeight), 0, nullptr,
                                 wxLB_SINGLE | wxLB_SORT);
    m_pDetails = new wxTextCtrl(this, ID_DETAILS, wxEmptyString, wxDefaultPosition,
                                wxSize(kDetailsWidth, kDetailsHeight), wxTE_MULTILINE | wxTE_READONLY);
    pTop->Add(new wxStaticText(this, wxID_ANY, "&Dependency modules:"),
              wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    pTop->Add(m_pTemplates, wxSizerFlags().Expand().Border());
    pTop->Add(new wxStaticText(this, wxID_ANY, "Details:"), wxSizerFlags().Border(wxLEFT | wxRIGHT));
    pTop->Add(m_pDetails, wxSizerFlags(1).Expand().Border());
    pTop->Add(new wxStaticLine(this, ID_SEPARATOR), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT));
    pTop->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL | wxHELP), wxSizerFlags().Expand().Border());
    // Fitting sets the size from the contents, so it comes before the restored placement, which it
    // would otherwise overwrite.
    SetSizerAndFit(pTop);
    (void)RestorePlacement();
}

void CAddDependencyModuleDlg::FillTemplates()
{
    const CObList& templates = m_Templates.GetTemplates();
    for (auto* pTemplate : ObjectsOf<CSetupDependency>(templates)) {
        // The list box stores the bare pointer and does not delete it. GetSelectedTemplate casts
        // it back to the same type.
        m_pTemplates->Append(ToWx(pTemplate->m_Name), pTemplate);
    }
}

int CAddDependencyModuleDlg::DoModal()
{
    return ShowModal() == wxID_OK ? IDOK : IDCANCEL;
}

CSetupDependency* CAddDependencyModuleDlg::GetSelectedTemplate() const
{
    const int nSelected = m_pTemplates->GetSelection();
    return nSelected == wxNOT_FOUND ? nullptr : static_cast<CSetupDependency*>(m_pTemplates->GetClientData(nSelected));
}

void CAddDependencyModuleDlg::ShowDetails()
{
    const CSetupDependency* pTemplate = GetSelectedTemplate();
    // ChangeValue sets the text without sending a text event.
    m_pDetails->ChangeValue(pTemplate
                                ? ToWx(pTemplate->m_Description + "\r\n\r\nRevision Date: " + pTemplate->m_RevisionDate)
                                : wxString());
}

// Runs when OK is pressed, and false keeps the dialog open. A refused attempt leaves m_pChosen
// null; Cancel does not come through here.
bool CAddDependencyModuleDlg::TransferDataFromWindow()
{
    m_pChosen = GetSelectedTemplate();
    if (m_pChosen)
        return true;
    GetUserInterface().MessageBox("Select a module to add to your project", "Notice", MB_OK | MB_ICONWARNING);
    return false;
}

void CAddDependencyModuleDlg::OnSelectionChanged(wxCommandEvent&)
{
    ShowDetails();
}

// Takes the same steps as the OK button, so the choice is stored before the dialog ends.
void CAddDependencyModuleDlg::OnDoubleClick(wxCommandEvent&)
{
    if (Validate() && TransferDataFromWindow())
        EndModal(wxID_OK);
}

void CAddDependencyModuleDlg::OnHelp(wxCommandEvent&)
{
    (void)m_Doc.m_HelpTopics.DisplayTopic(kHelpTopic);
}
