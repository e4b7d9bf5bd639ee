#pragma once
// The "Project Settings" page of the setup-wide options: silent installation, the user profile the setup
// installs for, the setup window's icon, taskbar button and z-order, and the execution level it asks
// Windows for. A custom icon needs a full path; changing the execution level from "require administrator"
// earns a warning.

#include "settings/ui/SettingsPage.h"

class CProjectData;
class CTSYEdit;
class wxCheckBox;
class wxCommandEvent;
class wxRadioButton;

class CGenDesignOptions : public CSettingsPage {
public:
    enum {
        ID_START_SILENT_CHECK = 1012,
        ID_BROWSE_ICON_BUTTON = 1019,
        ID_ALLOW_SILENT_CHECK = 1552,
        ID_CURRENT_USER_RADIO = 1558,
        ID_ALL_USERS_RADIO = 1559,
        ID_CUSTOM_ICON_CHECK = 1565,
        ID_ICON_EDIT = 1566,
        ID_HIDE_TASKBAR_CHECK = 1567,
        ID_ALWAYS_ON_TOP_CHECK = 1569,
        ID_AS_INVOKER_RADIO = 1931,
        ID_HIGHEST_RADIO = 1932,
        ID_REQUIRE_ADMIN_RADIO = 1933,
    };
    static constexpr const char* kLevelQuestion =
        "It is not recommended to change this setting.\r\n\r\nWould you like to open the help file for more "
        "information?";

    CGenDesignOptions(wxWindow* pBook, CDesignDoc& doc, CProjectData& project);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;
    void OnSetActive() override;
    bool OnKillActive() override;

private:
    void CreateControls();
    void UpdateControls();
    void OnCheck(wxCommandEvent& event);
    void OnBrowse(wxCommandEvent& event);
    void OnLevel(wxCommandEvent& event);

    CProjectData& m_Project;
    wxCheckBox* m_pAllowSilent = nullptr;
    wxCheckBox* m_pStartSilent = nullptr;
    wxRadioButton* m_pCurrentUser = nullptr;
    wxRadioButton* m_pAllUsers = nullptr;
    wxCheckBox* m_pCustomIcon = nullptr;
    CTSYEdit* m_pIcon = nullptr;
    wxWindow* m_pBrowse = nullptr;
    wxCheckBox* m_pHideTaskbar = nullptr;
    wxCheckBox* m_pAlwaysOnTop = nullptr;
    wxRadioButton* m_pLevels[3] = {};
};
