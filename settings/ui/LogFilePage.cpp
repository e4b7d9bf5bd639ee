#include "settings/ui/LogFilePage.h"

#include "files/ui/TSYEdit.h"
#include "platform/ui/wx/WxText.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

CLogFilePage::CLogFilePage(wxWindow* pBook, const wxString& strTitle, CDesignDoc& doc, const char* pszHelpTopic,
                           const SLogFields& fields)
    : CSettingsPage(pBook, strTitle, doc, pszHelpTopic),
      m_Fields(fields)
{
    CreateControls();
    Bind(
        wxEVT_CHECKBOX, [this](wxCommandEvent&) { UpdateControls(); }, ID_CREATE_CHECK);
}

void CLogFilePage::CreateControls()
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    auto* pBox = new wxStaticBoxSizer(wxVERTICAL, this, "Log file");
    m_pGroup = pBox->GetStaticBox();
    m_pGroup->SetId(ID_LOG_GROUP);
    wxWindow* pParent = m_pGroup;
    m_pCreate = new wxCheckBox(pParent, ID_CREATE_CHECK, "&Write a log file");
    pBox->Add(m_pCreate, wxSizerFlags().Border());
    auto* pFileLabel = new wxStaticText(pParent, ID_FILE_LABEL, "Log &file name:");
    m_pFilename = new CTSYEdit(pParent, ID_FILE_EDIT);
    pBox->Add(pFileLabel, wxSizerFlags().Border(wxLEFT | wxRIGHT));
    pBox->Add(m_pFilename, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    auto* pModeRow = new wxBoxSizer(wxHORIZONTAL);
    auto* pModeLabel = new wxStaticText(pParent, ID_MODE_LABEL, "When the log exists:");
    m_pAppend = new wxRadioButton(pParent, ID_APPEND_RADIO, "&Append", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_pOverwrite = new wxRadioButton(pParent, ID_OVERWRITE_RADIO, "&Overwrite");
    pModeRow->Add(pModeLabel, wxSizerFlags().CentreVertical());
    pModeRow->Add(m_pAppend, wxSizerFlags().Border(wxLEFT));
    pModeRow->Add(m_pOverwrite, wxSizerFlags().Border(wxLEFT));
    pBox->Add(pModeRow, wxSizerFlags().Border());
    auto* pDetailRow = new wxBoxSizer(wxHORIZONTAL);
    auto* pDetailLabel = new wxStaticText(pParent, ID_DETAIL_LABEL, "Action &detail:");
    const wxString levels[] = {"None", "Errors", "Extended Errors"};
    m_pDetail = new wxChoice(pParent, ID_DETAIL_COMBO, wxDefaultPosition, wxDefaultSize, 3, levels);
    pDetailRow->Add(pDetailLabel, wxSizerFlags().CentreVertical());
    pDetailRow->Add(m_pDetail, wxSizerFlags().Border(wxLEFT));
    pBox->Add(pDetailRow, wxSizerFlags().Border());
    pTop->Add(pBox, AnchorFlags(0, 0, 1, 0).Border());
    SetSizer(pTop);
    m_LogControls = {pFileLabel, m_pFilename, pModeLabel, m_pAppend, m_pOverwrite, pDetailLabel, m_pDetail};
}

bool CLogFilePage::TransferDataToWindow()
{
    m_pCreate->SetValue(m_Fields.nCreate != 0);
    m_pFilename->ChangeValue(ToWx(m_Fields.strFilename));
    m_pAppend->SetValue(m_Fields.nWriteMode == 0);
    m_pOverwrite->SetValue(m_Fields.nWriteMode == 1);
    m_pDetail->SetSelection(m_Fields.nActionDetailLevel < m_pDetail->GetCount() ? m_Fields.nActionDetailLevel
                                                                                : wxNOT_FOUND);
    return true;
}

bool CLogFilePage::TransferDataFromWindow()
{
    m_Fields.nCreate = m_pCreate->GetValue() ? 1 : 0;
    m_Fields.strFilename = FromWx(m_pFilename->GetValue());
    m_Fields.nWriteMode = m_pOverwrite->GetValue() ? 1 : 0;
    if (m_pDetail->GetSelection() != wxNOT_FOUND)
        m_Fields.nActionDetailLevel = static_cast<BYTE>(m_pDetail->GetSelection());
    return true;
}

void CLogFilePage::EnableControls(bool bCreateCheck, bool bLog)
{
    m_pGroup->Enable(bCreateCheck);
    m_pCreate->Enable(bCreateCheck);
    for (wxWindow* pControl : m_LogControls)
        pControl->Enable(bLog);
}
