// The script editor as the user meets it: started on two scripts, both edited and saved with Save All,
// Close All asking about a modified script, the command line stopping at a file that does not open, a
// new untitled script saved under a name, a save that fails, an action written through the wizard, the
// multi-line text dialog, the action help, and the program started as the design environment starts it.

#include "scribwell/ui/VLScriptEditorApp.h"

#include "common/ui/VLResizeWizardSheet.h"
#include "platform/base/CodePage.h"
#include "platform/mfc/NativePath.h"
#include "platform/tests/HangGuard.h"
#include "platform/tests/TempTree.h"
#include "platform/ui/RecordingUserInterface.h"
#include "platform/ui/UnheldText.h"
#include "platform/ui/wx/WxMenuIds.h"
#include "platform/ui/wx/WxText.h"
#include "platform/ui/wx/tests/support/AccessibleTree.h"
#include "platform/ui/wx/tests/support/ModalAnswer.h"
#include "platform/ui/wx/tests/support/WindowInput.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "platform/win32/ChildProcess.h"
#include "platform/win32/VirtualKeys.h"
#include "scribwell/AcceleratorTable.h"
#include "scribwell/AcceleratorTableOwner.h"
#include "scribwell/ActionTemplateManager.h"
#include "scribwell/ScribwellCommands.h"
#include "scribwell/ScriptWindowCommandIds.h"
#include "scribwell/ScriptWindowCommands.h"
#include "scribwell/ui/AboutDlg.h"
#include "scribwell/ui/MLTextEditDlg.h"
#include "scribwell/ui/MainFrame.h"
#include "scribwell/ui/ScriptWindow.h"
#include "scribwell/ui/VLSEDocManager.h"
#include "scribwell/ui/VLScriptEditorDoc.h"
#include "scribwell/ui/VLScriptEditorView.h"
#include "scribwell/ui/tests/OpenMenuSnapshot.h"
#include "scribwell/ui/tests/ScriptWindowKeys.h"
#include "scripting/ActionGridRows.h"
#include "scripting/HotKeyTable.h"
#include "scripting/ui/ActWizSelectActionPage.h"
#include "scripting/ui/ActWizSettingsPage.h"
#include "scripting/ui/CodeEditorSettingsSheet.h"
#include "shell/AppProfile.h"

#include <wx/app.h>
#include <wx/aui/auibar.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <utility>

namespace {

// A picture that cannot be saved fails the test but does not stop it.
void Snapshot(wxWindow& window, const char* pszName)
{
    EXPECT_TRUE(SaveWindowSnapshot(window, wxString(TESSALY_BINARY_DIR "/screenshots/") + pszName));
}

// Several rounds are run so that work queued while one round is handled can still run in a later
// one.
void Pump()
{
    RunPendingRounds(5);
}

// The window that takes the keys typed into the frame while the frame is the active window.
bool TakesTheKeys(wxFrame& frame, wxWindow& window)
{
    // GTK keeps a focus widget for each top-level window, so the answer does not depend on the
    // desktop having made the frame active.
    GtkWidget* pFocus = gtk_window_get_focus(GTK_WINDOW(frame.GetHandle()));
    // The focus may sit on a widget inside the window's own one, which counts as well.
    return pFocus && (pFocus == window.GetHandle() || gtk_widget_is_ancestor(pFocus, window.GetHandle()));
}

using MenuCommands = std::vector<std::pair<wxString, std::vector<int>>>;

// Walks the menu depth first. A sub-menu contributes its items at its own place in the order but
// not its own identifier, and separators contribute nothing, so the result shows order but not
// grouping.
void AddCommands(const wxMenu& menu, std::vector<int>& commands)
{
    for (const wxMenuItem* pItem : menu.GetMenuItems()) {
        // Recent files vary with what was opened before, so their range wxID_FILE1 to wxID_FILE9
        // is skipped to keep the expected lists constant.
        if (pItem->IsSubMenu())
            AddCommands(*pItem->GetSubMenu(), commands);
        else if (!pItem->IsSeparator() && (pItem->GetId() < wxID_FILE1 || pItem->GetId() > wxID_FILE9))
            commands.push_back(FromWxMenuId(pItem->GetId()));
    }
}

// Each menu's title with the commands of its items and sub-menus in order; the recent files left out.
MenuCommands CommandsOf(const wxMenuBar& bar)
{
    MenuCommands menus;
    for (size_t n = 0; n < bar.GetMenuCount(); ++n) {
        menus.emplace_back(bar.GetMenuLabelText(n), std::vector<int>());
        // The list is filled in place in the pair just added; the reference is used up before the
        // next menu can move the vector's elements.
        AddCommands(*bar.GetMenu(n), menus.back().second);
    }
    return menus;
}

// The numbers are written out instead of the named constants, so a constant whose value changes
// makes the comparison fail.
const MenuCommands kNoScriptMenu = {
    {"File", {57600, 57601, 57606, 57665}},
    {"View", {59392, 59393}},
    {"Help", {57664}},
};

// The commands of sub-menus stand in line with those of their menu. Window is at index 3, which
// the menu bar test uses to fetch it.
const MenuCommands kScriptMenu = {
    {"File", {57600, 57601, 57602, 57603, 57604, 109, 57607, 57606, 57665}},
    {"Edit", {32771, 32772, 32840, 32841, 32842, 32773, 57643, 57644, 57635, 57634, 57637, 32774, 32775, 57636,
              57641, 32816, 32817, 32818, 32819, 32820, 32821, 32822, 32823, 32824, 32825, 32826, 32827, 32828,
              32829, 32830, 32831, 32832, 32833, 32834, 32835, 32836, 32837, 32838, 32839, 57607, 32776}},
    {"View", {59392, 59393}},
    {"Window", {32858, 32859}},
    {"Help", {57664}},
};

// Runs the real application inside the test process, with its files in a temporary tree and its
// message boxes and file dialogs answered by a recorder. A test calls Start first; the helpers
// that use m_pApp need an application to be there.
class ScribwellAppTest : public testing::Test {
protected:
    ScribwellAppTest()
    {
        // Set before Start, so that the application keeps its profile inside the temporary tree
        // and a run neither reads nor changes the user's own settings. The last argument replaces
        // a value that is already set.
        setenv("XDG_CONFIG_HOME", m_Tree.MakeFolder("config"), 1);
        m_strA = m_Tree.Write("scripts/a.lua", "-- first\r\n");
        m_strB = m_Tree.Write("scripts/b.lua", "-- second\r\n");
    }
    ~ScribwellAppTest() override
    {
        // The application goes first, while the recorder and the temporary tree still exist, and
        // the pump then lets work left over from closing its windows run before they go too.
        m_pApp.reset();
        Pump();
    }
    // Plays the program's command line: the program's path is put in front of the given arguments,
    // as a started process would see it. The result is that of InitInstance, and it is false when
    // a file did not open.
    bool Start(std::vector<CString> files)
    {
        files.insert(files.begin(), "/usr/bin/scribwell");
        // An application that is already held is destroyed only after the new one is constructed.
        // A test that needs the old one gone first resets m_pApp itself.
        m_pApp = std::make_unique<CVLScriptEditorApp>();
        const bool bStarted = m_pApp->InitInstance(files);
        // Runs after a failed start as well, so the documents opened before the failure can be
        // examined.
        Pump();
        return bStarted;
    }
    // A copy of the list as it is now, in the order the scripts were opened. Closing a script does
    // not change a copy taken earlier, so tests call this again after each step instead of keeping
    // pointers.
    std::vector<wxDocument*> Documents() const
    {
        const wxDocVector docs = m_pApp->GetDocManager()->GetDocumentsVector();
        return std::vector<wxDocument*>(docs.begin(), docs.end());
    }
    // The cast is not checked, so the document must be a script document.
    static CVLScriptEditorDoc& Doc(wxDocument* pDoc) { return *dynamic_cast<CVLScriptEditorDoc*>(pDoc); }
    static CScriptWindow& Window(wxDocument* pDoc) { return *Doc(pDoc).GetEditorView()->GetScriptWindow(); }
    // Appends at the end of the text by calling the editor directly, without key events, so the
    // focus plays no part. The text arrives at once, but work left for idle time still needs a
    // pump.
    static void Type(wxDocument* pDoc, const char* pszText)
    {
        CScriptWindow& window = Window(pDoc);
        window.GotoPos(window.GetLength());
        window.AddText(pszText);
    }
    // The next action wizard chooses the action on its first page and finishes.
    static void AnswerWizard(const char* pszAction, bool& bSeen, const char* pszSnapshot = nullptr)
    {
        // Opening the wizard blocks until it is closed, so the answer is queued and runs inside
        // the wizard's own event loop. This must therefore be called before the command that opens
        // the wizard, and bSeen must live until that command returns.
        wxTheApp->CallAfter([pszAction, &bSeen, pszSnapshot] {
            CVLResizeWizardSheet* pWizard = nullptr;
            for (wxWindow* pWindow : wxTopLevelWindows)
                if (auto* pSheet = dynamic_cast<CVLResizeWizardSheet*>(pWindow); pSheet && pSheet->IsModal())
                    pWizard = pSheet;
            // A failed ASSERT leaves only this lambda, not the test. bSeen then stays false, and
            // so the test must check it after the command.
            ASSERT_NE(pWizard, nullptr);
            bSeen = true;
            auto& select = *dynamic_cast<CActWizSelectActionPage*>(pWizard->GetBookCtrl()->GetPage(0));
            wxListBox& actions = *select.GetActionList();
            const int nAction = actions.FindString(pszAction, true);
            ASSERT_NE(nAction, wxNOT_FOUND);
            actions.SetSelection(nAction);
            // SetSelection sends no event, so the page would not learn of the choice. The event is
            // built by hand as a click would send it.
            wxCommandEvent selected(wxEVT_LISTBOX, actions.GetId());
            selected.SetInt(nAction);
            selected.SetEventObject(&actions);
            actions.ProcessWindowEvent(selected);
            if (pszSnapshot)
                Snapshot(*pWizard, pszSnapshot);
            // Next leaves the page with the action list, and Finish closes the wizard on the page
            // after it.
            PressButton(*pWizard, CVLResizeWizardSheet::ID_WIZARD_NEXT);
            PressButton(*pWizard, CVLResizeWizardSheet::ID_WIZARD_FINISH);
        });
    }
    // The frame's shortcut of the keystroke, as the frame's accelerator table sends it.
    void Shortcut(BYTE nFlags, WORD nKey) const
    {
        // Looks the key up in the frame's current table instead of sending a key press, so a
        // missing shortcut is seen as command 0. The ASSERT returns from this helper only, and the
        // test goes on with the command not run.
        const WORD nCommand = m_pApp->GetMainFrame()->GetShortcuts().GetAcceleratorTable()->FindCommand(
            CAcceleratorTable::kVirtKey | nFlags, nKey);
        ASSERT_NE(nCommand, 0) << nKey;
        Command(nCommand);
    }
    bool IsChecked(int nCommand) const
    {
        // The frame is asked through the same update event that keeps menu items and buttons
        // current, so the check mark is read without opening a menu. If no handler sets it, the
        // event reports unchecked.
        wxUpdateUIEvent asked(ToWxMenuId(nCommand));
        asked.SetEventObject(m_pApp->GetMainFrame());
        (void)m_pApp->GetMainFrame()->ProcessWindowEvent(asked);
        return asked.GetChecked();
    }
    void Command(int nCommand) const
    {
        // The handler runs before this returns. If it opens a dialog or asks a question, the
        // answer has to be queued beforehand.
        wxCommandEvent event(wxEVT_MENU, ToWxMenuId(nCommand));
        m_pApp->GetMainFrame()->ProcessWindowEvent(event);
    }

    CTempTree m_Tree;
    // Keeps the boxes, file requests and status texts the program produces, and hands out the
    // answers queued for them. Entries add up over a whole test, also across several starts.
    CRecordingUserInterface m_Ui;
    CString m_strA;
    CString m_strB;
    // Declared last, so it is also destroyed before the tree and the recorder should it still be
    // held.
    std::unique_ptr<CVLScriptEditorApp> m_pApp;
};

}  // namespace

TEST_F(ScribwellAppTest, TwoScriptsAreEditedAndSavedWithSaveAll)
{
    ASSERT_TRUE(Start({m_strA, m_strB}));
    ASSERT_EQ(Documents().size(), 2u);
    EXPECT_EQ(Window(Documents()[0]).GetAllText(), "-- first\r\n");
    EXPECT_EQ(Window(Documents()[1]).GetAllText(), "-- second\r\n");
    EXPECT_FALSE(Documents()[0]->IsModified());
    Type(Documents()[0], "x = 1\r\n");
    Type(Documents()[1], "y = 2\r\n");
    for (wxDocument* pDoc : Documents()) {
        EXPECT_TRUE(pDoc->IsModified());
        EXPECT_TRUE(pDoc->GetTitle().EndsWith("*")) << pDoc->GetTitle();
        // The title must have reached the frame that holds the view, not only the document.
        EXPECT_EQ(pDoc->GetFirstView()->GetFrame()->GetLabel(), pDoc->GetTitle());
    }
    Type(Documents()[0], "-- more\r\n");
    EXPECT_EQ(Documents()[0]->GetTitle(), "a.lua*");  // one marker however much is typed
    Pump();
    Snapshot(*m_pApp->GetMainFrame(), "scribwell_main_frame_two_scripts.png");

    Command(ID_FILE_SAVE_ALL);
    // Both insertions follow the original line, and the line ends stay CR LF as they were typed.
    EXPECT_EQ(m_Tree.Read("scripts/a.lua"), "-- first\r\nx = 1\r\n-- more\r\n");
    EXPECT_EQ(m_Tree.Read("scripts/b.lua"), "-- second\r\ny = 2\r\n");
    for (wxDocument* pDoc : Documents()) {
        EXPECT_FALSE(pDoc->IsModified());
        EXPECT_FALSE(pDoc->GetTitle().EndsWith("*")) << pDoc->GetTitle();
    }
    EXPECT_TRUE(m_Ui.Boxes().empty());
    // File1 is the newest entry, so it holds the script that was opened last. Find gives -1 when
    // the text is absent.
    EXPECT_NE(GetAppProfile().GetProfileString("Recent File List", "File1").Find("b.lua"), -1);
}

// The recent files are the profile's; the desktop's list of recently used files is not written.
TEST_F(ScribwellAppTest, AnOpenedScriptIsARecentFileOfTheMenuAndNotOfTheDesktopsList)
{
    ASSERT_TRUE(Start({m_strA}));
    const wxFileHistory* pHistory = m_pApp->GetDocManager()->GetFileHistory();
    ASSERT_EQ(pHistory->GetCount(), 1u);
    EXPECT_EQ(FromWx(pHistory->GetHistoryFile(0)), m_strA);
    // GTK's list is keyed by URI, so the path is first turned from the program's form into the
    // file system's and then into a URI, which the caller must free.
    gchar* pszUri = g_filename_to_uri(ToNativePath(m_strA.Str()).c_str(), nullptr, nullptr);
    ASSERT_NE(pszUri, nullptr);
    GtkRecentManager* pDesktopList = gtk_recent_manager_get_default();
    EXPECT_FALSE(gtk_recent_manager_has_item(pDesktopList, pszUri));
    (void)gtk_recent_manager_remove_item(pDesktopList, pszUri, nullptr);  // a failing run leaves nothing behind
    g_free(pszUri);
}

// What the user types goes into the script the frame shows: at the start, after a script is opened, and
// after another tab is chosen.
TEST_F(ScribwellAppTest, TheScriptShownTakesTheKeys)
{
    ASSERT_TRUE(Start({m_strA}));
    CMainFrame& frame = *m_pApp->GetMainFrame();
    EXPECT_TRUE(TakesTheKeys(frame, Window(Documents()[0])));
    // Opens the second script from its path without asking the user anything, which makes its tab
    // the active one.
    ASSERT_NE(m_pApp->GetDocManager()->CreateDocument(ToWx(m_strB), wxDOC_SILENT), nullptr);
    Pump();
    ASSERT_EQ(Documents().size(), 2u);
    EXPECT_TRUE(TakesTheKeys(frame, Window(Documents()[1])));
    Command(35000);  // the Window menu's first script
    Pump();
    EXPECT_TRUE(TakesTheKeys(frame, Window(Documents()[0])));
    EXPECT_FALSE(TakesTheKeys(frame, Window(Documents()[1])));
}

// The window's title, as the task bar shows it, names the script the user has in front of him.
TEST_F(ScribwellAppTest, TheTitleNamesTheScriptShown)
{
    ASSERT_TRUE(Start({m_strA, m_strB}));
    CMainFrame& frame = *m_pApp->GetMainFrame();
    // The script opened last is the one in front.
    EXPECT_EQ(frame.GetTitle(), "Scribwell - b.lua");
    Command(35000);  // the Window menu's first script
    Pump();
    EXPECT_EQ(frame.GetTitle(), "Scribwell - a.lua");
    Type(Documents()[0], "changed\r\n");
    Pump();
    EXPECT_EQ(frame.GetTitle(), "Scribwell - a.lua*");
    // Queued first, because closing the modified script asks about its changes while the command
    // is still running.
    m_Ui.QueueAnswer(IDNO);
    Command(ID_WINDOW_CLOSE_ALL);
    Pump();
    ASSERT_TRUE(Documents().empty());
    EXPECT_EQ(frame.GetTitle(), "Scribwell");
}

// On the first keystroke the tab takes its "*" and Save and Undo come on, and all of it is drawn before
// the program waits again: the tab had been drawn twice on its own, and the buttons only in the idle time,
// in a paint a frame later.
TEST_F(ScribwellAppTest, TheFirstKeystrokeDrawsTheMarkerAndTheCommandsAtOnce)
{
    ASSERT_TRUE(Start({m_strA}));
    CMainFrame& frame = *m_pApp->GetMainFrame();
    // Paints whatever is still outstanding from the start, so the counters bound below see only
    // what the keystroke causes.
    frame.Update();
    wxAuiToolBar& bar = *frame.GetStandardBar();
    EXPECT_FALSE(bar.GetToolEnabled(ToWxMenuId(ID_FILE_SAVE)));
    wxAuiNotebook& tabs = *frame.GetNotebook();
    wxAuiTabCtrl* pTabs = nullptr;
    int nTab = 0;
    // The notebook spreads its tabs over tab controls of its own. FindTab gives the control that
    // draws this page and the page's index within it, which may differ from its index in the
    // notebook.
    ASSERT_TRUE(tabs.FindTab(tabs.GetPage(0), &pTabs, &nTab));
    int nTabPaints = 0;
    int nBarPaints = 0;
    // Only counts: Skip passes the event on, and without it the control would not draw itself.
    pTabs->Bind(wxEVT_PAINT, [&nTabPaints](wxPaintEvent& event) {
        ++nTabPaints;
        event.Skip();
    });
    bar.Bind(wxEVT_PAINT, [&nBarPaints](wxPaintEvent& event) {
        ++nBarPaints;
        event.Skip();
    });

    // No pump stands between this line and the checks. Whatever they see was done before AddText
    // returned, and a marker or button left for idle time would fail here.
    Type(Documents()[0], "x");
    EXPECT_EQ(tabs.GetPageText(0), "a.lua*");
    EXPECT_EQ(pTabs->GetPage(static_cast<size_t>(nTab)).caption, "a.lua*");
    EXPECT_TRUE(bar.GetToolEnabled(ToWxMenuId(ID_FILE_SAVE)));
    EXPECT_TRUE(bar.GetToolEnabled(ToWxMenuId(ID_SCRIPT_UNDO)));
    // One paint must show both buttons enabled; two would mean they were drawn one after the
    // other.
    EXPECT_EQ(nBarPaints, 1);
    // The tab may have been painted once or not yet, but not once for each part of the change.
    EXPECT_LE(nTabPaints, 1);
}

// Follows a modified script through two attempts to close everything. Cancel keeps the script and
// its changes; No closes it and leaves the file as it was.
TEST_F(ScribwellAppTest, CloseAllAsksAboutAModifiedScriptAndCancelKeepsIt)
{
    ASSERT_TRUE(Start({m_strA, m_strB}));
    Type(Documents()[1], "changed\r\n");
    m_Ui.QueueAnswer(IDCANCEL);
    Command(ID_WINDOW_CLOSE_ALL);
    ASSERT_EQ(m_Ui.Boxes().size(), 1u);
    EXPECT_EQ(m_Ui.Boxes()[0].strText, "Save changes to b.lua?");
    // The mask leaves only the button set, so the icon and other flags of the box do not matter
    // here.
    EXPECT_EQ(m_Ui.Boxes()[0].nType & MB_TYPEMASK, static_cast<UINT>(MB_YESNOCANCEL));
    ASSERT_EQ(Documents().size(), 1u);  // a.lua had no changes and closed; b.lua stays
    EXPECT_TRUE(Documents()[0]->IsModified());

    m_Ui.QueueAnswer(IDNO);
    Command(ID_WINDOW_CLOSE_ALL);
    Pump();
    // The count includes the box from the cancelled attempt, so two means one question for each
    // attempt.
    EXPECT_EQ(m_Ui.Boxes().size(), 2u);  // asked once more, not again by the closing view
    EXPECT_TRUE(Documents().empty());
    EXPECT_EQ(m_Tree.Read("scripts/b.lua"), "-- second\r\n");
}

// The missing file stands between two good ones. The script before it stays open, the one after it
// is not tried, and the start as a whole reports failure.
TEST_F(ScribwellAppTest, TheCommandLineStopsAtTheFirstFileThatDoesNotOpen)
{
    const CString strMissing = m_Tree.Path("scripts/missing.lua");
    EXPECT_FALSE(Start({m_strA, strMissing, m_strB}));
    ASSERT_EQ(m_Ui.Boxes().size(), 1u);
    EXPECT_EQ(m_Ui.Boxes()[0].strText, "Failed to open file:\r\n\r\n" + strMissing);
    ASSERT_EQ(Documents().size(), 1u);
    EXPECT_EQ(Documents()[0]->GetFilename(), ToWx(m_strA));
}

// Reading either of these would not finish by itself: a pipe waits for a writer, and /dev/zero has
// no end. They must be refused without being read, with the same box as a missing file.
TEST_F(ScribwellAppTest, AFifoOrADeviceDoesNotOpenAndIsNotWaitedFor)
{
    // The link has an ordinary script name, so only a look at what it points to can tell that it
    // is a device.
    std::filesystem::create_symlink("/dev/zero", m_Tree.Native("scripts/zero.lua"));
    for (const CString& strPath : {m_Tree.MakeFifo("scripts/pipe.lua"), m_Tree.Path("scripts/zero.lua")}) {
        SCOPED_TRACE(strPath.GetString());
        CHangGuard guard(strPath.GetString());
        // The recorder serves both passes, so the boxes are counted from here: one more for each
        // path.
        const size_t nBefore = m_Ui.Boxes().size();
        EXPECT_FALSE(Start({strPath}));
        ASSERT_EQ(m_Ui.Boxes().size(), nBefore + 1);
        EXPECT_EQ(m_Ui.Boxes().back().strText, "Failed to open file:\r\n\r\n" + strPath);
        EXPECT_TRUE(Documents().empty());
    }
}

// A start without files gives one untitled script. It has no path yet, so Save has to ask for a
// name, and the chosen name then becomes the title.
TEST_F(ScribwellAppTest, WithoutFilesANewScriptIsSavedUnderTheNameTheUserGives)
{
    ASSERT_TRUE(Start({}));
    ASSERT_EQ(Documents().size(), 1u);
    CVLScriptEditorDoc& doc = Doc(Documents()[0]);
    EXPECT_EQ(doc.GetTitle(), "Untitled");
    Type(&doc, "print(1)");
    EXPECT_EQ(doc.GetTitle(), "Untitled*");
    const CString strTarget = m_Tree.Path("scripts/new.lua");
    // Stands ready for the file dialog that Save opens.
    m_Ui.QueueFiles({strTarget});
    Command(wxID_SAVE);
    ASSERT_EQ(m_Ui.FileRequests().size(), 1u);
    EXPECT_FALSE(m_Ui.FileRequests()[0].bOpen);
    EXPECT_EQ(m_Ui.FileRequests()[0].strInitialName, "Untitled");  // no marker in the proposed name
    EXPECT_EQ(m_Ui.FileRequests()[0].strFilter, "Lua Script Files (*.lua)|*.lua|All Files (*.*)|*.*||");
    EXPECT_EQ(m_Tree.Read("scripts/new.lua"), "print(1)");
    EXPECT_EQ(doc.GetTitle(), "new.lua");
    // The folder of the chosen file is remembered in the profile, without the file name.
    EXPECT_EQ(GetAppProfile().GetProfileString("Directories", "LastFileSaveAsDir"), m_Tree.Path("scripts"));
}

// A failed save must leave the document modified, or closing it later would drop the text without
// a question.
TEST_F(ScribwellAppTest, ASaveThatFailsSaysSoAndKeepsTheMarker)
{
    ASSERT_TRUE(Start({m_strA}));
    // A folder under the script's name makes the write fail whoever runs the test; removed write
    // permission would not stop the superuser.
    std::filesystem::remove(m_Tree.Native("scripts/a.lua"));
    m_Tree.Write("scripts/a.lua/inside", "a folder stands where the script was");
    Type(Documents()[0], "lost?\r\n");
    Command(wxID_SAVE);
    ASSERT_EQ(m_Ui.Boxes().size(), 1u);
    EXPECT_EQ(m_Ui.Boxes()[0].strText, "Failed to save file:\r\n\r\n" + m_strA);
    EXPECT_EQ(Documents()[0]->GetTitle(), "a.lua*");
    EXPECT_TRUE(Documents()[0]->IsModified());
}

// The configuration file names a folder with a single action. That action is found and a standard
// one is not, so the named folder is used in place of the usual library and not in addition to it.
TEST_F(ScribwellAppTest, TheConfigurationSwitchNamesTheActionLibrary)
{
    m_Tree.Write("mine/Actions/Mine.xml", "<ActionTemplates><Action><Name>Mine.Run</Name></Action></ActionTemplates>");
    const CString strConfig =
        m_Tree.Write("mine/My.config.xml",
                     "<Scribwell><ActionsFolder Path=\"" + m_Tree.PathString("mine/Actions") + "\"/></Scribwell>");
    // The mixed case shows that the switch is recognised without regard to case. It must not be
    // taken for a script either, which the document count confirms at the end.
    ASSERT_TRUE(Start({"/CoNfIg:" + strConfig, m_strA}));
    EXPECT_NE(scribwell::FindActionTemplate("Mine.Run"), nullptr);
    EXPECT_EQ(scribwell::FindActionTemplate("Dialog.Message"), nullptr);
    EXPECT_EQ(Documents().size(), 1u);
}

// Goes the whole way from the menu command through both wizard pages to the text in the editor.
// The call must appear in the script and mark it modified.
TEST_F(ScribwellAppTest, TheWizardInsertsAnActionIntoTheScript)
{
    ASSERT_TRUE(Start({m_strA}));
    wxDocument* pDoc = Documents()[0];
    // The caret marks where the action goes, here behind the existing line.
    Window(pDoc).GotoPos(Window(pDoc).GetLength());
    bool bSeen = false;
    AnswerWizard("Folder.GetCurrent", bSeen, "scribwell_action_wizard.png");
    Command(ID_SCRIPT_ACTION_WIZARD);
    EXPECT_TRUE(bSeen);
    EXPECT_NE(Window(pDoc).GetAllText().Find("Folder.GetCurrent("), -1) << Window(pDoc).GetAllText().GetString();
    EXPECT_TRUE(pDoc->IsModified());
    // The category is stored although the test chose only an action, so it is the one the page had
    // selected by itself.
    EXPECT_EQ(GetAppProfile().GetProfileString("Actions", "LastSelectedActionCategory"), "All Actions");
}

// The user's flow through the program: an action by the frame's Ctrl+W, a quick script from the Edit
// menu around the first line, a hot key given to a registered command in the settings dialog, the frame's
// Ctrl+S, and the file holds it all; the status line and the context menu in the frame are pictured.
TEST_F(ScribwellAppTest, AScriptIsWrittenThroughTheScriptWindowsCommandsAndSaved)
{
    ASSERT_TRUE(Start({m_strA}));
    wxDocument* pDoc = Documents()[0];
    CScriptWindow& window = Window(pDoc);
    CMainFrame& frame = *m_pApp->GetMainFrame();
    EXPECT_EQ(frame.GetStatusBar()->GetStatusText(0), CScriptWindowCommands::kIdleText);
    window.GotoPos(window.GetLength());
    bool bSeen = false;
    AnswerWizard("Folder.GetCurrent", bSeen);
    Shortcut(CAcceleratorTable::kControl, 'W');
    ASSERT_TRUE(bSeen);
    ASSERT_NE(window.GetAllText().Find("Folder.GetCurrent("), -1) << window.GetAllText().GetString();

    // FindItem also reports the menu that holds the item. That may be a sub-menu, and it is the
    // one to which the listed templates are added.
    wxMenu* pQuickScripts = nullptr;
    ASSERT_NE(frame.GetMenuBar()->FindItem(ToWxMenuId(ID_SCRIPT_QUICK_SCRIPTS), &pQuickScripts), nullptr);
    // The templates are listed when the menu opens, so the opening is announced by an event; no
    // menu appears on the screen.
    wxMenuEvent opened(wxEVT_MENU_OPEN, 0, pQuickScripts);
    frame.ProcessWindowEvent(opened);
    const int nWhile = pQuickScripts->FindItem("while ... end");
    ASSERT_NE(nWhile, wxNOT_FOUND);
    // Columns 0 to 8 cover the eight characters of the line but not its line end.
    window.SetSelection({0, 0}, {0, 8});  // "-- first"
    Command(nWhile);
    // The first 32 characters are 20 for the while line, 8 for the wrapped line and 2 for each of
    // the two line ends.
    EXPECT_EQ(window.GetAllText().Left(32), "while (condition) do\r\n-- first\r\n") << window.GetAllText().GetString();

    const SHotKey ctrlAltI = SHotKey::Of(HOTKEYF_CONTROL | HOTKEYF_ALT, 'I');
    window.GetHotKeys().Bind(ctrlAltI, 1010);  // the registered "Insert File Path"
    // The sheet opens with the binding made above already in the table. Closing it with OK is what
    // carries the new key into the frame's menus, which the label below proves.
    AnswerModal<CCodeEditorSettingsSheet>([](CCodeEditorSettingsSheet& sheet) { PressButton(sheet, wxID_OK); });
    Shortcut(CAcceleratorTable::kAlt, VK_RETURN);
    wxMenuItem* pFilePath = frame.GetMenuBar()->FindItem(ToWxMenuId(ID_SCRIPT_INSERT_FILE_PATH));
    ASSERT_NE(pFilePath, nullptr);
    EXPECT_EQ(pFilePath->GetItemLabel(), "&File Path...\tCtrl+Alt+I");  // the frame's menus follow the hot key
    window.GotoPos(window.GetLength());
    m_Ui.QueueFiles({"/opt/data/readme.txt"});
    // Pressed in the script window itself, so this goes through the window's hot keys and not the
    // frame's accelerator table.
    PressKey(window, 'I', HOTKEYF_CONTROL | HOTKEYF_ALT);
    EXPECT_EQ(window.GetAllText().Right(20), "/opt/data/readme.txt") << window.GetAllText().GetString();

    window.SetSelection({window.GetLineCount() - 1, 0}, {window.GetLineCount() - 1, 0});
    // Taken after the last edit; what follows only moves the caret. The file is compared with this
    // text after the save.
    const CString strText = window.GetAllText();
    const int nCall = strText.Find("Folder.GetCurrent(");
    // Three characters into the name, so the caret is inside the call and the tip for that action
    // is due.
    window.GotoPos(nCall + 3);
    Pump();
    ASSERT_FALSE(m_Ui.StatusTexts().empty());
    EXPECT_NE(m_Ui.StatusTexts().back().Find("Folder.GetCurrent"), -1) << m_Ui.StatusTexts().back().GetString();
    EXPECT_EQ(m_Ui.StatusTexts().back().Right(20), CScriptWindowCommands::kTipSuffix);
    frame.SetStatusText(ToWx(m_Ui.StatusTexts().back()), 0);  // where the program's seam puts it
    Pump();
    Snapshot(frame, "scribwell_main_frame_status_line.png");
    // The picture is cut to the display, so the frame is moved to the corner to have as much of it
    // visible as possible.
    frame.Move(0, 0);
    Pump();
    std::unique_ptr<wxMenu> pMenu = window.BuildContextMenu();
    // Positions count from zero, so this opens the sub-menu of the third entry. pMenu owns the
    // menu and must hold it until the picture is taken.
    EXPECT_TRUE(SnapshotOpenMenu(window, *pMenu, 2, frame.GetScreenRect(),
                                 TESSALY_BINARY_DIR "/screenshots/scribwell_frame_context_menu.png"));

    Shortcut(CAcceleratorTable::kControl, 'S');
    EXPECT_FALSE(pDoc->IsModified());
    EXPECT_EQ(CString(m_Tree.Read("scripts/a.lua").c_str()), strText);
    EXPECT_TRUE(m_Ui.Boxes().empty());
}

// The program has the design environment's importer of registry files.
TEST_F(ScribwellAppTest, ARegistryFileIsImportedIntoTheScript)
{
    ASSERT_TRUE(Start({m_strA}));
    CScriptWindow& window = Window(Documents()[0]);
    window.GotoPos(window.GetLength());
    // Answers the file dialog that the import command opens.
    m_Ui.QueueFiles({TESSALY_SOURCE_DATA_DIR "/../scripting/tests/data/regedit4.reg"});
    Command(ID_SCRIPT_IMPORT_REG_FILE);
    ASSERT_EQ(m_Ui.FileRequests().size(), 1u);
    EXPECT_TRUE(m_Ui.Boxes().empty());
    EXPECT_NE(window.GetAllText().Find("Registry.SetValue("), -1) << window.GetAllText().GetString();
    // The imported calls count as an edit, so the script has to be saved afterwards.
    EXPECT_TRUE(Documents()[0]->IsModified());
}

// A quoted script value is unescaped for the dialog and quoted again afterwards; pressing OK
// without a change must give back the same characters. The values cover a backslash, a line break
// and the empty string.
TEST_F(ScribwellAppTest, AMultilineValueComesBackFromTheTextDialogUnchanged)
{
    ASSERT_TRUE(Start({m_strA}));
    ICodeEditorHost& host = *m_pApp->GetDocManager()->GetScriptHost();
    // The document manager offers the host under its editor interface. The cast by reference
    // throws if the object does not serve the wizard as well, which fails the test.
    auto& wizardHost = dynamic_cast<IActionWizardHost&>(host);
    for (const char* pszValue : {"\"C:\\\\bin\"", "\"Line 1\\r\\nLine 2\"", "\"\""}) {
        SCOPED_TRACE(pszValue);
        CString strText = CActionGridRows::GetMultilineText(pszValue);
        CString strShown;
        // Prepared before the call below, which does not return until the dialog is closed.
        AnswerModal<CMLTextEditDlg>([&](CMLTextEditDlg& dialog) {
            strShown = FromWx(dialog.GetTextControl()->GetValue());
            // Only the value with a line break has a second line worth a picture.
            if (strShown.Find('\n') >= 0)
                Snapshot(dialog, "scribwell_multiline_text_dialog.png");
            PressButton(dialog, wxID_OK);
        });
        ASSERT_TRUE(wizardHost.EditMultilineText(strText));
        EXPECT_EQ(CActionGridRows::MakeMultilineValue(strText), pszValue);
        if (CString(pszValue) == "\"C:\\\\bin\"") {
            // The value holds two backslashes in its quoted form and one in the dialog.
            EXPECT_EQ(strShown, "C:\\bin");
        }
    }
}

// The help function is static and needs no view. An unknown action must lead to a box naming it,
// not to an empty page.
TEST_F(ScribwellAppTest, HelpForAnActionTheLibraryLacksIsSaid)
{
    ASSERT_TRUE(Start({m_strA}));
    CVLScriptEditorView::ShowActionHelp("Nothing.Here");
    ASSERT_EQ(m_Ui.Boxes().size(), 1u);
    EXPECT_EQ(m_Ui.Boxes()[0].strText, "The action \"Nothing.Here\" does not have a help topic");
}

// The design environment starts the program with the script's path as an argument, without a shell.
TEST(ScribwellProgramTest, TheProgramOpensTheScriptItIsStartedOn)
{
    CTempTree tree;
    // The folder's name has a space in it, so a path that was split on the way would not open.
    const CString strScript = tree.Write("my scripts/global.lua", "-- global\r\n");
    // The child inherits this, so it writes its profile where the test can read it.
    setenv("XDG_CONFIG_HOME", tree.MakeFolder("config"), 1);
    CChildProcess process;
    ASSERT_EQ(process.Start(TESSALY_SCRIBWELL, {strScript}, CString(), CChildProcess::kNullDevice,
                            CChildProcess::kNullDevice),
              0u);
    const std::string strProfile = "config/Velloran/Velloran Script Editor/1.0/AppData.ini";
    bool bOpened = false;
    // The child's window cannot be examined from here. The script's name in its profile, where
    // recent files are kept, is the sign that it was opened. The loop waits at most 100 times 100
    // ms, about ten seconds, and gives up early when the child ends.
    for (int n = 0; n < 100 && !bOpened && !process.HasEnded(); ++n) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        bOpened = tree.Read(strProfile).find("global.lua") != std::string::npos;
    }
    EXPECT_TRUE(bOpened) << tree.Read(strProfile);
    // Opening the script must leave the program running, not end it after the file was read.
    EXPECT_FALSE(process.HasEnded());
    process.Terminate();
}

TEST_F(ScribwellAppTest, TheMenuBarHasTheScriptCommandsOnlyWhileAScriptIsOpen)
{
    ASSERT_TRUE(Start({m_strA, m_strB}));
    CMainFrame& frame = *m_pApp->GetMainFrame();
    frame.Move(0, 0);
    Pump();
    EXPECT_EQ(frame.GetMenuId(), CMainFrame::kScriptMenu);
    EXPECT_EQ(CommandsOf(*frame.GetMenuBar()), kScriptMenu);

    // Index 3 is Window in the list just compared.
    wxMenu* pWindowMenu = frame.GetMenuBar()->GetMenu(3);
    for (int nOpening = 0; nOpening < 2; ++nOpening) {  // the list is made anew, not added to
        wxMenuEvent opened(wxEVT_MENU_OPEN, 0, pWindowMenu);
        frame.ProcessWindowEvent(opened);
    }
    // Five entries: one command, a separator, the two scripts and the Windows item. A second
    // opening that added to the list would give seven.
    ASSERT_EQ(pWindowMenu->GetMenuItemCount(), 5u);
    const struct {
        const char* pszLabel;
        bool bChecked;
    } windows[] = {{"&1 a.lua", false}, {"&2 b.lua", true}};
    for (size_t n = 0; n < std::size(windows); ++n) {
        // The scripts start at position 2 and their commands at 35000, so position 3 belongs to
        // command 35001. Only the script in front is checked.
        const wxMenuItem* pItem = pWindowMenu->FindItemByPosition(2 + n);
        EXPECT_EQ(FromWxMenuId(pItem->GetId()), 35000 + static_cast<int>(n));
        EXPECT_EQ(pItem->GetItemLabel(), windows[n].pszLabel);
        EXPECT_EQ(pItem->IsChecked(), windows[n].bChecked) << n;
    }
    EXPECT_EQ(FromWxMenuId(pWindowMenu->FindItemByPosition(4)->GetId()), ID_WINDOW_LIST);
    Command(35000);
    EXPECT_EQ(frame.GetActiveChild()->GetTitle(), "a.lua");
    EXPECT_TRUE(SnapshotOpenMenuBar(frame, 0, TESSALY_BINARY_DIR "/screenshots/scribwell_menu_with_script.png"));

    Command(ID_WINDOW_CLOSE_ALL);
    Pump();
    ASSERT_TRUE(Documents().empty());
    EXPECT_EQ(frame.GetMenuId(), CMainFrame::kNoScriptMenu);
    EXPECT_EQ(CommandsOf(*frame.GetMenuBar()), kNoScriptMenu);
    // Fetched anew, as the menu bar was exchanged when the last script closed.
    wxMenu& file = *frame.GetMenuBar()->GetMenu(0);
    for (int nOpening = 0; nOpening < 2; ++nOpening) {
        wxMenuEvent opened(wxEVT_MENU_OPEN, 0, &file);
        frame.ProcessWindowEvent(opened);
    }
    // Zero stands for a separator. Two recent files are expected because two scripts were opened
    // at the start.
    const std::vector<int> kFileItems = {ID_FILE_NEW, ID_FILE_OPEN,   0, ID_FILE_PRINT_SETUP, 0,
                                         wxID_FILE1,  wxID_FILE1 + 1, 0, ID_APP_EXIT};
    std::vector<int> fileItems;
    for (const wxMenuItem* pItem : file.GetMenuItems())
        fileItems.push_back(pItem->IsSeparator() ? 0 : FromWxMenuId(pItem->GetId()));
    EXPECT_EQ(fileItems, kFileItems);  // the recent files above Exit
    EXPECT_TRUE(SnapshotOpenMenuBar(frame, 0, TESSALY_BINARY_DIR "/screenshots/scribwell_menu_without_script.png"));

    Command(ID_FILE_NEW);
    Pump();
    ASSERT_EQ(Documents().size(), 1u);
    // A new script brings the full menu bar back, even though it has no file yet.
    EXPECT_EQ(frame.GetMenuId(), CMainFrame::kScriptMenu);
    wxMenuItem* pSave = frame.GetMenuBar()->FindItem(ToWxMenuId(ID_FILE_SAVE));
    ASSERT_NE(pSave, nullptr);
    EXPECT_EQ(pSave->GetItemLabel(), "&Save\tCtrl+S");  // the shortcuts shown in the menu bar just put up
}

// Whatever the user left when the window closed is there at the next start: the window's place and size,
// the toolbar hidden or docked at another edge.
TEST_F(ScribwellAppTest, TheWindowsPlaceAndTheToolbarComeBackAfterARestart)
{
    const std::string strLayout = "config/Velloran/Velloran Script Editor/1.0/XTP.xml";
    const struct {
        const char* pszName;
        wxRect rect;
        bool bToolbarShown;
        int nToolbarDock;
    } layouts[] = {
        {"toolbar hidden", wxRect(40, 60, 700, 500), false, wxAUI_DOCK_TOP},
        {"toolbar at the bottom", wxRect(200, 100, 900, 640), true, wxAUI_DOCK_BOTTOM},
    };
    // Each pass changes the layout, closes the frame, starts a new application on the same profile
    // and compares. The second pass begins with what the first one stored, so it also shows that a
    // hidden toolbar can come back.
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.pszName);
        ASSERT_TRUE(Start({m_strA}));
        CMainFrame& frame = *m_pApp->GetMainFrame();
        frame.SetSize(layout.rect);
        frame.GetLayout().GetPane(CMainFrame::kToolbarName).Show(layout.bToolbarShown).Direction(layout.nToolbarDock);
        // Changes to a pane take effect only when the layout manager is updated.
        frame.GetLayout().Update();
        Pump();
        // Closing the frame is what stores the layout and the window's place; the files are read
        // only after it.
        ASSERT_TRUE(frame.Close());
        Pump();
        ASSERT_EQ(m_pApp->GetMainFrame(), nullptr);
        EXPECT_NE(m_Tree.Read(strLayout).find("<CommandBars>"), std::string::npos) << m_Tree.Read(strLayout);
        std::vector<BYTE> placement;
        EXPECT_TRUE(GetAppProfile().GetProfileBinary("Settings", "Window Position", placement));
        // The next application must be built from the stored files alone, so the closed one is
        // removed first.
        m_pApp.reset();

        ASSERT_TRUE(Start({m_strA}));
        CMainFrame& again = *m_pApp->GetMainFrame();
        EXPECT_EQ(again.GetRect(), layout.rect);
        const wxAuiPaneInfo& toolbar = again.GetLayout().GetPane(CMainFrame::kToolbarName);
        EXPECT_EQ(toolbar.IsShown(), layout.bToolbarShown);
        EXPECT_EQ(toolbar.dock_direction, layout.nToolbarDock);
        m_pApp.reset();
        Pump();
    }
}

// Runs the same checks with a script open and with none, because the menu bar is a different one
// in each case. Every toggle is switched twice, so the second pass finds both bars shown again.
TEST_F(ScribwellAppTest, TheBarsToggleAndAboutOpensWithAndWithoutAScript)
{
    ASSERT_TRUE(Start({m_strA}));
    CMainFrame& frame = *m_pApp->GetMainFrame();
    for (const bool bScript : {true, false}) {
        SCOPED_TRACE(bScript);
        if (!bScript) {
            Command(ID_WINDOW_CLOSE_ALL);
            Pump();
        }
        ASSERT_EQ(frame.GetMenuId(), bScript ? CMainFrame::kScriptMenu : CMainFrame::kNoScriptMenu);
        for (int nCommand : {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, ID_APP_ABOUT})
            EXPECT_NE(frame.GetMenuBar()->FindItem(ToWxMenuId(nCommand)), nullptr) << nCommand;

        EXPECT_TRUE(IsChecked(ID_VIEW_TOOLBAR));
        Command(ID_VIEW_TOOLBAR);
        EXPECT_FALSE(frame.GetLayout().GetPane(CMainFrame::kToolbarName).IsShown());
        // The check mark is compared with the real state of the bar after each switch, so one
        // cannot change without the other.
        EXPECT_FALSE(IsChecked(ID_VIEW_TOOLBAR));
        Command(ID_VIEW_TOOLBAR);
        EXPECT_TRUE(frame.GetLayout().GetPane(CMainFrame::kToolbarName).IsShown());

        EXPECT_TRUE(IsChecked(ID_VIEW_STATUS_BAR));
        Command(ID_VIEW_STATUS_BAR);
        EXPECT_FALSE(frame.GetStatusBar()->IsShown());
        EXPECT_FALSE(IsChecked(ID_VIEW_STATUS_BAR));
        Command(ID_VIEW_STATUS_BAR);
        EXPECT_TRUE(frame.GetStatusBar()->IsShown());

        CString strVersion;
        // The answer is set up first, since the About command returns only when the box is closed.
        // An empty version line also tells that the box never opened.
        AnswerModal<CAboutDlg>([&strVersion](CAboutDlg& dialog) {
            strVersion = dialog.GetVersionLine();
            dialog.EndModal(wxID_OK);
        });
        Command(ID_APP_ABOUT);
        EXPECT_EQ(strVersion.Left(9), "Version: ");
    }
}

// Read through GTK's accessibility as a screen reader reads them, the script window and the windows it opens
// name every button, text, combo box, check box and spin box.
TEST_F(ScribwellAppTest, TheScriptWindowAndItsDialogsReadEveryControlWithAName)
{
    ASSERT_TRUE(Start({m_strA}));
    const auto expectNamed = [](wxWindow& window) {
        // Idle work is done first, so the controls are read in the state the user would find them
        // in.
        wxTheApp->ProcessIdle();
        EXPECT_EQ(UnnamedControlLines(window), "");
    };
    {
        SCOPED_TRACE("script window");
        expectNamed(*m_pApp->GetMainFrame());
    }
    bool bWizardRead = false;
    // Queued before the shortcut, as the wizard blocks until Cancel is pressed. Cancel also keeps
    // the script unchanged for the part that follows.
    wxTheApp->CallAfter([&] {
        for (wxWindow* pWindow : wxTopLevelWindows)
            if (auto* pWizard = dynamic_cast<CVLResizeWizardSheet*>(pWindow); pWizard && pWizard->IsModal()) {
                SCOPED_TRACE("action wizard");
                expectNamed(*pWizard);
                bWizardRead = true;
                PressButton(*pWizard, wxID_CANCEL);
            }
    });
    Shortcut(CAcceleratorTable::kControl, 'W');
    // Without this check the test would pass even if the wizard had not opened and nothing had
    // been read.
    EXPECT_TRUE(bWizardRead);
    bool bSettingsRead = false;
    AnswerModal<CCodeEditorSettingsSheet>([&](CCodeEditorSettingsSheet& sheet) {
        SCOPED_TRACE("code editor settings");
        expectNamed(sheet);
        bSettingsRead = true;
        PressButton(sheet, wxID_CANCEL);
    });
    Shortcut(CAcceleratorTable::kAlt, VK_RETURN);
    EXPECT_TRUE(bSettingsRead);
}

namespace {

// "-- Установка" and "ещё" in Windows-1251 and UTF-8; "安" (U+5B89), which 1251 lacks.
constexpr const char* kRussianLine1251 = "-- \xD3\xF1\xF2\xE0\xED\xEE\xE2\xEA\xE0\r\n";
// Three letters take three bytes here and six in UTF-8, so a file written in the wrong encoding
// cannot pass the comparison.
constexpr const char* kMore1251 = "\xE5\xF9\xB8";
constexpr const char* kMoreUtf8 = "\xD0\xB5\xD1\x89\xD1\x91";
constexpr const char* kChineseUtf8 = "\xE5\xAE\x89";

// The author's desktop runs in Russian: the process works in code page 1251.
class ScribwellRussianTest : public ScribwellAppTest {
protected:
    // Runs after the base constructor, so it replaces the script written there. The page is set
    // before a test calls Start, because the script's bytes are read by it.
    ScribwellRussianTest()
    {
        EXPECT_TRUE(CCodePage::SetACP(1251));
        m_strA = m_Tree.Write("scripts/a.lua", std::string(kRussianLine1251) + "x = 1\r\n");
    }
    // The page belongs to the whole process and has to be put back for the tests that follow. This
    // body runs before the base destructor closes the application.
    ~ScribwellRussianTest() override { EXPECT_TRUE(CCodePage::SetACP(CP_WINDOWS_1252)); }

    // Converts from UTF-8 explicitly, so the characters reach the editor whatever code page the
    // process works in.
    static void TypeUtf8(wxDocument* pDoc, const char* pszUtf8)
    {
        CScriptWindow& window = Window(pDoc);
        window.GotoPos(window.GetLength());
        window.AddText(wxString::FromUTF8(pszUtf8));
    }
};

}  // namespace

TEST_F(ScribwellRussianTest, AScriptInCodePage1251IsOpenedEditedAndSavedByteForByte)
{
    ASSERT_TRUE(Start({m_strA}));
    // Compared as Unicode text, which shows that the bytes were read as 1251 and not taken for
    // another page.
    EXPECT_EQ(
        Window(Documents()[0]).GetText(),
        wxString::FromUTF8("-- \xD0\xA3\xD1\x81\xD1\x82\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2\xD0\xBA\xD0\xB0\r\nx = 1\r\n"));
    TypeUtf8(Documents()[0], (std::string("-- ") + kMoreUtf8 + "\r\n").c_str());
    Command(wxID_SAVE);
    EXPECT_TRUE(m_Ui.Boxes().empty());
    // The old line comes back with its original bytes, and the typed letters are written in the
    // same page.
    EXPECT_EQ(m_Tree.Read("scripts/a.lua"), std::string(kRussianLine1251) + "x = 1\r\n-- " + kMore1251 + "\r\n");
    EXPECT_FALSE(Documents()[0]->IsModified());
}

// A character outside the page would be lost in the file. The save is refused with a box naming
// the script and the character, and the file on disk stays as it was until the character is
// removed.
TEST_F(ScribwellRussianTest, AScriptHoldingACharacterThePageLacksIsNotSavedUntilItIsChanged)
{
    ASSERT_TRUE(Start({m_strA}));
    const std::string strBefore = m_Tree.Read("scripts/a.lua");
    TypeUtf8(Documents()[0], kChineseUtf8);
    Command(wxID_SAVE);
    ASSERT_EQ(m_Ui.Boxes().size(), 1u);
    // The expected text is built by the same function that serves the program, from the script's
    // title and the code point.
    EXPECT_EQ(m_Ui.Boxes()[0].strText, CUnheldText::Message("a.lua", {0x5B89}));
    EXPECT_EQ(m_Tree.Read("scripts/a.lua"), strBefore);
    EXPECT_TRUE(Documents()[0]->IsModified());

    CScriptWindow& window = Window(Documents()[0]);
    const int nBytes = static_cast<int>(std::strlen(kChineseUtf8));  // the editor counts UTF-8 bytes
    // The character takes three bytes, so the range starts three positions before the end.
    window.DeleteRange(window.GetLength() - nBytes, nBytes);
    Command(wxID_SAVE);
    // Still the one box from the first attempt: the second save went through without a message.
    EXPECT_EQ(m_Ui.Boxes().size(), 1u);
    EXPECT_EQ(m_Tree.Read("scripts/a.lua"), strBefore);
    EXPECT_FALSE(Documents()[0]->IsModified());
}

// The program chooses its page from the locale: a script whose name only code page 1251 holds opens.
TEST(ScribwellProgramTest, UnderARussianLocaleTheProgramOpensAScriptNamedInRussian)
{
    CTempTree tree;
    // On disk the name is in UTF-8, as the file system of a Russian desktop holds it.
    const std::string strName = "\xD1\x83\xD1\x81\xD1\x82\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2\xD0\xBA\xD0\xB0.lua";
    const std::string strPath = tree.Native("scripts").string() + "/" + strName;
    // The script is written with a plain stream instead of the tree's helper, so its folder has to
    // be made first.
    std::filesystem::create_directories(tree.Native("scripts"));
    {
        // The stream is a temporary and is closed at the end of the statement, so the bytes are on
        // disk before the program starts.
        std::ofstream(strPath, std::ios::binary) << kRussianLine1251;
    }
    setenv("XDG_CONFIG_HOME", tree.MakeFolder("config"), 1);
    // The env tool removes the variable that would name a code page, sets the locale and then runs
    // the program, so only the locale is left to decide the page.
    std::vector<CString> args = {"-u", "TESSALY_CODE_PAGE", "LC_ALL=ru_RU.UTF-8", TESSALY_SCRIBWELL};
    // The child's arguments are given in the code page; this one only 1251 holds.
    ASSERT_TRUE(CCodePage::SetACP(1251));
    args.push_back(FromNativePath(strPath));
    CChildProcess process;
    // The result is kept and checked only after the code page is restored. An ASSERT placed here
    // would leave the test with 1251 still set.
    const DWORD dwStarted =
        process.Start("/usr/bin/env", args, CString(), CChildProcess::kNullDevice, CChildProcess::kNullDevice);
    ASSERT_TRUE(CCodePage::SetACP(CP_WINDOWS_1252));
    ASSERT_EQ(dwStarted, 0u);
    const std::string strProfile = "config/Velloran/Velloran Script Editor/1.0/AppData.ini";
    // The profile keeps the name in the code page.
    const std::string strName1251 = "\xF3\xF1\xF2\xE0\xED\xEE\xE2\xEA\xE0.lua";
    bool bOpened = false;
    // Waits about ten seconds at most, and looks for the name in its 1251 bytes, which differ from
    // those on disk.
    for (int n = 0; n < 100 && !bOpened && !process.HasEnded(); ++n) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        bOpened = tree.Read(strProfile).find(strName1251) != std::string::npos;
    }
    EXPECT_TRUE(bOpened) << tree.Read(strProfile);
    process.Terminate();
}

// The box's texts keep from its right edge at least the room its OK button keeps.
TEST(ScribwellAboutTest, TheTextsKeepTheButtonsMarginFromTheEdge)
{
    CAboutDlg dialog(nullptr, "Version: 8.0.0.1");
    // The box is never shown, so its controls are placed by hand before they are measured.
    dialog.Layout();
    const int nWidth = dialog.GetClientSize().x;
    wxWindow* pOK = dialog.FindWindow(wxID_OK);
    ASSERT_NE(pOK, nullptr);
    // The distance from the button's right edge to the box's is the measure. The texts are
    // measured in the same way, so the inclusive right coordinate does not affect the comparison.
    const int nButtonMargin = nWidth - pOK->GetRect().GetRight();
    int nTexts = 0;
    for (wxWindow* pChild : dialog.GetChildren())
        if (auto* pText = dynamic_cast<wxStaticText*>(pChild)) {
            SCOPED_TRACE(pText->GetLabel().utf8_string());
            EXPECT_GE(nWidth - pText->GetRect().GetRight(), nButtonMargin);
            ++nTexts;
        }
    // Makes sure the loop really measured the texts; with none found, the checks inside it would
    // not have run.
    EXPECT_EQ(nTexts, 3);
}
