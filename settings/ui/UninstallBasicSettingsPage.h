#pragma once
// The "Uninstall Settings" page of the uninstaller's basics: whether one is made (the other pages follow
// this switch as soon as they are shown), where its files and configuration go, what happens to an
// existing one, silent uninstalling and its window's z-order.

#include "settings/ui/SettingsPage.h"

#include <vector>

class CTSYEdit;
class CUninstallData;
class wxCheckBox;
class wxCommandEvent;

class CUninstallBasicSettingsPage : public CSettingsPage {
public:
    enum {
        ID_ALLOW_SILENT_CHECK = 1012,
        ID_START_SILENT_CHECK = 1013,
        ID_OPTIONS_GROUP = 1014,
        ID_EXISTING_GROUP = 1016,
        ID_OVERWRITE_DAT_CHECK = 1017,
        ID_OVERWRITE_CP_CHECK = 1018,
        ID_OVERWRITE_SC_CHECK = 1019,
        ID_FILES_FOLDER_EDIT = 1032,
        ID_CFG_FILE_EDIT = 1037,
        ID_EXE_LOCATION_EDIT = 1038,
        ID_ALWAYS_ON_TOP_CHECK = 1569,
        ID_CREATE_CHECK = 1769,
        ID_FILES_GROUP = 1811,
    };

    CUninstallBasicSettingsPage(wxWindow* pBook, CDesignDoc& doc, CUninstallData& uninstall);

    bool TransferDataToWindow() override;
    /// Stores the create switch at once, so the other pages follow it.
    bool TransferDataFromWindow() override;
    void OnSetActive() override;

private:
    void CreateControls();
    void UpdateControls();

    CUninstallData& m_Uninstall;
    wxCheckBox* m_pCreate = nullptr;
    CTSYEdit* m_pFilesFolder = nullptr;
    CTSYEdit* m_pCfgFile = nullptr;
    CTSYEdit* m_pExeLocation = nullptr;
    wxCheckBox* m_pOverwriteDat = nullptr;
    wxCheckBox* m_pOverwriteCP = nullptr;
    wxCheckBox* m_pOverwriteSC = nullptr;
    wxCheckBox* m_pAllowSilent = nullptr;
    wxCheckBox* m_pStartSilent = nullptr;
    wxCheckBox* m_pAlwaysOnTop = nullptr;
    std::vector<wxWindow*> m_Settings;  // enabled with the uninstaller
};
