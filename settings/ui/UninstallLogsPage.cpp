#include "settings/ui/UninstallLogsPage.h"

#include "settings/SettingsPageRules.h"
#include "settings/UninstallData.h"

#include <wx/checkbox.h>

CUninstallLogsPage::CUninstallLogsPage(wxWindow* pBook, CDesignDoc& doc, CUninstallData& uninstall)
    : CLogFilePage(
          pBook, "Log", doc, "UNINSTALL_LOGS",
          {uninstall.m_LFCreate, uninstall.m_LFFilename, uninstall.m_LFWriteMode, uninstall.m_LFActionDetailLevel}),
      m_Uninstall(uninstall)
{}

void CUninstallLogsPage::OnSetActive()
{
    CLogFilePage::OnSetActive();
    UpdateControls();
}

void CUninstallLogsPage::UpdateControls()
{
    TransferDataFromWindow();
    const SLogStates states =
        CSettingsPageRules::GetLogStates(m_Uninstall.m_CreateUninstall != 0, m_Fields.nCreate != 0);
    EnableControls(states.bCreateCheck, states.bLog);
}
