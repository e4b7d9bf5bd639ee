#pragma once
// The script editor's command numbers: the menus, the toolbar and the keys send them; the file commands
// of the framework (New, Open, Save, Print, Exit, ...) are wx's own ids.

enum EScribwellCommand : int {
    ID_FILE_SAVE_ALL = 109,
    ID_ACTION_WIZARD = 32771,
    ID_EDIT_ACTION = 32772,
    ID_QUICK_SCRIPTS = 32773,  // the placeholder of the quick-scripts submenu
    ID_EDIT_DELETE = 32774,
    ID_EDIT_SELECT_ALL = 32775,
    ID_EDITOR_SETTINGS = 32776,
    ID_BOOKMARK_TOGGLE = 32816,
    ID_BOOKMARK_CLEAR_ALL = 32817,
    ID_BOOKMARK_FIRST = 32818,
    ID_BOOKMARK_PREVIOUS = 32819,
    ID_BOOKMARK_NEXT = 32820,
    ID_BOOKMARK_LAST = 32821,
    ID_MACRO_RECORD = 32822,
    ID_MACRO_PLAY_1 = 32823,  // macros 1 to 10 follow one by one
    ID_MACRO_PLAY_10 = 32832,
    ID_SYNTAX_CHECK = 32833,
    ID_DOUBLE_CLICK_EDITS = 32834,
    ID_SHOW_WHITESPACE = 32835,
    ID_REGISTRY_VALUES = 32836,
    ID_REG_IMPORT = 32837,
    ID_SCRIPT_IMPORT = 32838,
    ID_SCRIPT_EXPORT = 32839,
    ID_INSERT_VARIABLE = 32840,
    ID_INSERT_FILE_PATH = 32841,
    ID_INSERT_FOLDER_PATH = 32842,
    ID_WINDOW_CLOSE_ALL = 32858,
    ID_WINDOW_LIST = 32859,
};
