#include "builder/ui/PublishWizardOutputLocation.h"

#include "builder/DesignDocBuild.h"
#include "builder/PubWizardData.h"
#include "builder/ui/PublishWizard.h"
#include "common/PathHelpers.h"
#include "common/ui/ProgramPictureLoader.h"
#include "common/ui/ShellFolderDialog.h"
#include "document/DesignDoc.h"
#include "files/ui/TSYEdit.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "shell/ProgramPictures.h"

#include <wx/bmpbuttn.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

constexpr const char* kNoticeCaption = "Notice";
constexpr const char* kNoFolder = "The output folder cannot be empty.";
constexpr const char* kNoFileName = "The setup filename cannot be empty.";
constexpr const char* kFileExists = "The file:\n\n%s\n\nalready exists.  Do you want to overwrite it?";

}  // namespace

CPublishWizardOutputLocation::CPublishWizardOutputLocation(CPublishWizard& wizard)
    : CPublishWizardPage(wizard),
      m_strFolder(wizard.GetData().m_strOutputFolder),
      m_strFileName(wizard.GetData().m_strFileName)
{
    CreateControls();
    Bind(wxEVT_BUTTON, &CPublishWizardOutputLocation::OnBrowse, this, ID_BROWSE);
    Bind(wxEVT_WIZARD_PAGE_CHANGING, &CPublishWizardOutputLocation::OnPageChanging, this);
}

void CPublishWizardOutputLocation::CreateControls()
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(CreateHeader(), wxSizerFlags().Expand().Border(wxBOTTOM));
    m_pFolder = new CTSYEdit(this, ID_OUTPUT_FOLDER);
    m_pFolder->SetPathCompletion(TSYEDIT_COMPLETE_FOLDERS);
    m_pFileName = new CTSYEdit(this, ID_FILE_NAME);
    auto* pBrowse = new wxBitmapButton(this, ID_BROWSE, CProgramPictureLoader::LoadIconPicture(ICON_BROWSE));
    pBrowse->SetToolTip("Browse for file");
    auto* pFolderRow = new wxBoxSizer(wxHORIZONTAL);
    pFolderRow->Add(m_pFolder, wxSizerFlags(1).CentreVertical().Border(wxRIGHT));
    pFolderRow->Add(pBrowse, wxSizerFlags().CentreVertical());
    pTop->Add(new wxStaticText(this, wxID_ANY, "Where should the setup be written?"), wxSizerFlags().Border(wxBOTTOM));
    pTop->Add(new wxStaticText(this, wxID_ANY, "Output &folder:"));
    pTop->Add(pFolderRow, wxSizerFlags().Expand().Border(wxBOTTOM));
    pTop->Add(new wxStaticText(this, wxID_ANY, "Setup file &name:"));
    pTop->Add(m_pFileName, wxSizerFlags().Expand());
    SetSizer(pTop);
}

void CPublishWizardOutputLocation::OnShown()
{
    GetWizard().EnableButtons(true, true);
    GetWizard().SetNextLabel(kNextLabel);
}

bool CPublishWizardOutputLocation::TransferDataToWindow()
{
    m_pFolder->ChangeValue(ToWx(m_strFolder));
    m_pFileName->ChangeValue(ToWx(m_strFileName));
    return true;
}

bool CPublishWizardOutputLocation::TransferDataFromWindow()
{
    m_strFolder = FromWx(m_pFolder->GetValue());
    m_strFileName = FromWx(m_pFileName->GetValue());
    return true;
}

bool CPublishWizardOutputLocation::Next()
{
    (void)TransferDataFromWindow();
    if (m_strFolder.IsEmpty())
        return Refuse(kNoFolder, m_pFolder);
    if (m_strFileName.IsEmpty())
        return Refuse(kNoFileName, m_pFileName);
    CDesignDoc& doc = GetDocument();
    if (GetData().m_pConfig)
        doc.RefreshBuildConstants(GetData().m_pConfig, nullptr);
    if (!ConfirmOverwrite(ExpandSetupFilePath(doc.m_BuildConstants, m_strFolder, m_strFileName)))
        return false;
    GetData().StoreLocation(m_strFolder, m_strFileName);
    if (doc.m_Preferences.m_AutoSaveEnabled)
        (void)doc.AutoSave();
    GetWizard().SetNextLabel(kDefaultNextLabel);
    return true;
}

// The old setup is not deleted here: the build replaces it only once the new one is whole, so a failed
// or cancelled build keeps it.
bool CPublishWizardOutputLocation::ConfirmOverwrite(const CString& strSetup)
{
    if (!IsExistingPath(strSetup))
        return true;
    CString strText;
    strText.Format(kFileExists, strSetup.GetString());
    return GetUserInterface().MessageBox(strText, "Output File Exists", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

bool CPublishWizardOutputLocation::Refuse(const char* pszText, wxWindow* pField)
{
    GetUserInterface().MessageBox(pszText, kNoticeCaption, MB_OK | MB_ICONWARNING);
    pField->SetFocus();
    return false;
}

void CPublishWizardOutputLocation::OnBrowse(wxCommandEvent&)
{
    CShellFolderDialog dlg("Select Folder", FromWx(m_pFolder->GetValue()), this);
    if (dlg.DoModal() == IDOK)
        m_pFolder->ChangeValue(ToWx(dlg.GetFolderPath()));
}

void CPublishWizardOutputLocation::OnPageChanging(wxWizardEvent& event)
{
    if (!event.GetDirection())
        GetWizard().SetNextLabel(kDefaultNextLabel);
    else if (!Next()) {
        event.Veto();
        return;
    }
    event.Skip();
}
