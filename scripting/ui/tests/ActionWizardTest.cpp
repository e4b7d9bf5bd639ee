// The action wizard and the action sheet over an event page of the script editor: a new call written
// through both wizard pages and inserted at the caret, Ctrl+E editing it in place, the select page's
// categories, buttons and double click, going back and forth, the checks before Finish, and the help.

#include "scripting/ui/ActionDialogs.h"

#include "common/VLEvent.h"
#include "common/ui/ScaledPictureWnd.h"
#include "common/ui/VLResizePropSheet.h"
#include "common/ui/VLResizeWizardSheet.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/RecordingUserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "platform/ui/wx/tests/support/TopLevelSearch.h"
#include "platform/ui/wx/tests/support/WindowInput.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "scripting/ActionCallParser.h"
#include "scripting/ActionTemplate.h"
#include "scripting/TSYAction.h"
#include "scripting/TextEditorBuffer.h"
#include "scripting/ui/ActWizSelectActionPage.h"
#include "scripting/ui/ActWizSettingsPage.h"
#include "scripting/ui/ActionLinkLabel.h"
#include "scripting/ui/ScriptEditorEmbedded.h"
#include "scripting/ui/ScriptMultiTabsPage.h"
#include "scripting/ui/TSYActionSettingsPage.h"
#include "scripting/ui/TSYXTPPropertyGridItem.h"
#include "scripting/ui/VLActionSettingsGrid.h"
#include "scripting/ui/VLCodeEditorWnd.h"
#include "scripting/ui/tests/TestScriptHost.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace {

// TESSALY_BINARY_DIR has to be a string literal, since the path is joined by literal
// concatenation. A picture that can't be saved fails the test but lets it run on.
void Snapshot(wxWindow& window, const char* pszName)
{
    EXPECT_TRUE(SaveWindowSnapshot(window, wxString(TESSALY_BINARY_DIR "/screenshots/") + pszName));
}

// Lets the windows take what real input and focus changes send them.
void Settle()
{
    // Simulated keys and focus changes arrive through the event loop, so a check made right after
    // them would still read the old focus or text.
    YieldTurns(20);
}

// The user picks a category and an action as the page's lists tell it.
void Choose(CActWizSelectActionPage& page, const char* pszCategory, const char* pszAction)
{
    wxChoice& categories = *page.GetCategoryList();
    // The true asks for an exact match of case, so "dialog" would not find "Dialog".
    const int nCategory = categories.FindString(pszCategory, true);
    // An ASSERT leaves this helper and not the test that called it; the test goes on with the
    // selection the page had before.
    ASSERT_NE(nCategory, wxNOT_FOUND) << pszCategory;
    // SetSelection sends no event, so the page would not learn of the choice. The event a user's
    // pick would send is built by hand and sent after it.
    categories.SetSelection(nCategory);
    wxCommandEvent chosen(wxEVT_CHOICE, categories.GetId());
    chosen.SetInt(nCategory);
    chosen.SetEventObject(&categories);
    categories.ProcessWindowEvent(chosen);
    // A null action picks the category alone and leaves the page with whatever action it selects
    // by itself.
    if (!pszAction)
        return;
    // The action is looked up after the category event has been handled, because the list shows
    // the actions of the chosen category.
    wxListBox& actions = *page.GetActionList();
    const int nAction = actions.FindString(pszAction, true);
    ASSERT_NE(nAction, wxNOT_FOUND) << pszAction;
    actions.SetSelection(nAction);
    wxCommandEvent selected(wxEVT_LISTBOX, actions.GetId());
    selected.SetInt(nAction);
    selected.SetEventObject(&actions);
    actions.ProcessWindowEvent(selected);
}

// The user clicks a row and types into its field, as the grid gave it.
void Type(CVLActionSettingsGrid& grid, const char* pszCaption, const char* pszText)
{
    CTSYXTPPropertyGridItem* pRow = grid.FindRow(pszCaption);
    ASSERT_NE(pRow, nullptr) << pszCaption;
    // The row is selected with focus first, since the field asked for below belongs to the row
    // being edited.
    ASSERT_TRUE(grid.GetGrid()->SelectProperty(pRow, true));
    wxPropertyGridEvent selected(wxEVT_PG_SELECTED, grid.GetGrid()->GetId());  // what a click tells
    selected.SetPropertyGrid(grid.GetGrid());
    selected.SetProperty(pRow);
    selected.SetEventObject(grid.GetGrid());
    grid.GetGrid()->ProcessWindowEvent(selected);
    wxTextCtrl* pField = pRow->GetInplaceEdit().GetField();
    ASSERT_NE(pField, nullptr) << pszCaption;
    // SetValue sends a text event as typing does, while ChangeValue would change the field without
    // telling the grid.
    pField->SetValue(pszText);
}

// The caption of the help box under the grid: the row the user is on.
wxString HelpCaption(const CVLActionSettingsGrid& grid)
{
    // Takes the first static text among the grid's direct children, so it depends on the caption
    // label being created before any other label of the grid.
    for (wxWindow* pChild : grid.GetChildren())
        if (auto* pLabel = dynamic_cast<wxStaticText*>(pChild))
            return pLabel->GetLabel();
    // This text matches no row caption, so a missing help box makes the comparison fail with a
    // readable message.
    return "(no help box)";
}

// Uses EXPECT because an ASSERT can't be used in a function that returns a value. A missing row is
// reported with its caption and gives an empty string.
CString RowValue(const CVLActionSettingsGrid& grid, const char* pszCaption)
{
    CString strValue;
    EXPECT_TRUE(grid.FindRowValue(pszCaption, strValue)) << pszCaption;
    return strValue;
}

// Puts a script page with one event into a sheet shown without a modal loop, so that the wizard
// and the action sheet can open over it as modal windows. RunWizard covers a new action and
// PressCtrlE an existing one. In both cases the acting code is queued first and then run by the
// dialog's own loop.
class ActionWizardTest : public testing::Test {
protected:
    ActionWizardTest()
    {
        m_Host.m_bActionDialogs = true;
        // The list holds plain pointers. This event is deleted by the destructor.
        m_Events.AddTail(new CVLEvent("On Ctrl Message", "number e_CtrlID, number e_MsgID, table e_Details", ""));
        m_pSheet = new CVLResizePropSheet;
        EXPECT_TRUE(m_pSheet->Create(nullptr, "Screen Properties", 0, 760, 520));
        m_pSheet->CreateButtons(wxOK | wxCANCEL);
        // The page is a child of the sheet's book control, so it can be built only after Create
        // has made that control.
        m_pPage = new CScriptMultiTabsPage(m_pSheet->GetBookCtrl(), "Actions", m_Host);
        // The page gets pointers to the fixture's own lists, so a change to them is a change to
        // what the page sees. They are set before TransferDataToWindow, the step that moves data
        // into the pages.
        m_pPage->m_pEvents = &m_Events;
        m_pPage->m_pObjectList = &m_Objects;
        m_pSheet->AddPage(m_pPage);
        m_pSheet->LayoutDialog();
        m_pSheet->TransferDataToWindow();
        m_pSheet->Show();
    }
    ~ActionWizardTest() override
    {
        m_pSheet->Destroy();
        while (!m_Events.IsEmpty())
            delete m_Events.RemoveHead();
    }

    CScriptEditorEmbedded& Editor() const { return *m_pPage->GetTabEditor(0); }
    CVLCodeEditorWnd& Window() const { return *Editor().GetEditorWindow(); }
    // Returns once the sheet it opens has been closed. A test therefore has to queue what it wants
    // to do in that sheet with CallAfter before calling this.
    void PressCtrlE() const
    {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = 'E';
        key.SetControlDown(true);
        key.SetEventObject(&Window());
        Window().ProcessWindowEvent(key);
    }
    /// Runs the wizard from the page's button, the test acting in it while it is shown.
    bool RunWizard(const std::function<void(CVLResizeWizardSheet&)>& act)
    {
        bool bSeen = false;
        // Queued before the command runs, because RunCommand stays in the wizard's modal loop
        // until the wizard closes. That loop is what runs the lambda, while the locals it captures
        // by reference are still alive.
        wxTheApp->CallAfter([&] {
            CVLResizeWizardSheet* pWizard = FindModal<CVLResizeWizardSheet>();
            ASSERT_NE(pWizard, nullptr);
            bSeen = true;
            // A failed ASSERT inside act returns from act alone, with the wizard still open.
            // Without the check that follows, the modal loop would never end and the test would
            // hang. After Finish or Cancel the wizard is no longer modal and nothing more is
            // pressed.
            act(*pWizard);
            if (pWizard->IsModal())
                ClickButton(*pWizard, wxID_CANCEL);  // a step above failed: the wizard goes away
        });
        // Insertion is judged by the text alone: the result is true when the editor's text differs
        // after the wizard has closed.
        const CString strBefore = Window().GetAllText();
        EXPECT_TRUE(Editor().RunCommand(CScriptEditorEmbedded::ID_NEW_ACTION));
        // Without this, a wizard that never opened would look the same as one that was cancelled.
        EXPECT_TRUE(bSeen);
        return Window().GetAllText() != strBefore;
    }
    static CActWizSelectActionPage& SelectPage(CVLResizeWizardSheet& wizard)
    {
        // The select page is page 0 and the settings page is page 1, whichever of them is showing.
        return *dynamic_cast<CActWizSelectActionPage*>(wizard.GetBookCtrl()->GetPage(0));
    }
    static CActWizSettingsPage& SettingsPage(CVLResizeWizardSheet& wizard)
    {
        return *dynamic_cast<CActWizSettingsPage*>(wizard.GetBookCtrl()->GetPage(1));
    }

    // Message boxes raised during a test are collected here instead of being shown, so a test can
    // count them and read their captions.
    CRecordingUserInterface m_Ui;
    CTestScriptHost m_Host;
    CObList m_Events;
    // The order matters to the tests: a new ControlID argument starts with the last control,
    // CTRL_EDIT_01, and its choices are listed in this order.
    CActionObjectList m_Objects = {{"Button", "CTRL_BUTTON_NEXT"}, {"EditField", "CTRL_EDIT_01"}};
    CVLResizePropSheet* m_pSheet = nullptr;
    CScriptMultiTabsPage* m_pPage = nullptr;
};

}  // namespace

TEST_F(ActionWizardTest, TheWizardInsertsDialogMessageAndCtrlEEditsItInPlace)
{
    Window().SetAllText("-- greet\r\n");
    Window().GotoPos(Window().GetLength());
    const bool bInserted = RunWizard([&](CVLResizeWizardSheet& wizard) {
        EXPECT_EQ(wizard.GetTitle(), "Action Properties: ");
        CActWizSelectActionPage& select = SelectPage(wizard);
        Choose(select, "Dialog", "Dialog.Message");
        EXPECT_EQ(select.GetNameLink()->GetLabel(), "Dialog.Message");
        // Compares the opening words only, which leaves the rest of the description free to
        // change.
        EXPECT_TRUE(select.GetDescription()->GetLabel().StartsWith("Shows a message box"));
        EXPECT_TRUE(wizard.GetButton(CVLResizeWizardSheet::WIZARD_NEXT)->IsShown());
        Snapshot(wizard, "scripting_ui_action_wizard_select.png");
        ClickButton(wizard, CVLResizeWizardSheet::ID_WIZARD_NEXT);

        // The grid is read after Next, when the settings page has been filled for the action just
        // chosen.
        CVLActionSettingsGrid* pGrid = SettingsPage(wizard).GetGrid();
        ASSERT_NE(pGrid, nullptr);
        EXPECT_EQ(RowValue(*pGrid, "Type"), "MB_OK");
        EXPECT_EQ(RowValue(*pGrid, "ResultVariable"), "result");
        // Arguments are typed as script source, quotes included: the field receives "Welcome" with
        // its quotation marks, and they appear unchanged in the call.
        Type(*pGrid, "Title", "\"Welcome\"");
        // The field receives "Hello, \"you\"" with the backslashes. They belong to the script's
        // own string, and the edit sheet has to read past them later without ending the argument
        // early.
        Type(*pGrid, "Text", "\"Hello, \\\"you\\\"\"");
        EXPECT_TRUE(wizard.GetButton(CVLResizeWizardSheet::WIZARD_FINISH)->IsShown());
        Snapshot(wizard, "scripting_ui_action_wizard_settings.png");
        ClickButton(wizard, CVLResizeWizardSheet::ID_WIZARD_FINISH);
    });
    ASSERT_TRUE(bInserted);
    EXPECT_EQ(Window().GetLineText(1),
              "result = Dialog.Message(\"Welcome\", \"Hello, \\\"you\\\"\", MB_OK, MB_ICONINFORMATION);");
    // Finish stores the category in the host, from where the next wizard takes its starting
    // category.
    EXPECT_EQ(m_Host.m_strLastCategory, "Dialog");
    EXPECT_TRUE(m_Ui.Boxes().empty());

    // "result = " takes 9 characters, so 12 places the caret three characters into "Dialog".
    Window().GotoPos(Window().PositionFromLine(1) + 12);  // on the name
    bool bSeen = false;
    wxTheApp->CallAfter([&] {
        // The fixture's own sheet is of this type too, but it was opened with Show. The search for
        // a modal window finds the action's sheet instead.
        CVLResizePropSheet* pSheet = FindModal<CVLResizePropSheet>();
        ASSERT_NE(pSheet, nullptr);
        bSeen = true;
        EXPECT_EQ(pSheet->GetTitle(), "Action Properties: Dialog.Message");
        auto* pPage = dynamic_cast<CTSYActionSettingsPage*>(pSheet->GetActivePage());
        ASSERT_NE(pPage, nullptr);
        ASSERT_NE(pPage->GetGrid(), nullptr);
        // The value comes from parsing the line in the editor, so it shows that the inserted text
        // reads back as it was typed.
        EXPECT_EQ(RowValue(*pPage->GetGrid(), "Title"), "\"Welcome\"");
        // Only this argument is changed; the others and the result variable must come through the
        // edit untouched.
        Type(*pPage->GetGrid(), "Type", "MB_YESNO");
        Snapshot(*pSheet, "scripting_ui_action_edit_sheet.png");
        ClickButton(*pSheet, wxID_OK);
    });
    PressCtrlE();
    EXPECT_TRUE(bSeen);
    EXPECT_EQ(Window().GetLineText(1),
              "result = Dialog.Message(\"Welcome\", \"Hello, \\\"you\\\"\", MB_YESNO, MB_ICONINFORMATION);");
    // MB_OK grew to MB_YESNO behind the caret, so the same offset still lies on the name.
    EXPECT_EQ(Window().GetCurrentPos(), Window().PositionFromLine(1) + 12);  // the caret is back
}

TEST_F(ActionWizardTest, ANewWizardStartsOnTheLastCategoryAndCancelInsertsNothing)
{
    // Set before the wizard opens, which reads it to choose its starting category.
    m_Host.m_strLastCategory = "Screen";
    Window().SetAllText("x = 1");
    const bool bInserted = RunWizard([&](CVLResizeWizardSheet& wizard) {
        CActWizSelectActionPage& select = SelectPage(wizard);
        EXPECT_EQ(select.GetCategoryList()->GetStringSelection(), "Screen");
        EXPECT_EQ(select.GetCategoryList()->GetString(0), "All Actions");
        EXPECT_EQ(select.GetActionList()->GetString(0), "Screen.Back");
        // The first action is already selected, so Next has an action to work on before the user
        // touches the list.
        EXPECT_EQ(select.GetActionList()->GetSelection(), 0);
        ClickButton(wizard, wxID_CANCEL);
    });
    EXPECT_FALSE(bInserted);
    EXPECT_EQ(Window().GetAllText(), "x = 1");
    // Cancel leaves the remembered category as it was.
    EXPECT_EQ(m_Host.m_strLastCategory, "Screen");
}

TEST_F(ActionWizardTest, ADoubleClickOnAnActionWithoutArgumentsInsertsItAtOnce)
{
    Window().SetAllText("");
    const bool bInserted = RunWizard([&](CVLResizeWizardSheet& wizard) {
        CActWizSelectActionPage& select = SelectPage(wizard);
        Choose(select, "Screen", "Screen.Next");
        EXPECT_TRUE(wizard.GetButton(CVLResizeWizardSheet::WIZARD_NEXT)->IsShown());  // "nil" is a return type
        // The double click is sent as an event carrying the selected row, since Choose has already
        // made the selection that a real first click would make.
        wxCommandEvent twice(wxEVT_LISTBOX_DCLICK, select.GetActionList()->GetId());
        twice.SetInt(select.GetActionList()->GetSelection());
        twice.SetEventObject(select.GetActionList());
        // The double click finishes the wizard without a visit to the settings page, although Next
        // was offered for the result variable.
        select.GetActionList()->ProcessWindowEvent(twice);
    });
    ASSERT_TRUE(bInserted);
    // A new action of a "nil" return type keeps the result variable its record starts with.
    EXPECT_EQ(Window().GetAllText(), "result = Screen.Next();\r\n");
}

TEST_F(ActionWizardTest, BackKeepsTheTypedValuesAndAnotherActionStartsFromItsDefaults)
{
    Window().SetAllText("");
    const bool bInserted = RunWizard([&](CVLResizeWizardSheet& wizard) {
        Choose(SelectPage(wizard), "Dialog", "Dialog.Message");
        ClickButton(wizard, CVLResizeWizardSheet::ID_WIZARD_NEXT);
        // This reference is used to the end of the test, across both trips back and the change of
        // action. It holds because the page refills the same grid instead of replacing it.
        CVLActionSettingsGrid& grid = *SettingsPage(wizard).GetGrid();
        Type(grid, "Title", "\"Kept\"");
        ClickButton(wizard, CVLResizeWizardSheet::ID_WIZARD_BACK);
        EXPECT_EQ(SelectPage(wizard).GetActionList()->GetStringSelection(), "Dialog.Message");
        ClickButton(wizard, CVLResizeWizardSheet::ID_WIZARD_NEXT);
        // Returning with the same action keeps the record as it was edited; the template's
        // defaults are not loaded over it.
        EXPECT_EQ(RowValue(grid, "Title"), "\"Kept\"");

        ClickButton(wizard, CVLResizeWizardSheet::ID_WIZARD_BACK);
        // Choosing a different action replaces the record, so the title typed for Dialog.Message
        // must not turn up in the new call.
        Choose(SelectPage(wizard), "Screen", "Screen.SetControlText");
        ClickButton(wizard, CVLResizeWizardSheet::ID_WIZARD_NEXT);
        // FindRow returns null for a caption the grid doesn't have, which shows here that the rows
        // of the former action are gone.
        EXPECT_EQ(grid.FindRow("Title"), nullptr);
        CTSYXTPPropertyGridItem* pControl = grid.FindRow("ControlID");
        ASSERT_NE(pControl, nullptr);
        EXPECT_EQ(RowValue(grid, "ControlID"), "CTRL_EDIT_01");  // the screen's last control
        // Both of the fixture's controls are offered. The count is asserted first because the next
        // check reads a choice by its index.
        ASSERT_EQ(pControl->GetChoices().GetCount(), 2u);
        EXPECT_EQ(pControl->GetChoices().GetLabel(0), "CTRL_BUTTON_NEXT");
        Type(grid, "Text", "\"Done\"");
        ClickButton(wizard, CVLResizeWizardSheet::ID_WIZARD_FINISH);
    });
    ASSERT_TRUE(bInserted);
    EXPECT_EQ(Window().GetLineText(0), "result = Screen.SetControlText(CTRL_EDIT_01, \"Done\");");
}

TEST_F(ActionWizardTest, AValueThatFailsItsCheckKeepsTheWizardOpenOnFinishButNotOnBack)
{
    Window().SetAllText("");
    const bool bInserted = RunWizard([&](CVLResizeWizardSheet& wizard) {
        Choose(SelectPage(wizard), "Dialog", "Dialog.Message");
        ClickButton(wizard, CVLResizeWizardSheet::ID_WIZARD_NEXT);
        CVLActionSettingsGrid& grid = *SettingsPage(wizard).GetGrid();
        // A result variable has to be a valid name, and "1x" starts with a digit.
        Type(grid, "ResultVariable", "1x");
        ClickButton(wizard, CVLResizeWizardSheet::ID_WIZARD_FINISH);
        // Finish checks the page before it closes the wizard, so a failed check leaves the modal
        // loop running.
        EXPECT_TRUE(wizard.IsModal());
        // Asserted, since the lines below index into the list and would read past its end if no
        // box had been shown.
        ASSERT_EQ(m_Ui.Boxes().size(), 1u);
        EXPECT_EQ(m_Ui.Boxes()[0].strCaption, "Data Validation Error");
        EXPECT_EQ(m_Ui.Boxes()[0].nType, static_cast<UINT>(MB_OK | MB_ICONERROR));
        ClickButton(wizard, CVLResizeWizardSheet::ID_WIZARD_BACK);
        // Back runs the same check and reports the same value again, which makes two boxes. Unlike
        // Finish, it then changes the page anyway.
        EXPECT_EQ(m_Ui.Boxes().size(), 2u);
        EXPECT_EQ(wizard.GetBookCtrl()->GetSelection(), 0);  // back all the same
        ClickButton(wizard, CVLResizeWizardSheet::ID_WIZARD_NEXT);
        // The bad value can be corrected after coming back, and the Finish that follows goes
        // through.
        Type(grid, "ResultVariable", "nAnswer");
        ClickButton(wizard, CVLResizeWizardSheet::ID_WIZARD_FINISH);
    });
    ASSERT_TRUE(bInserted);
    // The arguments nobody touched keep the template's starting values: a title with a
    // placeholder, and a text that is an empty string literal, written out as two quotation marks.
    EXPECT_EQ(Window().GetLineText(0),
              "nAnswer = Dialog.Message(\"%ProductName% Setup\", \"\", MB_OK, MB_ICONINFORMATION);");
}

TEST_F(ActionWizardTest, TheKeyboardReachesTheArgumentsAndLeavesThemWithTab)
{
    Window().SetAllText("");
    const bool bInserted = RunWizard([&](CVLResizeWizardSheet& wizard) {
        // The simulated keys below are real input and go to whichever window is active, so the
        // wizard has to be in front.
        wizard.Raise();
        Choose(SelectPage(wizard), "Dialog", "Dialog.Message");
        // Focus starts on the list, as after a real click, so that Next has to move it from a page
        // that is being hidden.
        SelectPage(wizard).GetActionList()->SetFocus();  // the row the user clicked
        Settle();
        ClickButton(wizard, CVLResizeWizardSheet::ID_WIZARD_NEXT);
        Settle();
        CVLActionSettingsGrid& grid = *SettingsPage(wizard).GetGrid();
        wxTextCtrl* pTitle = grid.FindRow("Title")->GetInplaceEdit().GetField();
        ASSERT_NE(pTitle, nullptr);
        // Showing the page puts the focus into the first argument's field, ready for typing
        // without a click.
        EXPECT_EQ(wxWindow::FindFocus(), pTitle);
        EXPECT_EQ(HelpCaption(grid), "Title");

        wxUIActionSimulator keys;
        // Selects the starting title, so that the typed text replaces it instead of being added to
        // it.
        keys.Char('a', wxMOD_CONTROL);
        keys.Text("\"Typed\"");
        Settle();
        EXPECT_EQ(pTitle->GetValue(), "\"Typed\"");
        // Up and Down from row to row, the first row staying the first.
        for (const auto& [nKey, pszRow] :
             {std::pair{WXK_DOWN, "Text"}, std::pair{WXK_UP, "Title"}, std::pair{WXK_UP, "Title"}}) {
            // The rows are traced from Title: Down reaches Text, Up returns to Title, and a second
            // Up finds no row above and stays there.
            SCOPED_TRACE(pszRow);
            keys.Char(nKey);
            Settle();
            EXPECT_EQ(HelpCaption(grid), pszRow);
            // Moving to a row also opens its field and focuses it, so the user can type at once.
            EXPECT_EQ(wxWindow::FindFocus(), grid.FindRow(pszRow)->GetInplaceEdit().GetField());
        }
        wxWindow* const pBack = wizard.GetButton(CVLResizeWizardSheet::WIZARD_BACK);
        wxWindow* const pHelp = wizard.FindWindow(wxID_HELP);
        // The steps run in order, each from the focus the one before left: Title's field, Back,
        // Title's field, Help, and Title's field again. A step that goes wrong therefore usually
        // makes the later ones fail too.
        const struct {
            const char* pszStep;
            int nModifiers;
            // Null stands for a field that is looked up afresh at each step, so the table doesn't
            // rely on a field pointer staying the same while the focus leaves the grid and
            // returns.
            wxWindow* pFocus;  // null: the Title row's field
        } steps[] = {
            {"Tab out of the grid", wxMOD_NONE, pBack},
            {"Shift+Tab back into it", wxMOD_SHIFT, nullptr},
            {"Shift+Tab past the page, which holds nothing else to focus", wxMOD_SHIFT, pHelp},
            {"Tab round from the last button", wxMOD_NONE, nullptr},
        };
        for (const auto& step : steps) {
            SCOPED_TRACE(step.pszStep);
            // One key press has to cross the whole grid. Tab leaves it at once and does not walk
            // from row to row, which is the task of Up and Down.
            keys.Char(WXK_TAB, step.nModifiers);
            Settle();
            wxWindow* pTitleField = grid.FindRow("Title")->GetInplaceEdit().GetField();
            EXPECT_EQ(wxWindow::FindFocus(), step.pFocus ? step.pFocus : pTitleField);
        }
        // Finish after all the moving about shows that the title typed by keyboard reached the
        // record and not just the field.
        ClickButton(wizard, CVLResizeWizardSheet::ID_WIZARD_FINISH);
    });
    ASSERT_TRUE(bInserted);
    EXPECT_EQ(Window().GetLineText(0), "result = Dialog.Message(\"Typed\", \"\", MB_OK, MB_ICONINFORMATION);");
}

TEST_F(ActionWizardTest, TabLeavesTheArgumentsOfTheActionsSheetForItsButtons)
{
    Window().SetAllText("Dialog.Message(\"Title\", \"Text\");");
    // Offset 3 lies within "Dialog". This call has no result variable, so the name starts the
    // line.
    Window().GotoPos(3);
    bool bSeen = false;
    wxTheApp->CallAfter([&] {
        CVLResizePropSheet* pSheet = FindModal<CVLResizePropSheet>();
        ASSERT_NE(pSheet, nullptr);
        bSeen = true;
        pSheet->Raise();
        CVLActionSettingsGrid& grid = *dynamic_cast<CTSYActionSettingsPage*>(pSheet->GetActivePage())->GetGrid();
        // Starts from the second row, so that Shift+Tab can be seen to return to the row that was
        // left and not to the first.
        ASSERT_TRUE(grid.GetGrid()->SelectProperty(grid.FindRow("Text"), true));
        Settle();
        wxWindow* pText = grid.FindRow("Text")->GetInplaceEdit().GetField();
        // Asserted, because the Tab presses below mean nothing unless they start in this field.
        ASSERT_EQ(wxWindow::FindFocus(), pText);
        wxUIActionSimulator keys;
        keys.Char(WXK_TAB);
        Settle();
        EXPECT_EQ(wxWindow::FindFocus(), pSheet->FindWindow(wxID_HELP));  // the first of the row of buttons
        keys.Char(WXK_TAB, wxMOD_SHIFT);
        Settle();
        EXPECT_EQ(wxWindow::FindFocus(), grid.FindRow("Text")->GetInplaceEdit().GetField());
        ClickButton(*pSheet, wxID_CANCEL);
    });
    PressCtrlE();
    EXPECT_TRUE(bSeen);
}

TEST_F(ActionWizardTest, TheLinksTheHelpButtonAndF1ShowTheActionsHelp)
{
    Window().SetAllText("");
    (void)RunWizard([&](CVLResizeWizardSheet& wizard) {
        CActWizSelectActionPage& select = SelectPage(wizard);
        Choose(select, "File", "File.Copy");
        // Each of the four ways adds one entry to the host's list: the link on the select page,
        // the Help button, the link on the settings page and F1.
        select.GetNameLink()->Click();
        ClickButton(wizard, wxID_HELP);
        ClickButton(wizard, CVLResizeWizardSheet::ID_WIZARD_NEXT);
        SettingsPage(wizard).GetLink()->Click();
        // F1 is sent as a char hook event, the form in which wxWidgets offers a key to a window
        // before its ordinary key handling.
        wxKeyEvent f1(wxEVT_CHAR_HOOK);
        f1.m_keyCode = WXK_F1;
        f1.SetEventObject(&SettingsPage(wizard));
        SettingsPage(wizard).ProcessWindowEvent(f1);
        ClickButton(wizard, wxID_CANCEL);
    });
    // Comparing the whole list also catches a way that shows the help twice or for another action.
    EXPECT_EQ(m_Host.m_ActionHelp, (std::vector<CString>{"File.Copy", "File.Copy", "File.Copy", "File.Copy"}));
}

namespace {

// The wizard over a template list of the test's own, outside any editor.
class ActionWizardTemplatesTest : public testing::Test {
protected:
    // Adds a template without arguments, so the return type alone decides whether the settings
    // page has something to fill. The list keeps the pointer, and the destructor deletes it.
    CActionTemplate* Add(const char* pszName, const char* pszReturnType)
    {
        auto* pTemplate = new CActionTemplate;
        pTemplate->m_strName = pszName;
        pTemplate->m_strReturnValueType = pszReturnType;
        m_Templates.AddTail(pTemplate);
        return pTemplate;
    }
    ~ActionWizardTemplatesTest() override
    {
        while (!m_Templates.IsEmpty())
            delete m_Templates.RemoveHead();
    }

    CRecordingUserInterface m_Ui;
    CTestScriptHost m_Host;
    CObList m_Templates;
};

}  // namespace

TEST_F(ActionWizardTemplatesTest, AnActionWithNothingToFillOffersOnlyFinish)
{
    // An empty return type leaves no result variable to set, while "nil" still counts as one. That
    // difference is what shows or hides Next below.
    Add("Quiet", "");
    Add("Loud", "nil");
    SActionDialogContext context;
    context.m_pTemplates = &m_Templates;
    CTSYAction action;
    wxTheApp->CallAfter([&] {
        auto* pWizard = FindModal<CVLResizeWizardSheet>();
        ASSERT_NE(pWizard, nullptr);
        CActWizSelectActionPage& select = *dynamic_cast<CActWizSelectActionPage*>(pWizard->GetActivePage());
        EXPECT_EQ(select.GetCategoryList()->GetCount(), 3u);  // All Actions, Loud, Quiet: one each
        EXPECT_FALSE(select.GetPicture()->IsShown());  // no picture given
        // "Loud" is chosen first, so that Next is seen to appear and then to go away when "Quiet"
        // follows.
        Choose(select, "Loud", "Loud");
        EXPECT_TRUE(pWizard->GetButton(CVLResizeWizardSheet::WIZARD_NEXT)->IsShown());
        Choose(select, "Quiet", "Quiet");
        EXPECT_FALSE(pWizard->GetButton(CVLResizeWizardSheet::WIZARD_NEXT)->IsShown());
        EXPECT_TRUE(pWizard->GetButton(CVLResizeWizardSheet::WIZARD_FINISH)->IsShown());
        ClickButton(*pWizard, CVLResizeWizardSheet::ID_WIZARD_FINISH);
    });
    // NewAction runs the wizard until it closes and returns true after Finish. The record it
    // filled is checked below.
    EXPECT_TRUE(m_Host.m_ActionDialogs.NewAction(action, context));
    EXPECT_EQ(action.m_Name, "Quiet");
    // No return type means no "result = " in front of the call.
    EXPECT_EQ(action.GetLuaCallText(), "Quiet()");
    EXPECT_EQ(m_Host.m_strLastCategory, "Quiet");
}

TEST_F(ActionWizardTemplatesTest, ASettingsPageWhoseActionHasNoTemplateSaysItHasNoGrid)
{
    Add("Only.One", "nil");
    SActionDialogContext context;
    context.m_pTemplates = &m_Templates;
    CTSYAction action;
    wxTheApp->CallAfter([&] {
        auto* pWizard = FindModal<CVLResizeWizardSheet>();
        ASSERT_NE(pWizard, nullptr);
        // Nothing is chosen here: the list's one action is already selected, and its "nil" return
        // type makes Next available.
        ClickButton(*pWizard, CVLResizeWizardSheet::ID_WIZARD_NEXT);
        auto* pSettings = dynamic_cast<CActWizSettingsPage*>(pWizard->GetActivePage());
        ASSERT_NE(pSettings, nullptr);
        EXPECT_NE(pSettings->GetGrid(), nullptr);  // a category without rows
        ClickButton(*pWizard, wxID_CANCEL);
    });
    EXPECT_FALSE(m_Host.m_ActionDialogs.NewAction(action, context));
    // Even with no argument rows the grid was created, so the creation error must not have been
    // reported by this point.
    EXPECT_TRUE(m_Ui.Boxes().empty());

    // A record naming an action the list lacks: the page is shown, but no grid can be made.
    CTSYAction stray;
    // Only the name is set, and the template list holds just "Only.One", so looking up the
    // template finds nothing.
    stray.m_Name = "Not.Listed";
    CVLResizeWizardSheet wizard;
    ASSERT_TRUE(wizard.Create(nullptr, "Action Properties: "));
    wizard.CreateWizardButtons(true);
    // The wizard, as the page's parent, owns it. The record and the context belong to the test and
    // are declared before the wizard, so they outlive it.
    auto* pSettings = new CActWizSettingsPage(wizard, stray, context, m_Host, m_Host);
    wizard.AddPage(pSettings);
    wizard.LayoutDialog();
    // This wizard never runs its modal loop, so the page is activated by hand.
    pSettings->OnSetActive();
    EXPECT_EQ(pSettings->GetGrid(), nullptr);

    // The first half of the test left no boxes, so this one comes from the page just activated.
    ASSERT_EQ(m_Ui.Boxes().size(), 1u);
    EXPECT_EQ(m_Ui.Boxes()[0].strText, "Action grid could not be created.");
    EXPECT_EQ(m_Ui.Boxes()[0].strCaption, "Creation Error");
}

// Every shipped action through the real pages: chosen among all actions, finished with its starting values,
// inserted, then edited with OK; each time the line reads back as the same action and arguments.
TEST_F(ActionWizardTest, EveryShippedActionIsWrittenAndEditedThroughThePages)
{
    const CObList& templates = m_Host.m_Templates.GetTemplates();
    const CActionCallParser parser(&templates);
    SActionDialogContext context;
    context.m_pTemplates = &templates;
    int nWritten = 0;
    for (const auto* pTemplate : ObjectsOf<const CActionTemplate>(templates)) {
        // Templates marked as not listed can't be picked in the wizard, so they are left out of
        // the count as well.
        if (!pTemplate->m_bListedInWizard)
            continue;
        SCOPED_TRACE(pTemplate->m_strName.GetString());
        // Queued anew for every action. It runs inside NewActionWizard, while pTemplate still
        // points to the action of this turn of the loop.
        wxTheApp->CallAfter([&] {
            CVLResizeWizardSheet* pWizard = FindModal<CVLResizeWizardSheet>();
            ASSERT_NE(pWizard, nullptr);
            Choose(SelectPage(*pWizard), "All Actions", pTemplate->m_strName);
            pWizard->PressButton(CVLResizeWizardSheet::WIZARD_NEXT);
            pWizard->PressButton(CVLResizeWizardSheet::WIZARD_FINISH);
            // Reached with the wizard still open if Finish was refused. Cancelling makes the
            // assertion on NewActionWizard fail instead of leaving the loop stuck.
            if (pWizard->IsModal())
                ClickButton(*pWizard, wxID_CANCEL);
        });
        CTextEditorBuffer buffer;
        ASSERT_TRUE(parser.NewActionWizard(buffer, m_Host.m_ActionDialogs, context));
        CTSYAction expected;
        // The expected line is built straight from the template without any dialog, so a value
        // changed by the pages shows up as a difference.
        expected.InitFromTemplate(pTemplate);
        EXPECT_EQ(buffer.GetLineText(0), expected.GetLuaCallText() + ";");

        // The name need not start the line: after "result = " it is found at column 9. The parser
        // looks for an action at the caret, so the caret has to be on it.
        buffer.SetCaret(0, buffer.GetLineText(0).Find(pTemplate->m_strName));
        wxTheApp->CallAfter([&] {
            CVLResizePropSheet* pSheet = FindModal<CVLResizePropSheet>();
            ASSERT_NE(pSheet, nullptr);
            ClickButton(*pSheet, wxID_OK);
            if (pSheet->IsModal())
                ClickButton(*pSheet, wxID_CANCEL);
        });
        ASSERT_TRUE(parser.EditAction(buffer, m_Host.m_ActionDialogs, context));
        // After an edit the line is compared with the typed form of the call, which takes the
        // template into account, and not with the form a new action is written in.
        EXPECT_EQ(buffer.GetLineText(0), expected.GetTypedLuaCallText(pTemplate) + ";");
        CTSYAction read;
        // The edited line is parsed once more, so it has to be readable as the same action and not
        // merely look right.
        EXPECT_EQ(parser.ParseActionAtCaret(buffer, &read).m_strName, pTemplate->m_strName);
        EXPECT_EQ(read.GetReturnVariable(0), expected.GetReturnVariable(0));
        ++nWritten;
    }
    // Keeps the loop from passing with hardly anything checked, for example if the templates
    // failed to load or few were marked as listed.
    EXPECT_GE(nWritten, 40);
    // Every action's starting values pass the page's own checks, or a box would have been
    // recorded.
    EXPECT_TRUE(m_Ui.Boxes().empty());
}
