#include "builder/ui/BuildSettingsPage.h"

#include "builder/ui/BuildSettingsPropertySheet.h"
#include "builder/ui/NewBuildConfigDlg.h"
#include "common/ui/ProgramPictureLoader.h"
#include "document/DesignDoc.h"
#include "document/ui/BuildConfigSelectorCombo.h"
#include "files/ui/TSYEdit.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "project/BuildConfig.h"
#include "project/ui/BuildConfigNameDlg.h"
#include "shell/ProgramPictures.h"

#include <wx/bmpbuttn.h>
#include <wx/bookctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

constexpr const char* kNewConfigName = "New Configuration";
constexpr const char* kLastConfig = "You must have at least one build configuration in your project";
constexpr const char* kLastConfigCaption = "Can't Remove Build Configuration";
constexpr const char* kConfirmRemove = "Are you sure you want to remove the build configuration \"%s\"?";

}  // namespace

CBuildSettingsPage::CBuildSettingsPage(CBuildSettingsPropertySheet& sheet, const wxString& strTitle,
                                       const char* pszHelpTopic)
    : CVLResizePropPage(sheet.GetBookCtrl(), strTitle),
      m_Sheet(sheet),
      m_pszHelpTopic(pszHelpTopic)
{
    Bind(WM_BUILDCONFIG_DROPDOWN, &CBuildSettingsPage::OnConfigDropDown, this);
    Bind(WM_BUILDCONFIG_SELCHANGED, &CBuildSettingsPage::OnConfigSelChanged, this);
    Bind(wxEVT_BUTTON, &CBuildSettingsPage::OnAddConfig, this, ID_ADD_CONFIG);
    Bind(wxEVT_BUTTON, &CBuildSettingsPage::OnRemoveConfig, this, ID_REMOVE_CONFIG);
    Bind(wxEVT_BUTTON, &CBuildSettingsPage::OnRenameConfig, this, ID_RENAME_CONFIG);
}

wxSizer* CBuildSettingsPage::CreateConfigBar()
{
    auto* pBar = new wxBoxSizer(wxHORIZONTAL);
    m_pCombo = new CBuildConfigSelectorCombo(this, ID_CONFIG_COMBO);
    pBar->Add(new wxStaticText(this, wxID_ANY, "Build &configuration:"),
              wxSizerFlags().CentreVertical().Border(wxRIGHT));
    pBar->Add(m_pCombo, wxSizerFlags(1).CentreVertical().Border(wxRIGHT));
    pBar->Add(MakeImageButton(ID_ADD_CONFIG, ICON_ADD, "Add a new build configuration"),
              wxSizerFlags().CentreVertical());
    pBar->Add(MakeImageButton(ID_REMOVE_CONFIG, ICON_REMOVE, "Remove the current build configuration"),
              wxSizerFlags().CentreVertical());
    pBar->Add(MakeImageButton(ID_RENAME_CONFIG, ICON_PROPERTIES, "Rename the current build configuration"),
              wxSizerFlags().CentreVertical());
    return pBar;
}

wxBitmapButton* CBuildSettingsPage::MakeImageButton(int nId, int nIconId, const char* pszToolTip)
{
    auto* pButton = new wxBitmapButton(this, nId, CProgramPictureLoader::LoadIconPicture(nIconId));
    pButton->SetToolTip(pszToolTip);
    return pButton;
}

CTSYEdit* CBuildSettingsPage::MakeEdit(int nId, unsigned nFeatures, int nCompletion)
{
    auto* pEdit = new CTSYEdit(this, nId);
    pEdit->EnableFeatures(TSYEDIT_ALL_FEATURES, false);
    pEdit->EnableFeatures(nFeatures, true);
    pEdit->SetPathCompletion(nCompletion);
    return pEdit;
}

bool CBuildSettingsPage::BrowseForFile(CTSYEdit& edit, SFileDialogRequest request)
{
    request.bOpen = true;
    request.bOverwritePrompt = false;
    std::vector<CString> paths;
    if (!GetUserInterface().FileDialog(request, paths) || paths.empty())
        return false;
    edit.ChangeValue(ToWx(paths.front()));
    return true;
}

CDesignDoc& CBuildSettingsPage::GetDocument() const
{
    return m_Sheet.GetDocument();
}

bool CBuildSettingsPage::SayCheck(EBuildSettingsCheck nCheck, wxWindow* pFocus)
{
    if (nCheck == SETTINGS_CHECK_OK)
        return true;
    GetUserInterface().MessageBox(CBuildSettingsRules::GetCheckText(nCheck), CBuildSettingsRules::kNoticeCaption,
                                  CBuildSettingsRules::GetCheckBoxType(nCheck));
    if (pFocus) {
        pFocus->SetFocus();
        if (auto* pEdit = dynamic_cast<wxTextCtrl*>(pFocus))
            pEdit->SelectAll();
    }
    return false;
}

void CBuildSettingsPage::Activate()
{
    m_pCombo->FillConfigs();
    CBuildConfig* pCurrent = m_Sheet.GetCurrentConfig();
    if (pCurrent)
        m_pCombo->SelectConfig(pCurrent);
    else
        ShowConfig(m_pCombo->GetSelectedConfig());
}

bool CBuildSettingsPage::Leave()
{
    m_Sheet.SetCurrentConfig(m_pCombo->GetSelectedConfig());
    return StoreShown() && CheckPage();
}

bool CBuildSettingsPage::TransferDataToWindow()
{
    if (m_Sheet.GetShownPage() == this)
        m_Sheet.ActivatePage(*this);
    return true;
}

bool CBuildSettingsPage::TransferDataFromWindow()
{
    return m_Sheet.GetShownPage() != this || Leave();
}

bool CBuildSettingsPage::StoreShown()
{
    return !m_pShown || StorePage(*m_pShown);
}

void CBuildSettingsPage::ShowConfig(CBuildConfig* pConfig)
{
    m_pShown = pConfig;
    if (!pConfig)
        return;
    LoadPage(*pConfig);
    UpdateControls();
}

// The edits made so far belong to the configuration shown until now.
void CBuildSettingsPage::OnConfigDropDown(wxCommandEvent&)
{
    (void)StoreShown();
}

void CBuildSettingsPage::OnConfigSelChanged(wxCommandEvent& event)
{
    ShowConfig(static_cast<CBuildConfig*>(event.GetClientData()));
}

void CBuildSettingsPage::OnAddConfig(wxCommandEvent&)
{
    CNewBuildConfigDlg dlg(this, GetDocument());
    dlg.m_strName = kNewConfigName;
    if (dlg.DoModal() != IDOK || !dlg.GetResult() || !StoreShown())
        return;
    CBuildConfig* pAdded = GetDocument().m_Parts.m_BuildConfigs.AddConfig(dlg.m_strName, dlg.GetResult());
    if (!pAdded)
        return;
    m_pCombo->FillConfigs();
    m_pCombo->SelectConfig(pAdded);
}

// The page's unsaved edits of the removed configuration go with it.
void CBuildSettingsPage::OnRemoveConfig(wxCommandEvent&)
{
    CBuildConfigManager& configs = GetDocument().m_Parts.m_BuildConfigs;
    const int nIndex = m_pCombo->GetSelection();
    if (configs.GetCount() <= 1) {
        GetUserInterface().MessageBox(kLastConfig, kLastConfigCaption, MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (nIndex == wxNOT_FOUND)
        return;
    auto* pRemoved = static_cast<CBuildConfig*>(m_pCombo->GetClientData(static_cast<unsigned>(nIndex)));
    if (!ConfirmRemove(*pRemoved))
        return;
    const unsigned nNext = nIndex > 0 ? static_cast<unsigned>(nIndex - 1) : 1u;
    m_pCombo->SelectConfig(static_cast<CBuildConfig*>(m_pCombo->GetClientData(nNext)));
    m_pCombo->Delete(static_cast<unsigned>(nIndex));
    m_Sheet.SetCurrentConfig(m_pShown);
    const CString strName = pRemoved->m_Name;
    (void)configs.RemoveConfig(pRemoved);
    GetDocument().m_BuildConfigTransactions.RecordRemove(strName);
}

// A removal takes a whole configuration at one click: the user is asked first.
bool CBuildSettingsPage::ConfirmRemove(const CBuildConfig& config)
{
    CString strText;
    strText.Format(kConfirmRemove, config.m_Name.GetString());
    return GetUserInterface().MessageBox(strText, "Confirm", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void CBuildSettingsPage::OnRenameConfig(wxCommandEvent&)
{
    if (!m_pShown || !StoreShown())
        return;
    CString strName = m_pShown->m_Name;
    CBuildConfigNameDlg dlg(this, GetDocument().m_Parts.m_BuildConfigs, strName);
    if (dlg.ShowModal() != wxID_OK)
        return;
    const CString strOldName = m_pShown->m_Name;
    m_pShown->m_Name = strName;
    m_pCombo->FillConfigs();
    m_pCombo->SelectConfig(m_pShown);
    GetDocument().m_BuildConfigTransactions.RecordRename(strOldName, strName);
}
