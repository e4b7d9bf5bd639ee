/*
 * Drives the in-memory code editor control through its text, clipboard, hot key, bookmark, macro,
 * settings, file and colouring functions and checks what it reports back. Each test gets a fresh
 * control beside a recording user interface, which holds the clipboard that cut and paste go
 * through. Lines and columns count from 0, and many steps lean on the caret or selection left by
 * the step before, so their order matters.
 */
#include "scripting/MemoryCodeEditorControl.h"

#include "platform/tests/TempTree.h"
#include "platform/ui/RecordingUserInterface.h"
#include "platform/win32/VirtualKeys.h"
#include "scripting/CodeEditorCommands.h"

#include <gtest/gtest.h>

class MemoryCodeEditorControlTest : public ::testing::Test {
protected:
    void Select(int nLine1, int nColumn1, int nLine2, int nColumn2)
    {
        m_Control.SetSelection({nLine1, nColumn1}, {nLine2, nColumn2});
    }

    // Never passed to the control, yet its clipboard commands reach it; declared first, so it is
    // built before m_Control and destroyed after it.
    CRecordingUserInterface m_Ui;
    CMemoryCodeEditorControl m_Control;
};

TEST_F(MemoryCodeEditorControlTest, EditsUndoAndRedoInOrder)
{
    m_Control.SetAllText("a = 1");
    m_Control.InsertAtCaret("-- x\r\n");
    m_Control.InsertAtCaret("b = 2\r\n");
    EXPECT_EQ(m_Control.GetAllText(), "-- x\r\nb = 2\r\na = 1");
    EXPECT_TRUE(m_Control.IsModified());
    m_Control.Undo();
    EXPECT_EQ(m_Control.GetAllText(), "-- x\r\na = 1");
    EXPECT_TRUE(m_Control.CanRedo());
    m_Control.Redo();
    EXPECT_EQ(m_Control.GetAllText(), "-- x\r\nb = 2\r\na = 1");
    EXPECT_FALSE(m_Control.CanRedo());
}

TEST_F(MemoryCodeEditorControlTest, TheClipboardIsTheUserInterfacesAndANoSelectionCopyLeavesIt)
{
    m_Control.SetAllText("alpha beta");
    ASSERT_TRUE(m_Ui.SetClipboardText("kept"));
    m_Control.Copy();
    CString strClip;
    ASSERT_TRUE(m_Ui.GetClipboardText(strClip));
    EXPECT_EQ(strClip, "kept");
    // The end column is exclusive: 0 to 5 takes "alpha" and leaves " beta", whose end is column 5,
    // where the paste goes.
    Select(0, 0, 0, 5);
    EXPECT_TRUE(m_Control.CanCut());
    m_Control.Cut();
    ASSERT_TRUE(m_Ui.GetClipboardText(strClip));
    EXPECT_EQ(strClip, "alpha");
    EXPECT_EQ(m_Control.GetAllText(), " beta");
    m_Control.SetSelection({0, 5}, {0, 5});
    m_Control.Paste();
    EXPECT_EQ(m_Control.GetAllText(), " betaalpha");
}

TEST_F(MemoryCodeEditorControlTest, HotKeysRunTheirCommands)
{
    m_Control.SetAllText("one\r\ntwo");
    EXPECT_TRUE(m_Control.PressHotKey(HOTKEYF_CONTROL, 'A'));
    SEditorPosition start;
    SEditorPosition end;
    m_Control.GetSelection(start, end);
    EXPECT_EQ(start, (SEditorPosition{0, 0}));
    EXPECT_EQ(end, (SEditorPosition{1, 3}));
    // Works on the selection that Ctrl+A left, both lines of it; the single Ctrl+Z after it
    // restores both.
    EXPECT_TRUE(m_Control.PressHotKey(HOTKEYF_CONTROL | HOTKEYF_SHIFT, 'U'));
    EXPECT_EQ(m_Control.GetAllText(), "ONE\r\nTWO");
    EXPECT_TRUE(m_Control.PressHotKey(HOTKEYF_CONTROL, 'Z'));
    EXPECT_EQ(m_Control.GetAllText(), "one\r\ntwo");
    EXPECT_FALSE(m_Control.PressHotKey(HOTKEYF_ALT, 'J'));
}

TEST_F(MemoryCodeEditorControlTest, BookmarksToggleAndLeadTheCaret)
{
    m_Control.SetAllText("a\r\nb\r\nc\r\nd");
    m_Control.SetBookmarks({3, 1});
    m_Control.MoveCaret(2, 0);
    m_Control.ExecuteCommand(CODE_CMD_BOOKMARK_TOGGLE);
    EXPECT_EQ(m_Control.GetBookmarks(), (std::vector<int>{1, 2, 3}));
    struct {
        int nCommand;
        int nLine;
    } const rows[] = {
        {CODE_CMD_BOOKMARK_NEXT, 3},  {CODE_CMD_BOOKMARK_NEXT, 1}, {CODE_CMD_BOOKMARK_PREVIOUS, 3},
        {CODE_CMD_BOOKMARK_FIRST, 1}, {CODE_CMD_BOOKMARK_LAST, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nCommand);
        m_Control.ExecuteCommand(row.nCommand);
        SEditorPosition start;
        SEditorPosition caret;
        m_Control.GetSelection(start, caret);
        EXPECT_EQ(caret.m_nLine, row.nLine);
    }
    m_Control.ExecuteCommand(CODE_CMD_BOOKMARK_CLEAR_ALL);
    EXPECT_TRUE(m_Control.GetBookmarks().empty());
}

TEST_F(MemoryCodeEditorControlTest, ARecordedMacroPlaysTheTypingAgainAndTravelsInTheSettings)
{
    m_Control.SetMacroSlot(4);
    m_Control.ExecuteCommand(CODE_CMD_RECORD_MACRO);
    EXPECT_TRUE(m_Control.IsRecordingMacro());
    m_Control.TypeText("ab");
    m_Control.ExecuteCommand(CODE_CMD_RECORD_MACRO);
    EXPECT_FALSE(m_Control.IsRecordingMacro());
    // Slots count from 0, so slot 4 is played by the first play command plus 4. Typing during the
    // recording already put "ab" in the text, and playing adds the second one.
    m_Control.ExecuteCommand(CODE_CMD_PLAY_MACRO_1 + 4);
    EXPECT_EQ(m_Control.GetAllText(), "abab");
    const CCodePreferences settings = m_Control.GetSettings();
    EXPECT_FALSE(settings.m_Macros[4].IsEmpty());
    EXPECT_TRUE(settings.m_Macros[0].IsEmpty());

    CMemoryCodeEditorControl other;
    other.ApplySettings(settings);
    other.ExecuteCommand(CODE_CMD_PLAY_MACRO_1 + 4);
    EXPECT_EQ(other.GetAllText(), "ab");
}

TEST_F(MemoryCodeEditorControlTest, SettingsWithABlobThatDoesNotReadKeepThatOne)
{
    m_Control.GetHotKeys().Bind(SHotKey::Of(HOTKEYF_ALT, 'Q'), CODE_CMD_FIND);
    // A copy, so that it keeps the table with Alt+Q bound whatever ApplySettings does to the
    // control's own.
    const CHotKeyTable before = m_Control.GetHotKeys();
    CCodePreferences settings = m_Control.GetSettings();
    settings.m_HotKeys = "not a table";
    settings.m_Macros[2] = "not a macro";
    settings.m_Properties[CODE_PROP_TABSIZE] = 8;
    m_Control.ApplySettings(settings);
    EXPECT_EQ(m_Control.GetHotKeys(), before);
    EXPECT_TRUE(m_Control.GetMacro(2).IsEmpty());
    EXPECT_EQ(m_Control.GetProperty(CODE_PROP_TABSIZE), 8);
}

TEST_F(MemoryCodeEditorControlTest, LoadAndSaveGoThroughFilesAndSayWhenTheyCannot)
{
    CTempTree tree;
    const CString strPath = tree.Write("in.lua", "x = 1\r\ny = 2");
    ASSERT_TRUE(m_Control.LoadFile(strPath));
    EXPECT_EQ(m_Control.GetLineText(1), "y = 2");
    // The failed load leaves the two lines of the earlier one in place.
    EXPECT_FALSE(m_Control.LoadFile(tree.Path("missing.lua")));
    EXPECT_EQ(m_Control.GetLineCount(), 2);
    ASSERT_TRUE(m_Control.SaveFile(tree.Path("out.lua")));
    EXPECT_EQ(tree.Read("out.lua"), "x = 1\r\ny = 2");
    EXPECT_FALSE(m_Control.SaveFile(tree.Path("no/such/folder/out.lua")));
}

TEST_F(MemoryCodeEditorControlTest, TheTextKindBeforeTheCaretFollowsTheColouring)
{
    m_Control.RegisterLanguage("LUA", CCodeLanguage::Lua());
    ASSERT_TRUE(m_Control.SelectLanguage("LUA"));
    EXPECT_FALSE(m_Control.SelectLanguage("PASCAL"));
    m_Control.SetAllText("x = \"abc\" -- note\r\n--[[ long\r\nstill ]] y");
    struct {
        int nLine;
        int nColumn;
        ECodeTextKind nKind;
    } const rows[] = {
        {0, 0, CODE_TEXT_NONE}, {0, 1, CODE_TEXT_CODE},    {0, 6, CODE_TEXT_STRING},  {0, 13, CODE_TEXT_COMMENT},
        {1, 0, CODE_TEXT_CODE}, {2, 0, CODE_TEXT_COMMENT}, {2, 3, CODE_TEXT_COMMENT}, {2, 10, CODE_TEXT_CODE},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nLine * 100 + row.nColumn);
        m_Control.MoveCaret(row.nLine, row.nColumn);
        EXPECT_EQ(m_Control.GetTextKindAtCaret(), row.nKind);
    }
}
