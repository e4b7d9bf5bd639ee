// The main window's sheets of the project's scripts over the sample project: the installation events, the
// uninstall events and the global functions, OK putting the scripts into the project once, and Cancel
// leaving it as it was.

#include "settings/ui/ProjectScriptsSheet.h"

#include "common/VLEvent.h"
#include "files/ui/tests/SampleProjectFixture.h"
#include "platform/ui/wx/ScreenGrab.h"
#include "platform/ui/wx/tests/support/WindowInput.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "scripting/ui/ScriptEditorEmbedded.h"
#include "scripting/ui/ScriptPage.h"
#include "scripting/ui/VLCodeEditorWnd.h"
#include "scripting/ui/tests/TestScriptHost.h"

#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <gtest/gtest.h>

namespace {

// Opens the script sheets over the sample project and compares their editors with the events in
// the document. Tests that press a button queue their edits with CallAfter and then enter
// RunModal(), which carries them out; tests that only look call TransferDataToWindow() themselves.
// The project and the uninstaller keep separate sets of events, in which some names occur twice.
class ProjectScriptsSheetTest : public CSampleProjectFixture {
protected:
    // The name must be one that the data holds, because the result of FindEvent is dereferenced
    // unchecked.
    CVLEvent& Event(const char* pszName) { return *Doc().m_Parts.m_ProjectData.FindEvent(pszName); }
    CVLEvent& UninstallEvent(const char* pszName) { return *Doc().m_Parts.m_UninstallData.FindEvent(pszName); }
    // The page need not be the one in front: tests set text on page 4 without selecting it first.
    static CVLCodeEditorWnd& EditorOf(CProjectScriptsSheet& sheet, size_t nPage)
    {
        return *sheet.GetScriptPage(nPage)->GetEditor().GetEditorWindow();
    }
    // Sends one character event per byte, so that the editor reacts as it does to typing, for
    // instance with its completion list. Key code and Unicode value both come from a single char,
    // so the text must be plain ASCII.
    static void Type(wxWindow& window, const char* pszText)
    {
        for (const char* p = pszText; *p; ++p) {
            wxKeyEvent event(wxEVT_CHAR);
            event.m_keyCode = *p;
            event.m_uniChar = static_cast<wxChar>(*p);
            event.SetEventObject(&window);
            window.ProcessWindowEvent(event);
        }
    }

    // Sheets take the host by reference. As a member it outlives the sheets, which are local to
    // the tests.
    CTestScriptHost m_Host;
};

}  // namespace

TEST_F(ProjectScriptsSheetTest, TheActionsSheetHasAPagePerInstallationEvent)
{
    OpenSample();
    // Written before the sheet is made, so that at least one page has a known script to show.
    Event("On Post Install").m_Script = "x = 1";
    const auto pSheet = CProjectScriptsSheet::CreateActionsSheet(m_pFrame, Doc(), m_Host);
    EXPECT_EQ(pSheet->GetTitle(), "Project Actions");
    ASSERT_EQ(pSheet->GetScriptPageCount(), 5u);
    const char* const titles[] = {"On Startup", "On Pre Install", "On Install Error", "On Post Install", "On Shutdown"};
    const char* const topics[] = {"PROJECT_ON_STARTUP", "ON_PRE_INSTALL", "ON_INSTALL_ERROR", "ON_POST_INSTALL",
                                  "PROJECT_ON_SHUTDOWN"};
    // No modal run happens here, so the scripts are put into the editors by this call.
    pSheet->TransferDataToWindow();
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(titles[i]);
        CScriptPage* pPage = pSheet->GetScriptPage(i);
        EXPECT_EQ(pPage->GetTitle(), titles[i]);
        EXPECT_EQ(pPage->m_strHelpTopic, topics[i]);
        // Addresses are compared: the page must hold the document's own event and not an equal
        // copy.
        EXPECT_EQ(pPage->GetEditor().GetEditedEvent(), &Event(titles[i]));
        EXPECT_EQ(EditorOf(*pSheet, i).GetAllText(), Event(titles[i]).m_Script);
    }
}

TEST_F(ProjectScriptsSheetTest, OkPutsEveryScriptIntoItsEventWithOneCheckpoint)
{
    OpenSample();
    // The count is compared as a difference, so it does not matter what opening the sample left in
    // the undo list.
    const int nUndo = Doc().GetUndoCount();
    EXPECT_FALSE(Doc().IsModified());
    const auto pSheet = CProjectScriptsSheet::CreateActionsSheet(m_pFrame, Doc(), m_Host);
    pSheet->CallAfter([&] {
        // Two scripts are changed, on the first and the last page, yet the undo count may rise by
        // one only: the checkpoint belongs to the OK and not to the single script.
        EditorOf(*pSheet, 0).SetAllText("Dialog.Message(\"Setup\", \"Welcome\");");
        EditorOf(*pSheet, 4).SetAllText("-- bye");
        ClickButton(*pSheet, wxID_OK);
    });
    EXPECT_TRUE(pSheet->RunModal());
    EXPECT_EQ(Event("On Startup").m_Script, "Dialog.Message(\"Setup\", \"Welcome\");");
    EXPECT_EQ(Event("On Shutdown").m_Script, "-- bye");
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Doc().GetUndoCount(), nUndo + 1);
}

TEST_F(ProjectScriptsSheetTest, CancelAfterAnEditAsksAndYesLeavesTheProjectByteForByte)
{
    using FnCreate = std::unique_ptr<CProjectScriptsSheet> (*)(wxWindow*, CDesignDoc&, IScriptEditorHost&);
    // A row pairs a sheet's creating function with the page to edit, so that both sheets go
    // through the same steps, with the edit on a different page.
    struct SRow {
        const char* pszSheet;
        FnCreate fnCreate;
        size_t nPage;
    } const rows[] = {
        {"Project Actions", &CProjectScriptsSheet::CreateActionsSheet, 1},
        {"Uninstall Actions", &CProjectScriptsSheet::CreateUninstallActionsSheet, 3},
    };
    OpenSample();
    // Taken once, before either sheet opens. Both rows are compared with it, so a change left
    // behind by the first sheet would show in the second as well.
    const std::string before = SavedText("before.ty8");
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszSheet);
        // Boxes add up over the rows of the table, so the count is taken anew for each row and one
        // more is expected.
        const size_t nBoxes = m_UI.Boxes().size();
        const auto pSheet = row.fnCreate(m_pFrame, Doc(), m_Host);
        // Cancel with a changed script asks first. IDYES confirms dropping the edit; it is queued
        // before the run because the question comes up inside it.
        m_UI.QueueAnswer(IDYES);
        pSheet->CallAfter([&] {
            EditorOf(*pSheet, row.nPage).SetAllText("changed = true");
            ClickButton(*pSheet, wxID_CANCEL);
        });
        EXPECT_FALSE(pSheet->RunModal());
        ASSERT_EQ(m_UI.Boxes().size(), nBoxes + 1);
        EXPECT_EQ(m_UI.Boxes().back().strText, CScriptChangeDetector::kConfirmText);
        EXPECT_EQ(SavedText("after.ty8"), before);
        EXPECT_FALSE(Doc().IsModified());
    }
}

TEST_F(ProjectScriptsSheetTest, AScriptWithASyntaxErrorKeepsTheSheetOpenOnOk)
{
    OpenSample();
    const auto pSheet = CProjectScriptsSheet::CreateActionsSheet(m_pFrame, Doc(), m_Host);
    pSheet->CallAfter([&] {
        // There is no condition between "if" and "then", so the script cannot be parsed.
        EditorOf(*pSheet, 0).SetAllText("if then");
        ClickButton(*pSheet, wxID_OK);  // refused: the error is said
        // The refused OK returns with the sheet still open, so the same callback can count the
        // box, put in a valid script and press OK again.
        EXPECT_EQ(m_UI.Boxes().size(), 1u);
        EditorOf(*pSheet, 0).SetAllText("x = 1");
        ClickButton(*pSheet, wxID_OK);
    });
    EXPECT_TRUE(pSheet->RunModal());
    EXPECT_EQ(Event("On Startup").m_Script, "x = 1");
}

TEST_F(ProjectScriptsSheetTest, TheUninstallActionsSheetHasAPagePerUninstallEventAndNoHelp)
{
    OpenSample();
    // Page 3 is the one for this event; its text is checked by that index at the end.
    UninstallEvent("On Post Uninstall").m_Script = "removed = true";
    const auto pSheet = CProjectScriptsSheet::CreateUninstallActionsSheet(m_pFrame, Doc(), m_Host);
    EXPECT_EQ(pSheet->GetTitle(), "Uninstall Actions");
    EXPECT_EQ(pSheet->FindWindow(wxID_HELP), nullptr);
    ASSERT_EQ(pSheet->GetScriptPageCount(), 5u);
    const char* const titles[] = {"On Startup", "On Pre Uninstall", "On Uninstall Error", "On Post Uninstall",
                                  "On Shutdown"};
    pSheet->TransferDataToWindow();
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(titles[i]);
        CScriptPage* pPage = pSheet->GetScriptPage(i);
        EXPECT_EQ(pPage->GetTitle(), titles[i]);
        EXPECT_EQ(pPage->GetEditor().GetEditedEvent(), &UninstallEvent(titles[i]));
        EXPECT_EQ(EditorOf(*pSheet, i).GetAllText(), UninstallEvent(titles[i]).m_Script);
    }
    // The project's own events of the same names are not the ones edited.
    EXPECT_NE(pSheet->GetScriptPage(0)->GetEditor().GetEditedEvent(), &Event("On Startup"));
    EXPECT_EQ(EditorOf(*pSheet, 3).GetAllText(), "removed = true");
}

TEST_F(ProjectScriptsSheetTest, OkPutsEveryUninstallScriptIntoItsEventAndLeavesTheProjectsEvents)
{
    OpenSample();
    // A copy of the text, taken before the sheet opens. Both sets have an "On Startup" event, so a
    // script written to the wrong set would show as a difference from it.
    const CString strProjectStartup = Event("On Startup").m_Script;
    const int nUndo = Doc().GetUndoCount();
    const auto pSheet = CProjectScriptsSheet::CreateUninstallActionsSheet(m_pFrame, Doc(), m_Host);
    pSheet->SetSize(760, 560);
    pSheet->CallAfter([&] {
        EditorOf(*pSheet, 0).SetAllText("-- uninstaller starts");
        // SetSelection returns the page that was selected before, which is 0 here, so success is
        // told by comparing with wxNOT_FOUND and not by the value being nonzero. Page 3 has to be
        // in front for the picture.
        ASSERT_TRUE(pSheet->GetBookCtrl()->SetSelection(3) != wxNOT_FOUND);
        EditorOf(*pSheet, 3).SetAllText("-- Tidy up\r\nFolder.Delete(SessionVar.Expand(\"%AppFolder%\"));\r\n");
        EXPECT_TRUE(SaveWindowSnapshot(*pSheet, TESSALY_BINARY_DIR "/screenshots/settings_ui_uninstall_actions.png"));
        ClickButton(*pSheet, wxID_OK);
    });
    EXPECT_TRUE(pSheet->RunModal());
    EXPECT_EQ(UninstallEvent("On Startup").m_Script, "-- uninstaller starts");
    // The line ends come back as "\\r\\n", just as they were set, including the last one.
    EXPECT_EQ(UninstallEvent("On Post Uninstall").m_Script,
              "-- Tidy up\r\nFolder.Delete(SessionVar.Expand(\"%AppFolder%\"));\r\n");
    EXPECT_EQ(Event("On Startup").m_Script, strProjectStartup);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Doc().GetUndoCount(), nUndo + 1);
}

TEST_F(ProjectScriptsSheetTest, TheGlobalsSheetEditsTheGlobalFunctionsUnderACaption)
{
    OpenSample();
    // The global functions are stored as an event of the project too, under this name, and reach
    // the sheet by the same path as the other scripts.
    Event("Global Functions").m_Script = "function Twice(n) return 2 * n end";
    const auto pSheet = CProjectScriptsSheet::CreateGlobalsSheet(m_pFrame, Doc(), m_Host);
    EXPECT_EQ(pSheet->GetTitle(), "Globals");
    ASSERT_EQ(pSheet->GetScriptPageCount(), 1u);
    CScriptPage& page = *pSheet->GetScriptPage(0);
    EXPECT_EQ(page.GetTitle(), "Global Functions");
    EXPECT_EQ(page.m_strHelpTopic, "GLOBAL_FUNCTIONS");
    pSheet->CallAfter([&] {
        // Global functions take no event arguments: the box for them is hidden and its label
        // serves as a caption over the editor.
        EXPECT_FALSE(page.GetEditor().GetArgumentsEdit()->IsShown());
        EXPECT_EQ(page.GetEditor().GetArgumentsLabel()->GetLabel(), "Global functions:");
        const std::unique_ptr<wxMenu> pAdvanced = page.GetEditor().BuildMenu(CScriptEditorEmbedded::MENU_ADVANCED);
        // The global functions are what is being edited here, so the Advanced menu has no entry
        // for them.
        EXPECT_EQ(pAdvanced->FindItem(CVLCodeEditorWnd::MenuId(CScriptEditorEmbedded::ID_GLOBAL_FUNCTIONS)), nullptr);
        EXPECT_EQ(EditorOf(*pSheet, 0).GetAllText(), "function Twice(n) return 2 * n end");
        EditorOf(*pSheet, 0).SetAllText("function Thrice(n) return 3 * n end");
        EXPECT_TRUE(SaveWindowSnapshot(*pSheet, TESSALY_BINARY_DIR "/screenshots/settings_ui_globals_sheet.png"));
        ClickButton(*pSheet, wxID_OK);
    });
    EXPECT_TRUE(pSheet->RunModal());
    EXPECT_EQ(Event("Global Functions").m_Script, "function Thrice(n) return 3 * n end");
}

TEST_F(ProjectScriptsSheetTest, TheActionsSheetShowsAColouredScriptAndTheActionList)
{
    OpenSample();
    // The script mixes a comment, strings, keywords, a call and constants, so that the picture has
    // different kinds of text to colour.
    Event("On Startup").m_Script =
        "-- Greet the user\r\nlocal strTitle = \"Setup\"\r\nif (_SourceFolder ~= \"\") then\r\n"
        "\tDialog.Message(strTitle, \"Welcome\", MB_OK, MB_ICONINFORMATION);\r\nend\r\n";
    const auto pSheet = CProjectScriptsSheet::CreateActionsSheet(m_pFrame, Doc(), m_Host);
    pSheet->SetSize(760, 560);
    // Shown without a modal loop, so the test can drive the editor directly, line by line, and has
    // to hide the sheet itself at the end.
    pSheet->Show();
    pSheet->TransferDataToWindow();
    CVLCodeEditorWnd& editor = EditorOf(*pSheet, 0);
    EXPECT_TRUE(SaveWindowSnapshot(*pSheet, TESSALY_BINARY_DIR "/screenshots/settings_ui_project_actions.png"));
    // The script ends in a line break, so the caret goes to an empty last line and "File." stands
    // there alone, not attached to the word "end".
    editor.DocumentEnd();
    editor.SetFocus();
    Type(editor, "File.");
    EXPECT_TRUE(editor.AutoCompActive());
    // The list is a window over the sheet: the sheet is not raised over it again.
    YieldTurns(20, 20);
    wxImage image;
    // The completion list is a window of its own, so the screen is grabbed and not the sheet. The
    // intersection keeps the area within the display if the sheet reaches past its edge.
    ASSERT_TRUE(GrabScreenArea(pSheet->GetScreenRect().Intersect(wxRect(wxGetDisplaySize())), image));
    EXPECT_TRUE(
        image.SaveFile(TESSALY_BINARY_DIR "/screenshots/settings_ui_project_actions_list.png", wxBITMAP_TYPE_PNG));
    // The list is closed before the sheet that it belongs to is hidden.
    editor.AutoCompCancel();
    pSheet->Hide();
}
