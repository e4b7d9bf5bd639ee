// The Build Settings sheet over a project of two configurations, driven through its pages' handlers:
// which configuration each page shows, the checks made when a page is left, the configuration commands
// and the constants shared by every configuration. Boxes and file dialogs are answered by the recorder.

#include "builder/ui/BuildSettingsPropertySheet.h"

#include "builder/ui/BldSettingsSetupFile.h"
#include "builder/ui/BuildSettingsCodeSigning.h"
#include "builder/ui/BuildSettingsDTConstants.h"
#include "builder/ui/BuildSettingsPrePostBuild.h"
#include "builder/ui/BuildSettingsResources.h"
#include "builder/ui/NewBuildConfigDlg.h"
#include "document/tests/DesignDocFixture.h"
#include "document/ui/BuildConfigSelectorCombo.h"
#include "files/ui/NewSessionVarDlg.h"
#include "files/ui/TSYEdit.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/wx/WxText.h"
#include "platform/ui/wx/tests/support/ModalAnswer.h"
#include "platform/ui/wx/tests/support/WindowInput.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "project/BCVar.h"
#include "project/BuildConfig.h"
#include "project/ui/BuildConfigNameDlg.h"

#include <wx/bookctrl.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/propgrid/propgrid.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

namespace {

// The values are the tab indexes of the sheet's book. The titles in the first test and the file
// names in the screenshot test follow the same order, so a page that moves has to move in all
// three.
enum EPage : size_t { PAGE_SETUP_FILE = 0, PAGE_CONSTANTS, PAGE_CODE_SIGNING, PAGE_RESOURCES, PAGE_PRE_POST };

class BuildSettingsPropertySheetTest : public CDesignDocFixture {
protected:
    // Each configuration's name is also part of its values: Debug gets "/out/Debug", "Debug.exe"
    // and #VERSION# = "Debug". A value seen on a page therefore tells which configuration it came
    // from.
    void SetUp() override
    {
        ASSERT_TRUE(Doc().OnNewDocument());
        Doc().m_Parts.m_BuildConfigs.RemoveAll();
        for (const char* pszName : {"Release", "Debug"}) {
            CBuildConfig* pConfig = Doc().m_Parts.m_BuildConfigs.AddConfig(pszName);
            pConfig->m_OutputFolder = CString("/out/") + pszName;
            pConfig->m_Filename = CString(pszName) + ".exe";
            pConfig->m_Vars.AddTail(new CBCVar("#VERSION#", pszName));
        }
        Doc().m_strCurrentBuildConfig = "debug";
    }
    void TearDown() override
    {
        // Destroy only marks the sheet for deletion. The idle pass deletes it while the document
        // it was built over still exists.
        if (m_pSheet)
            m_pSheet->Destroy();
        wxTheApp->ProcessIdle();
    }

    // The name must exist, as the result of the search is dereferenced at once. Tests that expect
    // a configuration to be gone call FindConfig themselves and compare with null.
    CBuildConfig& Config(const char* pszName) { return *Doc().m_Parts.m_BuildConfigs.FindConfig(pszName); }

    /// The sheet, its first page activated as ShowModal would.
    CBuildSettingsPropertySheet& Sheet()
    {
        // Created on first use, so a test can still change the document before it first calls
        // Sheet. Later calls return the same sheet, with whatever has been typed into it.
        if (!m_pSheet) {
            m_pSheet = new CBuildSettingsPropertySheet(nullptr, Doc(), &Config("Debug"));
            m_pSheet->InitDialog();
        }
        return *m_pSheet;
    }
    CBuildSettingsPage& ShowPage(EPage nPage)
    {
        // SetSelection sends the page changing and changed events, unlike ChangeSelection, so the
        // old page can store or refuse and the new one is activated. After a refusal the page
        // returned is still the old one.
        Sheet().GetBookCtrl()->SetSelection(nPage);
        return *Sheet().GetShownPage();
    }
    // Finds a control by its id and checks its class. EXPECT is used since ASSERT works only in
    // functions that return void; the id goes into the message because many controls are fetched
    // through here.
    template <typename T>
    T& Control(wxWindow& page, int nId)
    {
        auto* pControl = dynamic_cast<T*>(page.FindWindow(nId));
        EXPECT_NE(pControl, nullptr) << nId;
        return *pControl;
    }
    static wxString Shown(CBuildSettingsPage& page) { return page.GetConfigCombo()->GetStringSelection(); }
    /// The user picks the configuration in the page's list: it drops down, then the choice is made.
    static void ChooseConfig(CBuildSettingsPage& page, const wxString& strName)
    {
        // Selecting from code sends no event, so both notices are made by hand. Their order is
        // that of a real choice: the drop-down comes while the old configuration is still
        // selected, the selection notice after the new one is.
        CBuildConfigSelectorCombo& combo = *page.GetConfigCombo();
        wxCommandEvent dropDown(wxEVT_COMBOBOX_DROPDOWN, combo.GetId());
        combo.ProcessWindowEvent(dropDown);
        combo.SetStringSelection(strName);
        wxCommandEvent chosen(wxEVT_COMBOBOX, combo.GetId());
        combo.ProcessWindowEvent(chosen);
    }
    static void Click(wxRadioButton& radio)
    {
        // SetValue alone sends no event, and the page's handlers, such as those that enable other
        // controls, would not run. Tests that only need the value stored on Leave call SetValue
        // directly.
        radio.SetValue(true);
        wxCommandEvent click(wxEVT_RADIOBUTTON, radio.GetId());
        click.SetEventObject(&radio);
        radio.ProcessWindowEvent(click);
    }
    static void Click(wxCheckBox& box, bool bChecked)
    {
        // As for the radio button, the event is sent by hand after the value is set, so a handler
        // that reads the box sees its new state.
        box.SetValue(bChecked);
        wxCommandEvent click(wxEVT_CHECKBOX, box.GetId());
        click.SetEventObject(&box);
        box.ProcessWindowEvent(click);
    }
    /// Every configuration's constants as "name=value;".
    std::vector<std::string> Constants()
    {
        std::vector<std::string> lines;
        // Follows the collection's own order, not the sorted order of the combo. With the two
        // configurations of SetUp the first line is Release's and the second Debug's, for example
        // "#VERSION#=Release;" and "#VERSION#=Debug;".
        const CObList& configs = Doc().m_Parts.m_BuildConfigs.GetConfigs();
        for (const auto* pConfig : ObjectsOf<const CBuildConfig>(configs)) {
            std::string line;
            for (const auto* pVar : ObjectsOf<const CBCVar>(pConfig->m_Vars)) {
                line += std::string(pVar->m_Name.GetString()) + "=" + pVar->m_Value.GetString() + ";";
            }
            lines.push_back(line);
        }
        return lines;
    }

    CBuildSettingsPropertySheet* m_pSheet = nullptr;
};

}  // namespace

TEST_F(BuildSettingsPropertySheetTest, EveryPageOpensOnTheConfigurationThePageBeforeShowed)
{
    EXPECT_EQ(Sheet().GetTitle(), "Build Settings");
    ASSERT_EQ(Sheet().GetBookCtrl()->GetPageCount(), 5u);
    const char* const titles[] = {"Setup File", "Constants", "Code Signing", "Resources", "Pre/Post Build"};
    for (size_t n = 0; n < 5; ++n)
        EXPECT_EQ(Sheet().GetBookCtrl()->GetPageText(n), titles[n]);
    CBuildSettingsPage& setupFile = *Sheet().GetShownPage();
    EXPECT_EQ(Shown(setupFile), "Debug");
    EXPECT_EQ(Control<wxTextCtrl>(setupFile, CBldSettingsSetupFile::ID_FILE_NAME).GetValue(), "Debug.exe");
    ASSERT_EQ(setupFile.GetConfigCombo()->GetCount(), 2u);
    EXPECT_EQ(setupFile.GetConfigCombo()->GetString(0), "Debug");  // sorted by name

    // The first page moves from Debug to Release, and the last page then has to open on Release
    // although the sheet was created with Debug. It shows that the current configuration belongs
    // to the sheet, not to one page.
    ChooseConfig(setupFile, "Release");
    EXPECT_EQ(Control<wxTextCtrl>(setupFile, CBldSettingsSetupFile::ID_FILE_NAME).GetValue(), "Release.exe");
    CBuildSettingsPage& prePost = ShowPage(PAGE_PRE_POST);
    EXPECT_EQ(Shown(prePost), "Release");
    EXPECT_EQ(Sheet().GetCurrentConfig(), &Config("Release"));
}

TEST_F(BuildSettingsPropertySheetTest, TheSheetAppearingKeepsWhatWasTypedOnItsFirstPage)
{
    CBuildSettingsPage& page = *Sheet().GetShownPage();
    ChooseConfig(page, "Release");
    Control<wxTextCtrl>(page, CBldSettingsSetupFile::ID_FILE_NAME).ChangeValue("typed.exe");
    // Showing the sheet must not load the first page again: that would put "Release.exe" back over
    // the typed name. The turns of the event loop let events that arrive after Show do their work
    // before the check.
    Sheet().Show();
    YieldTurns(10);
    EXPECT_EQ(Shown(page), "Release");
    // Leave writes the fields to the configuration shown, so the stored name proves both that the
    // text survived and that Release was still the target.
    ASSERT_TRUE(page.Leave());
    EXPECT_EQ(Config("Release").m_Filename, "typed.exe");
}

TEST_F(BuildSettingsPropertySheetTest, ChoosingAnotherConfigurationKeepsTheEditsOfTheOneShown)
{
    CBuildSettingsPage& page = *Sheet().GetShownPage();
    // ChangeValue puts the text in without a text event, so the edit exists only in the field
    // until the change of configuration stores it.
    Control<wxTextCtrl>(page, CBldSettingsSetupFile::ID_FILE_NAME).ChangeValue("DebugSetup.exe");
    ChooseConfig(page, "Release");
    EXPECT_EQ(Config("Debug").m_Filename, "DebugSetup.exe");
    // The typed name must go to Debug, the configuration being left, and not to the one just
    // chosen.
    EXPECT_EQ(Config("Release").m_Filename, "Release.exe");
}

TEST_F(BuildSettingsPropertySheetTest, TheSetupFilePageChecksItsFieldsWhenItIsLeft)
{
    // Mode 5 is the custom size, the only mode whose number is checked. Unit 1 is KB, as the next
    // test shows, and 2048 x 1024 = 2097152, so the two accepted sizes are one and the same limit;
    // 2049 in unit 2 is one step above it. Size "0" is refused in mode 5 and accepted in mode 2.
    struct {
        const char* pszFolder;
        const char* pszFile;
        int nMode;
        const char* pszSize;
        int nUnit;
        const char* pszBox;  // null: the page may be left
        int nFocus;
    } const rows[] = {
        {"", "setup.exe", 0, "0", 0, "The output folder cannot be empty.", CBldSettingsSetupFile::ID_OUTPUT_FOLDER},
        {"/out", "", 0, "0", 0, "The setup filename cannot be empty.", CBldSettingsSetupFile::ID_FILE_NAME},
        {"/out", "setup.exe", 5, "2048", 2, nullptr, 0},
        {"/out", "setup.exe", 5, "2049", 2, "Custom size must be less than 2 GB",
         CBldSettingsSetupFile::ID_CUSTOM_SIZE},
        {"/out", "setup.exe", 5, "0", 0, "Custom size must be greater than 0 bytes.",
         CBldSettingsSetupFile::ID_CUSTOM_SIZE},
        {"/out", "setup.exe", 5, "2097152", 1, nullptr, 0},
        {"/out", "setup.exe", 5, "ten", 1, "Please enter an integer.", CBldSettingsSetupFile::ID_CUSTOM_SIZE},
        {"/out", "setup.exe", 2, "0", 0, nullptr, 0},  // only the custom mode's size is checked
    };
    CBuildSettingsPage& page = *Sheet().GetShownPage();
    // The window has to be on screen for the focus checks below, since a hidden one does not take
    // the keyboard focus.
    Sheet().Show();
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.pszFolder << "|" << row.pszFile << "|" << row.nMode << "|"
                                        << row.pszSize);
        Control<wxTextCtrl>(page, CBldSettingsSetupFile::ID_OUTPUT_FOLDER).ChangeValue(row.pszFolder);
        Control<wxTextCtrl>(page, CBldSettingsSetupFile::ID_FILE_NAME).ChangeValue(row.pszFile);
        Control<wxRadioButton>(page, CBldSettingsSetupFile::ID_SEGMENT_FIRST + row.nMode).SetValue(true);
        Control<wxTextCtrl>(page, CBldSettingsSetupFile::ID_CUSTOM_SIZE).ChangeValue(row.pszSize);
        Control<wxChoice>(page, CBldSettingsSetupFile::ID_CUSTOM_UNIT).SetSelection(row.nUnit);
        // One recorder serves all rows, so a refused row must add exactly one box and an accepted
        // row none.
        const size_t nBoxes = m_UI.Boxes().size();
        EXPECT_EQ(page.Leave(), row.pszBox == nullptr);
        if (!row.pszBox) {
            EXPECT_EQ(m_UI.Boxes().size(), nBoxes);
            continue;
        }
        ASSERT_EQ(m_UI.Boxes().size(), nBoxes + 1);
        EXPECT_EQ(m_UI.Boxes().back().strText, row.pszBox);
        EXPECT_EQ(m_UI.Boxes().back().strCaption, "Notice");
        EXPECT_EQ(m_UI.Boxes().back().nType, UINT(MB_OK | MB_ICONWARNING));
        // A refusal also has to put the user on the field at fault, so each refused row names the
        // control expected to have the focus.
        EXPECT_EQ(wxWindow::FindFocus(), page.FindWindow(row.nFocus));
    }
    // The last row: mode 2 keeps the size as shown.
    EXPECT_EQ(Config("Debug").m_SegmentSizeMode, 2);
    EXPECT_EQ(Config("Debug").m_CustomSegSize, 0u);
}

TEST_F(BuildSettingsPropertySheetTest, TheSetupFilePageStoresSegmentsCompressionAndTheManifestFlag)
{
    CBuildSettingsPage& page = *Sheet().GetShownPage();
    Control<wxTextCtrl>(page, CBldSettingsSetupFile::ID_CUSTOM_SIZE).ChangeValue("640");
    // Mode 1 disables the custom size field and mode 5 enables it again. The 640 typed before
    // survives the round trip and is what gets stored below.
    Click(Control<wxRadioButton>(page, CBldSettingsSetupFile::ID_SEGMENT_FIRST + 1));
    EXPECT_FALSE(Control<wxTextCtrl>(page, CBldSettingsSetupFile::ID_CUSTOM_SIZE).IsEnabled());
    Click(Control<wxRadioButton>(page, CBldSettingsSetupFile::ID_SEGMENT_FIRST + 5));
    EXPECT_TRUE(Control<wxTextCtrl>(page, CBldSettingsSetupFile::ID_CUSTOM_SIZE).IsEnabled());
    Control<wxChoice>(page, CBldSettingsSetupFile::ID_CUSTOM_UNIT).SetSelection(1);
    // The dictionary size is disabled for Implode. LZMA has to be clicked before the two lists are
    // set, as a user could not reach them otherwise.
    Click(Control<wxRadioButton>(page, CBldSettingsSetupFile::ID_COMPRESSION_IMPLODE));
    EXPECT_FALSE(Control<wxChoice>(page, CBldSettingsSetupFile::ID_DICTIONARY_SIZE).IsEnabled());
    Click(Control<wxRadioButton>(page, CBldSettingsSetupFile::ID_COMPRESSION_LZMA_HIGH));
    EXPECT_TRUE(Control<wxChoice>(page, CBldSettingsSetupFile::ID_WORD_SIZE).IsEnabled());
    Control<wxChoice>(page, CBldSettingsSetupFile::ID_DICTIONARY_SIZE).SetStringSelection("128 MB");
    Control<wxChoice>(page, CBldSettingsSetupFile::ID_WORD_SIZE).SetStringSelection("273");
    Control<wxCheckBox>(page, CBldSettingsSetupFile::ID_COLLECT_USER_INFO).SetValue(true);
    ASSERT_TRUE(page.Leave());

    const CBuildConfig& debug = Config("Debug");
    EXPECT_EQ(debug.m_SegmentSizeMode, 5);
    EXPECT_EQ(debug.m_CustomSegSize, 640u);
    EXPECT_EQ(debug.m_CustomSegSizeMode, CUSTOM_SEG_SIZE_KB);
    // The dictionary size is kept as a power of two: 2^27 bytes are the 128 MB chosen in the list.
    // The word size 273 is kept as it is.
    EXPECT_TRUE(debug.m_CompressionType == CCompressionType(COMPRESSION_LZMA_HIGH, 27, 273));
    EXPECT_EQ(debug.m_CollectLaunchUserInfo, 1);

    // One file: the custom size goes as 0 in bytes.
    Control<wxRadioButton>(page, CBldSettingsSetupFile::ID_SEGMENT_FIRST).SetValue(true);
    ASSERT_TRUE(page.Leave());
    EXPECT_EQ(debug.m_CustomSegSize, 0u);
    EXPECT_EQ(debug.m_CustomSegSizeMode, 0);
}

TEST_F(BuildSettingsPropertySheetTest, BrowseStoresThePageAndPutsTheChosenFolderInTheField)
{
    CBuildSettingsPage& page = *Sheet().GetShownPage();
    Control<wxTextCtrl>(page, CBldSettingsSetupFile::ID_FILE_NAME).ChangeValue("typed.exe");
    // The folder is queued before the button is pressed, because the recorder answers the folder
    // dialog within the handler.
    m_UI.QueueFolder("/srv/setups");
    PressButton(page, CBldSettingsSetupFile::ID_BROWSE_FOLDER);
    // The test never calls Leave, so the typed name can be in the configuration only because
    // Browse stored the page first.
    EXPECT_EQ(Config("Debug").m_Filename, "typed.exe");
    EXPECT_EQ(Control<wxTextCtrl>(page, CBldSettingsSetupFile::ID_OUTPUT_FOLDER).GetValue(), "/srv/setups");
    auto& folder = Control<CTSYEdit>(page, CBldSettingsSetupFile::ID_OUTPUT_FOLDER);
    // The field takes folder paths and variables but no file paths, and completes folders only,
    // because a file would be no use as an output folder.
    EXPECT_TRUE(folder.IsFeatureEnabled(TSYEDIT_INSERT_VARIABLE));
    EXPECT_TRUE(folder.IsFeatureEnabled(TSYEDIT_INSERT_FOLDER_PATH));
    EXPECT_FALSE(folder.IsFeatureEnabled(TSYEDIT_INSERT_FILE_PATH));
    EXPECT_FALSE(folder.IsFeatureEnabled(TSYEDIT_SPELL_CHECK));
    EXPECT_EQ(folder.GetPathCompletion(), TSYEDIT_COMPLETE_FOLDERS);
}

TEST_F(BuildSettingsPropertySheetTest, AddCopiesTheChosenConfigurationUnderTheNewName)
{
    CBuildSettingsPage& page = *Sheet().GetShownPage();
    // Typed on Debug while the copy is made from Release. Afterwards Debug must have "edited.exe"
    // and the copy "Release.exe", so neither the shown page nor its unsaved text leaks into the
    // new configuration.
    Control<wxTextCtrl>(page, CBldSettingsSetupFile::ID_FILE_NAME).ChangeValue("edited.exe");
    wxString strProposed;
    // Registered before the button is pressed: the handler runs the dialog modally and returns
    // only when this answer has closed it.
    AnswerModal<CNewBuildConfigDlg>([&](CNewBuildConfigDlg& dlg) {
        strProposed = dlg.GetNameEdit()->GetValue();
        dlg.GetNameEdit()->ChangeValue("Test");
        dlg.GetConfigList()->SetStringSelection("Release");
        PressButton(dlg, wxID_OK);
    });
    PressButton(page, CBuildSettingsPage::ID_ADD_CONFIG);
    EXPECT_EQ(strProposed, "New Configuration");
    ASSERT_NE(Doc().m_Parts.m_BuildConfigs.FindConfig("Test"), nullptr);
    EXPECT_EQ(Config("Test").m_Filename, "Release.exe");
    EXPECT_EQ(Config("Debug").m_Filename, "edited.exe");  // stored before the copy was made
    // The new configuration becomes the shown one, and the fields are loaded from it.
    EXPECT_EQ(Shown(page), "Test");
    EXPECT_EQ(page.GetConfigCombo()->GetCount(), 3u);
    EXPECT_EQ(Control<wxTextCtrl>(page, CBldSettingsSetupFile::ID_FILE_NAME).GetValue(), "Release.exe");
}

TEST_F(BuildSettingsPropertySheetTest, RemoveAsksThenShowsTheEntryBeforeItAndIsRefusedForTheLastConfiguration)
{
    CBuildSettingsPage& page = *Sheet().GetShownPage();
    ASSERT_EQ(Shown(page), "Debug");  // first in name order: the second entry follows
    Control<wxTextCtrl>(page, CBldSettingsSetupFile::ID_FILE_NAME).ChangeValue("dropped.exe");
    // With No the question is the only effect: the count stays at two and Debug stays shown.
    m_UI.QueueAnswer(IDNO);
    PressButton(page, CBuildSettingsPage::ID_REMOVE_CONFIG);
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_EQ(m_UI.Boxes()[0].strText, "Are you sure you want to remove the build configuration \"Debug\"?");
    EXPECT_EQ(m_UI.Boxes()[0].strCaption, "Confirm");
    EXPECT_EQ(m_UI.Boxes()[0].nType, UINT(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(Doc().m_Parts.m_BuildConfigs.GetCount(), 2);
    EXPECT_EQ(Shown(page), "Debug");

    m_UI.QueueAnswer(IDYES);
    PressButton(page, CBuildSettingsPage::ID_REMOVE_CONFIG);
    EXPECT_EQ(Doc().m_Parts.m_BuildConfigs.FindConfig("Debug"), nullptr);
    // Debug was entry 0 and has none before it, so the entry that followed is shown.
    EXPECT_EQ(Shown(page), "Release");
    EXPECT_EQ(page.GetConfigCombo()->GetCount(), 1u);
    EXPECT_EQ(Sheet().GetCurrentConfig(), &Config("Release"));
    // One transaction after two questions: the declined removal recorded nothing.
    EXPECT_EQ(Doc().m_BuildConfigTransactions.GetCount(), 1);

    PressButton(page, CBuildSettingsPage::ID_REMOVE_CONFIG);
    // The third box is the refusal. It replaces the question, so no answer is queued for it.
    ASSERT_EQ(m_UI.Boxes().size(), 3u);
    EXPECT_EQ(m_UI.Boxes()[2].strText, "You must have at least one build configuration in your project");
    EXPECT_EQ(m_UI.Boxes()[2].strCaption, "Can't Remove Build Configuration");
    EXPECT_EQ(m_UI.Boxes()[2].nType, UINT(MB_OK | MB_ICONINFORMATION));
    EXPECT_EQ(Doc().m_Parts.m_BuildConfigs.GetCount(), 1);
}

TEST_F(BuildSettingsPropertySheetTest, RemovingALaterEntryShowsTheOneBeforeIt)
{
    CBuildSettingsPage& page = *Sheet().GetShownPage();
    // Sorted by name, Release is entry 1. Removing it leads back to entry 0, Debug, where the test
    // above had to go forward.
    ChooseConfig(page, "Release");
    m_UI.QueueAnswer(IDYES);
    PressButton(page, CBuildSettingsPage::ID_REMOVE_CONFIG);
    EXPECT_EQ(Shown(page), "Debug");
    EXPECT_EQ(Doc().m_Parts.m_BuildConfigs.FindConfig("Release"), nullptr);
}

TEST_F(BuildSettingsPropertySheetTest, RenameGivesTheNewNameAndRecordsThePair)
{
    CBuildSettingsPage& page = ShowPage(PAGE_RESOURCES);
    AnswerModal<CBuildConfigNameDlg>([](CBuildConfigNameDlg& dlg) {
        dlg.GetNameEdit()->ChangeValue("Test");
        PressButton(dlg, wxID_OK);
    });
    PressButton(page, CBuildSettingsPage::ID_RENAME_CONFIG);
    // The file name is still "Debug.exe", so the same configuration was renamed; its values do not
    // follow the name.
    EXPECT_EQ(Config("Test").m_Filename, "Debug.exe");
    EXPECT_EQ(Shown(page), "Test");
    EXPECT_EQ(Doc().m_BuildConfigTransactions.GetCount(), 1);

    AnswerModal<CBuildConfigNameDlg>([](CBuildConfigNameDlg& dlg) { PressButton(dlg, wxID_CANCEL); });
    PressButton(page, CBuildSettingsPage::ID_RENAME_CONFIG);
    // Still one: cancelling the name dialog records no second pair.
    EXPECT_EQ(Doc().m_BuildConfigTransactions.GetCount(), 1);
}

TEST_F(BuildSettingsPropertySheetTest, AConstantAddedForOneConfigurationIsAddedToAllAndATakenNameIsRefused)
{
    CBuildSettingsPage& page = ShowPage(PAGE_CONSTANTS);
    wxPropertyGrid& grid = *static_cast<CBuildSettingsDTConstants&>(page).GetGrid();
    ASSERT_NE(grid.GetPropertyByLabel("#VERSION#"), nullptr);
    EXPECT_EQ(grid.GetPropertyByLabel("#VERSION#")->GetValueAsString(), "Debug");
    // Changed in the grid only. The "2.0" expected for Debug after the add shows that the page's
    // values are stored before the constant goes in.
    grid.GetPropertyByLabel("#VERSION#")->SetValueFromString("2.0");

    wxString strTitle;
    AnswerModal<CNewSessionVarDlg>([&](CNewSessionVarDlg& dlg) {
        strTitle = dlg.GetTitle();
        EXPECT_EQ(dlg.GetNameEdit()->GetValue(), "#NEWCONSTANT#");
        EXPECT_EQ(dlg.GetValueEdit()->GetValue(), "Value");
        PressButton(dlg, wxID_OK);
    });
    PressButton(page, CBuildSettingsDTConstants::ID_ADD_CONSTANT);
    EXPECT_EQ(strTitle, "New Constant");
    // Release comes first here. Both configurations get the new constant with the dialog's value,
    // while #VERSION# keeps a value of its own in each.
    EXPECT_EQ(
        Constants(),
        (std::vector<std::string>{"#VERSION#=Release;#NEWCONSTANT#=Value;", "#VERSION#=2.0;#NEWCONSTANT#=Value;"}));
    EXPECT_NE(grid.GetPropertyByLabel("#NEWCONSTANT#"), nullptr);

    // The name is taken: the dialog says so and stays; the user gives up.
    bool bStayed = false;
    AnswerModal<CNewSessionVarDlg>([&](CNewSessionVarDlg& dlg) {
        dlg.GetNameEdit()->ChangeValue("#VERSION#");
        PressButton(dlg, wxID_OK);
        // Read between the two buttons: a dialog that OK had closed would no longer be modal at
        // this point.
        bStayed = dlg.IsModal();
        PressButton(dlg, wxID_CANCEL);
    });
    PressButton(page, CBuildSettingsDTConstants::ID_ADD_CONSTANT);
    EXPECT_TRUE(bStayed);
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_EQ(m_UI.Boxes()[0].strText, "A constant with that name already exists. Choose a different constant name.");
    // The refused name left the constants alone, with no second #VERSION# and no changed value.
    EXPECT_EQ(Constants().front(), "#VERSION#=Release;#NEWCONSTANT#=Value;");

    ChooseConfig(page, "Release");
    EXPECT_EQ(grid.GetPropertyByLabel("#NEWCONSTANT#")->GetValueAsString(), "Value");
}

TEST_F(BuildSettingsPropertySheetTest, RenameAndRemoveOfAConstantActOnEveryConfiguration)
{
    CBuildSettingsPage& page = ShowPage(PAGE_CONSTANTS);
    wxPropertyGrid& grid = *static_cast<CBuildSettingsDTConstants&>(page).GetGrid();
    // No dialog answer or box answer is prepared, as the command has to return before asking
    // anything.
    PressButton(page, CBuildSettingsDTConstants::ID_REMOVE_CONSTANT);  // nothing selected: nothing happens
    EXPECT_EQ(Constants(), (std::vector<std::string>{"#VERSION#=Release;", "#VERSION#=Debug;"}));

    grid.SelectProperty(grid.GetPropertyByLabel("#VERSION#"));
    wxString strTitle;
    AnswerModal<CNewSessionVarDlg>([&](CNewSessionVarDlg& dlg) {
        strTitle = dlg.GetTitle();
        dlg.GetNameEdit()->ChangeValue("#PRODUCTVER#");
        PressButton(dlg, wxID_OK);
    });
    PressButton(page, CBuildSettingsDTConstants::ID_RENAME_CONSTANT);
    EXPECT_EQ(strTitle, "Rename Constant");
    // The rename writes the dialog's name and value to every configuration. Debug is the one
    // shown, so its value "Debug" also replaces Release's "Release".
    EXPECT_EQ(Constants(), (std::vector<std::string>{"#PRODUCTVER#=Debug;", "#PRODUCTVER#=Debug;"}));

    // The row is found under its new label and selected again, since Remove acts on the grid's
    // selection.
    grid.SelectProperty(grid.GetPropertyByLabel("#PRODUCTVER#"));
    PressButton(page, CBuildSettingsDTConstants::ID_REMOVE_CONSTANT);
    EXPECT_EQ(Constants(), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(grid.GetPropertyByLabel("#PRODUCTVER#"), nullptr);
}

TEST_F(BuildSettingsPropertySheetTest, CodeSigningControlsFollowTheSigningChoiceAndTheToolForm)
{
    CBuildSettingsPage& page = ShowPage(PAGE_CODE_SIGNING);
    auto& sign = Control<wxCheckBox>(page, CBuildSettingsCodeSigning::ID_SIGN_SETUPS);
    auto& tool = Control<wxChoice>(page, CBuildSettingsCodeSigning::ID_TOOL_KIND);
    // Three states are walked through: signing off disables the tool path and the key, signing on
    // with the first tool enables the arguments but not the key, and the second tool enables the
    // key together with its label.
    Click(sign, false);
    EXPECT_FALSE(page.FindWindow(CBuildSettingsCodeSigning::ID_TOOL_PATH)->IsEnabled());
    EXPECT_FALSE(page.FindWindow(CBuildSettingsCodeSigning::ID_PRIVATE_KEY)->IsEnabled());
    Click(sign, true);
    EXPECT_TRUE(page.FindWindow(CBuildSettingsCodeSigning::ID_ARGUMENTS)->IsEnabled());
    EXPECT_FALSE(page.FindWindow(CBuildSettingsCodeSigning::ID_PRIVATE_KEY)->IsEnabled());
    tool.SetSelection(1);
    // SetSelection on a choice sends no event either, so the notice is sent by hand for the page
    // to update its controls.
    wxCommandEvent chosen(wxEVT_CHOICE, tool.GetId());
    tool.ProcessWindowEvent(chosen);
    EXPECT_TRUE(page.FindWindow(CBuildSettingsCodeSigning::ID_PRIVATE_KEY)->IsEnabled());
    EXPECT_TRUE(page.FindWindow(CBuildSettingsCodeSigning::ID_PRIVATE_KEY_LABEL)->IsEnabled());

    m_UI.QueueFiles({"/opt/sign/osslsigncode"});
    PressButton(page, CBuildSettingsCodeSigning::ID_BROWSE_TOOL);
    ASSERT_EQ(m_UI.FileRequests().size(), 1u);
    EXPECT_TRUE(m_UI.FileRequests()[0].bOpen);
    EXPECT_EQ(m_UI.FileRequests()[0].strInitialName, "*.exe");
    EXPECT_EQ(m_UI.FileRequests()[0].strFilter, "Programs (*.exe)|*.exe|All Files (*.*)|*.*||");
    // The folder of the chosen file is remembered in the profile: "/opt/sign/osslsigncode" leaves
    // "/opt/sign".
    EXPECT_EQ(m_Profile.GetProfileString("Directories", "LastCodeSignDir"), "/opt/sign");
    m_UI.QueueFiles({"/keys/mine.spc"});
    PressButton(page, CBuildSettingsCodeSigning::ID_BROWSE_CERTIFICATE);
    EXPECT_EQ(m_UI.FileRequests()[1].strFilter, "SPC Certificate Files (*.spc)|*.spc|All Files (*.*)|*.*||");
    Control<wxTextCtrl>(page, CBuildSettingsCodeSigning::ID_DESCRIPTION).ChangeValue("My setup");
    ASSERT_TRUE(page.Leave());
    const CBuildConfig& debug = Config("Debug");
    EXPECT_TRUE(debug.m_CodeSignSetups);
    // The stored tool is the index in the list, 1 for the second entry selected above.
    EXPECT_EQ(debug.m_CodeSigningTool, 1);
    EXPECT_EQ(debug.m_CodeSignLocation, "/opt/sign/osslsigncode");
    EXPECT_EQ(debug.m_CodeSignCertificateFile, "/keys/mine.spc");
    EXPECT_EQ(debug.m_CodeSignDescription, "My setup");
}

TEST_F(BuildSettingsPropertySheetTest, ACustomIconWithoutItsFileKeepsTheResourcesPage)
{
    CBuildSettingsPage& page = ShowPage(PAGE_RESOURCES);
    // Ticking the box enables the icon field but leaves it empty, which is the state Leave has to
    // refuse.
    Click(Control<wxCheckBox>(page, CBuildSettingsResources::ID_USE_CUSTOM_ICON), true);
    EXPECT_TRUE(page.FindWindow(CBuildSettingsResources::ID_ICON_FILE)->IsEnabled());
    EXPECT_FALSE(page.FindWindow(1570)->IsEnabled());  // no stamping yet
    Click(Control<wxCheckBox>(page, CBuildSettingsResources::ID_STAMP_RESOURCES), true);
    // The checks at the end tie the two ids to their members: 1570 ends up in
    // m_ResourceFileVersion and 1963 in m_ResourceSpecialBuild.
    Control<wxTextCtrl>(page, 1570).ChangeValue("2.1.0.0");
    Control<wxTextCtrl>(page, 1963).ChangeValue("nightly");
    EXPECT_FALSE(page.Leave());
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_EQ(m_UI.Boxes()[0].strText, "To use the custom icon option, you must enter an icon file.");
    EXPECT_EQ(m_UI.Boxes()[0].nType, UINT(MB_OK | MB_ICONINFORMATION));
    // The check keeps the page, against another tab and against OK.
    wxBookCtrlEvent leaving(wxEVT_BOOKCTRL_PAGE_CHANGING, Sheet().GetBookCtrl()->GetId(), PAGE_PRE_POST,
                            PAGE_RESOURCES);
    Sheet().GetBookCtrl()->ProcessWindowEvent(leaving);
    EXPECT_FALSE(leaving.IsAllowed());
    EXPECT_FALSE(Sheet().TransferDataFromWindow());
    // Leave, the tab change and OK each ran the check and showed the notice once, which makes
    // three.
    EXPECT_EQ(m_UI.Boxes().size(), 3u);

    m_UI.QueueFiles({"/icons/setup.ico"});
    PressButton(page, CBuildSettingsResources::ID_BROWSE_ICON);
    EXPECT_EQ(m_UI.FileRequests().back().strFilter, "Icon Files (*.ico)|*.ico|All Files (*.*)|*.*||");
    // With the icon file given the page may be left, and the texts typed before the refusals are
    // stored with it.
    EXPECT_TRUE(page.Leave());
    const CBuildConfig& debug = Config("Debug");
    EXPECT_EQ(debug.m_CustomIconFile, "/icons/setup.ico");
    EXPECT_EQ(debug.m_ResourceFileVersion, "2.1.0.0");
    EXPECT_EQ(debug.m_ResourceSpecialBuild, "nightly");
    EXPECT_TRUE(debug.m_StampResources);
}

TEST_F(BuildSettingsPropertySheetTest, ThePrePostBuildPageStoresBothPrograms)
{
    CBuildSettingsPage& page = ShowPage(PAGE_PRE_POST);
    // Pre-build is filled through Browse and post-build by typing, so both ways into a program
    // field are covered.
    m_UI.QueueFiles({"/tools/prepare.sh"});
    PressButton(page, CBuildSettingsPrePostBuild::ID_BROWSE_PRE);
    EXPECT_EQ(m_UI.FileRequests().back().strFilter,
              "Executable Files (*.exe;*.com;*.bat)|*.exe;*.com;*.bat|All Files (*.*)|*.*||");
    Control<wxTextCtrl>(page, CBuildSettingsPrePostBuild::ID_PRE_ARGUMENTS).ChangeValue("--fast");
    Control<wxCheckBox>(page, CBuildSettingsPrePostBuild::ID_PRE_WAIT).SetValue(true);
    Control<wxTextCtrl>(page, CBuildSettingsPrePostBuild::ID_POST_PROGRAM).ChangeValue("/tools/upload");
    ASSERT_TRUE(page.Leave());
    const CBuildConfig& debug = Config("Debug");
    EXPECT_EQ(debug.m_PreBuildProg, "/tools/prepare.sh");
    EXPECT_EQ(debug.m_PreBuildCmdLine, "--fast");
    EXPECT_EQ(debug.m_PreBuildWait, 1);
    EXPECT_EQ(debug.m_PostBuildProg, "/tools/upload");
    // The post-build wait box was never ticked. Its 0 beside the pre-build 1 shows that the two
    // boxes are stored separately.
    EXPECT_EQ(debug.m_PostBuildWait, 0);
}

TEST_F(BuildSettingsPropertySheetTest, HelpShowsTheShownPagesTopic)
{
    std::vector<CString> opened;
    Doc().m_HelpTopics.SetOpener([&](const CString& strTarget) {
        opened.push_back(strTarget);
        return INT_PTR(33);
    });
    // Not the page the sheet opens on, so the topic found below must come from the page now shown.
    ShowPage(PAGE_CONSTANTS);
    PressButton(Sheet(), wxID_HELP);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].Find("/Help/Topics/constants.htm"), -1) << opened[0].GetString();
}

TEST_F(BuildSettingsPropertySheetTest, SavesAScreenshotOfEveryPage)
{
    // A fixed size makes the pictures independent of the size the sheet would otherwise open with.
    Sheet().SetSize(
        wxRect(40, 40, CBuildSettingsPropertySheet::kInitialWidth, CBuildSettingsPropertySheet::kInitialHeight));
    const char* const names[] = {"setup_file", "constants", "code_signing", "resources", "pre_post_build"};
    for (size_t n = 0; n < 5; ++n) {
        SCOPED_TRACE(names[n]);
        // Changing pages also runs the checks of the page being left, so the values from SetUp
        // have to pass them for every page to be reached.
        ShowPage(static_cast<EPage>(n));
        EXPECT_TRUE(SaveWindowSnapshot(
            Sheet(), wxString::Format(TESSALY_BINARY_DIR "/screenshots/build_settings_%s.png", names[n])));
    }
}
