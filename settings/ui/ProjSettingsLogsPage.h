#pragma once
// The "Project Settings" page of the installation log: its controls apply while the log is written, and
// its file name must then be a full path.

#include "settings/ui/LogFilePage.h"

class CProjectData;

class CProjSettingsLogsPage : public CLogFilePage {
public:
    CProjSettingsLogsPage(wxWindow* pBook, CDesignDoc& doc, CProjectData& project);

    void OnSetActive() override;
    bool OnKillActive() override;

private:
    void UpdateControls() override;
};
