// Scribwell's script window on the real edit control in a frame whose shortcuts it keeps: every registered
// command by its hot key, the frame's shortcuts routed to the window, the settings dialog's new hot key
// reaching the frame and the next window, and the context menu with its sub-menus.

#include "scribwell/ui/ScriptWindow.h"

#include "common/ui/VarListDlg.h"
#include "common/ui/VirtualListCtrl.h"
#include "platform/tests/TempTree.h"
#include "platform/ui/RecordingUserInterface.h"
#include "platform/ui/wx/WxMenuIds.h"
#include "platform/ui/wx/tests/support/ModalAnswer.h"
#include "platform/ui/wx/tests/support/WindowInput.h"
#include "platform/win32/RegistryStore.h"
#include "platform/win32/VirtualKeys.h"
#include "scribwell/AcceleratorTable.h"
#include "scribwell/RegisteredEditorCommands.h"
#include "scribwell/ScribwellAccelerators.h"
#include "scribwell/ScribwellCommands.h"
#include "scribwell/ScriptWindowCommandIds.h"
#include "scribwell/ui/FrameAccelerators.h"
#include "scribwell/ui/ScriptContextMenu.h"
#include "scribwell/ui/ScriptWindowSite.h"
#include "scribwell/ui/tests/OpenMenuSnapshot.h"
#include "scribwell/ui/tests/ScriptWindowKeys.h"
#include "scripting/ActionArgument.h"
#include "scripting/ActionDialogs.h"
#include "scripting/ActionTemplate.h"
#include "scripting/HotKeyTable.h"
#include "scripting/RegFileImporter.h"
#include "scripting/TSYAction.h"
#include "scripting/ui/CodeEditorKeysPage.h"
#include "scripting/ui/CodeEditorSettingsSheet.h"
#include "scripting/ui/ImportRegistryValuesDlg.h"

#include <wx/bookctrl.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Ends in a slash because file names are appended to it directly. The macro has to expand to a
// string literal for the two pieces to join.
const wxString kScreenshots = TESSALY_BINARY_DIR "/screenshots/";

// An importer that reports success without touching the buffer, enough for a site that has to hand
// one out.
class CNoImport : public IRegFileImporter {
public:
    // The address points into the importer itself, so it is valid only while that object lives.
    int* GetCancelFlag() override { return &m_nCancel; }
    bool ImportFile(const CString&, IEditorBuffer&, IWorkingWithCancel&) override { return true; }
    CString GetErrorText() const override { return CString(); }
    int m_nCancel = 0;
};

// Plays both the window's site and its action dialogs, which is why GetActionDialogs can return
// this object. Nothing is shown on screen: each dialog request is noted in m_Dialogs and answered
// with false, leaving the action as it was, so a test reads afterwards which dialog was asked for
// and for which template.
class CTestSite : public IScriptWindowSite, public IActionDialogs {
public:
    IActionDialogs* GetActionDialogs() override { return this; }
    void DisplayHelpTopic(const CString& strTopicId) override { m_Topics.push_back(strTopicId); }
    void OnScriptTextChanged() override { ++m_nChanges; }
    std::unique_ptr<IRegFileImporter> CreateRegFileImporter() override { return std::make_unique<CNoImport>(); }
    IAcceleratorTableOwner* GetAcceleratorTableOwner() override { return m_pShortcuts; }

    bool EditAction(const CActionTemplate& actionTemplate, CTSYAction&, const SActionDialogContext&) override
    {
        m_Dialogs.push_back("edit " + actionTemplate.m_strName);
        return false;
    }
    bool NewAction(CTSYAction&, const SActionDialogContext&) override
    {
        m_Dialogs.push_back("wizard");
        return false;
    }

    // Not owned. The fixture sets it to its own CFrameAccelerators; until then the site answers
    // null.
    IAcceleratorTableOwner* m_pShortcuts = nullptr;
    std::vector<CString> m_Topics;
    std::vector<CString> m_Dialogs;
    int m_nChanges = 0;
};

// Replaces printing with a counter, so a test can run the print command without a printer.
class CPrintCountingWindow : public CScriptWindow {
public:
    using CScriptWindow::CScriptWindow;
    void PrintText() override { ++m_nPrints; }
    int m_nPrints = 0;
};

// Builds a shown frame with one script window filling it, plus the objects the window refers to.
// Declaration order matters: m_strPrefs is computed from m_Tree, and members die in reverse order
// after the destructor body has dealt with the frame.
class ScriptWindowTest : public ::testing::Test {
protected:
    ScriptWindowTest()
    {
        // With no registry store set, command 1004 ends in the kNoRegistry message its check looks
        // for.
        SetRegistryStore(nullptr);
        m_Template.m_strName = "File.Delete";
        auto* pArgument = new CActionArgument;
        pArgument->m_strName = "Path";
        m_Template.m_Arguments.AddTail(pArgument);
        m_Templates.AddTail(&m_Template);
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "Scribwell", wxDefaultPosition, wxSize(700, 420));
        m_pShortcuts = std::make_unique<CFrameAccelerators>(*m_pFrame, GetScribwellAccelerators());
        // Set before MakeWindow, so a window that asks its site for the shortcut owner finds one
        // from the start.
        m_Site.m_pShortcuts = m_pShortcuts.get();
        m_pWindow = MakeWindow(m_pFrame);
        auto* pSizer = new wxBoxSizer(wxVERTICAL);
        pSizer->Add(m_pWindow, wxSizerFlags(1).Expand());
        m_pFrame->SetSizer(pSizer);
        // the frame hands its menus' and shortcuts' commands to the active script window
        m_pFrame->Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
            // The menu id is translated back to a command id first. A command the window does not
            // take is skipped, so wxWidgets goes on looking for another handler. m_pWindow is read
            // when the event arrives and is the fixture's own window, even if a test has made a
            // second one.
            if (!m_pWindow->ProcessScriptCommand(FromWxMenuId(event.GetId())))
                event.Skip();
        });
        m_pFrame->Show();
        m_pFrame->Layout();
        m_pWindow->SetFocus();
    }
    ~ScriptWindowTest() override
    {
        // Destroy on a top-level window only schedules the deletion. Yielding here lets the event
        // loop run while the site, templates and shortcuts that the windows refer to still exist.
        m_pFrame->Destroy();
        wxTheApp->Yield(true);
        // The list holds the address of m_Template, a fixture member and not a heap object, so it
        // is only emptied here.
        m_Templates.RemoveAll();
    }

    // Sets up a window as the tests need it. Templates and global variables are handed over before
    // BuildCompletionLists, which is called once they are all there. Every window loads the same
    // m_strPrefs, so a later one picks up what an earlier one saved.
    CPrintCountingWindow* MakeWindow(wxWindow* pParent)
    {
        auto* pWindow = new CPrintCountingWindow(pParent, m_Site);
        CScriptWindowCommands& commands = pWindow->GetCommands();
        commands.InitializeControl();
        commands.SetActionTemplates(&m_Templates);
        commands.AddGlobalVariable("_SourceFolder", "_SourceFolder");
        commands.AddGlobalVariable("_TempFolder", "_TempFolder");
        commands.BuildCompletionLists();
        commands.SetCodePreferencesFile(m_strPrefs);
        commands.LoadCodePreferences();
        return pWindow;
    }
    void SetText(const CString& strText, int nColumn)
    {
        m_pWindow->SetAllText(strText);
        // Both ends are equal, so this places a caret on the first line and selects nothing.
        // Column 3 in File.Delete("x"); lies inside the word File. The text has to be set first,
        // as the position refers to it.
        m_pWindow->SetSelection({0, nColumn}, {0, nColumn});
    }
    // The settings dialog, its key for the command given on the keys page, then OK.
    void AnswerSettingsWithKey(const char* pszCommand, const SHotKey& hotKey)
    {
        // The answer is lined up before the command that opens the sheet, and runs after this
        // method has returned. Hence the captures by value; pszCommand is copied only as a pointer
        // and must outlive the dialog, as a string literal does.
        AnswerModal<CCodeEditorSettingsSheet>([pszCommand, hotKey](CCodeEditorSettingsSheet& sheet) {
            wxBookCtrlBase* pBook = sheet.GetBookCtrl();
            CCodeEditorKeysPage* pKeys = nullptr;
            // The cast gives null for pages of another type, so the loop ends at the keys page
            // wherever it stands in the book.
            for (size_t i = 0; i < pBook->GetPageCount() && !pKeys; ++i)
                pKeys = dynamic_cast<CCodeEditorKeysPage*>(pBook->GetPage(i));
            ASSERT_NE(pKeys, nullptr);
            CVirtualListCtrl* pList = pKeys->GetCommandList();
            int nRow = 0;
            // Column 0 holds the command's caption. If none matches, nRow ends equal to the row
            // count and the assertion below reports the caption.
            while (nRow < pList->GetRowCount() && pList->GetCellText(nRow, 0) != pszCommand)
                ++nRow;
            ASSERT_LT(nRow, pList->GetRowCount()) << pszCommand;
            // AssignKey takes no arguments: it works from the selected row and the captured key,
            // so both must be in place before it.
            pList->SetRowSelected(nRow, true);
            pKeys->SetCapturedKey(hotKey);
            pKeys->AssignKey();
            PressButton(sheet, wxID_OK);
        });
    }

    // Stands in for message boxes and file pickers: answers are queued beforehand and requests
    // read back afterwards.
    CRecordingUserInterface m_Ui;
    CTempTree m_Tree;
    CString m_strPrefs = m_Tree.Path("_codeprefs.xml");
    CActionTemplate m_Template;
    CObList m_Templates;
    CTestSite m_Site;
    wxFrame* m_pFrame = nullptr;
    std::unique_ptr<CFrameAccelerators> m_pShortcuts;
    CPrintCountingWindow* m_pWindow = nullptr;
};

// Binds Ctrl+Alt+A to L to commands 1001 to 1012, confirms the settings dialog, then checks each
// command twice: by looking its key up in the frame's table and by pressing the key in the window.
TEST_F(ScriptWindowTest, EveryRegisteredCommandRunsByItsHotKeyAndTheFramesShortcut)
{
    struct SCase {
        int nNumber;
        char chKey;
        std::function<void()> prepare;
        std::function<void()> check;
    };
    // The cases share one window and one recorder and run in this order. The check for 1002
    // expects exactly one message box, so no earlier case may raise one; later checks look at the
    // latest entry instead. An empty QueueFiles answers the picker with no file, leaving just the
    // request to inspect.
    const SCase cases[] = {
        {1001, 'A', [this] { SetText("File.Delete(\"x\");", 3); },
         [this] { EXPECT_EQ(m_Site.m_Dialogs.back(), "edit File.Delete"); }},
        {1002, 'B', [this] { SetText("x = 1", 0); }, [this] { EXPECT_EQ(m_Ui.Boxes().size(), 1u); }},
        {1003, 'C', [] {}, [this] { EXPECT_EQ(m_pWindow->GetCommands().GetDoubleClickEdit(), 1); }},
        {1004, 'D', [] {}, [this] { EXPECT_EQ(m_Ui.Boxes().back().strText, CImportRegistryValuesDlg::kNoRegistry); }},
        {1005, 'E', [this] { m_Ui.QueueFiles({}); },
         [this] { EXPECT_EQ(m_Ui.FileRequests().back().strDefaultExt, "reg"); }},
        {1006, 'F', [this] { m_Ui.QueueFiles({}); },
         [this] {
             EXPECT_TRUE(m_Ui.FileRequests().back().bOpen && m_Ui.FileRequests().back().strDefaultExt == "lua");
         }},
        {1007, 'G', [this] { m_Ui.QueueFiles({}); }, [this] { EXPECT_FALSE(m_Ui.FileRequests().back().bOpen); }},
        {1008, 'H', [] {}, [this] { EXPECT_EQ(m_pWindow->m_nPrints, 1); }},
        {1009, 'I',
         [this] {
             // Emptied first, so that the whole text afterwards is exactly what the command
             // inserted.
             SetText("", 0);
             AnswerModal<CVarListDlg>([](CVarListDlg& dialog) {
                 EXPECT_EQ(dialog.GetTitle(), "Insert Variable");
                 // The name is in the list because MakeWindow registered it as a global variable.
                 EXPECT_TRUE(dialog.SelectName("_TempFolder"));
                 PressButton(dialog, wxID_OK);
             });
         },
         [this] { EXPECT_EQ(m_pWindow->GetAllText(), "_TempFolder"); }},
        {1010, 'J',
         [this] {
             SetText("", 0);
             // The picker returns C:\Temp\a.txt and the window must receive C:\\Temp\\a.txt: each
             // backslash is doubled, as a quoted script string needs.
             m_Ui.QueueFiles({"C:\\Temp\\a.txt"});
         },
         [this] { EXPECT_EQ(m_pWindow->GetAllText(), "C:\\\\Temp\\\\a.txt"); }},
        {1011, 'K',
         [this] {
             SetText("", 0);
             m_Ui.QueueFolder("C:\\Temp");
         },
         [this] { EXPECT_EQ(m_pWindow->GetAllText(), "C:\\\\Temp"); }},
        {1012, 'L', [] {}, [this] { EXPECT_EQ(m_Site.m_Dialogs.back(), "wizard"); }},
    };
    constexpr BYTE kCtrlAlt = HOTKEYF_CONTROL | HOTKEYF_ALT;
    for (const SCase& c : cases)
        m_pWindow->GetHotKeys().Bind(SHotKey::Of(kCtrlAlt, static_cast<UINT>(c.chKey)), c.nNumber);
    // The answer must be waiting before the command runs, because the modal sheet holds up
    // ProcessScriptCommand until it closes. OK is pressed with nothing edited; the keys bound
    // above are expected in the frame's table after it.
    AnswerModal<CCodeEditorSettingsSheet>([](CCodeEditorSettingsSheet& sheet) { PressButton(sheet, wxID_OK); });
    ASSERT_TRUE(m_pWindow->ProcessScriptCommand(ID_SCRIPT_EDITOR_SETTINGS));

    const CAcceleratorTable& shortcuts = *m_pShortcuts->GetAcceleratorTable();
    for (const SCase& c : cases) {
        // Hot keys are bound to editor command numbers, while the frame's table stores menu
        // command ids; this lookup links the two.
        const SRegisteredEditorCommand* pCommand = FindRegisteredEditorCommand(c.nNumber);
        ASSERT_NE(pCommand, nullptr);
        // Accelerator flags are a separate set from the HOTKEYF_ ones, so the same modifiers are
        // spelled out again. The letter serves both, since the virtual key code of a letter is its
        // capital in ASCII.
        const BYTE nFlags = CAcceleratorTable::kVirtKey | CAcceleratorTable::kControl | CAcceleratorTable::kAlt;
        EXPECT_EQ(shortcuts.FindCommand(nFlags, static_cast<WORD>(c.chKey)), pCommand->nCommandId) << c.nNumber;
        c.prepare();
        // Goes straight to the window and bypasses the frame's shortcuts, so it exercises the
        // window's own hot key table.
        PressKey(*m_pWindow, static_cast<UINT>(c.chKey), kCtrlAlt);
        c.check();
    }
    // the shortcuts the frame had for them before are gone: Ctrl+E edited actions, Ctrl+W opened the wizard
    EXPECT_EQ(shortcuts.FindCommand(CAcceleratorTable::kVirtKey | CAcceleratorTable::kControl, 'E'), 0);
    EXPECT_EQ(shortcuts.FindCommand(CAcceleratorTable::kVirtKey | CAcceleratorTable::kControl, 'W'), 0);
    // Shortcuts of commands outside the script window must survive the update.
    EXPECT_EQ(shortcuts.FindCommand(CAcceleratorTable::kVirtKey | CAcceleratorTable::kControl, 'N'), ID_FILE_NEW);
}

TEST_F(ScriptWindowTest, TheFramesShortcutsReachTheWindow)
{
    const CAcceleratorTable& shortcuts = *m_pShortcuts->GetAcceleratorTable();
    const WORD nWizard = shortcuts.FindCommand(CAcceleratorTable::kVirtKey | CAcceleratorTable::kControl, 'W');
    ASSERT_EQ(nWizard, ID_SCRIPT_ACTION_WIZARD);
    wxCommandEvent command(wxEVT_MENU, ToWxMenuId(nWizard));
    // Runs the handler bound in the fixture, which turns the id back and passes it to the window.
    // Comparing the whole list below also shows that the wizard was asked for just once.
    m_pFrame->ProcessWindowEvent(command);
    EXPECT_EQ(m_Site.m_Dialogs, std::vector<CString>{"wizard"});
    EXPECT_TRUE(CFrameAccelerators::ToWx(shortcuts).IsOk());
}

// The user's flow: a new hot key in the settings dialog, OK, the preferences written, a new window reads
// them, and the frame's shortcut follows.
TEST_F(ScriptWindowTest, AHotKeyGivenInTheSettingsDialogReachesTheFrameAndTheNextWindow)
{
    const SHotKey ctrlAltK = SHotKey::Of(HOTKEYF_CONTROL | HOTKEYF_ALT, 'K');
    // Gives the syntax check an additional Ctrl+K in the frame, so that the later lookup of Ctrl+K
    // proves an old shortcut is removed when the new one arrives.
    m_pShortcuts->SetAcceleratorTable([] {
        CAcceleratorTable table = GetScribwellAccelerators();
        table.Add({CAcceleratorTable::kVirtKey | CAcceleratorTable::kControl, 'K', ID_SCRIPT_SYNTAX_CHECK});
        return table;
    }());
    AnswerSettingsWithKey("Syntax Check", ctrlAltK);
    ASSERT_TRUE(m_pWindow->ProcessScriptCommand(ID_SCRIPT_EDITOR_SETTINGS));
    ASSERT_TRUE(m_Tree.Exists("_codeprefs.xml"));
    const CAcceleratorTable& shortcuts = *m_pShortcuts->GetAcceleratorTable();
    EXPECT_EQ(
        shortcuts.FindCommand(CAcceleratorTable::kVirtKey | CAcceleratorTable::kControl | CAcceleratorTable::kAlt, 'K'),
        ID_SCRIPT_SYNTAX_CHECK);
    EXPECT_EQ(shortcuts.FindCommand(CAcceleratorTable::kVirtKey | CAcceleratorTable::kControl, 'K'), 0);

    CPrintCountingWindow* pNext = MakeWindow(m_pFrame);
    pNext->SetAllText("x = 1");
    // The second window was never given this key directly; it can know it only from the
    // preferences file. The single message box therefore comes from its own syntax check.
    PressKey(*pNext, 'K', HOTKEYF_CONTROL | HOTKEYF_ALT);
    ASSERT_EQ(m_Ui.Boxes().size(), 1u);  // the syntax check's success message
    pNext->Destroy();
}

TEST_F(ScriptWindowTest, TheContextMenuWithItsSubmenus)
{
    // Makes room for the snapshots below, which cover 720 by 700 pixels from near the window's
    // corner.
    m_pFrame->SetSize(wxSize(760, 700));
    m_pFrame->Move(0, 0);
    SetText("File.Delete(\"x\");", 3);
    std::unique_ptr<wxMenu> pMenu = m_pWindow->BuildContextMenu();
    // Separators count as items, here and in the positions used below.
    ASSERT_EQ(pMenu->GetMenuItemCount(), 23u);
    // GetItemLabel keeps the ampersand and the shortcut after the tab, so both are part of the
    // comparison.
    EXPECT_EQ(pMenu->FindItemByPosition(0)->GetItemLabel(), "Action &Wizard...\tCtrl+W");
    EXPECT_TRUE(pMenu->FindItemByPosition(1)->IsEnabled());
    const char* const captions[] = {"Insert", "Quick Scripts", "Bookmarks", "Macros", "Advanced"};
    // Runs parallel to captions here and to names further down; the three arrays must keep the
    // same order.
    const int positions[] = {2, 3, 18, 19, 20};
    for (size_t i = 0; i < std::size(captions); ++i) {
        wxMenuItem* pItem = pMenu->FindItemByPosition(static_cast<size_t>(positions[i]));
        ASSERT_TRUE(pItem->IsSubMenu());
        EXPECT_EQ(pItem->GetItemLabel(), captions[i]);
    }
    wxMenu* pQuick = pMenu->FindItemByPosition(3)->GetSubMenu();
    EXPECT_FALSE(pQuick->FindItemByPosition(0)->IsEnabled());
    // A null result means no menu was built for that name, so callers have to check before using
    // it.
    EXPECT_EQ(CScriptContextMenu::BuildSubmenu("Quick Scripts", m_pWindow->GetCommands(), nullptr), nullptr);
    EXPECT_EQ(CScriptContextMenu::BuildSubmenu("bookmarks", m_pWindow->GetCommands(), nullptr), nullptr);
    const std::unique_ptr<wxMenu> pAdvanced =
        CScriptContextMenu::BuildSubmenu("Advanced", m_pWindow->GetCommands(), nullptr);
    ASSERT_NE(pAdvanced, nullptr);
    EXPECT_EQ(pAdvanced->GetMenuItemCount(), 12u);

    SetText("-- nothing", 3);
    // Item 1 depends on the caret: enabled inside File.Delete above, disabled inside a script
    // comment. The temporary menu lives until the end of the statement, long enough for its item
    // to be read.
    EXPECT_FALSE(m_pWindow->BuildContextMenu()->FindItemByPosition(1)->IsEnabled());
    const char* const names[] = {"insert", "quickscripts", "bookmarks", "macros", "advanced"};
    // The full flag creates missing parent folders and accepts a folder that is already there.
    wxFileName::Mkdir(kScreenshots, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    for (size_t i = 0; i < std::size(names); ++i) {
        const wxString strPath = kScreenshots + "scribwell_ui_context_menu_" + names[i] + ".png";
        // Each picture gets a fresh menu, and the assignment deletes the previous one. The text is
        // still the script comment, so item 1 is disabled in the pictures.
        pMenu = m_pWindow->BuildContextMenu();
        // In screen coordinates, starting 4 pixels above and to the left of the window.
        const wxRect area(m_pWindow->GetScreenPosition() - wxPoint(4, 4), wxSize(720, 700));
        EXPECT_TRUE(SnapshotOpenMenu(*m_pWindow, *pMenu, positions[i], area, strPath)) << names[i];
        // Lets events left over from the closed menu run before the next pass deletes it.
        YieldTurns(10);
    }
}

}  // namespace
