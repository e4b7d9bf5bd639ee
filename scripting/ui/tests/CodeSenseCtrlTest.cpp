// The code editor control over the real edit control: byte columns against UTF-8, CR LF line ends, the
// colouring of the language definition, settings kept and applied, hot keys, the clipboard of the user
// interface, macros, bookmarks, finding and printing; the text and caret as the desktop's accessibility
// tree reads them.

#include "scripting/ui/CodeSenseCtrl.h"

#include "platform/base/CodePage.h"
#include "platform/tests/TempTree.h"
#include "platform/ui/RecordingUserInterface.h"
#include "platform/ui/wx/tests/support/AccessibleReading.h"
#include "platform/win32/VirtualKeys.h"
#include "scripting/CodeEditorCommands.h"
#include "scripting/CodeStyler.h"
#include "scripting/ui/CodePrintout.h"

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/fdrepdlg.h>
#include <wx/frame.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <gtk/gtk.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Shows the control in a real frame, because painting, colouring and scroll bars need a visible
// window with a size. Keys are sent to the control as events, so the tests don't depend on the
// desktop's keyboard focus.
class CodeSenseCtrlTest : public ::testing::Test {
protected:
    CodeSenseCtrlTest()
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "control", wxDefaultPosition, wxSize(600, 400));
        m_pControl = new CCodeSenseCtrl(m_pFrame);
        auto* pSizer = new wxBoxSizer(wxVERTICAL);
        pSizer->Add(m_pControl, wxSizerFlags(1).Expand());
        m_pFrame->SetSizer(pSizer);
        m_pFrame->Show();
        m_pFrame->Layout();
        // A language has to be registered under its name before it can be selected by that name.
        m_pControl->RegisterLanguage("LUA", CCodeLanguage::Lua());
        EXPECT_TRUE(m_pControl->SelectLanguage("LUA"));
    }
    ~CodeSenseCtrlTest() override { m_pFrame->Destroy(); }

    void PressKey(int nKeyCode, bool bCtrl = false, bool bShift = false)
    {
        // Sends the key-down alone. No character event follows from it as it would from a real
        // key, which is why typing goes through TypeChar.
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = nKeyCode;
        event.SetControlDown(bCtrl);
        event.SetShiftDown(bShift);
        event.SetEventObject(m_pControl);
        m_pControl->ProcessWindowEvent(event);
    }
    void TypeChar(wxChar ch)
    {
        wxKeyEvent event(wxEVT_CHAR);
        // The character is put into both the key code and the Unicode field, since a handler may
        // read either.
        event.m_keyCode = ch;
        event.m_uniChar = ch;
        event.SetEventObject(m_pControl);
        m_pControl->ProcessWindowEvent(event);
    }
    SEditorPosition Caret() const
    {
        SEditorPosition start;
        SEditorPosition end;
        m_pControl->GetSelection(start, end);
        // The end of the selection stands for the caret; with nothing selected, start and end are
        // the same.
        return end;
    }

    CRecordingUserInterface m_Ui;
    wxFrame* m_pFrame = nullptr;
    CCodeSenseCtrl* m_pControl = nullptr;
};

}  // namespace

TEST_F(CodeSenseCtrlTest, TheScriptsBytesComeBackAndColumnsCountBytesOfTheCodePage)
{
    // In code page 1252 \xE9 is one byte, while the edit control stores it as two in UTF-8. Text
    // and columns given to this interface count the single byte.
    const CString strScript = "\tCaf\xE9 = \"\xE9t\xE9\"\r\nx = 1";
    m_pControl->SetAllText(strScript);
    EXPECT_EQ(m_pControl->GetAllText(), strScript);
    EXPECT_EQ(m_pControl->GetLineCount(), 2);
    EXPECT_EQ(m_pControl->GetLineText(0), "\tCaf\xE9 = \"\xE9t\xE9\"");
    // A line past the last one gives an empty string.
    EXPECT_EQ(m_pControl->GetLineText(5), "");
    // Columns 1 to 5 are the four code page bytes after the tab; counted in UTF-8, the same word
    // would end at column 6.
    m_pControl->SetSelection({0, 1}, {0, 5});  // "Café" without the tab
    const wxCharBuffer selected = m_pControl->GetSelectedTextRaw();
    EXPECT_STREQ(selected.data(), "Caf\xC3\xA9");
    m_pControl->ReplaceSelection("Th\xE9");
    // One tab and three characters make column 4, although the inserted text takes four bytes in
    // UTF-8.
    EXPECT_EQ(Caret(), (SEditorPosition{0, 4}));
    m_pControl->InsertText({1, 1}, "y");
    EXPECT_EQ(m_pControl->GetAllText(), "\tTh\xE9 = \"\xE9t\xE9\"\r\nxy = 1");
    m_pControl->InsertAtCaret("a");
    m_pControl->InsertAtCaret("b");
    // The expected string is split because "a" and "b" are hex digits and would be taken into the
    // \xE9 escape before them.
    EXPECT_EQ(m_pControl->GetLineText(0),
              "\tTh\xE9"
              "ab = \"\xE9t\xE9\"");
}

TEST_F(CodeSenseCtrlTest, TheDesktopReadsTheScriptAndTheCaretInCharacters)
{
    m_pControl->SetAllText("-- Caf\xE9\r\nresult = Dialog.Message(\"Hi\", \"\");");
    m_pControl->GotoPos(m_pControl->PositionFromLine(1) + 6);  // after "result", a line after a character of two bytes
    const SAccessibleReading reading = ReadAccessible(*m_pControl);
    EXPECT_EQ(reading.strRole, "text");
    EXPECT_TRUE(reading.bMultiLine);
    EXPECT_EQ(reading.text, "-- Caf\xC3\xA9\r\nresult = Dialog.Message(\"Hi\", \"\");");
    EXPECT_EQ(reading.nCharacters, 43);
    EXPECT_EQ(reading.nCaret, 15);
    EXPECT_EQ(ReadAccessibleRange(*m_pControl, 9, 15), "result");

    m_pControl->InsertAtCaret("s");
    // The range now takes in the inserted letter, so the desktop reads the current text and not a
    // copy from before the edit.
    EXPECT_EQ(ReadAccessibleRange(*m_pControl, 9, 16), "results");
}

TEST_F(CodeSenseCtrlTest, TypedLinesEndWithCrLf)
{
    m_pControl->SetAllText("a");
    m_pControl->GotoPos(1);
    // A new line at the end of the text has to write both characters, not just the line feed, and
    // put the caret at column 0 of the next line.
    m_pControl->NewLine();
    EXPECT_EQ(m_pControl->GetAllText(), "a\r\n");
    EXPECT_EQ(Caret(), (SEditorPosition{1, 0}));
}

TEST_F(CodeSenseCtrlTest, TheLanguageDefinitionColoursTheText)
{
    m_pControl->SetAllText("local s = \"x\" -- note\r\n--[[ a\r\nb ]] f(1)");
    // Colours the whole text at once, since otherwise it happens as the window is painted. The -1
    // stands for the end of the text.
    m_pControl->Colourise(0, -1);
    const int nSecondLine = m_pControl->PositionFromLine(1);
    const int nThirdLine = m_pControl->PositionFromLine(2);
    struct {
        int nPosition;
        int nStyle;
    } const rows[] = {
        {0, CODE_STYLE_KEYWORD},
        {6, CODE_STYLE_PLAIN},
        {8, CODE_STYLE_OPERATOR},
        {10, CODE_STYLE_STRING},
        {14, CODE_STYLE_COMMENT},
        {nSecondLine + 2, CODE_STYLE_COMMENT},
        {nThirdLine, CODE_STYLE_COMMENT},
        {nThirdLine + 5, CODE_STYLE_PLAIN},
        {nThirdLine + 6, CODE_STYLE_PLAIN},
        {nThirdLine + 7, CODE_STYLE_NUMBER},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nPosition);
        EXPECT_EQ(m_pControl->GetStyleAt(row.nPosition), row.nStyle);
    }
    // Closing the comment early colours the rest again.
    m_pControl->InsertText({1, 6}, " ]]");
    // The third line's own text hasn't changed, but the block comment now ends on the line above,
    // so its first letter must turn from comment to plain.
    m_pControl->Colourise(0, -1);
    EXPECT_EQ(m_pControl->GetStyleAt(m_pControl->PositionFromLine(2)), CODE_STYLE_PLAIN);
    m_pControl->SetProperty(CODE_PROP_COLORSYNTAX, 0);
    m_pControl->Colourise(0, -1);
    // Position 0 is a keyword, so plain here means that switching the property off removed its
    // colour.
    EXPECT_EQ(m_pControl->GetStyleAt(0), CODE_STYLE_PLAIN);
}

// Scroll bars laid over the text fade in and out, and each step of a fade repaints the whole editor.
TEST_F(CodeSenseCtrlTest, TheVerticalScrollBarStandsBesideTheTextNotOverIt)
{
    CString strScript;
    // 200 lines are far more than a frame 400 pixels high can show, so the vertical scroll bar is
    // needed.
    for (int n = 0; n < 200; ++n)
        strScript += "x = 1\r\n";
    m_pControl->SetAllText(strScript);
    m_pFrame->SendSizeEvent();
    // Sizes are settled over several turns of the event loop; measured at once, the client area
    // could still be the old one.
    for (int n = 0; n < 20; ++n)
        wxTheApp->Yield();
    const int nScrollBar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, m_pControl);
    ASSERT_GT(nScrollBar, 0);
    // The client area has to be narrower than the window by at least the bar's width. A bar laid
    // over the text would leave both equally wide.
    EXPECT_LE(m_pControl->GetClientSize().x, m_pControl->GetSize().x - nScrollBar);
}

TEST_F(CodeSenseCtrlTest, SettingsWithoutACounterpartAreKeptAndTheOthersApplied)
{
    // Starts from the control's current settings, so that every value not set below stays one the
    // control has given out itself.
    CCodePreferences settings = m_pControl->GetSettings();
    settings.m_Properties[CODE_PROP_SMOOTHSCROLLING] = 7;
    settings.m_Properties[CODE_PROP_HSPLITTER] = 0;
    settings.m_Properties[CODE_PROP_TABSIZE] = 3;
    // Expanding tabs means the control must not insert tab characters, so GetUseTabs is false
    // below.
    settings.m_Properties[CODE_PROP_TABEXPAND] = 1;
    settings.m_Properties[CODE_PROP_LEFTMARGIN] = 1;
    settings.m_nUndoLimit = 33;
    settings.m_nLineNumbersEnabled = 1;
    settings.m_nLineNumbersStyle = 10;
    settings.m_Colors[8] = RGB(1, 2, 3);
    settings.m_FontStyles[2] = 1;
    m_pControl->ApplySettings(settings);
    const CCodePreferences back = m_pControl->GetSettings();
    // Compares the whole property array, so values the control can't act on have to come back as
    // well.
    EXPECT_EQ(back.m_Properties, settings.m_Properties);
    EXPECT_EQ(back.m_nUndoLimit, 33);
    EXPECT_EQ(back.m_nLineNumbersStyle, 10u);
    EXPECT_EQ(back.m_strLanguage, "LUA");
    EXPECT_EQ(m_pControl->GetTabWidth(), 3);
    EXPECT_FALSE(m_pControl->GetUseTabs());
    EXPECT_GT(m_pControl->GetMarginWidth(CCodeSenseCtrl::kBookmarkMargin), 0);
    EXPECT_GT(m_pControl->GetMarginWidth(CCodeSenseCtrl::kLineNumberMargin), 0);
    // Colour 8 and font style 2 both belong to keywords: the first sets the text colour, the
    // second makes it bold.
    EXPECT_EQ(m_pControl->StyleGetForeground(CODE_STYLE_KEYWORD), wxColour(1, 2, 3));
    EXPECT_TRUE(m_pControl->StyleGetBold(CODE_STYLE_KEYWORD));
    m_pControl->SetProperty(CODE_PROP_LEFTMARGIN, 0);
    // Without the left margin the bookmark column has width 0, so bookmarks have nowhere to show.
    EXPECT_EQ(m_pControl->GetMarginWidth(CCodeSenseCtrl::kBookmarkMargin), 0);
}

TEST_F(CodeSenseCtrlTest, HotKeysRunThroughTheTableAndTheClipboardIsTheUserInterfaces)
{
    m_pControl->SetAllText("one two");
    // Gives the clipboard a known text, so that a copy which should do nothing can be told from
    // one that empties it.
    ASSERT_TRUE(m_Ui.SetClipboardText("kept"));
    PressKey('C', true);  // nothing selected: nothing copied
    CString strClip;
    ASSERT_TRUE(m_Ui.GetClipboardText(strClip));
    EXPECT_EQ(strClip, "kept");
    PressKey('A', true);
    EXPECT_EQ(m_pControl->GetSelectionEnd(), 7);
    PressKey('C', true);
    ASSERT_TRUE(m_Ui.GetClipboardText(strClip));
    EXPECT_EQ(strClip, "one two");
    m_pControl->SetSelection({0, 4}, {0, 7});
    PressKey('X', true);
    EXPECT_EQ(m_pControl->GetAllText(), "one ");
    // Pasted twice so that the single undo below can show that each paste is a step of its own:
    // one "two" goes and the other stays.
    PressKey('V', true);
    PressKey('V', true);
    EXPECT_EQ(m_pControl->GetAllText(), "one twotwo");
    PressKey('Z', true);
    EXPECT_EQ(m_pControl->GetAllText(), "one two");

    // The key is a pair, Ctrl+K followed by Ctrl+U. The first press must change nothing, and the
    // selection has to last until the second.
    m_pControl->GetHotKeys().Bind(SHotKey{HOTKEYF_CONTROL, 'K', HOTKEYF_CONTROL, 'U'}, CODE_CMD_UPPER_CASE);
    m_pControl->SetSelection({0, 0}, {0, 3});
    PressKey('K', true);
    EXPECT_EQ(m_pControl->GetAllText(), "one two");  // the pair waits for its second key
    PressKey('U', true);
    EXPECT_EQ(m_pControl->GetAllText(), "ONE two");
}

TEST_F(CodeSenseCtrlTest, AMacroRecordsTypingAndKeysAndPlaysThemBack)
{
    // Slots count from 0, so 2 matches both CODE_CMD_PLAY_MACRO_1 + 2 and m_Macros[2] below.
    m_pControl->SetMacroSlotChooser([] { return 2; });
    m_pControl->SetAllText("");
    // The same command starts and stops recording; the second call further down ends it.
    m_pControl->ExecuteCommand(CODE_CMD_RECORD_MACRO);
    TypeChar('a');
    TypeChar('b');
    // With the caret moved back between the letters, the dash lands before "b". Typing alone could
    // not give "a-b", so the moves have to be recorded too.
    m_pControl->CmdKeyExecute(wxSTC_CMD_CHARLEFT);
    TypeChar('-');
    m_pControl->ExecuteCommand(CODE_CMD_RECORD_MACRO);
    EXPECT_EQ(m_pControl->GetAllText(), "a-b");
    // Playback starts at the end of the text, so the recorded steps build a second "a-b" behind
    // the first.
    m_pControl->DocumentEnd();
    m_pControl->ExecuteCommand(CODE_CMD_PLAY_MACRO_1 + 2);
    EXPECT_EQ(m_pControl->GetAllText(), "a-ba-b");
    EXPECT_FALSE(m_pControl->GetSettings().m_Macros[2].IsEmpty());

    // A macro from a file plays only the control's own steps: a message that takes a pointer is left out.
    CEditorMacro hostile;
    hostile.Add({2182, 100, 0x1000, false, {}});  // would copy the text to an address
    hostile.Add({2170, 0, 0, true, "!"});
    CCodePreferences settings = m_pControl->GetSettings();
    // The macro goes in as bytes through the settings, the way a stored one reaches the control.
    settings.m_Macros[5] = hostile.ToBytes();
    m_pControl->ApplySettings(settings);
    m_pControl->ExecuteCommand(CODE_CMD_PLAY_MACRO_1 + 5);
    EXPECT_EQ(m_pControl->GetAllText(), "a-ba-!b");  // typed where the macro left the caret
}

TEST_F(CodeSenseCtrlTest, BookmarksAreLinesOfTheMargin)
{
    m_pControl->SetAllText("a\r\nb\r\nc\r\nd");
    m_pControl->SetBookmarks({3, 1, 9});
    EXPECT_EQ(m_pControl->GetBookmarks(), (std::vector<int>{1, 3}));
    m_pControl->GotoLine(2);
    m_pControl->ExecuteCommand(CODE_CMD_BOOKMARK_TOGGLE);
    EXPECT_EQ(m_pControl->GetBookmarks(), (std::vector<int>{1, 2, 3}));
    m_pControl->ExecuteCommand(CODE_CMD_BOOKMARK_NEXT);
    EXPECT_EQ(m_pControl->GetCurrentLine(), 3);
    m_pControl->ExecuteCommand(CODE_CMD_BOOKMARK_NEXT);
    EXPECT_EQ(m_pControl->GetCurrentLine(), 1);
    m_pControl->ExecuteCommand(CODE_CMD_BOOKMARK_CLEAR_ALL);
    EXPECT_TRUE(m_pControl->GetBookmarks().empty());
}

TEST_F(CodeSenseCtrlTest, FindWrapsRoundAndReplaceAllKeepsTheCaseOnlyWhenAsked)
{
    m_pControl->SetAllText("abc Abc ABC");
    // Position 5 is inside "Abc", which starts at 4, so the next match going forward is the one at
    // 8.
    m_pControl->GotoPos(5);
    EXPECT_TRUE(m_pControl->FindText("abc", 0, false));
    EXPECT_EQ(m_pControl->GetSelectionStart(), 8);
    EXPECT_TRUE(m_pControl->FindText("abc", 0, false));
    EXPECT_EQ(m_pControl->GetSelectionStart(), 0);  // once round the text
    // Matching case skips the words at 0 and 4.
    EXPECT_TRUE(m_pControl->FindText("ABC", wxFR_MATCHCASE, false));
    EXPECT_EQ(m_pControl->GetSelectionStart(), 8);
    EXPECT_FALSE(m_pControl->FindText("xyz", 0, false));

    m_pControl->SetProperty(CODE_PROP_PRESERVECASE, 1);
    wxFindDialogEvent replaceAll(wxEVT_FIND_REPLACE_ALL);
    replaceAll.SetFindString("abc");
    replaceAll.SetReplaceString("xy");
    // Without the match-case flag all three spellings are found, which gives the case rule
    // something to work on.
    replaceAll.SetFlags(wxFR_DOWN);
    m_pControl->ProcessWindowEvent(replaceAll);
    // Preserving case turns the replacement to capitals for "ABC" alone; "Abc", with just its
    // first letter in capitals, gets "xy" as given.
    EXPECT_EQ(m_pControl->GetAllText(), "xy xy XY");
    m_pControl->SetProperty(CODE_PROP_PRESERVECASE, 0);
    replaceAll.SetFindString("xy");
    replaceAll.SetReplaceString("Q");
    // The search still ignores case and finds "XY" too, but the replacement is now put in as it
    // stands.
    m_pControl->ProcessWindowEvent(replaceAll);
    EXPECT_EQ(m_pControl->GetAllText(), "Q Q Q");
}

// "ソ" is 83 5C in code page 932: a search for the backslash must not find its second byte.
TEST_F(CodeSenseCtrlTest, InADoubleBytePageFindAndReplaceMatchWholeCharactersOnly)
{
    // The code page applies to the whole process, not to this control, so it has to be set back
    // before the test ends.
    ASSERT_TRUE(CCodePage::SetACP(932));
    m_pControl->SetAllText("-- \x83\x5C\x83\x74\x83\x67\\data");
    m_pControl->GotoPos(0);
    const bool bFound = m_pControl->FindText("\\", 0, false);
    // The editor counts UTF-8 bytes: "-- " and three characters of three bytes each come before it.
    const int nStart = m_pControl->GetSelectionStart();
    const int nEnd = m_pControl->GetSelectionEnd();
    wxFindDialogEvent replaceAll(wxEVT_FIND_REPLACE_ALL);
    replaceAll.SetFindString("\\");
    replaceAll.SetReplaceString("/");
    replaceAll.SetFlags(wxFR_DOWN);
    m_pControl->ProcessWindowEvent(replaceAll);
    const CString strText = m_pControl->GetAllText();
    // The results are kept in variables and checked only after the code page is restored, so that
    // a failed check can't leave 932 set for the tests that follow.
    ASSERT_TRUE(CCodePage::SetACP(CP_WINDOWS_1252));
    EXPECT_TRUE(bFound);
    // 3 bytes for "-- " and 9 for the three characters give 12. A match on the second byte of the
    // first character would have started earlier.
    EXPECT_EQ(nStart, 12);
    EXPECT_EQ(nEnd, 13);
    // The \x5C inside the first character is still there; only the real backslash became a slash.
    EXPECT_EQ(strText, "-- \x83\x5C\x83\x74\x83\x67/data");
}

TEST_F(CodeSenseCtrlTest, ThePrintoutLaysTheScriptOverPages)
{
    CString strScript;
    for (int i = 0; i < 400; ++i)
        strScript += "x = 1 -- a line of the script\r\n";
    m_pControl->SetAllText(strScript);
    wxBitmap page(850, 1100);
    wxMemoryDC dc(page);
    // The device, the page size and the resolutions are all set before OnPreparePrinting, which
    // needs them to work out how many lines fit on a page.
    CCodePrintout printout(*m_pControl, "Script");
    printout.SetDC(&dc);
    printout.SetPageSizePixels(850, 1100);
    printout.SetPageSizeMM(210, 297);
    printout.SetPPIScreen(96, 96);
    printout.SetPPIPrinter(100, 100);
    printout.SetPaperRectPixels(wxRect(0, 0, 850, 1100));
    printout.OnPreparePrinting();
    EXPECT_GT(printout.GetPageCount(), 2);
    EXPECT_TRUE(printout.HasPage(1));
    // Pages count from 1, so the page count itself is the last valid number.
    EXPECT_FALSE(printout.HasPage(printout.GetPageCount() + 1));
    // The last page is where the text runs out part way down, which makes it the one to try.
    EXPECT_TRUE(printout.OnPrintPage(printout.GetPageCount()));
    // The device context belongs to the test, so the printout lets go of it before both leave
    // scope.
    printout.SetDC(nullptr);
}

TEST_F(CodeSenseCtrlTest, TheTextKindBeforeTheCaretComesFromTheColouring)
{
    m_pControl->SetAllText("x = 'str' -- c");
    struct {
        int nPosition;
        ECodeTextKind nKind;
    } const rows[] = {
        {0, CODE_TEXT_NONE},
        {1, CODE_TEXT_CODE},
        {6, CODE_TEXT_STRING},
        {14, CODE_TEXT_COMMENT},
    };
    // The kind is that of the character before the caret: nothing stands before position 0, "x"
    // before 1, the "s" of the string before 6, and the last letter of the comment before 14.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nPosition);
        m_pControl->GotoPos(row.nPosition);
        EXPECT_EQ(m_pControl->GetTextKindAtCaret(), row.nKind);
    }
}

// Each typed character asks for the kind at the caret before the new text is coloured; colouring it
// through the toolkit redrew the whole window, and the whole script was painted again for every key.
TEST_F(CodeSenseCtrlTest, TheKindAtTheCaretIsColouredWithoutRedrawingTheWindow)
{
    CString strScript;
    for (int i = 0; i < 40; ++i)
        strScript += "x = 1 -- a line of the script\r\n";
    m_pControl->SetAllText(strScript);
    // Paints what is waiting, so that the text is coloured and later redraw requests can be told
    // apart from this first one.
    m_pFrame->Update();
    GdkWindow* pWindow = m_pControl->GTKGetDrawingWindow();
    const auto takePendingHeight = [pWindow] {
        // GDK hands over the area waiting to be redrawn and clears it, so each call reports only
        // what was added since the last one. The caller owns the region, and null means nothing is
        // waiting.
        cairo_region_t* pArea = gdk_window_get_update_area(pWindow);
        if (!pArea)
            return 0;
        cairo_rectangle_int_t extents;
        cairo_region_get_extents(pArea, &extents);
        cairo_region_destroy(pArea);
        return extents.height;
    };
    m_pControl->GotoPos(m_pControl->PositionFromLine(3) + 4);
    m_pControl->AddText("y");
    // The new character must still be uncoloured. If it were coloured already, asking for the kind
    // would have nothing to do and the test would prove nothing.
    ASSERT_LT(m_pControl->GetEndStyled(), m_pControl->GetCurrentPos());
    (void)takePendingHeight();
    // The redraw requested by the insertion itself has just been taken and thrown away, so the
    // height measured below comes from this call.
    EXPECT_EQ(m_pControl->GetTextKindAtCaret(), CODE_TEXT_CODE);
    EXPECT_GE(m_pControl->GetEndStyled(), m_pControl->GetCurrentPos());
    // Redrawing a line or so is accepted; a quarter of the window's height is well above that and
    // well below a full redraw.
    EXPECT_LT(takePendingHeight(), m_pControl->GetClientSize().GetHeight() / 4);
}

// OK in the settings sheet applies the settings again, and the script keeps its colours: they were
// cleared to plain text, and nothing coloured it again until it was edited.
TEST_F(CodeSenseCtrlTest, TheScriptIsColouredAgainAfterTheSettingsAreApplied)
{
    m_pControl->SetAllText("x = 1 -- a comment\r\n");
    // Colouring comes with painting, which may take several turns of the event loop. The loop
    // stops as soon as position 8, inside the comment, has its style and gives up after 20 turns.
    for (int n = 0; n < 20 && m_pControl->GetStyleAt(8) != CODE_STYLE_COMMENT; ++n) {  // shown and painted
        wxYield();
        m_pFrame->Update();
    }
    ASSERT_EQ(m_pControl->GetStyleAt(8), CODE_STYLE_COMMENT);
    m_pControl->ApplySettings(m_pControl->GetSettings());
    // Colourise is deliberately not called here: the colours have to come back through applying
    // the settings and painting the window.
    m_pFrame->Update();
    EXPECT_EQ(m_pControl->GetStyleAt(8), CODE_STYLE_COMMENT);
    EXPECT_EQ(m_pControl->GetStyleAt(0), CODE_STYLE_PLAIN);
}

TEST_F(CodeSenseCtrlTest, TheListAndTheTipsShowWhatTheyAreGiven)
{
    m_pControl->SetAllText("x = ");
    m_pControl->GotoPos(4);
    // The 1 is the index of the entry to select, counted from 0, so MB_OK is highlighted.
    m_pControl->ShowList({{"File.Copy", CODE_ITEM_ACTION}, {"MB_OK", CODE_ITEM_CONSTANT}}, 1);
    EXPECT_TRUE(m_pControl->IsListShown());
    EXPECT_EQ(m_pControl->AutoCompGetCurrent(), 1);
    m_pControl->CloseList();
    EXPECT_FALSE(m_pControl->IsListShown());
    m_pControl->ShowTip("File.Copy(string Source, string Dest)", CODE_TIP_ARGUMENTS);
    EXPECT_TRUE(m_pControl->IsTipShown());
    EXPECT_EQ(m_pControl->GetTipKind(), CODE_TIP_ARGUMENTS);
    m_pControl->SetTipArgument(1);
    m_pControl->CloseTip();
    EXPECT_FALSE(m_pControl->IsTipShown());
}

// The user's Find and Replace All in the editor's own find dialog reach the text: the dialog tells the
// editor that opened it.
TEST_F(CodeSenseCtrlTest, TheFindDialogsButtonsFindAndReplaceInTheText)
{
    m_pControl->SetAllText("local a = 1\r\nlocal needle = 2\r\nprint(needle)\r\n");
    m_pControl->GotoPos(0);
    // Find runs first and leaves "needle" on the second line selected. Replace All has to change
    // both occurrences no matter where that selection stands.
    for (bool bReplace : {false, true}) {
        SCOPED_TRACE(bReplace ? "replace" : "find");
        m_pControl->ExecuteCommand(bReplace ? CODE_CMD_REPLACE : CODE_CMD_FIND);
        wxFindReplaceDialog* pDialog = m_pControl->GetFindDialog();
        ASSERT_NE(pDialog, nullptr);
        // The user types into the dialog's fields: what to find, then what to put in its place.
        std::vector<wxTextCtrl*> fields;
        // The dialog gives no access to its fields, so they are collected from its children. This
        // relies on the find field being created before the replace field.
        for (wxWindow* pChild : pDialog->GetChildren())
            if (auto* pText = dynamic_cast<wxTextCtrl*>(pChild))
                fields.push_back(pText);
        // Asserted before indexing: the find dialog has one field and the replace dialog two.
        ASSERT_EQ(fields.size(), bReplace ? 2u : 1u);
        // ChangeValue sends no event, so the dialog has to read its fields when the button is
        // pressed.
        fields[0]->ChangeValue("needle");
        if (bReplace)
            fields[1]->ChangeValue("pin");
        const int nButton = bReplace ? wxID_REPLACE_ALL : wxID_FIND;
        wxWindow* pButton = pDialog->FindWindow(nButton);
        ASSERT_NE(pButton, nullptr);
        wxCommandEvent press(wxEVT_BUTTON, nButton);
        press.SetEventObject(pButton);
        // The press goes to the dialog's button and not to the editor, so the test covers the way
        // from the dialog back to the control that opened it.
        pButton->ProcessWindowEvent(press);
        if (bReplace)
            EXPECT_EQ(m_pControl->GetAllText(), "local a = 1\r\nlocal pin = 2\r\nprint(pin)\r\n");
        else
            EXPECT_EQ(m_pControl->GetSelectedText(), "needle");
    }
}
