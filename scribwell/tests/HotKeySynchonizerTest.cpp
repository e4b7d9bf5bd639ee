#include "scribwell/HotKeySynchonizer.h"

#include "platform/win32/VirtualKeys.h"
#include "scribwell/AcceleratorTable.h"
#include "scribwell/ScribwellAccelerators.h"
#include "scribwell/ScribwellCommands.h"
#include "scribwell/ScriptWindowCommandIds.h"
#include "scribwell/tests/ScriptWindowFixture.h"
#include "scripting/CodeEditorCommands.h"
#include "scripting/HotKeyTable.h"

namespace {

constexpr BYTE kCtrl = CAcceleratorTable::kVirtKey | CAcceleratorTable::kControl;
constexpr BYTE kCtrlAlt = kCtrl | CAcceleratorTable::kAlt;
constexpr WORD kNewCommand = 57600;

TEST(HotKeySynchonizerTest, HoldsItsPairsInOrder)
{
    const CHotKeyTable hotKeys;
    const CHotKeySynchonizer sync(hotKeys, nullptr);
    ASSERT_EQ(sync.GetPairCount(), 39u);
    EXPECT_EQ(sync.GetEditorCommand(0), 57643u);
    EXPECT_EQ(sync.GetCodeCommand(0), 129u);
    EXPECT_EQ(sync.GetEditorCommand(2), 57635u);
    EXPECT_EQ(sync.GetCodeCommand(2), 197u);
    EXPECT_EQ(sync.GetEditorCommand(27), 32833u);
    EXPECT_EQ(sync.GetCodeCommand(27), 1002u);
    EXPECT_EQ(sync.GetEditorCommand(33), 57607u);
    EXPECT_EQ(sync.GetCodeCommand(33), 1008u);
    EXPECT_EQ(sync.GetEditorCommand(37), 32774u);
    EXPECT_EQ(sync.GetCodeCommand(37), 195u);
    EXPECT_EQ(sync.GetEditorCommand(38), 32771u);
    EXPECT_EQ(sync.GetCodeCommand(38), 1012u);
}

TEST(HotKeySynchonizerTest, ANewHotKeyReplacesTheCommandsShortcutsAndLeavesTheOthers)
{
    CHotKeyTable hotKeys;
    hotKeys.Bind(SHotKey::Of(HOTKEYF_CONTROL | HOTKEYF_ALT, 'K'), 1002);
    hotKeys.Bind(SHotKey{HOTKEYF_CONTROL, 'Q', HOTKEYF_CONTROL, 'W'}, 1012);
    CFrameShortcuts frame;
    frame.m_Table = CAcceleratorTable({
        {kCtrl, 'K', ID_SCRIPT_SYNTAX_CHECK},
        {kCtrl, 'N', kNewCommand},
        {kCtrl, 'J', ID_SCRIPT_SYNTAX_CHECK},
        {kCtrl, 'W', ID_SCRIPT_ACTION_WIZARD},
        {kCtrl, 'G', 12345},
    });

    CHotKeySynchonizer(hotKeys, &frame).Synchronize();
    const CAcceleratorTable& table = *frame.m_Table;
    EXPECT_EQ(table.FindCommand(kCtrlAlt, 'K'), ID_SCRIPT_SYNTAX_CHECK);
    EXPECT_EQ(table.FindCommand(kCtrl, 'K'), 0);
    EXPECT_EQ(table.FindCommand(kCtrl, 'J'), 0);
    EXPECT_EQ(table.GetCommandEntries(ID_SCRIPT_SYNTAX_CHECK).size(), 1u);
    // a pair of keystrokes reaches the frame as its first
    EXPECT_EQ(table.FindCommand(kCtrl, 'Q'), ID_SCRIPT_ACTION_WIZARD);
    EXPECT_EQ(table.FindCommand(kCtrl, 'W'), 0);
    EXPECT_EQ(table.FindCommand(kCtrl, 'N'), kNewCommand);
    EXPECT_EQ(table.FindCommand(kCtrl, 'G'), 12345);
    // the control's own defaults come over for their commands
    EXPECT_EQ(table.FindCommand(kCtrl, 'Z'), ID_SCRIPT_UNDO);
    EXPECT_EQ(table.FindCommand(CAcceleratorTable::kVirtKey | CAcceleratorTable::kAlt, VK_BACK), ID_SCRIPT_UNDO);
}

TEST(HotKeySynchonizerTest, AFrameWithoutShortcutsStaysWithout)
{
    CHotKeyTable hotKeys;
    CFrameShortcuts frame;
    CHotKeySynchonizer(hotKeys, &frame).Synchronize();
    EXPECT_FALSE(frame.m_Table);
    EXPECT_EQ(frame.m_nSets, 0);
    CHotKeySynchonizer(hotKeys, nullptr).Synchronize();
}

class EditorSettingsTest : public ScriptWindowFixture {};

TEST_F(EditorSettingsTest, TheSettingsCommandSynchronisesTheFramesShortcuts)
{
    m_Host.m_Frame.m_Table = GetScribwellAccelerators();
    m_Host.m_Frame.m_Table->Add({kCtrl, 'K', ID_SCRIPT_SYNTAX_CHECK});
    m_Control.GetHotKeys().Bind(SHotKey::Of(HOTKEYF_CONTROL | HOTKEYF_ALT, 'K'), 1002);
    const CAcceleratorTable before = *m_Host.m_Frame.m_Table;

    ASSERT_TRUE(m_Commands.RunCommand(ID_SCRIPT_EDITOR_SETTINGS));
    EXPECT_EQ(m_Control.GetExecutedCommands().front(), CODE_CMD_SETTINGS);
    const CAcceleratorTable& after = *m_Host.m_Frame.m_Table;
    EXPECT_EQ(after.FindCommand(kCtrlAlt, 'K'), ID_SCRIPT_SYNTAX_CHECK);
    EXPECT_EQ(after.FindCommand(kCtrl, 'K'), 0);
    // what no pair names stays as it was
    for (int nCommand : {int{ID_FILE_NEW}, int{ID_FILE_OPEN}, int{ID_FILE_SAVE}, int{ID_FILE_SAVE_ALL},
                         int{ID_NEXT_PANE}, int{ID_PREV_PANE}, int{ID_SCRIPT_EDITOR_SETTINGS}})
        EXPECT_EQ(after.GetCommandEntries(static_cast<WORD>(nCommand)),
                  before.GetCommandEntries(static_cast<WORD>(nCommand)))
            << nCommand;
}

TEST(AcceleratorTableTest, RemovingMovesTheLastEntryIntoEachFreedPlace)
{
    CAcceleratorTable table({{kCtrl, 'A', 1}, {kCtrl, 'B', 2}, {kCtrl, 'C', 1}, {kCtrl, 'D', 3}, {kCtrl, 'E', 4}});
    table.RemoveCommand(1);
    EXPECT_EQ(table.GetEntries(), (std::vector<SAccelerator>{{kCtrl, 'E', 4}, {kCtrl, 'B', 2}, {kCtrl, 'D', 3}}));
    table.RemoveCommand(9);
    EXPECT_EQ(table.GetEntries().size(), 3u);
}

TEST(AcceleratorTableTest, TheFramesTableAndItsShortcutTexts)
{
    const CAcceleratorTable table = GetScribwellAccelerators();
    struct SCase {
        WORD nCommand;
        const char* pszText;
    };
    const SCase cases[] = {
        {ID_SCRIPT_ACTION_WIZARD, "Ctrl+W"},
        {ID_SCRIPT_EDIT_ACTION, "Ctrl+E"},
        {ID_SCRIPT_INSERT_FILE_PATH, "Ctrl+I"},
        {ID_SCRIPT_BOOKMARK_TOGGLE, "Ctrl+F3"},
        {ID_SCRIPT_BOOKMARK_PREVIOUS, "Shift+F3"},
        {ID_SCRIPT_RECORD_MACRO, "Ctrl+Shift+R"},
        {ID_SCRIPT_EDITOR_SETTINGS, "Alt+Enter"},
        {ID_SCRIPT_DELETE, "Del"},
        {ID_SCRIPT_SYNTAX_CHECK, ""},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(table.GetShortcutText(c.nCommand), c.pszText) << c.nCommand;
    EXPECT_EQ(table.GetCommandEntries(ID_SCRIPT_UNDO).size(), 2u);
    EXPECT_EQ(table.GetEntries().size(), 30u);
}

}  // namespace
