#include "settings/ui/ProjSettingsLogsPage.h"

#include "files/ui/TSYEdit.h"
#include "platform/ui/UserInterface.h"
#include "project/ProjectData.h"
#include "settings/SettingsPageRules.h"

#include <wx/checkbox.h>

CProjSettingsLogsPage::CProjSettingsLogsPage(wxWindow* pBook, CDesignDoc& doc, CProjectData& project)
    : CLogFilePage(pBook, "Log File", doc, "LOGS",
                   {project.m_Create, project.m_Filename, project.m_WriteMode, project.m_ActionDetailLevel})
{}

void CProjSettingsLogsPage::OnSetActive()
{
    CLogFilePage::OnSetActive();
    UpdateControls();
}

void CProjSettingsLogsPage::UpdateControls()
{
    EnableControls(true, m_pCreate->GetValue());
}

bool CProjSettingsLogsPage::OnKillActive()
{
    TransferDataFromWindow();
    const CString strText = CSettingsPageRules::CheckLogFileName(m_Fields.nCreate != 0, m_Fields.strFilename);
    if (strText.IsEmpty())
        return true;
    GetUserInterface().MessageBox(strText, "Notice", MB_OK | MB_ICONWARNING);
    FindWindow(ID_FILE_EDIT)->SetFocus();
    return false;
}
