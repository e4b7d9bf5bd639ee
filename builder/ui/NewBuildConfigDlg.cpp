#include "builder/ui/NewBuildConfigDlg.h"

#include "document/DesignDoc.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "project/BuildConfig.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr int kEditWidth = 300;
constexpr const char* kEmptyName = "Build configuration name cannot be empty.";
constexpr const char* kNameUsed = "That build configuration name is already used. Pick a unique name.";

}  // namespace

CNewBuildConfigDlg::CNewBuildConfigDlg(wxWindow* pParent, CDesignDoc& doc)
    : wxDialog(pParent, IDD, "New Build Configuration"),
      m_Doc(doc)
{
    CreateControls();
    FillConfigs();
    Bind(wxEVT_BUTTON, &CNewBuildConfigDlg::OnHelp, this, ID_HELP_BUTTON);
}

void CNewBuildConfigDlg::CreateControls()
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    m_pNameEdit = new wxTextCtrl(this, ID_NAME_EDIT);
    m_pNameEdit->SetMinSize(wxSize(kEditWidth, -1));
    m_pConfigList = new wxComboBox(this, ID_CONFIG_LIST, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                   wxCB_READONLY | wxCB_SORT);
    pTop->Add(new wxStaticText(this, wxID_ANY, "Configuration &name:"),
              wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    pTop->Add(m_pNameEdit, wxSizerFlags().Expand().Border());
    pTop->Add(new wxStaticText(this, wxID_ANY, "&Copy settings from:"), wxSizerFlags().Border(wxLEFT | wxRIGHT));
    pTop->Add(m_pConfigList, wxSizerFlags().Expand().Border());
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->Add(new wxButton(this, ID_HELP_BUTTON, "&Help"), wxSizerFlags().Border(wxRIGHT));
    pButtons->AddStretchSpacer();
    pButtons->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL));
    pTop->Add(pButtons, wxSizerFlags().Expand().Border());
    SetSizerAndFit(pTop);
}

void CNewBuildConfigDlg::FillConfigs()
{
    const CObList& configs = m_Doc.m_Parts.m_BuildConfigs.GetConfigs();
    for (auto* pConfig : ObjectsOf<CBuildConfig>(configs)) {
        m_pConfigList->Append(ToWx(pConfig->m_Name), pConfig);
    }
    if (m_pConfigList->GetCount() > 0)
        m_pConfigList->SetSelection(0);
}

int CNewBuildConfigDlg::DoModal()
{
    return ShowModal() == wxID_OK ? IDOK : IDCANCEL;
}

bool CNewBuildConfigDlg::TransferDataToWindow()
{
    m_pNameEdit->ChangeValue(ToWx(m_strName));
    return true;
}

bool CNewBuildConfigDlg::TransferDataFromWindow()
{
    m_strName = FromWx(m_pNameEdit->GetValue());
    if (m_strName.IsEmpty()) {
        Refuse(kEmptyName);
        return false;
    }
    if (m_Doc.m_Parts.m_BuildConfigs.FindConfig(m_strName)) {
        Refuse(kNameUsed);
        return false;
    }
    const int nSelection = m_pConfigList->GetSelection();
    if (nSelection == wxNOT_FOUND)
        return false;
    m_pResult = static_cast<CBuildConfig*>(m_pConfigList->GetClientData(static_cast<unsigned>(nSelection)));
    return true;
}

void CNewBuildConfigDlg::Refuse(const char* pszText)
{
    GetUserInterface().MessageBox(pszText, "Notice", MB_OK | MB_ICONWARNING);
    m_pNameEdit->SetFocus();
    m_pNameEdit->SelectAll();
}

void CNewBuildConfigDlg::OnHelp(wxCommandEvent&)
{
    (void)m_Doc.m_HelpTopics.DisplayTopic(kHelpTopic);
}
