/*
 * Holds the main window's fixed tables of commands and menu titles and answers lookups over them.
 * A window builds its menus by walking the rows of GetMainCommands in order and taking the title
 * of each row's menu from GetMainMenuTitle, while code that knows just a command's number gets its
 * row from FindMainCommand. The tables are constant and there is no other state, so the functions
 * can be called in any order.
 */
#include "designer/ui/MainFrameCommands.h"

#include <array>

namespace {

// Indexed by EMainMenu, so the titles must stand in the order of that enum: MENU_PROJECT is 2 and
// picks "&Project".
constexpr std::array kMenuTitles = {"&File", "&Edit", "&Project", "&Build", "&View"};
// Stops the build when a menu is added to the enum without a title here, or the reverse. It
// compares the counts alone; two swapped titles would still compile.
static_assert(kMenuTitles.size() == MENU_COUNT);

// The recent files sit between Save As and Exit; the frame inserts them.
constexpr SMainCommand kCommands[] = {
    {ID_FILE_NEW, MENU_FILE, "&New\tCtrl+N", "Create a new project", "wxART_NEW", false},
    {ID_FILE_OPEN, MENU_FILE, "&Open...\tCtrl+O", "Open an existing project", "wxART_FILE_OPEN", false},
    {ID_FILE_SAVE, MENU_FILE, "&Save\tCtrl+S", "Save the project", "wxART_FILE_SAVE", false},
    {ID_FILE_SAVE_AS, MENU_FILE, "Save &As...", "Save the project under a new name", nullptr, false},
    {ID_APP_EXIT, MENU_FILE, "E&xit", "Quit the design environment", nullptr, true},
    {ID_EDIT_UNDO, MENU_EDIT, "&Undo\tCtrl+Z", "Undo the last change to the project", nullptr, false},
    {ID_EDIT_REDO, MENU_EDIT, "&Redo\tCtrl+Y", "Do the change undone last again", nullptr, false},
    {ID_PROJECT_SETTINGS, MENU_PROJECT, "Project &Settings...",
     "Edit the session variables, the setup window, "
     "the system requirements and the logs",
     nullptr, false},
    {ID_PACKAGES, MENU_PROJECT, "&Packages...", "Edit the project's packages", nullptr, false},
    {ID_SCREENS, MENU_PROJECT, "&Screens...", "Edit the installer's screens", nullptr, false},
    {ID_UNINSTALL_SCREENS, MENU_PROJECT, "&Uninstall Screens...", "Edit the uninstaller's screens", nullptr, false},
    {ID_UNINSTALL_SETTINGS, MENU_PROJECT, "Uninstall Se&ttings...", "Edit what the uninstaller does", nullptr, false},
    {ID_PROJECT_LANGUAGES, MENU_PROJECT, "&Languages...", "Choose the project's languages", nullptr, false},
    {ID_PROJECT_ACTIONS, MENU_PROJECT, "Project &Actions...", "Write the scripts of the installation's events", nullptr,
     true},
    {ID_UNINSTALL_ACTIONS, MENU_PROJECT, "Uninstall A&ctions...", "Write the scripts of the uninstaller's events",
     nullptr, false},
    {ID_GLOBAL_FUNCTIONS, MENU_PROJECT, "&Global Functions...", "Write the functions every script can call", nullptr,
     false},
    {ID_RESOURCES, MENU_PROJECT, "&Resources...",
     "Edit the dependency modules, primer files, include scripts and plugins", nullptr, true},
    {ID_SCAN_FILE_DEPENDENCIES, MENU_PROJECT, "Scan File &Dependencies...", "Add the libraries a program needs",
     nullptr, false},
    {ID_SCAN_VB_PROJECT, MENU_PROJECT, "Scan &Visual Basic Project...",
     "Add the files a Visual Basic program "
     "needs",
     nullptr, false},
    {ID_PROJECT_FILE_PROPERTIES, MENU_PROJECT, "Project &File Properties...", "Describe the project file", nullptr,
     false},
    {ID_PROJECT_REPORT, MENU_PROJECT, "Project &Report...", "Write an HTML report of the project", nullptr, true},
    {ID_BUILD, MENU_BUILD, "&Build\tF7", "Build the setup", "wxART_EXECUTABLE_FILE", false},
    {ID_BUILD_STOP, MENU_BUILD, "&Stop Build", "Stop the build that runs", "wxART_CROSS_MARK", false},
    {ID_BUILD_SETTINGS, MENU_BUILD, "Build &Settings...", "Edit the build configurations", nullptr, true},
    {ID_VIEW_OUTPUT, MENU_VIEW, "&Output", "Show the Output pane", nullptr, false},
};

}  // namespace

// The span views the constant table itself, so it and pointers to its rows stay valid for the
// whole run.
std::span<const SMainCommand> GetMainCommands()
{
    return kCommands;
}

// Compares the numbers row by row; each number stands in the table once, so the first match is the
// only one.
const SMainCommand* FindMainCommand(int nId)
{
    for (const SMainCommand& command : kCommands)
        if (command.nId == nId)
            return &command;
    // Reached for numbers that have no row, such as ID_FILE_MRU_FIRST, so callers must be ready
    // for null.
    return nullptr;
}

// Takes one of the real menus, 0 to 4; MENU_COUNT is the number of titles and has none of its own.
const char* GetMainMenuTitle(EMainMenu nMenu)
{
    return kMenuTitles[static_cast<size_t>(nMenu)];
}
