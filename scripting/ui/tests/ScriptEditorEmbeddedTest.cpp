// The embedded script editor: its top line, the script in and out, its menus, the code templates, the
// imports of registry values and of a registry file, and the action help.

#include "scripting/ui/ScriptEditorEmbedded.h"

#include "common/VLEvent.h"
#include "platform/ui/RecordingUserInterface.h"
#include "platform/ui/WorkingWithCancel.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "platform/win32/MemoryRegistryStore.h"
#include "scripting/CodeEditorCommands.h"
#include "scripting/ui/VLCodeEditorWnd.h"
#include "scripting/ui/tests/TestScriptHost.h"

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

namespace {

// Writes one statement, or fails with a reason.
class CFakeRegImporter : public IRegFileImporter {
public:
    // The outcome is fixed per importer, so a test that needs both success and failure makes two.
    explicit CFakeRegImporter(bool bSucceed) : m_bSucceed(bSucceed) {}
    int* GetCancelFlag() override { return &m_nCancel; }
    // The path is ignored, so no file has to exist. The status is set before the outcome is
    // decided, which means both cases use the busy object. On failure the target is left untouched
    // and the reason comes from GetErrorText.
    bool ImportFile(const CString&, IEditorBuffer& target, IWorkingWithCancel& busy) override
    {
        busy.SetStatusText("Reading...");
        if (!m_bSucceed)
            return false;
        target.ReplaceSelection("Registry.CreateKey(HKEY_USERS, \"X\");\r\n");
        return true;
    }
    CString GetErrorText() const override { return "The file is not a registry file."; }

private:
    bool m_bSucceed;
    // Stays 0 in this class. The caller gets a pointer to it, valid as long as the importer lives.
    int m_nCancel = 0;
};

// Hosts the editor in a real frame. The editor is a child window of m_pFrame, so destroying the
// frame takes it along and m_pEditor is never deleted here. Tests start with Make, then work
// through the returned editor or through Window().
class ScriptEditorEmbeddedTest : public ::testing::Test {
protected:
    ScriptEditorEmbeddedTest()
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "editor", wxDefaultPosition, wxSize(760, 520));
        m_Event.m_Name = "On Startup";
        m_Event.m_Script = "Dialog.Message(\"Hello\", \"World\")\r\n-- end";
        m_Event.m_BookMarks.Add(1);
    }
    ~ScriptEditorEmbeddedTest() override
    {
        // One test installs a registry store of its own, so none is left set for the next test.
        SetRegistryStore(nullptr);
        m_pFrame->Destroy();
    }

    // Hands over script, event and caption before Create, then lays the editor out so that sizes
    // can be measured. A null event gives the script "x = 1" and no arguments. To call it twice in
    // one test, destroy the frame's children first, or both editors would share the frame.
    CScriptEditorEmbedded& Make(CVLEvent* pEvent, bool bShowArguments = true)
    {
        m_pEditor = new CScriptEditorEmbedded(m_Host);
        m_pEditor->SetScript(pEvent ? pEvent->m_Script : CString("x = 1"));
        m_pEditor->SetEditedEvent(pEvent);
        m_pEditor->SetShowArguments(bShowArguments, "Global functions:");
        EXPECT_TRUE(m_pEditor->Create(m_pFrame));
        auto* pSizer = new wxBoxSizer(wxVERTICAL);
        pSizer->Add(m_pEditor, wxSizerFlags(1).Expand());
        m_pFrame->SetSizer(pSizer);
        m_pFrame->Show();
        m_pFrame->Layout();
        return *m_pEditor;
    }
    // Follows m_pEditor without a check, so Make must have run.
    CVLCodeEditorWnd& Window() const { return *m_pEditor->GetEditorWindow(); }

    CRecordingUserInterface m_Ui;
    CTestScriptHost m_Host;
    CVLEvent m_Event;
    wxFrame* m_pFrame = nullptr;
    CScriptEditorEmbedded* m_pEditor = nullptr;
};

}  // namespace

TEST_F(ScriptEditorEmbeddedTest, TheEditorShowsTheEventsScriptArgumentsAndBookmarks)
{
    CScriptEditorEmbedded& editor = Make(&m_Event);
    // An event with no arguments reads "None", while a missing event leaves the line empty.
    EXPECT_EQ(editor.GetArgumentsEdit()->GetValue(), "None");
    EXPECT_TRUE(editor.GetArgumentsEdit()->IsShown());
    EXPECT_EQ(Window().GetAllText(), m_Event.m_Script);
    EXPECT_FALSE(Window().CanUndo());  // the script as given is where undo stops
    EXPECT_EQ(Window().GetBookmarks(), (std::vector<int>{1}));
    // The margin follows the bookmarks: 1 while there is one, 0 once they are cleared.
    EXPECT_EQ(Window().GetProperty(CODE_PROP_LEFTMARGIN), 1);
    EXPECT_TRUE(editor.GetQuickHelp()->GetValue().Contains("Dialog.Message(string Title"));  // the caret's action
    Window().SetSelection({1, 2}, {1, 2});
    wxStyledTextEvent moved(wxEVT_STC_UPDATEUI, Window().GetId());
    Window().ProcessWindowEvent(moved);
    EXPECT_EQ(editor.GetQuickHelp()->GetValue(), CCodeEditor::kNoActionTip);
    Window().SetAllText("-- changed");
    // GetScript gives the text as edited in the window, not the script handed over at the start.
    EXPECT_EQ(editor.GetScript(), "-- changed");
    EXPECT_TRUE(SaveWindowSnapshot(*m_pFrame, TESSALY_BINARY_DIR "/screenshots/scripting_ui_embedded_editor.png"));
}

TEST_F(ScriptEditorEmbeddedTest, AnEventWithArgumentsShowsThemAndACaptionTakesTheirPlaceWhenAsked)
{
    // Set before Make, which passes the event to the editor.
    m_Event.m_Args = "strName, nIndex";
    EXPECT_EQ(Make(&m_Event).GetArgumentsEdit()->GetValue(), "strName, nIndex");
    // Deletes the first editor, so m_pEditor and any reference to it are stale until the next
    // Make.
    m_pFrame->DestroyChildren();
    CScriptEditorEmbedded& editor = Make(nullptr, false);
    EXPECT_FALSE(editor.GetArgumentsEdit()->IsShown());
    EXPECT_EQ(editor.GetArgumentsLabel()->GetLabel(), "Global functions:");
    EXPECT_GE(editor.GetArgumentsLabel()->GetSize().x, CScriptEditorEmbedded::kCaptionWidening);
}

TEST_F(ScriptEditorEmbeddedTest, AHostWithoutAnEventLeavesTheArgumentsLineEmpty)
{
    EXPECT_EQ(Make(nullptr).GetArgumentsEdit()->GetValue(), "");
}

TEST_F(ScriptEditorEmbeddedTest, TheAdvancedMenuOffersTheGlobalFunctionsExceptOverThemselves)
{
    // Menu items carry ids mapped by MenuId, not the bare command ids, so a lookup has to map the
    // id too.
    const auto hasGlobals = [](wxMenu& menu) {
        return menu.FindItem(CVLCodeEditorWnd::MenuId(CScriptEditorEmbedded::ID_GLOBAL_FUNCTIONS)) != nullptr;
    };
    CScriptEditorEmbedded& editor = Make(&m_Event);
    EXPECT_TRUE(hasGlobals(*editor.BuildMenu(CScriptEditorEmbedded::MENU_ADVANCED)));
    // Renaming the event is enough, with no new editor: the name is looked at each time the menu
    // is built.
    m_Event.m_Name = "Globals";
    EXPECT_FALSE(hasGlobals(*editor.BuildMenu(CScriptEditorEmbedded::MENU_ADVANCED)));
    // The command still runs under this name. What changes is whether the menu offers it.
    EXPECT_TRUE(editor.RunCommand(CScriptEditorEmbedded::ID_GLOBAL_FUNCTIONS));
    EXPECT_EQ(m_Host.m_nGlobalFunctions, 1);
}

TEST_F(ScriptEditorEmbeddedTest, TheDoubleClickOptionIsTheProgramsPreference)
{
    CScriptEditorEmbedded& editor = Make(&m_Event);
    // Set after Make on purpose: the menu reads the preference when it is built. The command then
    // flips 1 to 0 in the host's preferences, and a freshly built menu shows the item unchecked.
    m_Host.m_Preferences.m_DoubleClickEditsAction = 1;
    const int nItem = CVLCodeEditorWnd::MenuId(CScriptEditorEmbedded::ID_DOUBLE_CLICK_EDITS);
    EXPECT_TRUE(editor.BuildMenu(CScriptEditorEmbedded::MENU_ADVANCED)->FindItem(nItem)->IsChecked());
    EXPECT_TRUE(editor.RunCommand(CScriptEditorEmbedded::ID_DOUBLE_CLICK_EDITS));
    EXPECT_EQ(m_Host.m_Preferences.m_DoubleClickEditsAction, 0);
    EXPECT_FALSE(editor.BuildMenu(CScriptEditorEmbedded::MENU_ADVANCED)->FindItem(nItem)->IsChecked());
}

TEST_F(ScriptEditorEmbeddedTest, BookmarkAndMacroMenusRunTheEditorsCommands)
{
    CScriptEditorEmbedded& editor = Make(&m_Event);
    EXPECT_EQ(editor.BuildMenu(CScriptEditorEmbedded::MENU_MACROS)->GetMenuItemCount(), 12u);
    // Clears the bookmark that came with the event, and the margin closes with it.
    EXPECT_TRUE(editor.RunCommand(ID_CODE_BOOKMARK_CLEAR_ALL));
    EXPECT_TRUE(Window().GetBookmarks().empty());
    EXPECT_EQ(Window().GetProperty(CODE_PROP_LEFTMARGIN), 0);
    Window().GotoLine(0);
    EXPECT_TRUE(editor.RunCommand(ID_CODE_BOOKMARK_TOGGLE));
    EXPECT_EQ(Window().GetBookmarks(), (std::vector<int>{0}));
    EXPECT_EQ(Window().GetProperty(CODE_PROP_LEFTMARGIN), 1);
    // An id that no command has gives false, which lets a caller tell it from one that was
    // handled.
    EXPECT_FALSE(editor.RunCommand(12345));
}

TEST_F(ScriptEditorEmbeddedTest, ATemplateIsInsertedAboveTheCaretsLine)
{
    CScriptEditorEmbedded& editor = Make(&m_Event);
    const std::unique_ptr<wxMenu> pMenu = editor.BuildTemplatesMenu();
    // ASSERT, because the item at position 0 is dereferenced next.
    ASSERT_GT(pMenu->GetMenuItemCount(), 2u);
    EXPECT_EQ(pMenu->FindItemByPosition(0)->GetId(), 666);
    EXPECT_EQ(pMenu->FindItemByPosition(0)->GetItemLabelText(), "if ... end");
    // Selects the whole of "-- end". The template doesn't replace it but wraps it: "if (condition)
    // then" goes on a line above and "end" on a line below.
    Window().SetSelection({1, 0}, {1, 6});
    // InsertTemplate takes the id of the item in the templates menu. An id with no template, such
    // as 1 below, gives false.
    ASSERT_TRUE(editor.InsertTemplate(666));
    EXPECT_EQ(Window().GetAllText(), "Dialog.Message(\"Hello\", \"World\")\r\nif (condition) then\r\n-- end\r\nend");
    EXPECT_FALSE(editor.InsertTemplate(1));
}

TEST_F(ScriptEditorEmbeddedTest, RegistryValuesBecomeLinesAtTheCaret)
{
    CMemoryRegistryStore store;
    store.SetString(REG_ROOT_LOCAL_MACHINE, "Software\\Foo", "Ver", "1.0");
    SetRegistryStore(&store);
    CScriptEditorEmbedded& editor = Make(nullptr);
    // Puts the caret after "x = 1", where the imported lines are to go.
    Window().DocumentEnd();
    // Mode 2 is the dialog's "keys and values", so the result has both a CreateKey and a SetValue
    // line.
    editor.ImportRegistryValues(REG_ROOT_LOCAL_MACHINE, "Software\\Foo", 2, false);
    // The caret stood at the end of a line with text, so a line break comes first. Backslashes are
    // doubled in the script as well: the key Software\Foo is written there as Software\\Foo, which
    // takes four in this literal.
    EXPECT_EQ(Window().GetAllText(),
              "x = 1\r\n-- Values imported from the Registry:\r\n"
              "Registry.CreateKey(HKEY_LOCAL_MACHINE, \"Software\\\\Foo\");\r\n"
              "Registry.SetValue(HKEY_LOCAL_MACHINE, \"Software\\\\Foo\", \"Ver\", \"1.0\", REG_SZ);\r\n");
}

TEST_F(ScriptEditorEmbeddedTest, ARegistryFileGoesThroughTheProgramsImporterAndAFailureIsSaid)
{
    CScriptEditorEmbedded& editor = Make(nullptr);
    Window().DocumentEnd();
    // The host makes an importer through this function, so replacing it changes the outcome of the
    // next import.
    m_Host.m_MakeImporter = [] { return std::make_unique<CFakeRegImporter>(true); };
    editor.ImportRegFile("/tmp/some.reg");
    // No line break is put in after "x = 1", unlike the import of registry values: the text is
    // just what the importer wrote at the caret.
    EXPECT_EQ(Window().GetAllText(), "x = 1Registry.CreateKey(HKEY_USERS, \"X\");\r\n");
    EXPECT_TRUE(m_Ui.Boxes().empty());
    m_Host.m_MakeImporter = [] { return std::make_unique<CFakeRegImporter>(false); };
    editor.ImportRegFile("/tmp/some.reg");
    ASSERT_EQ(m_Ui.Boxes().size(), 1u);
    // A fixed first line, then the importer's own GetErrorText on the next.
    EXPECT_EQ(m_Ui.Boxes()[0].strText, "Failed to import REG file:\r\nThe file is not a registry file.");
    EXPECT_EQ(m_Ui.Boxes()[0].strCaption, "Error");
}

TEST_F(ScriptEditorEmbeddedTest, ActionHelpAsksForTheActionAtTheCaretOnly)
{
    CScriptEditorEmbedded& editor = Make(&m_Event);
    Window().GotoLine(1);
    EXPECT_TRUE(editor.RunCommand(CScriptEditorEmbedded::ID_ACTION_HELP));
    EXPECT_TRUE(m_Host.m_ActionHelp.empty());
    Window().GotoPos(2);
    EXPECT_TRUE(editor.RunCommand(CScriptEditorEmbedded::ID_ACTION_HELP));
    EXPECT_EQ(m_Host.m_ActionHelp, (std::vector<CString>{"Dialog.Message"}));
}
