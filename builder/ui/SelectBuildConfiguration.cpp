/*
 * Runs a modal chooser over the build configurations. wx calls TransferDataToWindow when the
 * dialog is initialised, which selects the initial name, and TransferDataFromWindow on OK, which
 * keeps the selected configuration for the caller. Cancel skips that second step, so the result
 * stays as it was, null on a fresh dialog.
 */
#include "builder/ui/SelectBuildConfiguration.h"

#include "document/ui/BuildConfigSelectorCombo.h"
#include "platform/ui/UserInterface.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

constexpr int kListWidth = 280;

}  // namespace

CSelectBuildConfiguration::CSelectBuildConfiguration(const CString& strInitialName, wxWindow* pParent)
    : wxDialog(pParent, IDD, "Select Build Configuration"),
      m_strInitialName(strInitialName)
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    m_pConfigList = new CBuildConfigSelectorCombo(this, ID_CONFIG_LIST);
    m_pConfigList->SetMinSize(wxSize(kListWidth, -1));
    pTop->Add(new wxStaticText(this, wxID_ANY, "&Build configuration to build:"),
              wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    pTop->Add(m_pConfigList, wxSizerFlags().Expand().Border());
    pTop->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), wxSizerFlags().Expand().Border());
    SetSizerAndFit(pTop);
}

int CSelectBuildConfiguration::DoModal()
{
    return ShowModal() == wxID_OK ? IDOK : IDCANCEL;
}

// The combo's own notice of the selection reaches the dialog, which has nothing to do with it.
bool CSelectBuildConfiguration::TransferDataToWindow()
{
    m_pConfigList->SelectConfigByName(m_strInitialName);
    return true;
}

bool CSelectBuildConfiguration::TransferDataFromWindow()
{
    m_pResult = m_pConfigList->GetSelectedConfig();
    // With nothing selected the false makes wx keep the dialog open, so IDOK comes with a
    // configuration.
    return m_pResult != nullptr;
}
