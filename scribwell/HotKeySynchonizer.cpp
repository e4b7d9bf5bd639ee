/*
 * Holds a fixed table pairing the script window's command ids with the edit control's command
 * numbers and unpacks it into two parallel vectors at construction. Synchronize hands each pair to
 * SyncCommand, which drops the command's old shortcuts from the frame's table and adds one for
 * each usable hot key. The frame's table is changed by copying it, editing the copy and handing
 * that back.
 */
#include "scribwell/HotKeySynchonizer.h"

#include "scribwell/AcceleratorTable.h"
#include "scribwell/AcceleratorTableOwner.h"
#include "scribwell/ScriptWindowCommandIds.h"
#include "scripting/CodeEditorCommands.h"
#include "scripting/HotKeyTable.h"

namespace {

struct SPair {
    int nEditorCommand;
    int nCodeCommand;
};

// The literals 1001 to 1012 have to match the numbers in kCommands of
// RegisteredEditorCommands.cpp, since the control's hot keys are looked up by them; a wrong one
// would give a shortcut to another command.
constexpr SPair kPairs[] = {
    {ID_SCRIPT_UNDO, CODE_CMD_UNDO},
    {ID_SCRIPT_REDO, CODE_CMD_REDO},
    {ID_SCRIPT_CUT, CODE_CMD_CUT},
    {ID_SCRIPT_COPY, CODE_CMD_COPY},
    {ID_SCRIPT_PASTE, CODE_CMD_PASTE},
    {ID_SCRIPT_SELECT_ALL, CODE_CMD_SELECT_ALL},
    {ID_SCRIPT_FIND, CODE_CMD_FIND},
    {ID_SCRIPT_REPLACE, CODE_CMD_REPLACE},
    {ID_SCRIPT_EDIT_ACTION, 1001},
    {ID_SCRIPT_BOOKMARK_TOGGLE, CODE_CMD_BOOKMARK_TOGGLE},
    {ID_SCRIPT_BOOKMARK_CLEAR_ALL, CODE_CMD_BOOKMARK_CLEAR_ALL},
    {ID_SCRIPT_BOOKMARK_FIRST, CODE_CMD_BOOKMARK_FIRST},
    {ID_SCRIPT_BOOKMARK_PREVIOUS, CODE_CMD_BOOKMARK_PREVIOUS},
    {ID_SCRIPT_BOOKMARK_NEXT, CODE_CMD_BOOKMARK_NEXT},
    {ID_SCRIPT_BOOKMARK_LAST, CODE_CMD_BOOKMARK_LAST},
    {ID_SCRIPT_RECORD_MACRO, CODE_CMD_RECORD_MACRO},
    {ID_SCRIPT_PLAY_MACRO_1, CODE_CMD_PLAY_MACRO_1},
    {ID_SCRIPT_PLAY_MACRO_1 + 1, CODE_CMD_PLAY_MACRO_1 + 1},
    {ID_SCRIPT_PLAY_MACRO_1 + 2, CODE_CMD_PLAY_MACRO_1 + 2},
    {ID_SCRIPT_PLAY_MACRO_1 + 3, CODE_CMD_PLAY_MACRO_1 + 3},
    {ID_SCRIPT_PLAY_MACRO_1 + 4, CODE_CMD_PLAY_MACRO_1 + 4},
    {ID_SCRIPT_PLAY_MACRO_1 + 5, CODE_CMD_PLAY_MACRO_1 + 5},
    {ID_SCRIPT_PLAY_MACRO_1 + 6, CODE_CMD_PLAY_MACRO_1 + 6},
    {ID_SCRIPT_PLAY_MACRO_1 + 7, CODE_CMD_PLAY_MACRO_1 + 7},
    {ID_SCRIPT_PLAY_MACRO_1 + 8, CODE_CMD_PLAY_MACRO_1 + 8},
    {ID_SCRIPT_PLAY_MACRO_10, CODE_CMD_PLAY_MACRO_10},
    {ID_SCRIPT_SHOW_WHITESPACE, CODE_CMD_TOGGLE_WHITESPACE},
    {ID_SCRIPT_SYNTAX_CHECK, 1002},
    {ID_SCRIPT_DOUBLE_CLICK_EDIT, 1003},
    {ID_SCRIPT_IMPORT_REGISTRY, 1004},
    {ID_SCRIPT_IMPORT_REG_FILE, 1005},
    {ID_SCRIPT_IMPORT, 1006},
    {ID_SCRIPT_EXPORT, 1007},
    {ID_SCRIPT_FILE_PRINT, 1008},
    {ID_SCRIPT_INSERT_VARIABLE, 1009},
    {ID_SCRIPT_INSERT_FILE_PATH, 1010},
    {ID_SCRIPT_INSERT_FOLDER_PATH, 1011},
    {ID_SCRIPT_DELETE, CODE_CMD_DELETE},
    {ID_SCRIPT_ACTION_WIZARD, 1012},
};
// A row added or removed without changing kPairCount, now 39, stops the build here.
static_assert(std::size(kPairs) == CHotKeySynchonizer::kPairCount);

}  // namespace

CHotKeySynchonizer::CHotKeySynchonizer(const CHotKeyTable& hotKeys, IAcceleratorTableOwner* pFrame)
    : m_HotKeys(hotKeys),
      m_pFrame(pFrame)
{
    for (const SPair& pair : kPairs)
        AddPair(static_cast<DWORD>(pair.nEditorCommand), static_cast<DWORD>(pair.nCodeCommand));
}

CHotKeySynchonizer::~CHotKeySynchonizer() = default;

void CHotKeySynchonizer::AddPair(DWORD nEditorCommand, DWORD nCodeCommand)
{
    // Both vectors grow together, so index i in one belongs to index i in the other.
    m_EditorCommands.push_back(nEditorCommand);
    m_CodeCommands.push_back(nCodeCommand);
}

void CHotKeySynchonizer::Synchronize()
{
    for (size_t i = 0; i < m_EditorCommands.size(); ++i)
        SyncCommand(m_EditorCommands[i], m_CodeCommands[i]);
}

void CHotKeySynchonizer::SyncCommand(DWORD nEditorCommand, DWORD nCodeCommand)
{
    const WORD nCommand = static_cast<WORD>(nEditorCommand);
    if (m_pFrame && m_pFrame->GetAcceleratorTable()) {
        CAcceleratorTable table = *m_pFrame->GetAcceleratorTable();
        // Removal comes before the hot keys are looked up, so a command without any ends with no
        // shortcut: with none for 1001, the frame's Ctrl+E for Edit Action goes.
        table.RemoveCommand(nCommand);
        m_pFrame->SetAcceleratorTable(table);
    }
    const std::vector<SHotKey> hotKeys = m_HotKeys.GetHotKeys(static_cast<int>(nCodeCommand));
    if (hotKeys.empty() || !m_pFrame || !m_pFrame->GetAcceleratorTable())
        return;
    // The table is fetched again because the frame has been given a new one since the first copy.
    CAcceleratorTable table = *m_pFrame->GetAcceleratorTable();
    // Hot keys whose first key is 0 add nothing; two usable ones give the same command two
    // shortcuts.
    for (const SHotKey& hotKey : hotKeys)
        if (hotKey.m_nKey1 != 0)
            table.Add(CAcceleratorTable::FromHotKey(hotKey, nCommand));
    m_pFrame->SetAcceleratorTable(table);
}
