#pragma once
// The settings page of a Select Install Folder screen: its instructions, the prompt and default of the
// folder field, the session variable that receives the folder, the browse button and the disk space texts.

#include "screendesign/ui/ScreenSettingsPage.h"

class CScreenPropsInstallFolder : public CScreenSettingsPage {
public:
    enum {
        IDD = 1351,
        ID_INSTRUCTIONS_GROUP = 1005,
        ID_FOLDER_GROUP = 1007,
        ID_BROWSE_GROUP = 1013,
        ID_SPACE_GROUP = 1000,
        ID_PROMPT_LABEL = 1397,
        ID_DEFAULT_LABEL = 1880,
        ID_VARIABLE_LABEL = 1881,
        ID_BROWSE_LABEL = 1882,
    };
    static constexpr const char* kHelpTopic = "SELECT_INSTALL_FOLDER_PROPERTIES";

    CScreenPropsInstallFolder(wxWindow* pBook, CDesignDoc& doc, CTSYScreenBase& screen);

    void OnShowSpace(wxCommandEvent& event);

private:
    void CreateControls();
    wxSizer* CreateFolderGroup();
    wxSizer* CreateBrowseGroup();
    wxSizer* CreateSpaceGroup();
    void UpdateControlStates() override;
};
