#pragma once
// The commands of the custom-screen editor and of its page's Insert menu, with the insert type names the
// page hands to the editor and the control types those names give.

#include "platform/mfc/String.h"

#include <array>

enum EScreenEditorCommand : int {
    ID_INSERT_BITMAP = 33092,
    ID_INSERT_CHECK_BOX = 33093,
    ID_INSERT_COMBO_BOX = 33094,
    ID_INSERT_DIRECTORY_COMBO = 33095,
    ID_INSERT_DIRECTORY_LIST = 33096,
    ID_INSERT_EDIT = 33097,
    ID_INSERT_GROUP_BOX = 33098,
    ID_INSERT_ICON = 33099,
    ID_INSERT_LINE = 33100,
    ID_INSERT_LIST_BOX = 33101,
    ID_INSERT_LIST_VIEW = 33102,
    ID_INSERT_MASKED_EDIT = 33103,
    ID_INSERT_PATH_EDIT = 33104,
    ID_INSERT_PROGRESS_BAR = 33105,
    ID_INSERT_PUSH_BUTTON = 33106,
    ID_INSERT_RADIO_BUTTON_GROUP = 33107,
    ID_INSERT_RADIO_BUTTON = 33108,
    ID_INSERT_SCROLLABLE_TEXT = 33109,
    ID_INSERT_SELECTION_TREE = 33110,
    ID_INSERT_TEXT = 33111,
    ID_INSERT_VOLUME_COST_LIST = 33112,
    ID_INSERT_VOLUME_SELECT_COMBO = 33113,
    ID_ORDER_TOWARD_START = 33114,
    ID_ORDER_TO_START = 33115,
    ID_ORDER_TOWARD_END = 33116,
    ID_ORDER_TO_END = 33117,
    ID_CTRL_PROPERTIES = 33118,
    ID_CTRL_PROPERTIES_KEY = 33119,  // no menu item
    ID_CTRL_CUT = 33120,
    ID_CTRL_COPY = 33121,
    ID_CTRL_PASTE = 33122,
    ID_CTRL_REMOVE = 33123,
    ID_CTRL_UNUSED = 33124,  // the item of a pop-up that is never shown
};

// The editor's commands are one run of ids, bound to the editor's window at once; the insert commands
// open it, bound to the page of the Insert menu.
constexpr int kFirstInsertCommand = ID_INSERT_BITMAP;
constexpr int kLastInsertCommand = ID_INSERT_VOLUME_SELECT_COMBO;
static_assert(kFirstInsertCommand <= kLastInsertCommand && kLastInsertCommand < ID_ORDER_TOWARD_START,
              "the insert commands are the run's start and nothing else");
constexpr int kFirstScreenEditorCommand = ID_INSERT_BITMAP;
constexpr int kLastScreenEditorCommand = ID_CTRL_UNUSED;
static_assert(kFirstScreenEditorCommand <= ID_ORDER_TOWARD_START && ID_CTRL_REMOVE <= kLastScreenEditorCommand,
              "every command lies in the run");

class CScreenEditorCommands {
public:
    /// The name that selects no type: the next press selects instead of inserting.
    static constexpr const char* kPointerName = "Pointer";

    /// The eleven commands that insert a control, in the order of the Insert menus.
    static constexpr std::array<int, 11> kInsertMenu = {
        ID_INSERT_PUSH_BUTTON,  ID_INSERT_TEXT,     ID_INSERT_SCROLLABLE_TEXT, ID_INSERT_COMBO_BOX,
        ID_INSERT_RADIO_BUTTON, ID_INSERT_EDIT,     ID_INSERT_PROGRESS_BAR,    ID_INSERT_SELECTION_TREE,
        ID_INSERT_CHECK_BOX,    ID_INSERT_LIST_BOX, ID_INSERT_GROUP_BOX,
    };

    static bool IsInsertCommand(int nCommand)
    {
        return nCommand >= kFirstInsertCommand && nCommand <= kLastInsertCommand;
    }
    /// The type name of an insert command ("PushButton", ...); null for any other command.
    static const char* GetInsertTypeName(int nCommand);
    /// The control type an insert command inserts; 0 for the names that insert nothing.
    static int GetInsertType(int nCommand);
};

/// The control type of an insert type name, compared exactly; 0 (no type) for any other name.
int CtrlTypeFromName(const CString& strName);
