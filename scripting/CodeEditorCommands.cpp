#include "scripting/CodeEditorCommands.h"

namespace {

constexpr SCodeCommandName kNames[] = {
    {CODE_CMD_UNDO, "Undo"},
    {CODE_CMD_REDO, "Redo"},
    {CODE_CMD_CUT, "Cut"},
    {CODE_CMD_COPY, "Copy"},
    {CODE_CMD_PASTE, "Paste"},
    {CODE_CMD_DELETE, "Delete"},
    {CODE_CMD_SELECT_ALL, "Select all"},
    {CODE_CMD_UPPER_CASE, "Upper case"},
    {CODE_CMD_LOWER_CASE, "Lower case"},
    {CODE_CMD_FIND, "Find"},
    {CODE_CMD_FIND_NEXT, "Find next"},
    {CODE_CMD_FIND_PREVIOUS, "Find previous"},
    {CODE_CMD_FIND_SELECTION, "Find the selected text"},
    {CODE_CMD_REPLACE, "Replace"},
    {CODE_CMD_TOGGLE_WHITESPACE, "Show whitespace"},
    {CODE_CMD_BOOKMARK_TOGGLE, "Toggle bookmark"},
    {CODE_CMD_BOOKMARK_NEXT, "Next bookmark"},
    {CODE_CMD_BOOKMARK_PREVIOUS, "Previous bookmark"},
    {CODE_CMD_BOOKMARK_FIRST, "First bookmark"},
    {CODE_CMD_BOOKMARK_LAST, "Last bookmark"},
    {CODE_CMD_BOOKMARK_CLEAR_ALL, "Clear all bookmarks"},
    {CODE_CMD_RECORD_MACRO, "Record macro"},
    {CODE_CMD_PLAY_MACRO_1, "Play macro 1"},
    {CODE_CMD_PLAY_MACRO_1 + 1, "Play macro 2"},
    {CODE_CMD_PLAY_MACRO_1 + 2, "Play macro 3"},
    {CODE_CMD_PLAY_MACRO_1 + 3, "Play macro 4"},
    {CODE_CMD_PLAY_MACRO_1 + 4, "Play macro 5"},
    {CODE_CMD_PLAY_MACRO_1 + 5, "Play macro 6"},
    {CODE_CMD_PLAY_MACRO_1 + 6, "Play macro 7"},
    {CODE_CMD_PLAY_MACRO_1 + 7, "Play macro 8"},
    {CODE_CMD_PLAY_MACRO_1 + 8, "Play macro 9"},
    {CODE_CMD_PLAY_MACRO_10, "Play macro 10"},
    {CODE_CMD_LIST_MEMBERS, "List actions"},
    {CODE_CMD_CODE_TIP, "Show the action's arguments"},
    {CODE_CMD_SETTINGS, "Editor settings"},
};

}  // namespace

std::span<const SCodeCommandName> GetCodeCommandNames()
{
    return kNames;
}
