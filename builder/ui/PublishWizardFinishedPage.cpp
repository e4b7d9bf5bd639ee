#include "builder/ui/PublishWizardFinishedPage.h"

#include "builder/DesignDocBuild.h"
#include "builder/PubWizardData.h"
#include "builder/ui/PublishWizard.h"
#include "common/ui/HistoryEdit.h"
#include "document/DesignDoc.h"
#include "platform/mfc/Time.h"
#include "platform/win32/ShellExecute.h"
#include "project/BuildConfig.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>

CPublishWizardFinishedPage::CPublishWizardFinishedPage(CPublishWizard& wizard) : CPublishWizardPage(wizard)
{
    CreateControls();
    Bind(wxEVT_BUTTON, &CPublishWizardFinishedPage::OnSaveLog, this, ID_SAVE_LOG);
    Bind(wxEVT_WIZARD_PAGE_CHANGING, &CPublishWizardFinishedPage::OnPageChanging, this);
}

void CPublishWizardFinishedPage::CreateControls()
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(CreateHeader(), wxSizerFlags().Expand().Border(wxBOTTOM));
    m_pLog = new CHistoryEdit(this, ID_LOG);
    m_pLog->SetMinSize(wxSize(520, 240));
    m_pOpenFolder = new wxCheckBox(this, ID_OPEN_FOLDER, "&Open the output folder when the wizard finishes");
    m_pOpenFolder->SetValue(true);
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    pRow->Add(m_pOpenFolder, wxSizerFlags(1).CentreVertical());
    pRow->Add(new wxButton(this, ID_SAVE_LOG, "View &Log File"), wxSizerFlags().CentreVertical());
    pTop->Add(m_pLog, wxSizerFlags(1).Expand().Border(wxBOTTOM));
    pTop->Add(pRow, wxSizerFlags().Expand());
    SetSizer(pTop);
}

void CPublishWizardFinishedPage::OnShown()
{
    GetWizard().EnableButtons(false, true);
    const CPubWizardData& data = GetData();
    CString strResult = data.GetResultText();
    strResult.Replace("\r\n", "\n");  // the log box ends its lines its own way
    m_pLog->AppendLine(strResult, false);
    m_pOpenFolder->SetValue(GetDocument().m_Preferences.m_OpenFolderAfterBuild != 0);
    m_pOpenFolder->Enable(data.m_nResult == 0);
}

CString CPublishWizardFinishedPage::GetOutputFolder() const
{
    const CBuildConfig* pConfig = GetData().m_pConfig;
    return pConfig ? ExpandOutputFolder(GetDocument().m_BuildConstants, pConfig->m_OutputFolder) : CString();
}

CString CPublishWizardFinishedPage::SaveLog()
{
    const CString strPath =
        CPubWizardData::GetLogFilePath(GetOutputFolder(), GetDocument().GetPathName(), CTime::GetCurrentTime());
    if (!GetData().WriteLogFile(strPath))
        return CString();
    (void)ShellExecute("open", strPath);
    return strPath;
}

void CPublishWizardFinishedPage::OnSaveLog(wxCommandEvent&)
{
    (void)SaveLog();
}

void CPublishWizardFinishedPage::OnPageChanging(wxWizardEvent& event)
{
    if (event.GetDirection())
        Finish();
    event.Skip();
}

// Only a successful build decides the preference; a failed one leaves it and opens nothing.
void CPublishWizardFinishedPage::Finish()
{
    if (GetData().m_nResult != 0)
        return;
    CPreferences& preferences = GetDocument().m_Preferences;
    preferences.m_OpenFolderAfterBuild = m_pOpenFolder->GetValue() ? 1 : 0;
    (void)preferences.Save();  // unsaved, the choice still holds for this session
    if (m_pOpenFolder->GetValue())
        (void)ShellExecute("open", GetOutputFolder());
}
