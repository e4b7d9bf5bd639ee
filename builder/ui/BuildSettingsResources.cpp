#include "builder/ui/BuildSettingsResources.h"

#include "files/ui/TSYEdit.h"
#include "platform/ui/wx/WxText.h"
#include "project/BuildConfig.h"
#include "shell/ProgramPictures.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

constexpr unsigned kPathFeatures = TSYEDIT_INSERT_VARIABLE | TSYEDIT_INSERT_FILE_PATH | TSYEDIT_INSERT_FOLDER_PATH;
constexpr const char* kIconFilter = "Icon Files (*.ico)|*.ico|All Files (*.*)|*.*||";

// The eleven version fields in the page's order.
struct SVersionField {
    int nId;
    const char* pszLabel;
    CString CBuildConfig::*pField;
};

constexpr std::array<SVersionField, CBuildSettingsResources::kVersionFieldCount> kVersionFields = {{
    {1570, "File &version:", &CBuildConfig::m_ResourceFileVersion},
    {1569, "&Product version:", &CBuildConfig::m_ResourceProductVersion},
    {1036, "Co&mments:", &CBuildConfig::m_ResourceComments},
    {1038, "Company &name:", &CBuildConfig::m_ResourceCompanyName},
    {1568, "Product n&ame:", &CBuildConfig::m_ResourceProductName},
    {1043, "&Internal name:", &CBuildConfig::m_ResourceInternalName},
    {1955, "File &description:", &CBuildConfig::m_ResourceFileDescription},
    {1005, "Copy&right:", &CBuildConfig::m_ResourceCopyright},
    {1959, "&Trademarks:", &CBuildConfig::m_ResourceTrademarks},
    {1961, "Private &build:", &CBuildConfig::m_ResourcePrivateBuild},
    {1963, "&Special build:", &CBuildConfig::m_ResourceSpecialBuild},
}};

}  // namespace

CBuildSettingsResources::CBuildSettingsResources(CBuildSettingsPropertySheet& sheet)
    : CBuildSettingsPage(sheet, "Resources", "BUILD_RESOURCES")
{
    CreateControls();
    Bind(wxEVT_CHECKBOX, &CBuildSettingsResources::OnCheckBox, this);
    Bind(wxEVT_BUTTON, &CBuildSettingsResources::OnBrowseIcon, this, ID_BROWSE_ICON);
}

void CBuildSettingsResources::CreateControls()
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(CreateConfigBar(), wxSizerFlags().Expand().Border());
    m_pUseCustomIcon = new wxCheckBox(this, ID_USE_CUSTOM_ICON, "Give the setup a &custom icon");
    pTop->Add(m_pUseCustomIcon, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    pTop->Add(CreateIconRow(), wxSizerFlags().Expand().Border());
    m_pStampResources = new wxCheckBox(this, ID_STAMP_RESOURCES, "&Write these version resources into the setup");
    pTop->Add(m_pStampResources, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    pTop->Add(CreateVersionGrid(), wxSizerFlags().Expand().Border());
    SetSizer(pTop);
}

wxSizer* CBuildSettingsResources::CreateIconRow()
{
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    auto* pLabel = new wxStaticText(this, ID_ICON_LABEL, "Icon &file:");
    m_pIconFile = MakeEdit(ID_ICON_FILE, kPathFeatures, TSYEDIT_COMPLETE_PATHS);
    wxBitmapButton* pBrowse = MakeImageButton(ID_BROWSE_ICON, ICON_BROWSE, "Browse for a local icon file");
    pRow->Add(pLabel, wxSizerFlags().CentreVertical().Border(wxLEFT | wxRIGHT, 20));
    pRow->Add(m_pIconFile, wxSizerFlags(1).CentreVertical().Border(wxRIGHT));
    pRow->Add(pBrowse, wxSizerFlags().CentreVertical());
    m_IconControls = {pLabel, m_pIconFile, pBrowse};
    return pRow;
}

wxSizer* CBuildSettingsResources::CreateVersionGrid()
{
    auto* pGrid = new wxFlexGridSizer(2, wxSize(6, 4));
    pGrid->AddGrowableCol(1);
    for (size_t n = 0; n < kVersionFields.size(); ++n) {
        auto* pLabel = new wxStaticText(this, wxID_ANY, kVersionFields[n].pszLabel);
        m_VersionEdits[n] = MakeEdit(kVersionFields[n].nId, TSYEDIT_INSERT_VARIABLE);
        pGrid->Add(pLabel, wxSizerFlags().CentreVertical().Border(wxLEFT, 20));
        pGrid->Add(m_VersionEdits[n], wxSizerFlags().Expand());
        m_VersionControls.push_back(pLabel);
        m_VersionControls.push_back(m_VersionEdits[n]);
    }
    return pGrid;
}

void CBuildSettingsResources::LoadPage(const CBuildConfig& config)
{
    m_pUseCustomIcon->SetValue(config.m_UseCustomIcon != 0);
    m_pIconFile->ChangeValue(ToWx(config.m_CustomIconFile));
    m_pStampResources->SetValue(config.m_StampResources != 0);
    for (size_t n = 0; n < kVersionFields.size(); ++n)
        m_VersionEdits[n]->ChangeValue(ToWx(config.*kVersionFields[n].pField));
}

bool CBuildSettingsResources::StorePage(CBuildConfig& config)
{
    config.m_UseCustomIcon = m_pUseCustomIcon->GetValue() ? TRUE : FALSE;
    config.m_CustomIconFile = FromWx(m_pIconFile->GetValue());
    config.m_StampResources = m_pStampResources->GetValue() ? TRUE : FALSE;
    for (size_t n = 0; n < kVersionFields.size(); ++n)
        config.*kVersionFields[n].pField = FromWx(m_VersionEdits[n]->GetValue());
    return true;
}

bool CBuildSettingsResources::CheckPage()
{
    const CBuildConfig* pShown = GetShownConfig();
    return !pShown || SayCheck(CBuildSettingsRules::CheckResources(*pShown), m_pIconFile);
}

void CBuildSettingsResources::UpdateControls()
{
    for (wxWindow* pControl : m_IconControls)
        pControl->Enable(m_pUseCustomIcon->GetValue());
    for (wxWindow* pControl : m_VersionControls)
        pControl->Enable(m_pStampResources->GetValue());
}

void CBuildSettingsResources::OnCheckBox(wxCommandEvent&)
{
    UpdateControls();
}

void CBuildSettingsResources::OnBrowseIcon(wxCommandEvent&)
{
    SFileDialogRequest request;
    request.strFilter = kIconFilter;
    (void)BrowseForFile(*m_pIconFile, request);
}
