/*
 * Translates the main frame's command numbers into the code editor's own and passes them on to the
 * editor. RunCommand and GetCommandState both go through ToEditorCommand and return false for a
 * number it does not know, which tells the caller that the command was not handled here.
 */
#include "scribwell/ui/CodeEditorCommandRouter.h"

#include "scribwell/ScribwellCommands.h"

namespace {

struct SRoute {
    int nCommand;
    int nEditorCommand;
};

constexpr SRoute kRoutes[] = {
    {ID_ACTION_WIZARD, ID_CODE_ADD_ACTION},
    {ID_EDIT_ACTION, ID_CODE_EDIT_ACTION},
    {ID_INSERT_VARIABLE, ID_CODE_INSERT_VARIABLE},
    {ID_INSERT_FILE_PATH, ID_CODE_INSERT_FILE_PATH},
    {ID_INSERT_FOLDER_PATH, ID_CODE_INSERT_FOLDER_PATH},
    {ID_BOOKMARK_TOGGLE, ID_CODE_BOOKMARK_TOGGLE},
    {ID_BOOKMARK_CLEAR_ALL, ID_CODE_BOOKMARK_CLEAR_ALL},
    {ID_BOOKMARK_FIRST, ID_CODE_BOOKMARK_FIRST},
    {ID_BOOKMARK_PREVIOUS, ID_CODE_BOOKMARK_PREVIOUS},
    {ID_BOOKMARK_NEXT, ID_CODE_BOOKMARK_NEXT},
    {ID_BOOKMARK_LAST, ID_CODE_BOOKMARK_LAST},
    {ID_MACRO_RECORD, ID_CODE_RECORD_MACRO},
    {ID_SYNTAX_CHECK, ID_CODE_SYNTAX_CHECK},
    {ID_DOUBLE_CLICK_EDITS, ID_CODE_DOUBLE_CLICK_EDITS},
    {ID_SHOW_WHITESPACE, ID_CODE_SHOW_WHITESPACE},
    {ID_SCRIPT_IMPORT, ID_CODE_OPEN_SCRIPT},
    {ID_SCRIPT_EXPORT, ID_CODE_SAVE_SCRIPT},
    {ID_EDITOR_SETTINGS, ID_CODE_EDITOR_SETTINGS},
};

}  // namespace

int CCodeEditorCommandRouter::ToEditorCommand(int nCommand)
{
    // The ten macro commands are mapped by their distance from the first, so both number ranges
    // must run on without gaps in the same order: ID_MACRO_PLAY_3 gives ID_CODE_PLAY_MACRO_1 + 2.
    if (nCommand >= ID_MACRO_PLAY_1 && nCommand <= ID_MACRO_PLAY_10)
        return ID_CODE_PLAY_MACRO_1 + nCommand - ID_MACRO_PLAY_1;
    for (const SRoute& route : kRoutes)
        if (route.nCommand == nCommand)
            return route.nEditorCommand;
    return 0;
}

bool CCodeEditorCommandRouter::RunCommand(int nCommand)
{
    const int nEditorCommand = ToEditorCommand(nCommand);
    // The result is also false when the editor itself refuses a command that has a route.
    return nEditorCommand != 0 && m_Editor.RunCommand(nEditorCommand);
}

bool CCodeEditorCommandRouter::GetCommandState(int nCommand, SCodeMenuItemState& state)
{
    const int nEditorCommand = ToEditorCommand(nCommand);
    // The caller's state stays as it was when there is no route.
    if (nEditorCommand == 0)
        return false;
    state = m_Editor.GetMenuItemState(nEditorCommand);
    return true;
}
