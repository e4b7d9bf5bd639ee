// The "Project Settings" sheet over a new project: each page's rules and checks, OK copying back, Cancel
// leaving the project as it was, and a picture of every page.

#include "settings/ui/ProjectSettingsSheet.h"

#include "common/ui/SpinEdit.h"
#include "common/ui/VLColorPicker.h"
#include "files/ui/NewSessionVarDlg.h"
#include "project/MainWindowSettings.h"
#include "project/SessionVar.h"
#include "project/SessionVariableManager.h"
#include "project/ui/OSCheckTreeCtrl.h"
#include "settings/ui/AppearanceBGWindowPage.h"
#include "settings/ui/DlgRenameSessionVar.h"
#include "settings/ui/GenDesignOptions.h"
#include "settings/ui/GenDesignSessionVariablesPg.h"
#include "settings/ui/ProjSettingsLogsPage.h"
#include "settings/ui/SystemRequirementsPage.h"
#include "settings/ui/tests/SettingsSheetFixture.h"
#include "settings/ui/tests/SheetCopyChecks.h"

#include <wx/menu.h>
#include <wx/propgrid/propgrid.h>
#include <wx/stattext.h>

namespace {

// The values are the page indexes of the sheet, so their order must follow the order in which the
// sheet holds its pages. The page casts in the tests rely on it.
enum EPage : size_t { VARIABLES, BACKGROUND, REQUIREMENTS, LOGS, OPTIONS };

// Works on one "Project Settings" sheet per test, which edits a copy of the project and writes it
// to the document on OK. Some tests press OK on the prepared sheet; others go through RunSheet()
// to see the result of a full modal run. Messages and file choices go through m_UI, where answers
// are queued before the step that asks.
class ProjectSettingsSheetTest : public CSettingsSheetFixture {
protected:
    // The sheet is made at the first call and kept, so changes that a test makes to the document
    // have to come before that call, or be followed by a reset of m_pSheet.
    CProjectSettingsSheet& Sheet()
    {
        if (!m_pSheet) {
            m_pSheet = std::make_unique<CProjectSettingsSheet>(nullptr, Doc());
            m_pSheet->GetSheet().Prepare();
        }
        return *m_pSheet;
    }
    CSettingsPage& Page(EPage nPage) { return *Sheet().GetSheet().GetSettingsPage(nPage); }
    // Changing the page first asks the current one whether it may be left, so this fails if that
    // page holds a refused value. The assertion ends this helper and not the calling test.
    void Show(EPage nPage) { ASSERT_TRUE(Sheet().GetSheet().SelectPage(nPage)); }
    /// Runs the sheet to OK (or Cancel) after fnDrive changed it.
    int RunSheet(const std::function<void()>& fnDrive, bool bOK)
    {
        CSettingsSheet& sheet = Sheet().GetSheet();
        // Queued before Run(), which blocks and then carries it out. The references to fnDrive and
        // bOK remain valid because this function does not return before the run has ended.
        sheet.CallAfter([&] {
            fnDrive();
            wxCommandEvent press(wxEVT_BUTTON, bOK ? wxID_OK : wxID_CANCEL);
            press.SetEventObject(sheet.FindWindow(bOK ? wxID_OK : wxID_CANCEL));
            sheet.ProcessWindowEvent(press);
        });
        return Sheet().Run();
    }

    // Empty until Sheet() is first called; resetting it makes the next call build a new sheet from
    // the document as it is then.
    std::unique_ptr<CProjectSettingsSheet> m_pSheet;
};

}  // namespace

TEST_F(ProjectSettingsSheetTest, TheSheetHasItsFivePagesInOrder)
{
    CSettingsSheet& sheet = Sheet().GetSheet();
    EXPECT_EQ(sheet.GetTitle(), "Project Settings");
    ASSERT_EQ(sheet.GetSettingsPageCount(), 5u);
    // The help topics tell which page stands at which index, in the same order as EPage.
    const char* topics[] = {"SESSION_VARIABLES", "BACKGROUND_WINDOW", "REQUIREMENTS", "LOGS", "ADVANCED"};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(sheet.GetSettingsPage(i)->GetHelpTopic(), CString(topics[i])) << i;
    EXPECT_NE(sheet.FindWindow(wxID_HELP), nullptr);
    EXPECT_EQ(sheet.FindWindow(wxID_APPLY), nullptr);
}

TEST_F(ProjectSettingsSheetTest, SessionVariablesAreAddedRenamedAndRemovedInTheCopyUntilOK)
{
    auto& page = static_cast<CGenDesignSessionVariablesPg&>(Page(VARIABLES));
    EXPECT_FALSE(Enabled(page, CGenDesignSessionVariablesPg::ID_REMOVE_BUTTON));
    ASSERT_TRUE(page.SelectVariable("%ProductName%"));
    EXPECT_FALSE(Enabled(page, CGenDesignSessionVariablesPg::ID_RENAME_BUTTON));  // not a custom variable

    // A failed assertion in the lambda below leaves only the lambda, so this flag tells the test
    // whether the dialog was really found.
    bool bAsked = false;
    // The click on Add blocks in the dialog that it opens. This call is queued first and runs
    // inside that dialog's loop.
    page.CallAfter([&] {
        CNewSessionVarDlg* pDialog = nullptr;
        // The list of top-level windows may hold hidden ones too, so the dialog is picked by its
        // type and by being shown.
        for (wxWindow* pWindow : wxTopLevelWindows)
            if (auto* pNew = dynamic_cast<CNewSessionVarDlg*>(pWindow); pNew && pNew->IsShown())
                pDialog = pNew;
        ASSERT_NE(pDialog, nullptr);
        bAsked = true;
        EXPECT_EQ(pDialog->m_strName, CString("%CustomVar%"));
        // The blanks around the name are cut off: the new row reads "%Edition%".
        Type(*pDialog, CNewSessionVarDlg::ID_NAME_EDIT, " %Edition% ");
        Type(*pDialog, CNewSessionVarDlg::ID_VALUE_EDIT, "Pro ");
        wxCommandEvent press(wxEVT_BUTTON, wxID_OK);
        pDialog->ProcessWindowEvent(press);
    });
    Click(page, CGenDesignSessionVariablesPg::ID_ADD_BUTTON);
    ASSERT_TRUE(bAsked);
    EXPECT_EQ(Doc().m_Parts.m_SessionVars.Find("%Edition%"), nullptr);  // the document waits for OK
    // The new variable is selected at once, and as a custom one it may be removed, which enables
    // the button.
    EXPECT_TRUE(Enabled(page, CGenDesignSessionVariablesPg::ID_REMOVE_BUTTON));
    ASSERT_NE(page.GetGrid()->GetSelection(), nullptr);
    EXPECT_EQ(page.GetGrid()->GetSelection()->GetLabel(), "%Edition%");

    // A variable that is not custom: the request to remove it ends in a message.
    ASSERT_TRUE(page.SelectVariable("%CompanyName%"));
    Click(page, CGenDesignSessionVariablesPg::ID_REMOVE_BUTTON);
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_EQ(m_UI.Boxes()[0].strText, CString("Only custom session variables can be removed."));
    ASSERT_TRUE(PressOK(Sheet().GetSheet()));
}

TEST_F(ProjectSettingsSheetTest, OKCopiesEveryPageBackWithOneCheckpointAndTheModifiedMark)
{
    // The count before the run, for the check that edits on four pages make one undo step
    // together.
    const int nUndoBefore = Doc().GetUndoCount();
    EXPECT_EQ(RunSheet(
                  [&] {
                      auto& variables = static_cast<CGenDesignSessionVariablesPg&>(Page(VARIABLES));
                      ASSERT_TRUE(variables.SelectVariable("%ProductName%"));
                      wxPGProperty* pProperty = variables.GetGrid()->GetSelection();
                      // ChangePropertyValue acts like an edit by the user, with validation and the
                      // change event, which a plain setting of the value would not send.
                      variables.GetGrid()->ChangePropertyValue(pProperty, wxString("Rocket"));
                      // Pages are shown one after the other as a user would do it, so the values
                      // of the page being left pass its checks on the way.
                      Show(REQUIREMENTS);
                      Type(Page(REQUIREMENTS), CSystemRequirementsPage::ID_MEMORY_EDIT, "1024");
                      Type(Page(REQUIREMENTS), CSystemRequirementsPage::ID_COLOR_DEPTH_EDIT, "300");
                      Show(LOGS);
                      Type(Page(LOGS), CLogFilePage::ID_FILE_EDIT, "%AppFolder%\\install.log");
                      Show(OPTIONS);
                      Click(Page(OPTIONS), CGenDesignOptions::ID_ALL_USERS_RADIO);
                  },
                  true),
              IDOK);
    const CProjectData& project = Doc().m_Parts.m_ProjectData;
    EXPECT_EQ(Doc().m_Parts.m_SessionVars.GetValue("%ProductName%"), CString("Rocket"));
    EXPECT_EQ(project.m_SetupRequirements.m_RAM, 1024);
    EXPECT_EQ(project.m_SetupRequirements.m_ColorDepth, 300);  // beyond the spin's range: taken as typed
    // The path from the log page is kept in m_Filename of the project data.
    EXPECT_EQ(project.m_Filename, CString("%AppFolder%\\install.log"));
    // The radio button for all users is stored as 1.
    EXPECT_EQ(project.m_UserProfile, 1);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Doc().GetUndoCount(), nUndoBefore + 1);
}

TEST_F(ProjectSettingsSheetTest, CancelAfterEditsLeavesTheProjectByteForByte)
{
    // The saved text is the yardstick: it also catches a change in a field that the test does not
    // look at itself.
    const std::string strBefore = SavedText("before.ty8");
    EXPECT_EQ(RunSheet(
                  [&] {
                      auto& variables = static_cast<CGenDesignSessionVariablesPg&>(Page(VARIABLES));
                      ASSERT_TRUE(variables.SelectVariable("%ProductName%"));
                      variables.GetGrid()->ChangePropertyValue(variables.GetGrid()->GetSelection(), wxString("X"));
                      // Edits are spread over three pages, so that Cancel has to drop values that
                      // a change of page has already taken in as well as those still in the
                      // controls.
                      Show(BACKGROUND);
                      Click(Page(BACKGROUND), CAppearanceBGWindowPage::ID_SHOW_CHECK);
                      Show(REQUIREMENTS);
                      Type(Page(REQUIREMENTS), CSystemRequirementsPage::ID_MEMORY_EDIT, "64");
                  },
                  false),
              IDCANCEL);
    EXPECT_EQ(SavedText("after.ty8"), strBefore);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(ProjectSettingsSheetTest, TheRequirementsRefuseNumbersOutsideTheirRange)
{
    Show(REQUIREMENTS);
    CSettingsPage& page = Page(REQUIREMENTS);
    // Numbers outside 0 to 32000 and texts that are no numbers get different messages. For the
    // colour depth only a non-number is tried here, because a number beyond its range, such as
    // 300, is accepted.
    struct {
        int nId;
        const char* pszText;
        const char* pszBox;
    } const rows[] = {
        {CSystemRequirementsPage::ID_MEMORY_EDIT, "40000", "Please enter an integer between 0 and 32000."},
        {CSystemRequirementsPage::ID_WIDTH_EDIT, "-1", "Please enter an integer between 0 and 32000."},
        {CSystemRequirementsPage::ID_HEIGHT_EDIT, "lots", "Please enter an integer."},
        {CSystemRequirementsPage::ID_COLOR_DEPTH_EDIT, "deep", "Please enter an integer."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        // Puts the stored values back into the controls. Without it the bad text of the row before
        // would still be there and could raise its own message first.
        page.TransferDataToWindow();
        Type(page, row.nId, row.pszText);
        EXPECT_FALSE(PressOK(Sheet().GetSheet()));
        EXPECT_FALSE(Sheet().GetSheet().SelectPage(LOGS));  // leaving is refused too
        // OK and the change of page are both refused, so more than one box may have come up; the
        // last one is compared.
        EXPECT_EQ(m_UI.Boxes().back().strText, CString(row.pszBox));
    }
    // The last bad text is cleared away in the same manner, or the final OK would be refused as
    // well.
    page.TransferDataToWindow();
    Click(page, CSystemRequirementsPage::ID_STOP_RADIO);
    ASSERT_TRUE(PressOK(Sheet().GetSheet()));
}

TEST_F(ProjectSettingsSheetTest, TheLogPageRefusesANameWithoutAPathWhileLogging)
{
    Show(LOGS);
    CSettingsPage& page = Page(LOGS);
    Click(page, CLogFilePage::ID_CREATE_CHECK, true);
    EXPECT_TRUE(Enabled(page, CLogFilePage::ID_FILE_EDIT));
    // A bare file name is accepted while typing and refused when the page is left, so the sheet
    // stays on the log page.
    Type(page, CLogFilePage::ID_FILE_EDIT, "logfile.txt");
    EXPECT_FALSE(Sheet().GetSheet().SelectPage(OPTIONS));
    EXPECT_EQ(m_UI.Boxes().back().strText,
              CString("Your log file name must specify a full path, such as %AppFolder%\\logfile.txt."));
    Type(page, CLogFilePage::ID_FILE_EDIT, "C:\\logfile.txt");
    EXPECT_TRUE(Sheet().GetSheet().SelectPage(OPTIONS));
    // Back to the log page, since the change to the options page has just succeeded.
    ASSERT_TRUE(Sheet().GetSheet().SelectPage(LOGS));
    // The name is emptied and logging switched off. An empty name is no full path either, but it
    // does not matter while no log is made, so the page can be left.
    Type(page, CLogFilePage::ID_FILE_EDIT, "");
    Click(page, CLogFilePage::ID_CREATE_CHECK, false);
    EXPECT_FALSE(Enabled(page, CLogFilePage::ID_FILE_EDIT));
    EXPECT_TRUE(Sheet().GetSheet().SelectPage(OPTIONS));
}

TEST_F(ProjectSettingsSheetTest, TheDesignOptionsCheckTheIconPathAndWarnOfALowerExecutionLevel)
{
    Show(OPTIONS);
    CSettingsPage& page = Page(OPTIONS);
    Click(page, CGenDesignOptions::ID_ALLOW_SILENT_CHECK, true);
    Click(page, CGenDesignOptions::ID_START_SILENT_CHECK, true);
    // Taking back the permission greys the dependent box but keeps its tick, so the choice is
    // still there if silent installs are allowed again.
    Click(page, CGenDesignOptions::ID_ALLOW_SILENT_CHECK, false);
    EXPECT_FALSE(Enabled(page, CGenDesignOptions::ID_START_SILENT_CHECK));
    EXPECT_TRUE(Control<wxCheckBox>(page, CGenDesignOptions::ID_START_SILENT_CHECK).GetValue());

    EXPECT_FALSE(Enabled(page, CGenDesignOptions::ID_ICON_EDIT));
    Click(page, CGenDesignOptions::ID_CUSTOM_ICON_CHECK, true);
    EXPECT_TRUE(Enabled(page, CGenDesignOptions::ID_ICON_EDIT));
    // The path ends in a backslash and so names a folder; OK is refused until an icon file is
    // given.
    Type(page, CGenDesignOptions::ID_ICON_EDIT, "C:\\Icons\\");
    EXPECT_FALSE(PressOK(Sheet().GetSheet()));
    EXPECT_EQ(m_UI.Boxes().back().strText, CString("Icon path cannot end in a slash (\"\\\")."));
    Type(page, CGenDesignOptions::ID_ICON_EDIT, "%AppFolder%\\app.ico");

    // Queued before the click, because choosing the lower level asks at once. After No the radio
    // button stays on the chosen level.
    m_UI.QueueAnswer(IDNO);
    Click(page, CGenDesignOptions::ID_AS_INVOKER_RADIO);
    EXPECT_EQ(m_UI.Boxes().back().strText, CString(CGenDesignOptions::kLevelQuestion));
    EXPECT_TRUE(Control<wxRadioButton>(page, CGenDesignOptions::ID_AS_INVOKER_RADIO).GetValue());
    // Going back up to administrator rights needs no warning, so the count of boxes must not
    // change.
    const size_t nBoxes = m_UI.Boxes().size();
    Click(page, CGenDesignOptions::ID_REQUIRE_ADMIN_RADIO);
    EXPECT_EQ(m_UI.Boxes().size(), nBoxes);
    Click(page, CGenDesignOptions::ID_AS_INVOKER_RADIO);
    ASSERT_TRUE(PressOK(Sheet().GetSheet()));
}

TEST_F(ProjectSettingsSheetTest, TheBackgroundPageEnablesTheChosenFillAndTheShadowsOfThe3DTexts)
{
    Show(BACKGROUND);
    CSettingsPage& page = Page(BACKGROUND);
    Click(page, CAppearanceBGWindowPage::ID_SHOW_CHECK, false);
    // A sample of the controls below the check box: a fill choice, a text and a shadow colour are
    // all disabled with the window switched off.
    for (int nId : {CAppearanceBGWindowPage::ID_SOLID_RADIO, CAppearanceBGWindowPage::ID_HEADLINE_EDIT,
                    CAppearanceBGWindowPage::ID_HEADLINE_SHADOW_COLOR})
        EXPECT_FALSE(Enabled(page, nId)) << nId;
    Click(page, CAppearanceBGWindowPage::ID_SHOW_CHECK, true);
    // Each fill enables its own controls and disables those of the others, which the gradient and
    // the image show in turn.
    Click(page, CAppearanceBGWindowPage::ID_GRADIENT_RADIO);
    EXPECT_TRUE(Enabled(page, CAppearanceBGWindowPage::ID_GRADIENT_TOP_COLOR));
    EXPECT_FALSE(Enabled(page, CAppearanceBGWindowPage::ID_IMAGE_EDIT));
    Click(page, CAppearanceBGWindowPage::ID_IMAGE_RADIO);
    EXPECT_FALSE(Enabled(page, CAppearanceBGWindowPage::ID_GRADIENT_TOP_COLOR));
    EXPECT_FALSE(Enabled(page, CAppearanceBGWindowPage::ID_GRADIENT_BOTTOM_COLOR));
    EXPECT_TRUE(Enabled(page, CAppearanceBGWindowPage::ID_IMAGE_EDIT));
    EXPECT_TRUE(Enabled(page, CAppearanceBGWindowPage::ID_BROWSE_IMAGE_BUTTON));
    Click(page, CAppearanceBGWindowPage::ID_FOOTER_3D_CHECK, false);
    EXPECT_FALSE(Enabled(page, CAppearanceBGWindowPage::ID_FOOTER_SHADOW_COLOR));
    Click(page, CAppearanceBGWindowPage::ID_FOOTER_3D_CHECK, true);
    EXPECT_TRUE(Enabled(page, CAppearanceBGWindowPage::ID_FOOTER_SHADOW_COLOR));

    // Text typed before the browse is still there after it.
    Type(page, CAppearanceBGWindowPage::ID_HEADLINE_EDIT, "Welcome to Rocket");
    // The file must be queued before the click, since the handler asks for it while the click is
    // being processed.
    m_UI.QueueFiles({"/pictures/back.png"});
    Click(page, CAppearanceBGWindowPage::ID_BROWSE_IMAGE_BUTTON);
    EXPECT_EQ(Control<wxTextCtrl>(page, CAppearanceBGWindowPage::ID_IMAGE_EDIT).GetValue(), "/pictures/back.png");
    EXPECT_EQ(Control<wxTextCtrl>(page, CAppearanceBGWindowPage::ID_HEADLINE_EDIT).GetValue(), "Welcome to Rocket");
    EXPECT_EQ(m_UI.FileRequests().back().strTitle, CString("Select Image File"));
}

TEST_F(ProjectSettingsSheetTest, EachBackgroundColourButtonOffersItsDefaultColourAsAChoice)
{
    using CPage = CAppearanceBGWindowPage;
    CMainWindowSettings& window = Doc().m_Parts.m_ProjectData.m_MainWindowSettings;
    // A row ties a colour button to the settings field it edits and to that field's default. A
    // COLORREF holds blue, green and red from high to low, so 0xE3C2B4 is red 180, green 194 and
    // blue 227.
    struct {
        int nId;
        COLORREF CMainWindowSettings::*pColor;
        COLORREF defaultColor;
    } const rows[] = {
        {CPage::ID_SOLID_COLOR, &CMainWindowSettings::m_SolidBackColor, 0x808000},
        {CPage::ID_GRADIENT_BOTTOM_COLOR, &CMainWindowSettings::m_GradientBackColor, 0xE3C2B4},
        {CPage::ID_GRADIENT_TOP_COLOR, &CMainWindowSettings::m_GradientForeColor, 0xB67159},
        {CPage::ID_HEADLINE_COLOR, &CMainWindowSettings::m_HeadlineTextColor, 0xFFFFFF},
        {CPage::ID_HEADLINE_SHADOW_COLOR, &CMainWindowSettings::m_Headline3DColor, 0},
        {CPage::ID_SUBHEADING_COLOR, &CMainWindowSettings::m_SubHeadingTextColor, 0xFFFFFF},
        {CPage::ID_SUBHEADING_SHADOW_COLOR, &CMainWindowSettings::m_SubHeading3DColor, 0},
        {CPage::ID_FOOTER_COLOR, &CMainWindowSettings::m_FooterTextColor, 0xFFFFFF},
        {CPage::ID_FOOTER_SHADOW_COLOR, &CMainWindowSettings::m_Footer3DColor, 0},
    };
    // Set before the sheet copies the project. RGB(1, 2, 3) is none of the defaults, so a default
    // found later can only come from the menu choice.
    for (const auto& row : rows)
        window.*row.pColor = RGB(1, 2, 3);
    std::vector<COLORREF> heard;
    EXPECT_EQ(RunSheet(
                  [&] {
                      Show(BACKGROUND);
                      for (const auto& row : rows) {
                          SCOPED_TRACE(row.nId);
                          auto& picker = Control<CVLColorPicker>(Page(BACKGROUND), row.nId);
                          EXPECT_EQ(picker.GetColor(), RGB(1, 2, 3));
                          // Bound before the choice is made, so that the picker's change event is
                          // heard. It shows that a default chosen from the menu is announced like
                          // another colour.
                          picker.Bind(wxEVT_COLOURPICKER_CHANGED, [&](wxColourPickerEvent& event) {
                              heard.push_back(CVLColorPicker::FromWxColour(event.GetColour()));
                          });
                          const std::unique_ptr<wxMenu> pMenu = picker.BuildContextMenu();
                          ASSERT_NE(pMenu->FindItem(CVLColorPicker::ID_DEFAULT_COLOR), nullptr);
                          // The menu command is sent straight to the picker; popping the menu up
                          // would wait for a user.
                          wxCommandEvent choose(wxEVT_MENU, CVLColorPicker::ID_DEFAULT_COLOR);
                          choose.SetEventObject(&picker);
                          picker.ProcessWindowEvent(choose);
                      }
                  },
                  true),
              IDOK);
    // One event per row, in the order of the rows, is what lets heard[n] be compared with rows[n].
    // The size is asserted first so that the index stays within range.
    ASSERT_EQ(heard.size(), std::size(rows));
    for (size_t n = 0; n < std::size(rows); ++n) {
        SCOPED_TRACE(rows[n].nId);
        EXPECT_EQ(heard[n], rows[n].defaultColor);
        // The reference leads into the document, so this reads what OK has copied back and not the
        // sheet's own copy.
        EXPECT_EQ(window.*rows[n].pColor, rows[n].defaultColor);
    }
}

TEST_F(ProjectSettingsSheetTest, TheRequirementsTreeShowsTheConditionAndGivesItBack)
{
    CTSYSetupRequirements& requirements = Doc().m_Parts.m_ProjectData.m_SetupRequirements;
    // All words are cleared first, so that the one set next is the only one with bits in it and a
    // word that moved or was lost would show.
    for (INT_PTR i = 0; i < requirements.m_OSCond.GetSize(); ++i)
        requirements.m_OSCond[i] = 0;
    requirements.m_OSCond[OSCondition_WordIndex(OSID_WINXP)] = 0xFFFF;
    requirements.m_Action = REQUIREMENT_STOP;
    // Drops a sheet that may exist already, so that the next call to Sheet() copies the
    // requirements just set.
    m_pSheet.reset();
    Show(REQUIREMENTS);
    EXPECT_TRUE(Control<wxRadioButton>(Page(REQUIREMENTS), CSystemRequirementsPage::ID_STOP_RADIO).GetValue());
    ASSERT_TRUE(PressOK(Sheet().GetSheet()));
    OSCondition copy;
    // Read from the tree after OK: the condition has gone from the document to the tree and has to
    // agree with the document again. The sizes are compared first, as the loop indexes both.
    copy.Copy(static_cast<CSystemRequirementsPage&>(Page(REQUIREMENTS)).GetOSTree()->m_OSCondition);
    ASSERT_EQ(copy.GetSize(), requirements.m_OSCond.GetSize());
    for (INT_PTR i = 0; i < copy.GetSize(); ++i)
        EXPECT_EQ(copy[i], requirements.m_OSCond[i]) << i;
}

TEST_F(ProjectSettingsSheetTest, SavesAPictureOfEveryPage)
{
    SavePictures(Sheet().GetSheet(), "project_settings");
}

TEST_F(ProjectSettingsSheetTest, TheNewVariableDialogInConstantModeAndTheRenameDialog)
{
    // Makes the folder for the two pictures; nothing happens if it is already there.
    std::filesystem::create_directories(TESSALY_BINARY_DIR "/screenshots");
    CSessionVariableManager variables;
    variables.SetValue("%Edition%", "Pro", SESSIONVAR_CUSTOM);
    {
        CNewSessionVarDlg dialog(nullptr);
        // The check returns true for a name that is already taken. It refers to the manager above,
        // which therefore has to outlive the dialog.
        dialog.SetNameCheck([&](const CString& strName) { return variables.Find(strName) != nullptr; });
        dialog.m_strName = "%Edition%";
        // Fills the controls from the members, so the name is set before and not after.
        dialog.InitDialog();
        EXPECT_EQ(dialog.GetTitle(), "New Session Variable");
        // Stands in for pressing OK: false means that the dialog would stay open. "%Edition%" is
        // in the manager, so it is refused.
        EXPECT_FALSE(dialog.TransferDataFromWindow());
        EXPECT_EQ(m_UI.Boxes().back().strCaption, CString("Variable Already Exists"));
        Type(dialog, CNewSessionVarDlg::ID_NAME_EDIT, "");
        EXPECT_TRUE(dialog.TransferDataFromWindow());  // an empty variable name closes the dialog
        dialog.SetPosition(wxPoint(60, 60));
        EXPECT_TRUE(SaveWindowSnapshot(dialog, TESSALY_BINARY_DIR "/screenshots/new_session_variable.png"));
        dialog.Hide();
    }
    CNewSessionVarDlg constant(nullptr);
    // Both flags are set before InitDialog(), since the title and the label depend on them.
    constant.m_bConstantMode = 1;
    constant.m_bRename = 1;
    constant.InitDialog();
    EXPECT_EQ(constant.GetTitle(), "Rename Constant");
    EXPECT_EQ(Control<wxStaticText>(constant, CNewSessionVarDlg::ID_NAME_LABEL).GetLabel(), "Constant &name:");
    // Constant mode is stricter than the dialog above: an empty name is refused with a message. No
    // name check is set here, so "%Edition%" is then accepted.
    EXPECT_FALSE(constant.TransferDataFromWindow());
    EXPECT_EQ(m_UI.Boxes().back().strText, CString("The constant name cannot be empty."));
    Type(constant, CNewSessionVarDlg::ID_NAME_EDIT, "%Edition%");
    EXPECT_TRUE(constant.TransferDataFromWindow());

    CDlgRenameSessionVar rename(nullptr);
    rename.m_strName = "%Edition%";
    // The old name goes into the edit first and is then typed over; m_strName changes when the
    // controls are read back.
    rename.TransferDataToWindow();
    Type(rename, CDlgRenameSessionVar::ID_NAME_EDIT, "%Tier%");
    EXPECT_TRUE(rename.TransferDataFromWindow());
    EXPECT_EQ(rename.m_strName, CString("%Tier%"));
    rename.SetPosition(wxPoint(60, 60));
    EXPECT_TRUE(SaveWindowSnapshot(rename, TESSALY_BINARY_DIR "/screenshots/rename_session_variable.png"));
    rename.Hide();
}

TEST_F(ProjectSettingsSheetTest, WithoutACopyTheSheetStaysClosedAndAFailedCopyBackKeepsItOpen)
{
    // The shared check gets functions and not objects, because it can drop the sheet by the reset
    // function and a later call then builds a new one. References to the sheet or its copy would
    // not survive that. The two event lists passed are the document's own and the one in the
    // sheet's copy.
    CheckSheetCopyFailures({"project settings", [&]() -> CSettingsSheet& { return Sheet().GetSheet(); },
                            [&] { return Sheet().Run(); },
                            [&]() -> CObList& { return Doc().m_Parts.m_ProjectData.m_Events; },
                            [&]() -> CObList& { return Sheet().GetProjectCopy().m_Events; }, [&] { m_pSheet.reset(); },
                            [&] { return SavedText("project.ty8"); }},
                           m_UI, Doc());
}
