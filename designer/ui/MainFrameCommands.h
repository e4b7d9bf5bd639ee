#pragma once
// The main window's one command table: every menu item and toolbar button is a row here, under the
// command's fixed number, so that the pages and sheets of the other folders hook in by number.

#include "platform/ui/wx/WxCommandIds.h"

#include <span>

/// The main window's commands with the numbers the program's windows and pages know them by.
enum EMainCommand : int {
    ID_BUILD = 32777,
    ID_PROJECT_SETTINGS = 32781,
    ID_PACKAGES = 32782,
    ID_SCREENS = 32783,
    ID_PROJECT_ACTIONS = 32800,
    ID_RESOURCES = 32802,
    ID_SCAN_FILE_DEPENDENCIES = 32803,
    ID_PROJECT_REPORT = 32805,
    ID_BUILD_STOP = 33035,
    ID_PROJECT_LANGUAGES = 33038,
    ID_BUILD_SETTINGS = 33044,
    ID_UNINSTALL_SCREENS = 33046,
    ID_UNINSTALL_SETTINGS = 33047,
    ID_UNINSTALL_ACTIONS = 33048,
    ID_PROJECT_FILE_PROPERTIES = 33050,
    ID_SCAN_VB_PROJECT = 33052,
    ID_GLOBAL_FUNCTIONS = 33196,
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_MRU_FIRST = 57616,  // the recent files take 16 numbers from here
    ID_FILE_MRU_LAST = 57631,
    ID_EDIT_UNDO = 57643,
    ID_EDIT_REDO = 57644,
    ID_APP_EXIT = 57665,
    ID_VIEW_OUTPUT = 57700,
};

static_assert(ToWxId(ID_BUILD) > 5999 && ToWxId(ID_VIEW_OUTPUT) < 0x7FFF, "clear of wx's own ids, below its limit");

/// The menus of the menu bar, in their order.
enum EMainMenu : int {
    MENU_FILE = 0,
    MENU_EDIT,
    MENU_PROJECT,
    MENU_BUILD,
    MENU_VIEW,
    MENU_COUNT,
};

struct SMainCommand {
    int nId;
    EMainMenu nMenu;
    const char* pszLabel;  // with its accelerator after a tab
    const char* pszHelp;  // the status-bar text
    const char* pszArtId;  // the toolbar picture; null: not on the toolbar
    bool bSeparatorBefore;
};

/// Every command, in menu order.
std::span<const SMainCommand> GetMainCommands();
/// The row of the command, or null.
const SMainCommand* FindMainCommand(int nId);
/// The title of the menu.
const char* GetMainMenuTitle(EMainMenu nMenu);
