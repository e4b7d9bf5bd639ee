#pragma once
// The commands of the code editor control, by the numbers its hot-key table and its callers know them.

#include "platform/mfc/String.h"

#include <span>

/// Commands the control executes (ICodeEditorControl::ExecuteCommand) and its hot keys bind.
enum ECodeCommand : int {
    CODE_CMD_UPPER_CASE = 125,
    CODE_CMD_UNDO = 129,
    CODE_CMD_SELECT_ALL = 137,
    CODE_CMD_REDO = 139,
    CODE_CMD_PASTE = 140,
    CODE_CMD_LOWER_CASE = 147,
    CODE_CMD_REPLACE = 169,
    CODE_CMD_FIND_SELECTION = 176,  // the next place of the selected text, or of the word at the caret
    CODE_CMD_FIND = 178,
    CODE_CMD_FIND_NEXT = 179,
    CODE_CMD_FIND_PREVIOUS = 180,
    CODE_CMD_TOGGLE_WHITESPACE = 185,
    CODE_CMD_DELETE = 195,  // the selection, or the character after the caret
    CODE_CMD_CUT = 197,
    CODE_CMD_COPY = 198,
    CODE_CMD_BOOKMARK_TOGGLE = 204,
    CODE_CMD_BOOKMARK_PREVIOUS = 205,
    CODE_CMD_BOOKMARK_NEXT = 206,
    CODE_CMD_BOOKMARK_CLEAR_ALL = 207,
    CODE_CMD_BOOKMARK_FIRST = 208,
    CODE_CMD_BOOKMARK_LAST = 209,
    CODE_CMD_FILES_APPENDED = 212,  // dropped files were appended: the end of the text is shown
    CODE_CMD_RECORD_MACRO = 213,  // starts recording; again stops and stores the macro
    CODE_CMD_PLAY_MACRO_1 = 214,  // macros 1 to 9 follow one by one
    CODE_CMD_PLAY_MACRO_10 = 223,
    CODE_CMD_SETTINGS = 224,  // the control's own settings dialog
    CODE_CMD_LIST_MEMBERS = 242,  // asks its owner for the list
    CODE_CMD_CODE_TIP = 243,  // asks its owner for a tip
};

/// A command as the settings dialog's key list names it.
struct SCodeCommandName {
    int nCommand;
    const char* pszName;
};

/// A command of the control's owner, registered with the control so that its key list offers it and a hot key
/// can run it; the control tells its listener when one runs.
struct SRegisteredCodeCommand {
    int nCommand = 0;
    CString strName;
    CString strDescription;
};

/// The control's own commands a hot key can run, in the order the key list shows them.
std::span<const SCodeCommandName> GetCodeCommandNames();
