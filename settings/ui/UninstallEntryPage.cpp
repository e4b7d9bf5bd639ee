#include "settings/ui/UninstallEntryPage.h"

#include "common/ui/ProgramPictureLoader.h"
#include "common/ui/SpinEdit.h"
#include "files/ui/TSYEdit.h"
#include "platform/ui/wx/WxText.h"
#include "settings/SettingsPageRules.h"
#include "settings/UninstallData.h"
#include "settings/ui/ProjectFileChoice.h"
#include "shell/ProgramPictures.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

CUninstallEntryPage::CUninstallEntryPage(wxWindow* pBook, const wxString& strTitle, CDesignDoc& doc,
                                         const char* pszHelpTopic, CUninstallData& uninstall,
                                         const SUninstallEntryIds& ids, const SUninstallEntryFields& fields)
    : CSettingsPage(pBook, strTitle, doc, pszHelpTopic),
      m_Uninstall(uninstall),
      m_Ids(ids),
      m_Fields(fields)
{
    Bind(
        wxEVT_CHECKBOX, [this](wxCommandEvent&) { UpdateControls(); }, m_Ids.nCreateCheck);
    for (int nId : {ID_DEFAULT_ICON_RADIO, ID_CUSTOM_ICON_RADIO})
        Bind(
            wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { UpdateControls(); }, nId);
    Bind(wxEVT_BUTTON, &CUninstallEntryPage::OnBrowse, this, m_Ids.nBrowseButton);
}

void CUninstallEntryPage::CreateControls(wxSizer* pExtra)
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    m_pCreate = new wxCheckBox(this, m_Ids.nCreateCheck, m_Ids.pszCreate);
    pTop->Add(m_pCreate, wxSizerFlags().Border());
    auto* pEntry = new wxStaticBoxSizer(wxVERTICAL, this, "Entry");
    wxWindow* pBox = pEntry->GetStaticBox();
    auto addEdit = [&](const char* pszLabel, int nId) {
        auto* pLabel = new wxStaticText(pBox, wxID_ANY, pszLabel);
        auto* pEdit = new CTSYEdit(pBox, nId);
        pEntry->Add(pLabel, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, 4));
        pEntry->Add(pEdit, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, 4));
        m_EntryControls.push_back(pLabel);
        m_EntryControls.push_back(pEdit);
        return pEdit;
    };
    m_pFirst = addEdit(m_Ids.pszFirst, m_Ids.nFirstEdit);
    m_pSecond = addEdit(m_Ids.pszSecond, m_Ids.nSecondEdit);
    auto* pIconRow = new wxBoxSizer(wxHORIZONTAL);
    m_pDefaultIcon =
        new wxRadioButton(pBox, ID_DEFAULT_ICON_RADIO, "&Default icon", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_pCustomIcon = new wxRadioButton(pBox, ID_CUSTOM_ICON_RADIO, "C&ustom icon:");
    pIconRow->Add(m_pDefaultIcon, wxSizerFlags().CentreVertical());
    pIconRow->Add(m_pCustomIcon, wxSizerFlags().CentreVertical().Border(wxLEFT, 12));
    pEntry->Add(pIconRow, wxSizerFlags().Border(wxALL, 4));
    auto* pFileRow = new wxBoxSizer(wxHORIZONTAL);
    auto* pFileLabel = new wxStaticText(pBox, wxID_ANY, "Icon file:");
    m_pIconFile = new CTSYEdit(pBox, m_Ids.nIconFileEdit);
    auto* pBrowse = new wxBitmapButton(pBox, m_Ids.nBrowseButton, CProgramPictureLoader::LoadIconPicture(ICON_BROWSE));
    pBrowse->SetToolTip("Browse for an icon file");
    auto* pIndexLabel = new wxStaticText(pBox, wxID_ANY, "Index:");
    m_pIconIndex = new CSpinEdit(pBox, m_Ids.nIconIndexEdit, m_Ids.nIconIndexSpin, 0, m_Ids.nIconIndexMax);
    pFileRow->Add(pFileLabel, wxSizerFlags().CentreVertical().Border(wxLEFT, 16));
    pFileRow->Add(m_pIconFile, wxSizerFlags(1).CentreVertical().Border(wxLEFT, 4));
    pFileRow->Add(pBrowse, wxSizerFlags().Border(wxLEFT, 4));
    pFileRow->Add(pIndexLabel, wxSizerFlags().CentreVertical().Border(wxLEFT, 8));
    pFileRow->Add(m_pIconIndex, wxSizerFlags().CentreVertical().Border(wxLEFT, 4));
    pEntry->Add(pFileRow, wxSizerFlags().Expand().Border(wxALL, 4));
    pTop->Add(pEntry, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT));
    if (pExtra)
        pTop->Add(pExtra, AnchorFlags(0, 0, 1, 1).Border());
    SetSizer(pTop);
    m_EntryControls.insert(m_EntryControls.end(), {pBox, m_pDefaultIcon, m_pCustomIcon});
    m_IconControls = {pFileLabel, m_pIconFile, pBrowse, pIndexLabel, m_pIconIndex};
}

bool CUninstallEntryPage::TransferDataToWindow()
{
    m_pCreate->SetValue(m_Fields.bCreate != 0);
    m_pFirst->ChangeValue(ToWx(m_Fields.strFirst));
    m_pSecond->ChangeValue(ToWx(m_Fields.strSecond));
    (m_Fields.bUseCustomIcon ? m_pCustomIcon : m_pDefaultIcon)->SetValue(true);
    m_pIconFile->ChangeValue(ToWx(m_Fields.strIconFile));
    m_pIconIndex->SetValue(m_Fields.nIconIndex);
    return true;
}

// A non-numeric index is refused with the prompt and keeps the page open.
bool CUninstallEntryPage::TransferDataFromWindow()
{
    int nIndex = 0;
    if (!m_pIconIndex->GetValue(nIndex))
        return false;
    m_Fields.bCreate = m_pCreate->GetValue() ? TRUE : FALSE;
    m_Fields.strFirst = FromWx(m_pFirst->GetValue());
    m_Fields.strSecond = FromWx(m_pSecond->GetValue());
    m_Fields.bUseCustomIcon = m_pCustomIcon->GetValue() ? TRUE : FALSE;
    m_Fields.strIconFile = FromWx(m_pIconFile->GetValue());
    m_Fields.nIconIndex = nIndex;
    return true;
}

void CUninstallEntryPage::OnSetActive()
{
    CSettingsPage::OnSetActive();
    UpdateControls();
}

void CUninstallEntryPage::UpdateControls()
{
    const SUninstallEntryStates states = CSettingsPageRules::GetEntryStates(
        m_Uninstall.m_CreateUninstall != 0, m_pCreate->GetValue(), m_pCustomIcon->GetValue() ? 1 : 0);
    m_pCreate->Enable(states.bCreateCheck);
    for (wxWindow* pWindow : m_EntryControls)
        pWindow->Enable(states.bEntry);
    for (wxWindow* pWindow : m_IconControls)
        pWindow->Enable(states.bCustomIcon);
    EnableExtra(states.bEntry);
}

void CUninstallEntryPage::OnBrowse(wxCommandEvent&)
{
    if (!TransferDataFromWindow())
        return;
    if (CProjectFileChoice::Browse(this, m_Doc, m_Ids.pszMasks, m_Fields.strIconFile))
        TransferDataToWindow();
}
