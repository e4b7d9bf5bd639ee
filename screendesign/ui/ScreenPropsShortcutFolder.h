#pragma once
// The settings page of a Select Shortcut Folder screen: its instructions, the prompt and default of the
// shortcut folder (completed from the project's destination folders), the session variable that receives
// the folder's name, and the per-user and all-users choice with its texts.

#include "screendesign/ui/ScreenSettingsPage.h"

class CScreenPropsShortcutFolder : public CScreenSettingsPage {
public:
    enum {
        IDD = 1169,
        ID_INSTRUCTIONS_GROUP = 1664,
        ID_FOLDER_GROUP = 1671,
        ID_PROMPT_LABEL = 1670,
        ID_DEFAULT_LABEL = 1669,
        ID_VARIABLE_GROUP = 1668,
        ID_VARIABLE_LABEL = 1667,
        ID_CHOICE_GROUP = 1663,
    };
    static constexpr const char* kHelpTopic = "SELECT_SHORTCUT_FOLDER_PROPERTIES";

    CScreenPropsShortcutFolder(wxWindow* pBook, CDesignDoc& doc, CTSYScreenBase& screen);

    /// Enables the choice's texts; the screen's radio buttons change with the next saving exchange.
    void OnShowChoice(wxCommandEvent& event);

private:
    void CreateControls();
    wxSizer* CreateFolderGroup();
    wxSizer* CreateChoiceGroup();
};
