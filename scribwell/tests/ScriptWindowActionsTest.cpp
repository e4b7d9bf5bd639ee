#include "scribwell/ScriptWindowCommandIds.h"
#include "scribwell/tests/ScriptWindowFixture.h"
#include "scripting/ActionCallParser.h"

namespace {

class ScriptWindowActionsTest : public ScriptWindowFixture {};

TEST_F(ScriptWindowActionsTest, EditActionIsEnabledOnlyInACallOfAListedNameInItsOwnCase)
{
    struct SCase {
        const char* pszLine;
        int nColumn;
        bool bEnabled;
    };
    const SCase cases[] = {
        {"File.Copy(\"a\", \"b\");", 3, true},   {"File.Copy(\"a\", \"b\");", 12, true},
        {"x = File.Delete(\"c\");", 17, true},   {"file.copy(\"a\", \"b\");", 3, false},
        {"FILE.COPY(\"a\", \"b\");", 12, false}, {"File.Move(\"a\", \"b\");", 3, false},
        {"-- nothing here", 5, false},
    };
    for (const SCase& c : cases) {
        SetText(c.pszLine, 0, c.nColumn);
        EXPECT_EQ(m_Commands.GetCommandState(ID_SCRIPT_EDIT_ACTION).m_bEnabled, c.bEnabled) << c.pszLine;
        EXPECT_EQ(m_Commands.GetActionNameAtCaret().IsEmpty(), !c.bEnabled) << c.pszLine;
    }
}

TEST_F(ScriptWindowActionsTest, EditActionOnAnUnknownCaseOpensNoEditor)
{
    SetText("file.copy(\"a\", \"b\");", 0, 3);
    EXPECT_TRUE(m_Commands.RunCommand(ID_SCRIPT_EDIT_ACTION));
    EXPECT_TRUE(m_Host.m_Edited.empty());
    EXPECT_EQ(m_Control.GetAllText(), "file.copy(\"a\", \"b\");");
    EXPECT_EQ(m_Host.m_nTextChanges, 0);
}

TEST_F(ScriptWindowActionsTest, InsertThenEditThenParseGivesTheSameCall)
{
    SetText("", 0, 0);
    ASSERT_TRUE(m_Commands.RunCommand(ID_SCRIPT_ACTION_WIZARD));
    EXPECT_EQ(m_Control.GetAllText(), "File.Copy(\"a.txt\", \"b.txt\");\r\n");
    EXPECT_EQ(Caret(), (SEditorPosition{1, 0}));
    EXPECT_EQ(m_Host.m_nTextChanges, 1);

    m_Control.MoveCaret(0, 4);
    ASSERT_TRUE(m_Commands.RunCommand(ID_SCRIPT_EDIT_ACTION));
    ASSERT_EQ(m_Host.m_Edited, std::vector<CString>{"File.Copy"});
    EXPECT_EQ(m_Control.GetAllText(), "File.Copy(\"a.txt\", \"b.txt\");\r\n");
    EXPECT_EQ(Caret(), (SEditorPosition{0, 4}));

    CTSYAction action;
    const SActionStatement statement = CActionCallParser(&m_List).ParseActionAtCaret(m_Control, &action);
    EXPECT_EQ(statement.m_strName, "File.Copy");
    ASSERT_EQ(action.m_Arguments.GetCount(), 2);
    EXPECT_EQ(action.m_Arguments.GetHead(), "\"a.txt\"");
    EXPECT_EQ(action.m_Arguments.GetTail(), "\"b.txt\"");
}

TEST_F(ScriptWindowActionsTest, EditReplacesTheStatementAndKeepsTheSemicolonBehindIt)
{
    SetText("r = File.Copy(\"a\", \"b\"); -- copy", 0, 6);
    m_Host.m_EditArguments = std::vector<CString>{"\"c\"", "\"d\""};
    ASSERT_TRUE(m_Commands.RunCommand(ID_SCRIPT_EDIT_ACTION));
    EXPECT_EQ(m_Control.GetAllText(), "r = File.Copy(\"c\", \"d\"); -- copy");
    EXPECT_EQ(Caret(), (SEditorPosition{0, 6}));
    EXPECT_EQ(m_Host.m_nTextChanges, 1);
}

TEST_F(ScriptWindowActionsTest, CancelledSheetsLeaveTheScriptAndTheCaret)
{
    m_Host.m_bAccept = false;
    SetText("File.Delete(\"x\");", 0, 14);
    m_Commands.EditAction();
    m_Commands.NewActionWizard();
    EXPECT_EQ(m_Control.GetAllText(), "File.Delete(\"x\");");
    EXPECT_EQ(Caret(), (SEditorPosition{0, 14}));
    EXPECT_EQ(m_Host.m_nTextChanges, 0);
}

TEST_F(ScriptWindowActionsTest, TheWizardBreaksTheLineOnlyAtItsEndAndReplacesASelection)
{
    SetText("ab", 0, 1);
    m_Commands.NewActionWizard();
    EXPECT_EQ(m_Control.GetAllText(), "aFile.Copy(\"a.txt\", \"b.txt\");b");

    SetText("one two", 0, 0);
    m_Control.SetSelection({0, 4}, {0, 7});
    m_Commands.NewActionWizard();
    EXPECT_EQ(m_Control.GetAllText(), "one File.Copy(\"a.txt\", \"b.txt\");\r\n");
    EXPECT_EQ(Caret(), (SEditorPosition{1, 0}));
}

TEST_F(ScriptWindowActionsTest, DoubleClickEditsWithCtrlOrTheSwitch)
{
    SetText("File.Delete(\"x\");", 0, 2);
    m_Commands.OnDoubleClick(false);
    EXPECT_TRUE(m_Host.m_Edited.empty());
    m_Commands.OnDoubleClick(true);
    EXPECT_EQ(m_Host.m_Edited.size(), 1u);
    m_Commands.RunCommand(ID_SCRIPT_DOUBLE_CLICK_EDIT);
    EXPECT_TRUE(m_Commands.GetCommandState(ID_SCRIPT_DOUBLE_CLICK_EDIT).m_bChecked);
    m_Commands.OnDoubleClick(false);
    EXPECT_EQ(m_Host.m_Edited.size(), 2u);
    SetText("-- no call", 0, 2);
    m_Commands.OnDoubleClick(true);
    EXPECT_EQ(m_Host.m_Edited.size(), 2u);
}

TEST_F(ScriptWindowActionsTest, F1HelpsOnTheActionOrOnTheEditor)
{
    EXPECT_FALSE(m_Commands.OnHelp());
    std::vector<CString> helped;
    m_Commands.SetActionHelpCallback([&](const CString& strAction) { helped.push_back(strAction); });
    SetText("File.Delete(\"x\");", 0, 2);
    EXPECT_TRUE(m_Commands.OnHelp());
    SetText("x = 1", 0, 2);
    EXPECT_TRUE(m_Commands.OnHelp());
    EXPECT_EQ(helped, std::vector<CString>{"File.Delete"});
    EXPECT_EQ(m_Host.m_Topics, std::vector<CString>{"ACTION_EDITOR_GENERAL"});
}

TEST_F(ScriptWindowActionsTest, TheStatusBarShowsThePrototypeOfAKnownCallAndReadyElsewhere)
{
    m_Commands.SetStatusBarTips(true);
    SetText("File.Delete(\"x\");\r\nfile.delete(\"x\");\r\nx = 1", 0, 3);
    ASSERT_FALSE(m_Ui.StatusTexts().empty());
    EXPECT_EQ(m_Ui.StatusTexts().back(), m_Templates[1]->GetPrototype() + " - Press F1 for Help");
    m_Control.MoveCaret(1, 3);
    EXPECT_EQ(m_Ui.StatusTexts().back(), "Ready");
    m_Control.MoveCaret(2, 3);
    EXPECT_EQ(m_Ui.StatusTexts().back(), "Ready");
}

}  // namespace
