#pragma once
// The command set the list pages share, with its fixed ids (menu commands of the pages and their keys).

enum EListCommand : int {
    ID_LIST_UNDO = 32906,
    ID_LIST_REDO = 32907,
    ID_LIST_CUT = 33055,
    ID_LIST_COPY = 33056,
    ID_LIST_PASTE = 33057,
    ID_LIST_SELECT_ALL = 33058,
    ID_LIST_SELECT_NONE = 33059,
    ID_LIST_ADD = 33060,
    ID_LIST_REMOVE = 33061,
    ID_LIST_MOVE_UP = 33062,
    ID_LIST_MOVE_DOWN = 33063,
    ID_LIST_PROPERTIES = 33064,
};

// The two runs of consecutive ids, each bound to a handler at once.
constexpr int kListHistoryFirst = ID_LIST_UNDO;
constexpr int kListHistoryLast = ID_LIST_REDO;
constexpr int kListEditFirst = ID_LIST_CUT;
constexpr int kListEditLast = ID_LIST_PROPERTIES;
static_assert(kListHistoryLast - kListHistoryFirst + 1 == 2, "Undo and Redo");
static_assert(kListEditLast - kListEditFirst + 1 == 10, "Cut to Properties, without a gap");
static_assert(kListHistoryLast < kListEditFirst, "the runs do not overlap");
