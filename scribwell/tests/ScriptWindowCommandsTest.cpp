#include "platform/tests/TempTree.h"
#include "platform/win32/VirtualKeys.h"
#include "scribwell/RegisteredEditorCommands.h"
#include "scribwell/ScriptWindowCommandIds.h"
#include "scribwell/tests/ScriptWindowFixture.h"
#include "scripting/CodeEditorCommands.h"
#include "scripting/HotKeyTable.h"

namespace {

class ScriptWindowCommandsTest : public ScriptWindowFixture {};

TEST_F(ScriptWindowCommandsTest, TheTwelveCommandsAreRegisteredWithTheirNames)
{
    const std::vector<SRegisteredCodeCommand>& registered = m_Control.GetRegisteredCommands();
    ASSERT_EQ(registered.size(), 12u);
    EXPECT_EQ(registered[0].nCommand, 1001);
    EXPECT_EQ(registered[0].strName, "Edit Action");
    EXPECT_EQ(registered[0].strDescription, "Edit the currently selected action");
    EXPECT_EQ(registered[2].strName, "Toggle Double-click Edit");
    EXPECT_EQ(registered[2].strDescription, "Toggle whether double-clicking an action opens the action editor");
    EXPECT_EQ(registered[4].strName, "Import .REG File");
    EXPECT_EQ(registered[10].strDescription, "Insert a folder reference into the script");
    EXPECT_EQ(registered[11].strName, "Action Wizard");
    EXPECT_EQ(registered[11].strDescription, "Insert a new action using the Action Wizard");
    // the set-up binds no hot key of its own
    EXPECT_TRUE(m_Control.GetHotKeys().GetHotKeys(CODE_CMD_CODE_TIP) == CHotKeyTable().GetHotKeys(CODE_CMD_CODE_TIP));
}

TEST_F(ScriptWindowCommandsTest, ARegisteredCommandRunsItsWindowCommandAndOthersAreNotAnswered)
{
    SetText("x = 1", 0, 0);
    m_Control.ExecuteCommand(1002);  // syntax check with its success message
    ASSERT_EQ(m_Ui.Boxes().size(), 1u);
    m_Control.ExecuteCommand(1003);
    EXPECT_EQ(m_Commands.GetDoubleClickEdit(), 1);
    m_Control.ExecuteCommand(1008);
    EXPECT_EQ(m_Control.GetPrintCount(), 1);
    m_Host.m_strVariable = "_SourceFolder";
    m_Control.GetHotKeys().Bind(SHotKey::Of(HOTKEYF_CONTROL | HOTKEYF_ALT, 'V'), 1009);
    EXPECT_TRUE(m_Control.PressHotKey(HOTKEYF_CONTROL | HOTKEYF_ALT, 'V'));
    EXPECT_EQ(m_Control.GetAllText(), "_SourceFolderx = 1");
    EXPECT_FALSE(m_Commands.OnRegisteredCommand(1000));
    EXPECT_FALSE(m_Commands.OnRegisteredCommand(1013));
    EXPECT_TRUE(m_Commands.OnRegisteredCommand(1012));
}

TEST_F(ScriptWindowCommandsTest, TheCommandStatesFollowTheControl)
{
    SetText("abc", 0, 0);
    struct SCase {
        int nId;
        bool bEnabled;
    };
    const SCase before[] = {
        {ID_SCRIPT_COPY, false},  {ID_SCRIPT_CUT, false},          {ID_SCRIPT_REDO, false},
        {ID_SCRIPT_DELETE, true}, {ID_SCRIPT_ACTION_WIZARD, true}, {ID_SCRIPT_QUICK_SCRIPTS, false},
    };
    for (const SCase& c : before)
        EXPECT_EQ(m_Commands.GetCommandState(c.nId).m_bEnabled, c.bEnabled) << c.nId;
    m_Control.SetSelection({0, 0}, {0, 1});
    EXPECT_TRUE(m_Commands.GetCommandState(ID_SCRIPT_COPY).m_bEnabled);
    m_Commands.RunCommand(ID_SCRIPT_CUT);
    EXPECT_EQ(m_Control.GetAllText(), "bc");
    EXPECT_TRUE(m_Commands.GetCommandState(ID_SCRIPT_UNDO).m_bEnabled);
    EXPECT_TRUE(m_Commands.GetCommandState(ID_SCRIPT_PASTE).m_bEnabled);
    m_Commands.RunCommand(ID_SCRIPT_UNDO);
    EXPECT_EQ(m_Control.GetAllText(), "abc");
    EXPECT_TRUE(m_Commands.GetCommandState(ID_SCRIPT_REDO).m_bEnabled);
    EXPECT_FALSE(m_Commands.GetCommandState(ID_SCRIPT_SHOW_WHITESPACE).m_bChecked);
    m_Commands.RunCommand(ID_SCRIPT_SHOW_WHITESPACE);
    EXPECT_TRUE(m_Commands.GetCommandState(ID_SCRIPT_SHOW_WHITESPACE).m_bChecked);
}

TEST_F(ScriptWindowCommandsTest, CommandsReachTheControlByItsNumbers)
{
    struct SCase {
        int nId;
        int nCommand;
    };
    const SCase cases[] = {
        {ID_SCRIPT_DELETE, 195},
        {ID_SCRIPT_SELECT_ALL, 137},
        {ID_SCRIPT_BOOKMARK_FIRST, 208},
        {ID_SCRIPT_BOOKMARK_PREVIOUS, 205},
        {ID_SCRIPT_BOOKMARK_NEXT, 206},
        {ID_SCRIPT_BOOKMARK_LAST, 209},
        {ID_SCRIPT_RECORD_MACRO, 213},
        {ID_SCRIPT_PLAY_MACRO_1, 214},
        {ID_SCRIPT_PLAY_MACRO_10, 223},
        {ID_SCRIPT_SHOW_WHITESPACE, 185},
        {ID_SCRIPT_FIND, 178},
        {ID_SCRIPT_REPLACE, 169},
        {ID_SCRIPT_BOOKMARK_TOGGLE, 204},
        {ID_SCRIPT_BOOKMARK_CLEAR_ALL, 207},
    };
    for (const SCase& c : cases) {
        const size_t nBefore = m_Control.GetExecutedCommands().size();
        ASSERT_TRUE(m_Commands.RunCommand(c.nId)) << c.nId;
        ASSERT_GT(m_Control.GetExecutedCommands().size(), nBefore) << c.nId;
        EXPECT_EQ(m_Control.GetExecutedCommands()[nBefore], c.nCommand) << c.nId;
    }
    EXPECT_FALSE(m_Commands.RunCommand(ID_SCRIPT_QUICK_SCRIPTS));
    EXPECT_FALSE(CScriptWindowCommands::HasCommand(ID_SCRIPT_QUICK_SCRIPTS));
    EXPECT_TRUE(CScriptWindowCommands::HasCommand(ID_SCRIPT_FILE_PRINT));
    for (const SRegisteredEditorCommand& command : GetRegisteredEditorCommands())
        EXPECT_TRUE(CScriptWindowCommands::HasCommand(command.nCommandId)) << command.nNumber;
}

TEST_F(ScriptWindowCommandsTest, DeleteTakesTheSelectionOrTheNextCharacter)
{
    SetText("abc\r\nd", 0, 1);
    m_Commands.RunCommand(ID_SCRIPT_DELETE);
    EXPECT_EQ(m_Control.GetAllText(), "ac\r\nd");
    m_Control.MoveCaret(0, 2);
    m_Commands.RunCommand(ID_SCRIPT_DELETE);
    EXPECT_EQ(m_Control.GetAllText(), "acd");
    m_Control.SetSelection({0, 0}, {0, 2});
    m_Commands.RunCommand(ID_SCRIPT_DELETE);
    EXPECT_EQ(m_Control.GetAllText(), "d");
}

TEST_F(ScriptWindowCommandsTest, TheBookmarkMarginShowsWhileALineIsBookmarked)
{
    SetText("a\r\nb", 0, 0);
    m_Commands.RunCommand(ID_SCRIPT_BOOKMARK_TOGGLE);
    EXPECT_EQ(m_Control.GetProperty(CODE_PROP_LEFTMARGIN), 1);
    m_Control.MoveCaret(1, 0);
    m_Commands.RunCommand(ID_SCRIPT_BOOKMARK_TOGGLE);
    m_Commands.RunCommand(ID_SCRIPT_BOOKMARK_TOGGLE);
    EXPECT_EQ(m_Control.GetProperty(CODE_PROP_LEFTMARGIN), 1);
    m_Control.MoveCaret(0, 0);
    m_Commands.RunCommand(ID_SCRIPT_BOOKMARK_TOGGLE);
    EXPECT_EQ(m_Control.GetProperty(CODE_PROP_LEFTMARGIN), 0);
    m_Commands.RunCommand(ID_SCRIPT_BOOKMARK_TOGGLE);
    m_Commands.RunCommand(ID_SCRIPT_BOOKMARK_CLEAR_ALL);
    EXPECT_TRUE(m_Control.GetBookmarks().empty());
    EXPECT_EQ(m_Control.GetProperty(CODE_PROP_LEFTMARGIN), 0);
}

TEST_F(ScriptWindowCommandsTest, ASettingsChangeOfTheControlIsSaved)
{
    CTempTree tree;
    m_Commands.SetCodePreferencesFile(tree.Path("_codeprefs.xml"));
    m_Control.ExecuteCommand(CODE_CMD_SETTINGS);
    EXPECT_TRUE(tree.Exists("_codeprefs.xml"));
}

}  // namespace
