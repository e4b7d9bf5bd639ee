#include "builder/ui/BuildSettingsCodeSigning.h"

#include "common/PathHelpers.h"
#include "common/VLShellFolders.h"
#include "files/ui/TSYEdit.h"
#include "platform/ui/wx/WxText.h"
#include "project/BuildConfig.h"
#include "shell/AppProfile.h"
#include "shell/ProgramPictures.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

constexpr unsigned kPathFeatures = TSYEDIT_INSERT_VARIABLE | TSYEDIT_INSERT_FILE_PATH | TSYEDIT_INSERT_FOLDER_PATH;
constexpr const char* kBrowseToolTip = "Browse for a file";
constexpr const char* kAllFiles = "All Files (*.*)|*.*||";

// One browse button: the field it fills, its dialog and where it remembers its folder.
struct SBrowseRow {
    int nButtonId;
    const char* pszFilter;  // before the all-files entry
    const char* pszSecondFilter;  // the second tool's filter, when it differs
    const char* pszTitle;
    const char* pszInitialName;
    const char* pszProfileKey;
};

constexpr SBrowseRow kBrowseRows[] = {
    {CBuildSettingsCodeSigning::ID_BROWSE_TOOL, "Programs (*.exe)|*.exe|", nullptr, "Select the Code-Signing Tool",
     "*.exe", "LastCodeSignDir"},
    {CBuildSettingsCodeSigning::ID_BROWSE_CERTIFICATE, "PFX Certificate Files (*.pfx)|*.pfx|",
     "SPC Certificate Files (*.spc)|*.spc|", "Select the Certificate File", "", "LastCertificateDir"},
    {CBuildSettingsCodeSigning::ID_BROWSE_PRIVATE_KEY, "PVK Key Files (*.pvk)|*.pvk|", nullptr,
     "Select the Private Key File", "*.pvk", "LastPVKDir"},
};

const SBrowseRow* FindBrowseRow(int nButtonId)
{
    for (const SBrowseRow& row : kBrowseRows)
        if (row.nButtonId == nButtonId)
            return &row;
    return nullptr;
}

}  // namespace

CBuildSettingsCodeSigning::CBuildSettingsCodeSigning(CBuildSettingsPropertySheet& sheet)
    : CBuildSettingsPage(sheet, "Code Signing", "CODE_SIGNING")
{
    CreateControls();
    Bind(wxEVT_CHECKBOX, &CBuildSettingsCodeSigning::OnSignClicked, this, ID_SIGN_SETUPS);
    Bind(wxEVT_CHOICE, &CBuildSettingsCodeSigning::OnToolChanged, this, ID_TOOL_KIND);
    for (const SBrowseRow& row : kBrowseRows)
        Bind(wxEVT_BUTTON, &CBuildSettingsCodeSigning::OnBrowse, this, row.nButtonId);
}

void CBuildSettingsCodeSigning::CreateControls()
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(CreateConfigBar(), wxSizerFlags().Expand().Border());
    m_pSignSetups = new wxCheckBox(this, ID_SIGN_SETUPS, "&Sign the setup file");
    pTop->Add(m_pSignSetups, wxSizerFlags().Border());

    auto* pGrid = new wxFlexGridSizer(3, wxSize(6, 6));
    pGrid->AddGrowableCol(1);
    auto* pToolLabel = new wxStaticText(this, wxID_ANY, "Signing &tool form:");
    m_pToolKind = new wxChoice(this, ID_TOOL_KIND);
    m_pToolKind->Append("Microsoft SignTool (sign /f ...)");
    m_pToolKind->Append("Microsoft SignCode (/spc ... /v ...)");
    pGrid->Add(pToolLabel, wxSizerFlags().CentreVertical());
    pGrid->Add(m_pToolKind, wxSizerFlags().Expand());
    pGrid->AddSpacer(0);
    m_SigningControls = {pToolLabel, m_pToolKind};
    m_pToolPath = AddField(*pGrid, "Signing tool &location:", ID_TOOL_PATH, kPathFeatures, ID_BROWSE_TOOL);
    m_pCertificate = AddField(*pGrid, "&Certificate file:", ID_CERTIFICATE, kPathFeatures, ID_BROWSE_CERTIFICATE);
    m_pPrivateKey = AddField(*pGrid, "&Private key file:", ID_PRIVATE_KEY, kPathFeatures, ID_BROWSE_PRIVATE_KEY,
                             &m_PrivateKeyControls, ID_PRIVATE_KEY_LABEL);
    m_pTimeStampURL = AddField(*pGrid, "Time-stamp &address:", ID_TIME_STAMP_URL, TSYEDIT_INSERT_VARIABLE);
    m_pDescription = AddField(*pGrid, "&Description:", ID_DESCRIPTION, TSYEDIT_INSERT_VARIABLE);
    m_pDescriptionURL = AddField(*pGrid, "Description add&ress:", ID_DESCRIPTION_URL, TSYEDIT_INSERT_VARIABLE);
    m_pArguments = AddField(*pGrid, "Further ar&guments:", ID_ARGUMENTS, TSYEDIT_INSERT_VARIABLE);
    pTop->Add(pGrid, wxSizerFlags().Expand().Border());
    SetSizer(pTop);
}

CTSYEdit* CBuildSettingsCodeSigning::AddField(wxSizer& grid, const char* pszLabel, int nId, unsigned nFeatures,
                                              int nBrowseId, std::vector<wxWindow*>* pGroup, int nLabelId)
{
    std::vector<wxWindow*>& group = pGroup ? *pGroup : m_SigningControls;
    auto* pLabel = new wxStaticText(this, nLabelId, pszLabel);
    CTSYEdit* pEdit = MakeEdit(nId, nFeatures, nBrowseId ? TSYEDIT_COMPLETE_PATHS : TSYEDIT_COMPLETE_NONE);
    grid.Add(pLabel, wxSizerFlags().CentreVertical());
    grid.Add(pEdit, wxSizerFlags().Expand());
    group.insert(group.end(), {pLabel, pEdit});
    if (!nBrowseId) {
        grid.AddSpacer(0);
        return pEdit;
    }
    wxBitmapButton* pBrowse = MakeImageButton(nBrowseId, ICON_BROWSE, kBrowseToolTip);
    grid.Add(pBrowse, wxSizerFlags().CentreVertical());
    group.push_back(pBrowse);
    return pEdit;
}

void CBuildSettingsCodeSigning::LoadPage(const CBuildConfig& config)
{
    m_pSignSetups->SetValue(config.m_CodeSignSetups != 0);
    m_pToolKind->SetSelection(config.m_CodeSigningTool == 1 ? 1 : 0);
    m_pToolPath->ChangeValue(ToWx(config.m_CodeSignLocation));
    m_pCertificate->ChangeValue(ToWx(config.m_CodeSignCertificateFile));
    m_pPrivateKey->ChangeValue(ToWx(config.m_CodeSignPVKFile));
    m_pTimeStampURL->ChangeValue(ToWx(config.m_CodeSignTimeStampURL));
    m_pDescription->ChangeValue(ToWx(config.m_CodeSignDescription));
    m_pDescriptionURL->ChangeValue(ToWx(config.m_CodeSignDescriptionURL));
    m_pArguments->ChangeValue(ToWx(config.m_Arguments));
}

bool CBuildSettingsCodeSigning::StorePage(CBuildConfig& config)
{
    config.m_CodeSignSetups = m_pSignSetups->GetValue() ? TRUE : FALSE;
    config.m_CodeSigningTool = m_pToolKind->GetSelection() == 1 ? 1 : 0;
    config.m_CodeSignLocation = FromWx(m_pToolPath->GetValue());
    config.m_CodeSignCertificateFile = FromWx(m_pCertificate->GetValue());
    config.m_CodeSignPVKFile = FromWx(m_pPrivateKey->GetValue());
    config.m_CodeSignTimeStampURL = FromWx(m_pTimeStampURL->GetValue());
    config.m_CodeSignDescription = FromWx(m_pDescription->GetValue());
    config.m_CodeSignDescriptionURL = FromWx(m_pDescriptionURL->GetValue());
    config.m_Arguments = FromWx(m_pArguments->GetValue());
    return true;
}

void CBuildSettingsCodeSigning::UpdateControls()
{
    const BOOL bSign = m_pSignSetups->GetValue() ? TRUE : FALSE;
    for (wxWindow* pControl : m_SigningControls)
        pControl->Enable(bSign);
    const bool bPrivateKey = CBuildSettingsRules::IsPrivateKeyEnabled(bSign, m_pToolKind->GetSelection());
    for (wxWindow* pControl : m_PrivateKeyControls)
        pControl->Enable(bPrivateKey);
}

void CBuildSettingsCodeSigning::OnSignClicked(wxCommandEvent&)
{
    UpdateControls();
}

void CBuildSettingsCodeSigning::OnToolChanged(wxCommandEvent&)
{
    UpdateControls();
}

CTSYEdit* CBuildSettingsCodeSigning::GetBrowsedEdit(int nButtonId) const
{
    switch (nButtonId) {
    case ID_BROWSE_TOOL:
        return m_pToolPath;
    case ID_BROWSE_CERTIFICATE:
        return m_pCertificate;
    default:
        return m_pPrivateKey;
    }
}

void CBuildSettingsCodeSigning::OnBrowse(wxCommandEvent& event)
{
    const SBrowseRow* pRow = FindBrowseRow(event.GetId());
    if (!pRow)
        return;
    CTSYEdit& edit = *GetBrowsedEdit(event.GetId());
    CAppProfile& profile = GetAppProfile();
    const bool bSecondTool = m_pToolKind->GetSelection() == 1 && pRow->pszSecondFilter;
    SFileDialogRequest request;
    request.strFilter = CString(bSecondTool ? pRow->pszSecondFilter : pRow->pszFilter) + kAllFiles;
    request.strTitle = pRow->pszTitle;
    request.strInitialName = pRow->pszInitialName;
    request.strInitialFolder =
        profile.GetProfileString(kDirectoriesSection, pRow->pszProfileKey, GetMyDocumentsFolder());
    if (BrowseForFile(edit, request))
        (void)profile.WriteProfileString(kDirectoriesSection, pRow->pszProfileKey,
                                         GetFolderPart(FromWx(edit.GetValue())));
}
