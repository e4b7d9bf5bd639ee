#include "builder/ui/PublishWizardMediaType.h"

#include "builder/BuildSettingsRules.h"
#include "builder/PubWizardData.h"
#include "builder/ui/PublishWizard.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"

#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr std::array<const char*, CPublishWizardMediaType::kModes> kModeLabels = {
    "&Web, email, LAN or local disk (one file)",
    "&Floppy disk (1.44 MB)",
    "&CD-ROM (650 MB)",
    "C&D-ROM (700 MB)",
    "D&VD (2 GB)",
    "C&ustom segment size:"};
constexpr int kDescriptionWidth = 440;

}  // namespace

CPublishWizardMediaType::CPublishWizardMediaType(CPublishWizard& wizard) : CPublishWizardPage(wizard)
{
    CreateControls();
    for (int n = 0; n < kModes; ++n)
        Bind(wxEVT_RADIOBUTTON, &CPublishWizardMediaType::OnModeClicked, this, ID_MODE_FIRST + n);
}

void CPublishWizardMediaType::CreateControls()
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(CreateHeader(), wxSizerFlags().Expand().Border(wxBOTTOM));
    pTop->Add(new wxStaticText(this, wxID_ANY, "Choose the media your setup is made for:"),
              wxSizerFlags().Border(wxBOTTOM));
    for (int n = 0; n < kModes; ++n)
        m_Modes[static_cast<size_t>(n)] =
            new wxRadioButton(this, ID_MODE_FIRST + n, kModeLabels[static_cast<size_t>(n)], wxDefaultPosition,
                              wxDefaultSize, n == 0 ? wxRB_GROUP : 0);
    for (int n = 0; n + 1 < kModes; ++n)
        pTop->Add(m_Modes[static_cast<size_t>(n)], wxSizerFlags().Border(wxLEFT | wxBOTTOM, 4));
    m_pCustomSize = new wxTextCtrl(this, ID_CUSTOM_SIZE);
    m_pCustomUnit = new wxChoice(this, ID_CUSTOM_UNIT);
    for (const char* pszUnit : {"bytes", "KB", "MB"})
        m_pCustomUnit->Append(pszUnit);
    auto* pCustomRow = new wxBoxSizer(wxHORIZONTAL);
    pCustomRow->Add(m_Modes.back(), wxSizerFlags().CentreVertical().Border(wxRIGHT));
    pCustomRow->Add(m_pCustomSize, wxSizerFlags(1).CentreVertical().Border(wxRIGHT));
    pCustomRow->Add(m_pCustomUnit, wxSizerFlags().CentreVertical());
    pTop->Add(pCustomRow, wxSizerFlags().Expand().Border(wxLEFT, 4));
    m_pDescription = new wxStaticText(this, ID_DESCRIPTION, wxEmptyString, wxDefaultPosition,
                                      wxSize(kDescriptionWidth, 48), wxST_NO_AUTORESIZE);
    pTop->Add(m_pDescription, wxSizerFlags().Expand().Border(wxTOP, 12));
    SetSizer(pTop);
}

void CPublishWizardMediaType::OnShown()
{
    GetWizard().EnableButtons(false, true);
}

bool CPublishWizardMediaType::TransferDataToWindow()
{
    const CPubWizardData& data = GetData();
    const int nMode = data.m_nSegmentSizeMode >= 0 && data.m_nSegmentSizeMode < kModes ? data.m_nSegmentSizeMode : 0;
    m_Modes[static_cast<size_t>(nMode)]->SetValue(true);
    m_pCustomSize->ChangeValue(wxString::Format("%lld", static_cast<long long>(data.m_nCustomSize)));
    const int nUnit = data.m_nCustomSizeUnit;
    m_pCustomUnit->SetSelection(nUnit >= 0 && nUnit <= 2 ? nUnit : 0);
    UpdateDescription();
    return true;
}

bool CPublishWizardMediaType::TransferDataFromWindow()
{
    LONGLONG nSize = 0;
    if (!CBuildSettingsRules::ParseSize(FromWx(m_pCustomSize->GetValue()), nSize)) {
        GetUserInterface().MessageBox(CBuildSettingsRules::kNotANumberText, CBuildSettingsRules::kNoticeCaption,
                                      MB_OK | MB_ICONWARNING);
        m_pCustomSize->SetFocus();
        return false;
    }
    const int nMode = GetMode();
    const int nUnit = m_pCustomUnit->GetSelection();
    if (CBuildSettingsRules::IsCustomSizeEnabled(nMode)) {
        const EBuildSettingsCheck nCheck = CBuildSettingsRules::CheckCustomSegmentSize(nSize, nUnit);
        if (nCheck != SETTINGS_CHECK_OK) {
            GetUserInterface().MessageBox(CBuildSettingsRules::GetCheckText(nCheck),
                                          CBuildSettingsRules::kNoticeCaption,
                                          CBuildSettingsRules::GetCheckBoxType(nCheck));
            m_pCustomSize->SetFocus();
            return false;
        }
    }
    GetData().StoreMediaType(nMode, nUnit, nSize);
    return true;
}

void CPublishWizardMediaType::ChooseMode(int nMode)
{
    m_Modes[static_cast<size_t>(nMode)]->SetValue(true);
    UpdateDescription();
}

void CPublishWizardMediaType::OnModeClicked(wxCommandEvent&)
{
    UpdateDescription();
}

void CPublishWizardMediaType::UpdateDescription()
{
    const int nMode = GetMode();
    m_pDescription->SetLabel(CBuildSettingsRules::GetMediaDescription(nMode));
    m_pDescription->Wrap(kDescriptionWidth);
    const bool bCustom = CBuildSettingsRules::IsCustomSizeEnabled(nMode);
    m_pCustomSize->Enable(bCustom);
    m_pCustomUnit->Enable(bCustom);
}

int CPublishWizardMediaType::GetMode() const
{
    for (int n = 0; n < kModes; ++n)
        if (m_Modes[static_cast<size_t>(n)]->GetValue())
            return n;
    return 0;
}
