/*
 * Asks for a source folder, typed or browsed for, and whether its sub-folders count. Both values
 * live in the shared answers, and the two transfers move them between there and the controls.
 * OnWizardNext judges the answers and not the field, so TransferDataFromWindow has to run before
 * it. OnBrowse goes through the answers in both directions.
 */
#include "settings/ui/ProjectWizardSourceDirPage.h"

#include "common/ui/ProgramPictureLoader.h"
#include "common/ui/ShellFolderDialog.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "settings/ProjectWizardAnswers.h"
#include "settings/ProjectWizardRules.h"
#include "shell/ProgramPictures.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CProjectWizardSourceDirPage::CProjectWizardSourceDirPage(wxWizard* pWizard, CDesignDoc& doc,
                                                         CProjectWizardAnswers& answers)
    : CProjectWizardPage(pWizard, doc, answers, "PROJ_WIZ_SOURCE_FOLDER")
{
    auto* pContent = new wxBoxSizer(wxVERTICAL);
    auto* pIntro = new wxStaticText(this, wxID_ANY,
                                    "Choose the folder that holds the files of your product. Its files become the "
                                    "project's archive files; you can add more later.");
    pIntro->Wrap(ConvertDialogToPixels(wxSize(210, 0)).x);
    pContent->Add(pIntro, wxSizerFlags().Border(wxBOTTOM, 8));
    pContent->Add(new wxStaticText(this, wxID_ANY, "&Source folder:"), wxSizerFlags());
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    m_pFolder = new wxTextCtrl(this, ID_FOLDER_EDIT);
    // Proportion 1 gives the field all the width that the browse button leaves.
    pRow->Add(m_pFolder, wxSizerFlags(1).Centre());
    auto* pBrowse = new wxBitmapButton(this, ID_BROWSE_BUTTON, CProgramPictureLoader::LoadIconPicture(ICON_BROWSE));
    pBrowse->SetToolTip("Browse for folder");
    pRow->Add(pBrowse, wxSizerFlags().Border(wxLEFT, 4));
    pContent->Add(pRow, wxSizerFlags().Expand().Border(wxTOP, 2));
    m_pSubfolders = new wxCheckBox(this, ID_SUBFOLDERS_CHECK, "&Include files in sub-folders");
    pContent->Add(m_pSubfolders, wxSizerFlags().Border(wxTOP, 8));
    SetContent(pContent);
    Bind(wxEVT_BUTTON, &CProjectWizardSourceDirPage::OnBrowse, this, ID_BROWSE_BUTTON);
}

bool CProjectWizardSourceDirPage::TransferDataToWindow()
{
    m_pFolder->ChangeValue(ToWx(m_Answers.m_SourceFolder));
    // Any non-zero value ticks the box, but only 1 or 0 is written back: a stored 2 returns as 1.
    m_pSubfolders->SetValue(m_Answers.m_IncludeSubfolders != 0);
    return true;
}

bool CProjectWizardSourceDirPage::TransferDataFromWindow()
{
    m_Answers.m_SourceFolder = FromWx(m_pFolder->GetValue());
    m_Answers.m_IncludeSubfolders = m_pSubfolders->GetValue() ? 1 : 0;
    return true;
}

// True lets the wizard go on. After Yes the unusable path stays in the answers, so code that reads
// it later has to test the folder again.
bool CProjectWizardSourceDirPage::OnWizardNext()
{
    if (CProjectWizardRules::IsUsableSourceFolder(m_Answers.m_SourceFolder))
        return true;
    if (GetUserInterface().MessageBox(CProjectWizardRules::kSkipSourceFolderQuestion, "Notice",
                                      MB_YESNO | MB_ICONQUESTION) == IDYES)
        return true;
    m_pFolder->SetFocus();
    return false;
}

void CProjectWizardSourceDirPage::OnBrowse(wxCommandEvent&)
{
    // Saves the controls first, so that the dialog starts from the path as typed. It also keeps a
    // fresh tick in the sub-folders box, which the reload at the end would otherwise reset to the
    // older answer.
    TransferDataFromWindow();
    CShellFolderDialog dialog("Select Folder", m_Answers.m_SourceFolder, this);
    if (dialog.DoModal() != IDOK)
        return;
    m_Answers.m_SourceFolder = dialog.GetFolderPath();
    TransferDataToWindow();
}
