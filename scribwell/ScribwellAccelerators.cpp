/*
 * Spells out the frame's starting shortcuts as a constant array and returns them as a new table on
 * each call. CHotKeySynchonizer later removes rows by command, so only commands among its pairs
 * can lose theirs; New, Open, Save, the pane commands and the editor settings are not among them.
 */
#include "scribwell/ScribwellAccelerators.h"

#include "platform/win32/VirtualKeys.h"
#include "scribwell/ScribwellCommands.h"
#include "scribwell/ScriptWindowCommandIds.h"

namespace {

// Every combination below includes this flag, so the key column holds virtual-key codes; for
// letters these equal the capitals' character codes, hence 'N' and not 'n'.
constexpr BYTE kKey = CAcceleratorTable::kVirtKey;
constexpr BYTE kCtrl = kKey | CAcceleratorTable::kControl;
constexpr BYTE kShift = kKey | CAcceleratorTable::kShift;
constexpr BYTE kAlt = kKey | CAcceleratorTable::kAlt;
constexpr BYTE kCtrlShift = kCtrl | CAcceleratorTable::kShift;
// The function keys' codes are consecutive: 0x70 for F1 plus 5 is 0x75, F6.
constexpr WORD kF6 = VK_F1 + 5;

// A command may have several rows, as Undo has Ctrl+Z and Alt+Backspace.
constexpr SAccelerator kEntries[] = {
    {kCtrl, 'N', ID_FILE_NEW},
    {kCtrl, 'O', ID_FILE_OPEN},
    {kCtrl, 'S', ID_FILE_SAVE},
    {kCtrlShift, 'S', ID_FILE_SAVE_ALL},
    {kCtrl, 'P', ID_SCRIPT_FILE_PRINT},
    {kCtrl, 'Z', ID_SCRIPT_UNDO},
    {kAlt, VK_BACK, ID_SCRIPT_UNDO},
    {kCtrl, 'Y', ID_SCRIPT_REDO},
    {kCtrl, 'X', ID_SCRIPT_CUT},
    {kShift, VK_DELETE, ID_SCRIPT_CUT},
    {kCtrl, 'C', ID_SCRIPT_COPY},
    {kCtrl, VK_INSERT, ID_SCRIPT_COPY},
    {kCtrl, 'V', ID_SCRIPT_PASTE},
    {kShift, VK_INSERT, ID_SCRIPT_PASTE},
    {kKey, VK_DELETE, ID_SCRIPT_DELETE},
    {kCtrl, 'A', ID_SCRIPT_SELECT_ALL},
    {kCtrl, 'F', ID_SCRIPT_FIND},
    {kCtrl, 'H', ID_SCRIPT_REPLACE},
    {kCtrl, 'W', ID_SCRIPT_ACTION_WIZARD},
    {kCtrl, 'E', ID_SCRIPT_EDIT_ACTION},
    {kCtrl, 'B', ID_SCRIPT_INSERT_VARIABLE},
    {kCtrl, 'I', ID_SCRIPT_INSERT_FILE_PATH},
    {kCtrl, 'D', ID_SCRIPT_INSERT_FOLDER_PATH},
    {kCtrl, VK_F3, ID_SCRIPT_BOOKMARK_TOGGLE},
    {kKey, VK_F3, ID_SCRIPT_BOOKMARK_NEXT},
    {kShift, VK_F3, ID_SCRIPT_BOOKMARK_PREVIOUS},
    {kCtrlShift, 'R', ID_SCRIPT_RECORD_MACRO},
    {kAlt, VK_RETURN, ID_SCRIPT_EDITOR_SETTINGS},
    {kKey, kF6, ID_NEXT_PANE},
    {kShift, kF6, ID_PREV_PANE},
};

}  // namespace

CAcceleratorTable GetScribwellAccelerators()
{
    return CAcceleratorTable(std::vector<SAccelerator>(std::begin(kEntries), std::end(kEntries)));
}
