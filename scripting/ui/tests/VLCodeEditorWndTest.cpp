// The editor window on the real control: typing a call shows the completion list and the argument tip,
// dropped files, inserted paths, the syntax check landing on its line, F1 and the context menu.

#include "scripting/ui/VLCodeEditorWnd.h"

#include "platform/tests/TempTree.h"
#include "platform/ui/RecordingUserInterface.h"
#include "platform/win32/VirtualKeys.h"
#include "scripting/ui/tests/TestScriptHost.h"

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/sizer.h>

#include <gtest/gtest.h>

namespace {

// Each test gets its own frame, editor window and script host, set up in the constructor. The
// helpers hand events straight to the window's handlers, which run before the call returns, so a
// test can check the result on its next line without a real keyboard or an event loop.
class VLCodeEditorWndTest : public ::testing::Test {
protected:
    VLCodeEditorWndTest()
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "editor", wxDefaultPosition, wxSize(700, 400));
        m_pWindow = new CVLCodeEditorWnd(m_pFrame, wxID_ANY, &m_Host);
        auto* pSizer = new wxBoxSizer(wxVERTICAL);
        pSizer->Add(m_pWindow, wxSizerFlags(1).Expand());
        m_pFrame->SetSizer(pSizer);
        m_pFrame->Show();
        m_pFrame->Layout();
        CCodeEditor& editor = m_pWindow->GetEditor();
        editor.InitializeControl();
        // The order matters to a reader changing the setup: templates, constants and global
        // variables are all loaded before BuildNameLists runs.
        EXPECT_TRUE(editor.SetActionTemplates(m_Host.GetActionTemplates()));
        editor.GetCompletion().AddConstantsFromFile(m_Host.m_Dirs.GetAppFile(APP_FILE_CONSTANTS));
        editor.GetCompletion().AddGlobalVariablesFromFile(m_Host.m_Dirs.GetAppFile(APP_FILE_GLOBAL_VARS));
        editor.BuildNameLists();
        editor.SetPreferencesFile(m_Host.m_Dirs.GetAppFile(APP_FILE_CODE_PREFS));
        editor.LoadCodePreferences();
        // Keeps the latest tip text for the tests, since CallTipActive tells only that a tip is up
        // and not what it says.
        editor.SetTipLine([this](const CString& strText) { m_strTipLine = strText; });
        m_pWindow->SetFocus();
    }
    // The frame is the parent of the editor window and takes it along, so m_pWindow must not be
    // deleted separately.
    ~VLCodeEditorWndTest() override { m_pFrame->Destroy(); }

    // Sends one character event per byte, each followed by Idle, so the editor sees the caret move
    // after every character as it would with a person typing.
    void Type(const CString& strText)
    {
        for (const char ch : strText.Str()) {
            wxKeyEvent event(wxEVT_CHAR);
            // The cast keeps bytes above 127 positive: 0xE9 held in a signed char is -23, but the
            // key code has to be 233.
            event.m_keyCode = static_cast<unsigned char>(ch);
            event.m_uniChar = static_cast<unsigned char>(ch);
            event.SetEventObject(m_pWindow);
            m_pWindow->ProcessWindowEvent(event);
            Idle();
        }
    }
    // Sends only the key-down event, with no character event or Idle after it, so it suits
    // commands handled on key down. Letters are given in upper case, as wxWidgets reports them in
    // key-down events.
    void PressKey(int nKeyCode, bool bCtrl)
    {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = nKeyCode;
        event.SetControlDown(bCtrl);
        event.SetEventObject(m_pWindow);
        m_pWindow->ProcessWindowEvent(event);
    }
    // The caret's moves reach the editor when the control updates its window.
    void Idle()
    {
        // Raised by hand, because the tests run no event loop in which the control would repaint
        // and send it.
        wxStyledTextEvent update(wxEVT_STC_UPDATEUI, m_pWindow->GetId());
        update.SetUpdated(wxSTC_UPDATE_SELECTION);
        update.SetEventObject(m_pWindow);
        m_pWindow->ProcessWindowEvent(update);
    }
    // Returns the end of the selection, which is the caret's place when nothing is selected. Lines
    // and columns count from zero.
    SEditorPosition Caret() const
    {
        SEditorPosition start;
        SEditorPosition end;
        m_pWindow->GetSelection(start, end);
        return end;
    }

    // Declared before the host, so it is built first and destroyed after it. Tests queue the
    // answers of file dialogs here and read back the message boxes.
    CRecordingUserInterface m_Ui;
    CTestScriptHost m_Host;
    wxFrame* m_pFrame = nullptr;
    CVLCodeEditorWnd* m_pWindow = nullptr;
    CString m_strTipLine;
};

}  // namespace

TEST_F(VLCodeEditorWndTest, TypingACallShowsTheMembersAndThenThePrototypeWithItsArgument)
{
    Type("Dialog.");
    ASSERT_TRUE(m_pWindow->AutoCompActive());  // the members of Dialog
    EXPECT_TRUE(m_pWindow->GetEditor().IsMemberListOpen());
    // The list is closed first, so that the tip checked next comes from the opening parenthesis.
    m_pWindow->AutoCompCancel();
    Type("Message(");
    ASSERT_TRUE(m_pWindow->CallTipActive());
    EXPECT_EQ(m_pWindow->GetTipKind(), CODE_TIP_ARGUMENTS);
    // Find gives -1 when the text is missing, so any index from 0 up means the prototype is
    // somewhere in the tip; what follows the first argument is left open.
    EXPECT_GE(m_strTipLine.Find("Dialog.Message(string Title"), 0);
    // The comma moves on to the second argument, and the tip has to stay until the closing
    // parenthesis ends the call.
    Type("\"Hi\", ");
    EXPECT_TRUE(m_pWindow->CallTipActive());
    Type("\"there\")");
    EXPECT_FALSE(m_pWindow->CallTipActive());
    // The text must be exactly what was typed: neither the list nor the tip may add characters.
    EXPECT_EQ(m_pWindow->GetAllText(), "Dialog.Message(\"Hi\", \"there\")");
}

TEST_F(VLCodeEditorWndTest, CtrlSpaceOpensTheListOfEveryActionAndChoosingOneWritesIt)
{
    Type("x = ");
    PressKey(WXK_SPACE, true);
    ASSERT_TRUE(m_pWindow->AutoCompActive());
    // This only highlights the entry. The choice itself is reported by the selection event built
    // below, whose handler has to both write the text and close the list.
    m_pWindow->AutoCompSelect("File.Copy");
    wxStyledTextEvent chosen(wxEVT_STC_AUTOCOMP_SELECTION, m_pWindow->GetId());
    chosen.SetText("File.Copy");
    chosen.SetEventObject(m_pWindow);
    m_pWindow->ProcessWindowEvent(chosen);
    EXPECT_FALSE(m_pWindow->AutoCompActive());
    // The name must appear once, which would fail if the control also inserted its own copy.
    EXPECT_EQ(m_pWindow->GetAllText(), "x = File.Copy");
}

TEST_F(VLCodeEditorWndTest, AUniquePrefixIsCompletedByTab)
{
    Type("Dialog.");
    m_pWindow->AutoCompCancel();  // the members' list would take the place of the tip
    Type("TimedM");
    ASSERT_TRUE(m_pWindow->GetEditor().IsCompletionTipShown());
    EXPECT_TRUE(m_pWindow->CallTipActive());
    EXPECT_EQ(m_pWindow->GetTipKind(), CODE_TIP_COMPLETION);
    // Tab has to finish the word already begun: "TimedM" becomes "TimedMessage", with no repeated
    // prefix and no tab character left in the text.
    PressKey(WXK_TAB, false);
    EXPECT_EQ(m_pWindow->GetAllText(), "Dialog.TimedMessage");
    EXPECT_FALSE(m_pWindow->CallTipActive());
}

TEST_F(VLCodeEditorWndTest, ADroppedLuaFileIsAppendedAndOtherFilesAreLeft)
{
    CTempTree tree;
    m_pWindow->SetAllText("a = 1");
    // The event takes ownership of this array and frees it with delete[], so it must come from
    // new[] and must not be freed here. The upper-case extension shows that ".lua" is matched
    // without regard to case.
    auto* pNames = new wxString[2]{wxString(tree.Write("More.LUA", "b = 2").GetString()),
                                   wxString(tree.Write("notes.txt", "no").GetString())};
    wxDropFilesEvent drop(wxEVT_DROP_FILES, 2, pNames);
    drop.SetEventObject(m_pWindow);
    m_pWindow->ProcessWindowEvent(drop);
    // The old text has no final line break, so one is put between it and the dropped file's
    // content.
    EXPECT_EQ(m_pWindow->GetAllText(), "a = 1\r\nb = 2");
    // The caret ends behind the appended text: second line, after the five characters of "b = 2".
    EXPECT_EQ(Caret(), (SEditorPosition{1, 5}));
    EXPECT_TRUE(m_pWindow->IsModified());
}

TEST_F(VLCodeEditorWndTest, PathsAreInsertedEscapedWithTheirKeys)
{
    Type("p = \"\"");
    // Moves the caret between the two quotes, so the path lands inside the string.
    m_pWindow->CharLeft();
    m_Ui.QueueFiles({"C:\\a'b.txt"});
    PressKey('L', true);
    // Read without the C++ escapes, the path C:\a'b.txt goes in as C:\\a\'b.txt: the backslash is
    // doubled and the apostrophe gets one of its own.
    EXPECT_EQ(m_pWindow->GetAllText(), "p = \"C:\\\\a\\'b.txt\"");
    m_Host.m_strReference = "%AppFolder%\\x.dat";
    m_pWindow->DocumentEnd();
    m_pWindow->NewLine();
    PressKey('R', true);
    // On the fresh line the reference arrives as a complete call with its own quotes, and its
    // single backslash is doubled as well.
    EXPECT_EQ(m_pWindow->GetLineText(1), "SessionVar.Expand(\"%AppFolder%\\\\x.dat\")");
}

TEST_F(VLCodeEditorWndTest, TheSyntaxCheckShowsTheErrorAndPutsTheCaretOnItsLine)
{
    m_pWindow->SetAllText("a = 1\r\nb = 2\r\nc = = 3\r\n");
    // Starting at the top makes the later line check meaningful, since only the syntax check can
    // have moved the caret.
    m_pWindow->GotoPos(0);
    PressKey(WXK_F7, true);
    // An assertion rather than an expectation, because the next lines index the first box.
    ASSERT_EQ(m_Ui.Boxes().size(), 1u);
    EXPECT_EQ(m_Ui.Boxes()[0].strText, "Line=3: unexpected symbol near '='");
    EXPECT_EQ(m_Ui.Boxes()[0].strCaption, "Syntax Error");
    EXPECT_EQ(m_pWindow->GetCurrentLine(), 2);
}

TEST_F(VLCodeEditorWndTest, F1ShowsTheHelpOfTheActionAtTheCaret)
{
    m_pWindow->GetEditor().SetHelpCallback([this](const CString& strAction) { m_Host.ShowActionHelp(strAction); });
    m_pWindow->SetAllText("File.Delete(\"x\")");
    // Position 3 is inside the word "File", yet the help asked for must be that of the whole name
    // "File.Delete".
    m_pWindow->GotoPos(3);
    PressKey(WXK_F1, false);
    EXPECT_EQ(m_Host.m_ActionHelp, (std::vector<CString>{"File.Delete"}));
    // This text contains no action, so F1 falls back to the general topic of the editor.
    m_pWindow->SetAllText("x = 1");
    PressKey(WXK_F1, false);
    EXPECT_EQ(m_Host.m_Topics, (std::vector<CString>{"ACTION_EDITOR_GENERAL"}));
}

TEST_F(VLCodeEditorWndTest, TheContextMenuGreysAndChecksItsItemsAndRunsThem)
{
    m_pWindow->SetAllText("x = 1");
    m_pWindow->GotoPos(1);
    std::unique_ptr<wxMenu> pMenu = m_pWindow->BuildContextMenu();
    // Captures the menu pointer by reference, so after each rebuild the lookup works on the new
    // menu.
    const auto item = [&](int nCommand) { return pMenu->FindItem(CVLCodeEditorWnd::MenuId(nCommand)); };
    ASSERT_NE(item(ID_CODE_EDIT_ACTION), nullptr);
    // The caret is on a plain variable and nothing is selected, so there is no action to edit and
    // nothing to copy.
    EXPECT_FALSE(item(ID_CODE_EDIT_ACTION)->IsEnabled());
    EXPECT_FALSE(item(ID_CODE_COPY)->IsEnabled());
    EXPECT_TRUE(item(ID_CODE_FIND)->IsEnabled());
    EXPECT_TRUE(item(ID_CODE_PLAY_MACRO_10)->IsEnabled());
    EXPECT_FALSE(item(ID_CODE_SHOW_WHITESPACE)->IsChecked());
    wxCommandEvent whitespace(wxEVT_MENU, CVLCodeEditorWnd::MenuId(ID_CODE_SHOW_WHITESPACE));
    m_pWindow->ProcessWindowEvent(whitespace);
    // The checks and greying are tested on a newly built menu, because the old one was built
    // before the state changed.
    pMenu = m_pWindow->BuildContextMenu();
    EXPECT_TRUE(item(ID_CODE_SHOW_WHITESPACE)->IsChecked());
    // Selects the single character "x", which gives the case command something to work on.
    m_pWindow->SetSelection({0, 0}, {0, 1});
    pMenu = m_pWindow->BuildContextMenu();
    EXPECT_TRUE(item(ID_CODE_UPPER_CASE)->IsEnabled());
}
