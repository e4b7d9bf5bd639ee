#pragma once
// The main frame's own command numbers, besides the script window's (ScriptWindowCommandIds.h): Save All,
// the Window menu's, and the framework's file, pane, bar and About commands; the file commands the frame
// hands on to wx's document commands.

enum EScribwellCommand : int {
    ID_FILE_SAVE_ALL = 109,
    ID_WINDOW_CLOSE_ALL = 32858,
    ID_WINDOW_LIST = 32859,
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_CLOSE = 57602,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT_SETUP = 57606,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
};
