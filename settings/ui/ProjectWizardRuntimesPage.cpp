/*
 * Offers the installed dependency modules as a check list and, optionally, a Visual Basic project
 * to scan. The constructor loads the templates, builds the controls, fills the list and then loads
 * the answers, in that order. From then on UpdateControls and OnBrowse store the controls in the
 * answers before acting, so unsaved input is not lost. Leaving forward, OnWizardNext checks the
 * stored project file.
 */
#include "settings/ui/ProjectWizardRuntimesPage.h"

#include "common/ui/ProgramPictureLoader.h"
#include "document/DesignDoc.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "project/SetupDependency.h"
#include "settings/ProjectWizardAnswers.h"
#include "settings/ProjectWizardRules.h"
#include "settings/ui/VBProjectFileChoice.h"
#include "shell/DirectoryManager.h"
#include "shell/ProgramPictures.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

CProjectWizardRuntimesPage::CProjectWizardRuntimesPage(wxWizard* pWizard, CDesignDoc& doc,
                                                       CProjectWizardAnswers& answers)
    : CProjectWizardPage(pWizard, doc, answers, "PROJ_WIZ_DEPENDENCIES")
{
    // Has to precede FillTemplateList, which lists what was loaded here.
    m_Templates.LoadTemplates(doc.GetDirectories().GetAppFolder(APP_FOLDER_DEPENDENCIES));
    wxSizer* pContent = CreateControls();
    FillTemplateList();
    // Must run before UpdateControls, which reads the controls back into the answers and would
    // overwrite the scan, file and version answers with those of unfilled controls.
    SetContent(pContent);
    Bind(wxEVT_CHECKBOX, &CProjectWizardRuntimesPage::OnScanClicked, this, ID_SCAN_CHECK);
    Bind(wxEVT_BUTTON, &CProjectWizardRuntimesPage::OnBrowse, this, ID_BROWSE_BUTTON);
    // Setting a check box from code sends no event, so the first enabling of the project controls
    // needs this call.
    UpdateControls();
}

wxSizer* CProjectWizardRuntimesPage::CreateControls()
{
    auto* pContent = new wxBoxSizer(wxVERTICAL);
    pContent->Add(new wxStaticText(this, wxID_ANY, "Check the dependency modules your product needs:"), wxSizerFlags());
    m_pTemplates =
        new wxCheckListBox(this, ID_TEMPLATE_LIST, wxDefaultPosition, ConvertDialogToPixels(wxSize(210, 48)));
    pContent->Add(m_pTemplates, wxSizerFlags(1).Expand().Border(wxTOP, 2));
    auto* pScanBox = new wxStaticBoxSizer(wxVERTICAL, this, "Visual Basic");
    wxWindow* pBox = pScanBox->GetStaticBox();
    m_pScan = new wxCheckBox(pBox, ID_SCAN_CHECK, "&Scan a Visual Basic project for its dependencies");
    pScanBox->Add(m_pScan, wxSizerFlags());
    auto* pFileRow = new wxBoxSizer(wxHORIZONTAL);
    m_pProjectFile = new wxTextCtrl(pBox, ID_PROJECT_FILE_EDIT);
    m_pBrowse = new wxBitmapButton(pBox, ID_BROWSE_BUTTON, CProgramPictureLoader::LoadIconPicture(ICON_BROWSE));
    m_pBrowse->SetToolTip("Browse for project file");
    pFileRow->Add(m_pProjectFile, wxSizerFlags(1).CentreVertical());
    pFileRow->Add(m_pBrowse, wxSizerFlags().Border(wxLEFT, 4));
    pScanBox->Add(pFileRow, wxSizerFlags().Expand().Border(wxTOP, 4));
    auto* pVersionRow = new wxBoxSizer(wxHORIZONTAL);
    m_pVersionLabel = new wxStaticText(pBox, ID_VERSION_LABEL, "Version:");
    // wxRB_GROUP starts a new group and the next button joins it, so choosing one version clears
    // the other.
    m_pVB5 = new wxRadioButton(pBox, ID_VB5_RADIO, "Visual Basic &5.0", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_pVB6 = new wxRadioButton(pBox, ID_VB6_RADIO, "Visual Basic &6.0");
    pVersionRow->Add(m_pVersionLabel, wxSizerFlags().CentreVertical());
    pVersionRow->Add(m_pVB5, wxSizerFlags().Border(wxLEFT, 8));
    pVersionRow->Add(m_pVB6, wxSizerFlags().Border(wxLEFT, 8));
    pScanBox->Add(pVersionRow, wxSizerFlags().Border(wxTOP, 4));
    pContent->Add(pScanBox, wxSizerFlags().Expand().Border(wxTOP, 8));
    return pContent;
}

void CProjectWizardRuntimesPage::FillTemplateList()
{
    // The rows point at modules held by m_Templates, so they must be rebuilt whenever the
    // templates are loaded again.
    m_Rows.clear();
    const CObList& templates = m_Templates.GetTemplates();
    for (const auto* pModule : ObjectsOf<const CSetupDependency>(templates))
        m_Rows.push_back(pModule);
    // Sorted without regard to case, so "beta", "Alpha" becomes "Alpha", "beta"; names that
    // compare equal keep their loaded order. The list is filled from the sorted rows, which makes
    // row i list item i.
    std::stable_sort(m_Rows.begin(), m_Rows.end(), [](const CSetupDependency* a, const CSetupDependency* b) {
        return a->m_Name.CompareNoCase(b->m_Name) < 0;
    });
    m_pTemplates->Clear();
    for (const CSetupDependency* pTemplate : m_Rows)
        m_pTemplates->Append(ToWx(pTemplate->m_Name));
}

// Covers the scan, file and version only; the module marks stay in the list control, so calling
// this again after browsing does not disturb them.
bool CProjectWizardRuntimesPage::TransferDataToWindow()
{
    m_pScan->SetValue(m_Answers.m_ScanVBProject != 0);
    // ChangeValue sets the text without sending a text event, unlike SetValue.
    m_pProjectFile->ChangeValue(ToWx(m_Answers.m_VBProjectFile));
    m_pVB5->SetValue(m_Answers.m_VBVersion == WIZARD_VB5);
    m_pVB6->SetValue(m_Answers.m_VBVersion == WIZARD_VB6);
    return true;
}

bool CProjectWizardRuntimesPage::TransferDataFromWindow()
{
    m_Answers.m_ScanVBProject = m_pScan->GetValue() ? 1 : 0;
    m_Answers.m_VBProjectFile = FromWx(m_pProjectFile->GetValue());
    // Gives -1 when neither button is chosen; loading that value back selects neither.
    m_Answers.m_VBVersion = m_pVB5->GetValue() ? WIZARD_VB5 : m_pVB6->GetValue() ? WIZARD_VB6 : -1;
    // This function runs many times while the page is open, so the list is emptied first;
    // otherwise each run would add the checked names again. With rows A, B, C and marks on A and
    // C, the answer becomes A, C.
    m_Answers.m_SelectedModules.RemoveAll();
    for (size_t i = 0; i < m_Rows.size(); ++i)
        if (m_pTemplates->IsChecked(static_cast<unsigned>(i)))
            m_Answers.m_SelectedModules.AddTail(m_Rows[i]->m_Name);
    return true;
}

void CProjectWizardRuntimesPage::UpdateControls()
{
    // Reads the new state of the scan box into the answers, from which the next line takes it. As
    // a side effect the file, version and module answers are stored too.
    TransferDataFromWindow();
    const bool bScan = m_Answers.m_ScanVBProject != 0;
    // The casts give the list's elements one common type; m_pBrowse is already a wxWindow pointer.
    for (wxWindow* pWindow :
         {static_cast<wxWindow*>(m_pProjectFile), m_pBrowse, static_cast<wxWindow*>(m_pVersionLabel),
          static_cast<wxWindow*>(m_pVB5), static_cast<wxWindow*>(m_pVB6)})
        pWindow->Enable(bScan);
}

bool CProjectWizardRuntimesPage::OnWizardNext()
{
    // Works on the answers, not the controls: the wizard has called TransferDataFromWindow before
    // this check.
    const CString strText =
        CProjectWizardRules::CheckVBProject(m_Answers.m_ScanVBProject != 0, m_Answers.m_VBProjectFile);
    if (strText.IsEmpty())
        return true;
    GetUserInterface().MessageBox(strText, "Notice", MB_OK | MB_ICONWARNING);
    // Puts the cursor in the file box, where the problem can be corrected.
    m_pProjectFile->SetFocus();
    return false;
}

void CProjectWizardRuntimesPage::OnScanClicked(wxCommandEvent&)
{
    UpdateControls();
}

void CProjectWizardRuntimesPage::OnBrowse(wxCommandEvent&)
{
    // Saves the scan and version controls first, because TransferDataToWindow rewrites them from
    // the answers and would undo changes not yet stored. If Browse returns false, the controls
    // stay as they are.
    TransferDataFromWindow();
    if (CVBProjectFileChoice::Browse(m_Answers.m_VBProjectFile))
        TransferDataToWindow();
}
