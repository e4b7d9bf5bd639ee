/*
 * Keeps a constant table that ties each control command number to a script window command, a name
 * and a description, and offers it whole for registering or by number for running. Both functions
 * hand out views of static storage, so callers may keep them and must not free them.
 */
#include "scribwell/RegisteredEditorCommands.h"

#include "scribwell/ScriptWindowCommandIds.h"

#include <algorithm>

namespace {

// kPairs in HotKeySynchonizer.cpp repeats these number and id pairs, so a change here needs the
// same change there.
constexpr SRegisteredEditorCommand kCommands[] = {
    {1001, ID_SCRIPT_EDIT_ACTION, "Edit Action", "Edit the currently selected action"},
    {1002, ID_SCRIPT_SYNTAX_CHECK, "Syntax Check", "Perform a syntax check on the script"},
    {1003, ID_SCRIPT_DOUBLE_CLICK_EDIT, "Toggle Double-click Edit",
     "Toggle whether double-clicking an action opens the action editor"},
    {1004, ID_SCRIPT_IMPORT_REGISTRY, "Import Registry Values", "Import Registry values to actions"},
    {1005, ID_SCRIPT_IMPORT_REG_FILE, "Import .REG File", "Import a .REG file to actions"},
    {1006, ID_SCRIPT_IMPORT, "Import Script", "Import script from a file"},
    {1007, ID_SCRIPT_EXPORT, "Export Script", "Export script to a file"},
    {1008, ID_SCRIPT_FILE_PRINT, "Print", "Print the script"},
    {1009, ID_SCRIPT_INSERT_VARIABLE, "Insert Variable", "Insert a variable into the script"},
    {1010, ID_SCRIPT_INSERT_FILE_PATH, "Insert File Path", "Insert a file path into the script"},
    {1011, ID_SCRIPT_INSERT_FOLDER_PATH, "Insert Folder Path", "Insert a folder reference into the script"},
    {1012, ID_SCRIPT_ACTION_WIZARD, "Action Wizard", "Insert a new action using the Action Wizard"},
};

}  // namespace

std::span<const SRegisteredEditorCommand> GetRegisteredEditorCommands()
{
    return kCommands;
}

const SRegisteredEditorCommand* FindRegisteredEditorCommand(int nNumber)
{
    // A linear search by number: 1005 yields the row of ID_SCRIPT_IMPORT_REG_FILE, while 1013
    // reaches the end and yields null.
    const auto* pFound =
        std::find_if(std::begin(kCommands), std::end(kCommands),
                     [&](const SRegisteredEditorCommand& command) { return command.nNumber == nNumber; });
    return pFound == std::end(kCommands) ? nullptr : pFound;
}
