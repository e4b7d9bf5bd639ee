#pragma once
// The "Uninstall Settings" page of the uninstall log: nothing applies without an uninstaller, and the
// log's controls only while the log is written. Any name is accepted.

#include "settings/ui/LogFilePage.h"

class CUninstallData;

class CUninstallLogsPage : public CLogFilePage {
public:
    CUninstallLogsPage(wxWindow* pBook, CDesignDoc& doc, CUninstallData& uninstall);

    void OnSetActive() override;

private:
    void UpdateControls() override;

    CUninstallData& m_Uninstall;
};
