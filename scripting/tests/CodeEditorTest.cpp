/*
 * Drives a CCodeEditor through an in-memory control and checks the text, caret, list, tips,
 * settings and message boxes that result. The fixture initializes the control, hands over four
 * action templates, adds a constant and two globals, builds the name lists and connects the tip
 * line. Tests then type, press hot keys or run commands; the editor reacts to the control and
 * turns to the fake host for variables, file references, help and action dialogs. File choices are
 * queued in the recording user interface before the command that asks for them.
 */
#include "scripting/CodeEditor.h"

#include "platform/mfc/StringList.h"
#include "platform/tests/TempTree.h"
#include "platform/ui/RecordingUserInterface.h"
#include "platform/win32/VirtualKeys.h"
#include "scripting/ActionArgument.h"
#include "scripting/ActionTemplate.h"
#include "scripting/CodeEditorCommands.h"
#include "scripting/CodeEditorHost.h"
#include "scripting/HotKeyTable.h"
#include "scripting/MemoryCodeEditorControl.h"
#include "scripting/TSYAction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Plays both the host and its action dialogs, so one object collects what the editor asks for. The
// choosers answer from m_strVariable and m_strReference; leaving one empty acts like a user who
// cancels.
class CFakeHost : public ICodeEditorHost, public IActionDialogs {
public:
    void GetVariableNames(CStringList& names) override
    {
        names.AddTail("%AppFolder%");
        names.AddTail("_SourceFolder");
    }
    bool ChooseVariable(const CStringList& names, CString& strName) override
    {
        // Kept so that a test can tell that the names from GetVariableNames arrived here.
        m_nOffered = names.GetCount();
        strName = m_strVariable;
        return !m_strVariable.IsEmpty();
    }
    bool ChooseFileReference(CString& strReference) override
    {
        strReference = m_strReference;
        return !m_strReference.IsEmpty();
    }
    void DisplayHelpTopic(const CString& strTopicId) override { m_Topics.push_back(strTopicId); }
    IActionDialogs* GetActionDialogs() override { return this; }

    bool EditAction(const CActionTemplate& actionTemplate, CTSYAction& action, const SActionDialogContext&) override
    {
        m_Edited.push_back(actionTemplate.m_strName);
        // Replacing all arguments with one fixed text makes an edit visible in the line: "old"
        // becomes "new".
        action.m_Arguments.RemoveAll();
        action.m_Arguments.AddTail("\"new\"");
        return true;
    }
    bool NewAction(CTSYAction& action, const SActionDialogContext& context) override
    {
        // The context is copied so that a test can look at it after the call. Its pointers still
        // refer to the editor's templates and to the caller's object list.
        m_Context = context;
        action.m_Name = "File.Delete";
        action.m_Arguments.AddTail("\"x.txt\"");
        return true;
    }

    CString m_strVariable;
    CString m_strReference;
    int m_nOffered = 0;
    std::vector<CString> m_Topics;
    std::vector<CString> m_Edited;
    SActionDialogContext m_Context;
};

// Members are destroyed in reverse order, so the editor goes before the control, the host and the
// templates it works with. m_List holds plain pointers to templates owned by m_Templates.
class CodeEditorTest : public ::testing::Test {
protected:
    CodeEditorTest()
    {
        AddTemplate("File.Copy", {"Source", "Dest"});
        AddTemplate("File.Delete", {"Path"});
        AddTemplate("Dialog.Message", {"Title", "Text"});
        AddTemplate("Str.Up", {"Text"});
        m_pEditor = std::make_unique<CCodeEditor>(m_Control, &m_Host);
        m_pEditor->InitializeControl();
        // EXPECT is used because Google Test's fatal ASSERT macros cannot be used in a
        // constructor.
        EXPECT_TRUE(m_pEditor->SetActionTemplates(&m_List));
        m_pEditor->AddConstant("MB_OK", "MB_OK=0");
        m_pEditor->AddGlobalVariable("_SourceFolder", "_SourceFolder=The setup's folder.");
        m_pEditor->AddGlobalVariable("_SourceDrive", "_SourceDrive=The setup's drive.");
        // Comes after the templates, constants and globals, since the lists are made from what has
        // been added by then.
        m_pEditor->BuildNameLists();
        // The editor reports a text as soon as the callback is set, so m_strTipLine is filled
        // before a test does anything.
        m_pEditor->SetTipLine([this](const CString& strText) { m_strTipLine = strText; });
    }
    ~CodeEditorTest() override { m_List.RemoveAll(); }

    void AddTemplate(const char* pszName, const std::vector<const char*>& arguments)
    {
        auto& pTemplate = m_Templates.emplace_back(std::make_unique<CActionTemplate>());
        pTemplate->m_strName = pszName;
        // With no return type the prototypes begin with the action's name, as in
        // "File.Delete(string Path)".
        pTemplate->m_strReturnValueType.Empty();
        for (const char* pszArgument : arguments) {
            // No type is set here; a new argument counts as a string, which is why the expected
            // prototypes read "string Source".
            auto* pArgument = new CActionArgument;
            pArgument->m_strName = pszArgument;
            pTemplate->m_Arguments.AddTail(pArgument);
        }
        m_List.AddTail(pTemplate.get());
    }
    // The caret is taken as the end of the selection; with nothing selected, both ends are the
    // same.
    SEditorPosition Caret() const
    {
        SEditorPosition start;
        SEditorPosition end;
        m_Control.GetSelection(start, end);
        return end;
    }
    // Line and column are zero-based. Setting the text is an undoable step and moving the caret
    // updates the tip line, so both have effects that tests rely on.
    void SetText(const CString& strText, int nLine, int nColumn)
    {
        m_Control.SetAllText(strText);
        m_Control.MoveCaret(nLine, nColumn);
    }

    // It is not passed to the editor, yet the editor's file requests and message boxes arrive in
    // it, so it has to exist before the editor is used. Being the first member, it is also
    // destroyed last.
    CRecordingUserInterface m_Ui;
    std::vector<std::unique_ptr<CActionTemplate>> m_Templates;
    CObList m_List;
    CFakeHost m_Host;
    CMemoryCodeEditorControl m_Control;
    std::unique_ptr<CCodeEditor> m_pEditor;
    CString m_strTipLine;
};

// Drops the kind of each item, for tests that care about the names and their order.
std::vector<CString> Texts(const std::vector<SCodeListItem>& items)
{
    std::vector<CString> texts;
    for (const SCodeListItem& item : items)
        texts.push_back(item.m_strText);
    return texts;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Set-up and preferences

TEST_F(CodeEditorTest, SetUpMakesALuaEditorWithLineNumbersAndNoBookmarkMargin)
{
    EXPECT_EQ(m_Control.GetLanguage(), "LUA");
    for (CodeWindowProperty nProperty : {CODE_PROP_HSCROLLBAR, CODE_PROP_VSCROLLBAR, CODE_PROP_COLORSYNTAX,
                                         CODE_PROP_HSPLITTER, CODE_PROP_VSPLITTER, CODE_PROP_SELBOUNDS}) {
        SCOPED_TRACE(nProperty);
        EXPECT_EQ(m_Control.GetProperty(nProperty), 1);
    }
    // The left margin is the bookmark margin; it stays hidden until a line is bookmarked.
    EXPECT_EQ(m_Control.GetProperty(CODE_PROP_LEFTMARGIN), 0);
    const CCodePreferences settings = m_Control.GetSettings();
    EXPECT_EQ(settings.m_nLineNumbersEnabled, 1);
    EXPECT_EQ(settings.m_nLineNumbersStartAt, 1);
    EXPECT_EQ(settings.m_nLineNumbersStyle, 10u);
    EXPECT_STREQ(settings.m_Font.lfFaceName, "Courier New");
    // A negative lfHeight asks Windows for a character height, not a cell height.
    EXPECT_EQ(settings.m_Font.lfHeight, -12);
    // Comparing the whole vector also rules out a second key for the command.
    EXPECT_EQ(m_Control.GetHotKeys().GetHotKeys(CODE_CMD_CODE_TIP),
              (std::vector<SHotKey>{SHotKey::Of(HOTKEYF_CONTROL | HOTKEYF_SHIFT, VK_SPACE)}));
}

// Gives nearly every setting a value unlike the default, saves, and loads the file into a second
// editor with its own control.
TEST_F(CodeEditorTest, SavedPreferencesLoadBackEverySettingIntoAnotherEditor)
{
    CTempTree tree;
    const CString strPath = tree.Path("_codeprefs.xml");
    CCodePreferences changed = m_Control.GetSettings();
    // The values run 0, 2, 4, 1, 3 and repeat, so neighbouring properties differ and a shifted
    // index shows up.
    for (int i = 0; i < CODE_PROP_COUNT; ++i)
        changed.m_Properties[static_cast<size_t>(i)] = (i * 7) % 5;
    // Red rises and blue falls with the index, so colours written in the wrong order would not
    // compare equal.
    for (int i = 0; i < CCodePreferences::kColorCount; ++i)
        changed.m_Colors[static_cast<size_t>(i)] = RGB(static_cast<BYTE>(i), 100, static_cast<BYTE>(255 - i));
    for (int i = 0; i < CCodePreferences::kFontStyleCount; ++i)
        changed.m_FontStyles[static_cast<size_t>(i)] = static_cast<BYTE>(i % 4);
    std::strcpy(changed.m_Font.lfFaceName, "DejaVu Sans Mono");
    changed.m_Font.lfHeight = -15;
    changed.m_Font.lfWeight = 700;
    changed.m_nLineNumbersStartAt = 0;
    changed.m_nUndoLimit = 77;
    m_Control.ApplySettings(changed);
    m_Control.SetMacroSlot(9);
    // The same command starts and stops recording; the text typed in between becomes the macro in
    // slot 9.
    m_Control.ExecuteCommand(CODE_CMD_RECORD_MACRO);
    m_Control.TypeText("print(1)");
    // The file has to be known before the recording ends, because ending it triggers a save.
    m_pEditor->SetPreferencesFile(strPath);
    m_Control.ExecuteCommand(CODE_CMD_RECORD_MACRO);  // the stored macro counts as changed settings: saved
    // A key of two strokes, Ctrl+K and then Ctrl+U, so the second half of a binding has to survive
    // the file as well.
    m_Control.GetHotKeys().Bind(SHotKey{HOTKEYF_CONTROL, 'K', HOTKEYF_CONTROL, 'U'}, CODE_CMD_UPPER_CASE);
    ASSERT_TRUE(m_pEditor->SaveCodePreferences());

    CMemoryCodeEditorControl other;
    // This editor has no host; loading preferences does not need one.
    CCodeEditor otherEditor(other, nullptr);
    otherEditor.InitializeControl();
    otherEditor.SetPreferencesFile(strPath);
    otherEditor.LoadCodePreferences();
    // The comparison uses what the first control reports, not the changed object, so it tests the
    // file and not how the control took the values.
    const CCodePreferences saved = m_Control.GetSettings();
    const CCodePreferences loaded = other.GetSettings();
    EXPECT_EQ(loaded.m_Properties, saved.m_Properties);
    EXPECT_EQ(loaded.m_strLanguage, "LUA");
    EXPECT_EQ(loaded.m_Colors, saved.m_Colors);
    EXPECT_EQ(loaded.m_FontStyles, saved.m_FontStyles);
    // Compares every byte of the structure, including the characters behind the end of the face
    // name.
    EXPECT_EQ(std::memcmp(&loaded.m_Font, &saved.m_Font, sizeof(LOGFONT)), 0);
    EXPECT_EQ(loaded.m_nLineNumbersEnabled, saved.m_nLineNumbersEnabled);
    EXPECT_EQ(loaded.m_nLineNumbersStartAt, 0);
    EXPECT_EQ(loaded.m_nLineNumbersStyle, 10u);
    EXPECT_EQ(loaded.m_nUndoLimit, 77);
    EXPECT_EQ(other.GetMacro(9), m_Control.GetMacro(9));
    // Two empty macros would also be equal, so this makes sure that there was one to load.
    EXPECT_FALSE(other.GetMacro(9).IsEmpty());
    EXPECT_EQ(other.GetHotKeys(), m_Control.GetHotKeys());
}

// lfFaceName has room for 32 characters, the last of them the terminating null, so 31 remain. Of
// the 40 characters here the letters A to Z and the digits 0 to 4 are kept.
TEST_F(CodeEditorTest, AFaceNameOfFortyCharactersLoadsAsItsFirstThirtyOne)
{
    CTempTree tree;
    const std::string face40 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd";
    ASSERT_EQ(face40.size(), 40u);
    m_pEditor->SetPreferencesFile(tree.Write("_codeprefs.xml",
                                             "<CodePreferences><Font><lfWeight>700</lfWeight>"
                                             "<lfFaceName>" +
                                                 face40 +
                                                 "</lfFaceName></Font>"
                                                 "</CodePreferences>"));
    m_pEditor->LoadCodePreferences();
    const LOGFONT font = m_Control.GetSettings().m_Font;
    EXPECT_EQ(std::string(font.lfFaceName), face40.substr(0, 31));
    EXPECT_EQ(font.lfWeight, 700);
    EXPECT_EQ(font.lfHeight, -12);  // the missing fields are the default font's
}

// With no preferences file, loading throws away the bindings made before and starts from the
// default table plus the two keys.
TEST_F(CodeEditorTest, TheFirstRunBindsCtrlAToSelectAllAndCtrlZToUndo)
{
    CTempTree tree;
    m_Control.GetHotKeys().Bind(SHotKey::Of(HOTKEYF_CONTROL, 'A'), CODE_CMD_FIND);
    m_Control.GetHotKeys().Bind(SHotKey::Of(HOTKEYF_ALT, 'Q'), CODE_CMD_FIND);
    // The folder "none" does not exist, so there is no file to load.
    m_pEditor->SetPreferencesFile(tree.Path("none/_codeprefs.xml"));
    m_pEditor->LoadCodePreferences();
    EXPECT_TRUE(m_Control.GetHotKeys().GetHotKeys(CODE_CMD_FIND) ==
                CHotKeyTable().GetHotKeys(CODE_CMD_FIND));  // the defaults are back
    m_Control.SetAllText("abc");
    EXPECT_TRUE(m_Control.PressHotKey(HOTKEYF_CONTROL, 'A'));
    SEditorPosition start;
    SEditorPosition end;
    m_Control.GetSelection(start, end);
    EXPECT_EQ(end, (SEditorPosition{0, 3}));
    // Setting the text was the last undoable step, so undo leaves the control empty.
    EXPECT_TRUE(m_Control.PressHotKey(HOTKEYF_CONTROL, 'Z'));
    EXPECT_TRUE(m_Control.GetAllText().IsEmpty());
    EXPECT_STREQ(m_Control.GetSettings().m_Font.lfFaceName, "Courier New");
}

// A file that lacks a hot key section is still read for the rest: the undo limit of 5 arrives
// while the keys go back to the defaults.
TEST_F(CodeEditorTest, AFileWithoutHotKeysRestoresTheDefaultsWithCtrlAForSelectAll)
{
    CTempTree tree;
    m_Control.GetHotKeys().Bind(SHotKey::Of(HOTKEYF_ALT, 'Q'), CODE_CMD_FIND);
    m_pEditor->SetPreferencesFile(tree.Write("_codeprefs.xml",
                                             "<CodePreferences><UndoLevels><UndoLimit>5</UndoLimit>"
                                             "</UndoLevels></CodePreferences>"));
    m_pEditor->LoadCodePreferences();
    CHotKeyTable expected;
    expected.Bind(SHotKey::Of(HOTKEYF_CONTROL, 'A'), CODE_CMD_SELECT_ALL);
    // Comparing whole tables proves that Alt+Q is gone and that nothing beyond Ctrl+A was added.
    EXPECT_EQ(m_Control.GetHotKeys(), expected);
    EXPECT_EQ(m_Control.GetSettings().m_nUndoLimit, 5);
}

// No save is called here; the editor writes the file by itself when the control's settings command
// has run.
TEST_F(CodeEditorTest, ChangedSettingsOfTheControlAreWrittenToTheFile)
{
    CTempTree tree;
    m_pEditor->SetPreferencesFile(tree.Path("_codeprefs.xml"));
    m_Control.ExecuteCommand(CODE_CMD_SETTINGS);
    EXPECT_NE(tree.Read("_codeprefs.xml").find("<CODE_LANGUAGE>LUA</CODE_LANGUAGE>"), std::string::npos);
}

// ---------------------------------------------------------------------------------------------------
// The list, the tips and completion

TEST_F(CodeEditorTest, ADotAfterAnObjectOpensItsMembersAndChoosingOneCompletesTheName)
{
    SetText("x = ", 0, 4);
    m_Control.TypeText("File.");
    ASSERT_TRUE(m_Control.IsListShown());
    EXPECT_EQ(Texts(m_Control.GetListItems()), (std::vector<CString>{"Copy", "Delete"}));
    EXPECT_EQ(m_Control.GetListSelection(), 0);
    EXPECT_TRUE(m_pEditor->IsMemberListOpen());
    // The two letters are replaced by the chosen member, not kept in front of it. "File.Delete"
    // has 11 characters and starts at column 4, so the caret ends at 15.
    m_Control.TypeText("De");
    m_Control.ChooseListItem(1);
    EXPECT_EQ(m_Control.GetLineText(0), "x = File.Delete");
    EXPECT_EQ(Caret(), (SEditorPosition{0, 15}));
    EXPECT_FALSE(m_pEditor->IsMemberListOpen());

    // Foo is not the object of a known action, so its dot opens nothing.
    SetText("", 0, 0);
    m_Control.TypeText("Foo.");
    EXPECT_FALSE(m_Control.IsListShown());
}

TEST_F(CodeEditorTest, TheListOffersActionsConstantsAndGlobalsButNotInCommentsOrStrings)
{
    SetText("x = Dia", 0, 7);
    m_Control.ExecuteCommand(CODE_CMD_LIST_MEMBERS);
    ASSERT_TRUE(m_Control.IsListShown());
    const std::vector<SCodeListItem>& items = m_Control.GetListItems();
    // Four actions at 0 to 3, one constant at 4 and two globals at 5 and 6. "Dia" moves the
    // selection but does not shorten the list.
    ASSERT_EQ(items.size(), 7u);
    EXPECT_EQ(items[4], (SCodeListItem{"MB_OK", CODE_ITEM_CONSTANT}));
    EXPECT_EQ(items[6], (SCodeListItem{"_SourceDrive", CODE_ITEM_GLOBAL}));
    EXPECT_EQ(m_Control.GetListSelection(), 2);  // "Dialog.Message", found by what is typed
    EXPECT_EQ(m_pEditor->GetListItemTip(items[4]), "MB_OK=0");
    EXPECT_EQ(m_pEditor->GetListItemTip(items[5]), "The setup's folder.");
    m_Control.CloseList();

    for (const char* pszLine : {"-- File", "s = \"File"}) {
        SCOPED_TRACE(pszLine);
        // The caret goes to the end of the line, which is inside the comment or the unfinished
        // string.
        SetText(pszLine, 0, CString(pszLine).GetLength());
        m_Control.ExecuteCommand(CODE_CMD_LIST_MEMBERS);
        EXPECT_FALSE(m_Control.IsListShown());
    }
}

// The highlighted argument is a zero-based index that is worked out again while typing goes on.
// The tip closes with the parenthesis of its call.
TEST_F(CodeEditorTest, TypingACallShowsItsPrototypeAndHighlightsTheArgumentInTyping)
{
    SetText("", 0, 0);
    m_Control.TypeText("File.Copy(");
    ASSERT_TRUE(m_Control.IsTipShown());
    EXPECT_EQ(m_Control.GetTipKind(), CODE_TIP_ARGUMENTS);
    EXPECT_EQ(m_Control.GetTipText(), "File.Copy(string Source, string Dest)");
    EXPECT_EQ(m_Control.GetTipArgument(), 0);
    m_Control.TypeText("\"a,b\"");
    EXPECT_EQ(m_Control.GetTipArgument(), 0);  // the comma in the string counts for nothing
    m_Control.TypeText(", ");
    EXPECT_EQ(m_Control.GetTipArgument(), 1);
    m_Control.TypeText(")");
    EXPECT_FALSE(m_Control.IsTipShown());
}

TEST_F(CodeEditorTest, ANestedCallHasItsOwnTipAndTheOuterCallsArgumentsCountByDepth)
{
    SetText("", 0, 0);
    m_Control.TypeText("File.Copy(Str.Up(");
    EXPECT_EQ(m_Control.GetTipText(), "Str.Up(string Text)");
    // The comma before 2 belongs to Str.Up. Once that call closes, the tip of File.Copy returns
    // with index 0, as no comma of its own has been typed yet.
    m_Control.TypeText("\"a\", 2)");
    ASSERT_TRUE(m_Control.IsTipShown());
    EXPECT_EQ(m_Control.GetTipText(), "File.Copy(string Source, string Dest)");
    EXPECT_EQ(m_Control.GetTipArgument(), 0);
    m_Control.TypeText(", ");
    EXPECT_EQ(m_Control.GetTipArgument(), 1);
}

// The tip stays open over a line break. One comma precedes the comment, so the index is 1, and the
// next real comma makes it 2.
TEST_F(CodeEditorTest, CommasInALuaCommentDoNotMoveTheHighlight)
{
    SetText("", 0, 0);
    m_Control.TypeText("File.Copy(1, -- a, b\r\n");
    ASSERT_TRUE(m_Control.IsTipShown());
    EXPECT_EQ(m_Control.GetTipArgument(), 1);
    m_Control.TypeText("  2, ");
    // The action has two arguments, so index 2 lies behind the last one; the tip stays open all
    // the same.
    EXPECT_EQ(m_Control.GetTipArgument(), 2);
    EXPECT_EQ(m_Control.GetTipText(), "File.Copy(string Source, string Dest)");
}

TEST_F(CodeEditorTest, MovingTheCaretLeftOfTheOpeningParenthesisClosesTheTip)
{
    SetText("", 0, 0);
    m_Control.TypeText("Dialog.Message(");
    ASSERT_TRUE(m_Control.IsTipShown());
    // "Dialog.Message" has 14 characters, so column 14 is just before the parenthesis and outside
    // the argument list.
    m_Control.MoveCaret(0, 14);
    EXPECT_FALSE(m_Control.IsTipShown());
}

TEST_F(CodeEditorTest, AUniquePrefixShowsItsNameWhiteOnBlackAndTabTakesIt)
{
    SetText("x = ", 0, 4);
    m_Control.TypeText("dialog.m");
    ASSERT_TRUE(m_pEditor->IsCompletionTipShown());
    EXPECT_EQ(m_Control.GetTipKind(), CODE_TIP_COMPLETION);
    EXPECT_EQ(m_Control.GetTipText(), "Dialog.Message");
    // Tab takes the name instead of entering a tab, and the lower-case "dialog.m" is replaced with
    // the spelling of the template.
    m_Control.TypeChar('\t');
    EXPECT_EQ(m_Control.GetLineText(0), "x = Dialog.Message");
    EXPECT_FALSE(m_Control.IsTipShown());

    SetText("", 0, 0);
    m_Control.TypeText("_Source");  // two names begin so
    EXPECT_FALSE(m_pEditor->IsCompletionTipShown());
    SetText("", 0, 0);
    m_Control.TypeText("MB_O");
    ASSERT_TRUE(m_pEditor->IsCompletionTipShown());
    // The key goes straight to the editor, whose true result means that it has used the key.
    EXPECT_TRUE(m_pEditor->OnKeyDown(VK_SPACE, HOTKEYF_CONTROL));  // Ctrl+Space takes it too
    EXPECT_EQ(m_Control.GetLineText(0), "MB_OK");
}

TEST_F(CodeEditorTest, TheTipLineShowsThePrototypeOfTheActionAtTheCaret)
{
    EXPECT_EQ(m_strTipLine, CCodeEditor::kNoActionTip);
    // Column 5 lies inside the name File.Delete; column 0 below is on the leading blanks and
    // belongs to no action.
    SetText("  File.Delete(\"a\")", 0, 5);
    EXPECT_EQ(m_strTipLine, "File.Delete(string Path)");
    m_Control.MoveCaret(0, 0);
    EXPECT_EQ(m_strTipLine, CCodeEditor::kNoActionTip);
}

// ---------------------------------------------------------------------------------------------------
// Inserts, drops, the syntax check

TEST_F(CodeEditorTest, PathsAreInsertedAsEscapedLuaText)
{
    SetText("p = \"\"", 0, 5);
    m_Ui.QueueFiles({"C:\\a'b.txt"});
    m_pEditor->OnKeyDown('L', HOTKEYF_CONTROL);
    EXPECT_EQ(m_Control.GetLineText(0), "p = \"C:\\\\a\\'b.txt\"");
    // The path grows from 10 to 12 characters, one for the doubled backslash and one for the
    // escaped apostrophe, so the caret moves from 5 to 17.
    EXPECT_EQ(Caret(), (SEditorPosition{0, 17}));
    ASSERT_EQ(m_Ui.FileRequests().size(), 1u);
    EXPECT_EQ(m_Ui.FileRequests()[0].strFilter, "All Files (*.*)|*.*||");
    EXPECT_EQ(m_Ui.FileRequests()[0].strInitialName, "*.*");

    SetText("", 0, 0);
    m_Ui.QueueFolder("D:\\Tools\\x\"y");
    m_pEditor->OnKeyDown('D', HOTKEYF_CONTROL);
    EXPECT_EQ(m_Control.GetAllText(), "D:\\\\Tools\\\\x\\\"y");

    SetText("", 0, 0);
    m_Host.m_strReference = "%AppFolder%\\bin\\tool.dat";
    m_pEditor->OnKeyDown('R', HOTKEYF_CONTROL);
    // A file reference brings its own quotes and a SessionVar.Expand call around it, while the
    // variable below is inserted just as chosen.
    EXPECT_EQ(m_Control.GetAllText(), "SessionVar.Expand(\"%AppFolder%\\\\bin\\\\tool.dat\")");

    SetText("", 0, 0);
    m_Host.m_strVariable = "%AppFolder%";
    m_pEditor->OnKeyDown('B', HOTKEYF_CONTROL);
    EXPECT_EQ(m_Control.GetAllText(), "%AppFolder%");
    EXPECT_EQ(m_Host.m_nOffered, 2);
}

// The extension is compared without regard to case, so SETUP.LUA is taken. The text file and the
// missing Lua file are passed over without stopping the rest of the drop.
TEST_F(CodeEditorTest, DroppedLuaFilesAreTakenAndOtherFilesSkipped)
{
    CTempTree tree;
    const CString strUpper = tree.Write("SETUP.LUA", "a = 1");
    const CString strText = tree.Write("notes.txt", "not lua");
    const CString strSecond = tree.Write("more.lua", "b = 2");
    SetText("", 0, 0);
    m_pEditor->OnDropFiles({strUpper});
    EXPECT_EQ(m_Control.GetAllText(), "a = 1");
    m_pEditor->OnDropFiles({strText, tree.Path("missing.lua"), strSecond});
    // Into an empty editor the text goes as it is; behind existing text it starts on a new line.
    EXPECT_EQ(m_Control.GetAllText(), "a = 1\r\nb = 2");
    EXPECT_EQ(Caret(), (SEditorPosition{1, 5}));
    EXPECT_TRUE(m_Control.IsModified());
    const std::vector<int>& commands = m_Control.GetExecutedCommands();
    // One command for each of the two drops, which took one file each.
    EXPECT_EQ(std::count(commands.begin(), commands.end(), CODE_CMD_FILES_APPENDED), 2);
}

// The message counts lines from 1 and the caret from 0, so "Line=3" goes with line index 2.
TEST_F(CodeEditorTest, ASyntaxErrorIsShownAndTheCaretLandsOnItsLine)
{
    SetText("a = 1\r\nb = 2\r\nc = = 3\r\nd = 4", 3, 2);
    EXPECT_FALSE(m_pEditor->CheckSyntax(true));
    ASSERT_EQ(m_Ui.Boxes().size(), 1u);
    EXPECT_EQ(m_Ui.Boxes()[0].strText, "Line=3: unexpected symbol near '='");
    EXPECT_EQ(m_Ui.Boxes()[0].strCaption, "Syntax Error");
    EXPECT_EQ(Caret(), (SEditorPosition{2, 0}));

    // An empty script is valid. Ctrl+F7 says so in a box, while CheckSyntax(false) reports success
    // by its result alone and leaves the box count at 2.
    SetText("", 0, 0);
    m_pEditor->OnKeyDown(VK_F7, HOTKEYF_CONTROL);
    ASSERT_EQ(m_Ui.Boxes().size(), 2u);
    EXPECT_EQ(m_Ui.Boxes()[1].strText, "Script OK - No syntax errors were found.");
    EXPECT_TRUE(m_pEditor->CheckSyntax(false));
    EXPECT_EQ(m_Ui.Boxes().size(), 2u);
}

TEST_F(CodeEditorTest, OpenAndSaveSayWhenTheFileCannotBeUsed)
{
    CTempTree tree;
    m_Ui.QueueFiles({tree.Path("missing.lua")});
    m_pEditor->RunCommand(ID_CODE_OPEN_SCRIPT);
    ASSERT_EQ(m_Ui.Boxes().size(), 1u);
    EXPECT_EQ(m_Ui.Boxes()[0].strText, "Failed to load text file:\n\n" + tree.Path("missing.lua"));
    EXPECT_EQ(m_Ui.Boxes()[0].strCaption, "Export Error");
    EXPECT_EQ(m_Ui.FileRequests()[0].strFilter, "Lua Files (*.lua)|*.lua|All files (*.*)|*.*||");
    EXPECT_EQ(m_Ui.FileRequests()[0].strDefaultExt, "lua");

    SetText("x = 1", 0, 0);
    m_Ui.QueueFiles({tree.Path("saved.lua")});
    m_pEditor->RunCommand(ID_CODE_SAVE_SCRIPT);
    EXPECT_EQ(tree.Read("saved.lua"), "x = 1");
    // The folder does not exist, so the file cannot be written. The box count of 2 after it also
    // shows that the successful save raised none.
    m_Ui.QueueFiles({tree.Path("no/folder/x.lua")});
    m_pEditor->RunCommand(ID_CODE_SAVE_SCRIPT);
    ASSERT_EQ(m_Ui.Boxes().size(), 2u);
    EXPECT_EQ(m_Ui.Boxes()[1].strText, "Failed to save text file:\n\n" + tree.Path("no/folder/x.lua"));
}

// ---------------------------------------------------------------------------------------------------
// Commands, clicks, keys and help

TEST_F(CodeEditorTest, TheContextMenuGreysWhatCannotRunNow)
{
    SetText("", 0, 0);
    EXPECT_FALSE(m_pEditor->GetMenuItemState(ID_CODE_FIND).m_bEnabled);
    // The caret is on the equals sign, away from File.Copy, so there is no action to edit. Undo is
    // available because setting the text can be undone.
    SetText("x = 1 -- File.Copy", 0, 2);
    struct {
        int nId;
        bool bEnabled;
    } const rows[] = {
        {ID_CODE_CUT, false},         {ID_CODE_COPY, false}, {ID_CODE_UPPER_CASE, false},
        {ID_CODE_EDIT_ACTION, false}, {ID_CODE_FIND, true},  {ID_CODE_REPLACE, true},
        {ID_CODE_UNDO, true},         {ID_CODE_REDO, false}, {ID_CODE_ADD_ACTION, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nId);
        EXPECT_EQ(m_pEditor->GetMenuItemState(row.nId).m_bEnabled, row.bEnabled);
    }
    m_Control.SetSelection({0, 0}, {0, 1});
    EXPECT_TRUE(m_pEditor->GetMenuItemState(ID_CODE_COPY).m_bEnabled);
    EXPECT_TRUE(m_pEditor->GetMenuItemState(ID_CODE_LOWER_CASE).m_bEnabled);
    EXPECT_FALSE(m_pEditor->GetMenuItemState(ID_CODE_DOUBLE_CLICK_EDITS).m_bChecked);
    m_pEditor->RunCommand(ID_CODE_DOUBLE_CLICK_EDITS);
    EXPECT_TRUE(m_pEditor->GetMenuItemState(ID_CODE_DOUBLE_CLICK_EDITS).m_bChecked);
    m_pEditor->RunCommand(ID_CODE_SHOW_WHITESPACE);
    EXPECT_TRUE(m_pEditor->GetMenuItemState(ID_CODE_SHOW_WHITESPACE).m_bChecked);
    // An id that is not a command of the editor is refused with false.
    EXPECT_FALSE(m_pEditor->RunCommand(12345));
}

// The setting lives in an int outside the editor, reached by pointer, so a change made through the
// editor shows up there at once.
TEST_F(CodeEditorTest, ADoubleClickEditsTheActionWithCtrlOrWhenTheFlagSaysSo)
{
    int nPreference = 0;
    m_pEditor->SetDoubleClickEditFlag(&nPreference);
    SetText("  r = File.Delete(\"old\")", 0, 9);
    m_pEditor->OnDoubleClick(false);
    EXPECT_TRUE(m_Host.m_Edited.empty());
    m_pEditor->OnDoubleClick(true);
    ASSERT_EQ(m_Host.m_Edited.size(), 1u);
    // The call is replaced in place; the indent and the assignment in front of it stay.
    EXPECT_EQ(m_Control.GetLineText(0), "  r = File.Delete(\"new\")");
    m_pEditor->SetDoubleClickEdit(1);
    EXPECT_EQ(nPreference, 1);  // the flag is the outside one
    m_pEditor->OnDoubleClick(false);
    EXPECT_EQ(m_Host.m_Edited.size(), 2u);
}

// The new call goes in right at the caret, with a semicolon and, at the end of a line, a line
// break. The caret then waits on the next line.
TEST_F(CodeEditorTest, AnActionAddedAtTheLinesEndGetsALineBreak)
{
    SetText("x = 1", 0, 5);
    EXPECT_TRUE(m_pEditor->RunCommand(ID_CODE_ADD_ACTION));
    EXPECT_EQ(m_Control.GetAllText(), "x = 1File.Delete(\"x.txt\");\r\n");
    EXPECT_EQ(Caret(), (SEditorPosition{1, 0}));
    EXPECT_GE(m_Control.GetFocusCount(), 1);
}

TEST_F(CodeEditorTest, TheActionDialogsGetTheEditorsTemplatesObjectsPictureAndHelp)
{
    const CActionObjectList objects = {{"RadioButton", "CTRL_RADIO_01"}};
    m_pEditor->SetObjectList(&objects);
    m_pEditor->SetWizardImagePath("/program/Data/aw.jpi");
    std::vector<CString> actions;
    m_pEditor->SetHelpCallback([&](const CString& strAction) { actions.push_back(strAction); });
    SetText("", 0, 0);
    ASSERT_TRUE(m_pEditor->NewActionWizard());
    const SActionDialogContext& context = m_Host.m_Context;
    // The addresses are compared, not the contents: the dialogs work on the editor's own template
    // list and on the very object list the test passed in.
    EXPECT_EQ(context.m_pTemplates, &m_pEditor->GetActionTemplates());
    EXPECT_EQ(context.m_pTemplates->GetCount(), 4);
    EXPECT_EQ(context.m_pObjects, &objects);
    EXPECT_EQ(context.m_strPicturePath, "/program/Data/aw.jpi");
    ASSERT_TRUE(context.m_ActionHelp);
    // Calling the help function from the context has to reach the callback given to the editor.
    context.m_ActionHelp("File.Copy");
    EXPECT_EQ(actions, (std::vector<CString>{"File.Copy"}));
}

TEST_F(CodeEditorTest, HelpGoesToTheActionAtTheCaretOrToTheEditorsPage)
{
    // Column 12 is between the arguments, so the action is found from inside its parentheses and
    // not just from its name.
    SetText("File.Copy(a, b)", 0, 12);
    EXPECT_FALSE(m_pEditor->OnHelp());  // no action help set: nothing
    std::vector<CString> actions;
    m_pEditor->SetHelpCallback([&](const CString& strAction) { actions.push_back(strAction); });
    EXPECT_TRUE(m_pEditor->OnHelp());
    EXPECT_EQ(actions, (std::vector<CString>{"File.Copy"}));
    // With no action at the caret, help goes to the host as a topic and the action callback is
    // left alone.
    SetText("x = 1", 0, 1);
    EXPECT_TRUE(m_pEditor->OnHelp());
    EXPECT_EQ(m_Host.m_Topics, (std::vector<CString>{"ACTION_EDITOR_GENERAL"}));
}

TEST_F(CodeEditorTest, CtrlCWithNothingSelectedLeavesTheClipboard)
{
    ASSERT_TRUE(m_Ui.SetClipboardText("kept"));
    SetText("abc", 0, 1);
    // The result is false because nothing is selected, and the earlier clipboard text must
    // survive.
    EXPECT_FALSE(m_Control.PressHotKey(HOTKEYF_CONTROL, 'C'));
    CString strClip;
    ASSERT_TRUE(m_Ui.GetClipboardText(strClip));
    EXPECT_EQ(strClip, "kept");
    m_Control.SetSelection({0, 0}, {0, 2});
    EXPECT_TRUE(m_Control.PressHotKey(HOTKEYF_CONTROL, 'C'));
    ASSERT_TRUE(m_Ui.GetClipboardText(strClip));
    EXPECT_EQ(strClip, "ab");
}

TEST_F(CodeEditorTest, TheBookmarkMarginShowsWhileALineIsBookmarked)
{
    SetText("a\r\nb", 1, 0);
    m_pEditor->SetBookmarks({0});
    EXPECT_EQ(m_Control.GetProperty(CODE_PROP_LEFTMARGIN), 1);
    m_pEditor->RunCommand(ID_CODE_BOOKMARK_CLEAR_ALL);
    EXPECT_EQ(m_Control.GetProperty(CODE_PROP_LEFTMARGIN), 0);
    m_pEditor->RunCommand(ID_CODE_BOOKMARK_TOGGLE);
    EXPECT_EQ(m_Control.GetProperty(CODE_PROP_LEFTMARGIN), 1);
    EXPECT_EQ(m_Control.GetBookmarks(), (std::vector<int>{1}));

    // The control's own hot key: the margin follows when the key comes up with its modifier held.
    ASSERT_TRUE(m_Control.PressHotKey(HOTKEYF_CONTROL, VK_F2));
    // The control has removed its bookmark by itself, so the margin is still showing until the
    // editor hears of the key.
    EXPECT_EQ(m_Control.GetProperty(CODE_PROP_LEFTMARGIN), 1);
    // Another key with Ctrl held does not refresh the margin; it takes F2.
    m_pEditor->OnKeyUp('X', HOTKEYF_CONTROL);
    EXPECT_EQ(m_Control.GetProperty(CODE_PROP_LEFTMARGIN), 1);
    m_pEditor->OnKeyUp(VK_F2, HOTKEYF_CONTROL);
    EXPECT_EQ(m_Control.GetProperty(CODE_PROP_LEFTMARGIN), 0);
}
