// The build and report windows as a setup author reaches them, from the main window's commands over the
// sample project: a configuration made in Build Settings reaching the setup of an unattended build, a
// cancelled sheet leaving the project as it was, Build asking which configuration, the Publish Wizard
// building to its end or stopped, and the report of the sections chosen.

#include "designer/ui/ProjectCommands.h"

#include "builder/ui/BldSettingsSetupFile.h"
#include "builder/ui/BuildSettingsPropertySheet.h"
#include "builder/ui/NewBuildConfigDlg.h"
#include "builder/ui/PublishWizardMediaType.h"
#include "builder/ui/PublishWizardOutputLocation.h"
#include "builder/ui/SelectBuildConfiguration.h"
#include "builder/ui/tests/WizardSteps.h"
#include "common/PathHelpers.h"
#include "common/ui/HistoryEdit.h"
#include "designer/ui/tests/DesignSessionFixture.h"
#include "document/ui/BuildConfigSelectorCombo.h"
#include "files/ui/TSYEdit.h"
#include "platform/ui/wx/WxText.h"
#include "platform/ui/wx/tests/support/ModalAnswer.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "reports/ui/ProjectReportCheckTreeCtrl.h"
#include "reports/ui/ProjectReportDialog.h"
#include "shell/AppProfile.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>

#include <libxml/HTMLparser.h>
#include <libxml/xmlerror.h>

#include <regex>

namespace {

namespace fs = std::filesystem;

// nStatus is the program's exit code. It stays -1 when no pipe could be opened or the program was
// ended by a signal, so a check for 0 fails in those cases as well.
struct SRun {
    int nStatus = -1;
    std::string strOutput;
};

/// The program as a build script runs it.
SRun RunDesigner(const std::string& strArguments)
{
    // The shell gets the program's path in single quotes but strArguments as they stand, so a
    // caller quotes its own paths. Error output is joined to the normal output, which makes
    // strOutput complete enough to print when a check fails.
    SRun run;
    FILE* pPipe = popen((std::string("'") + TESSALY_DESIGNER + "' " + strArguments + " 2>&1").c_str(), "r");
    if (!pPipe)
        return run;
    char buffer[4096];
    // A read of fewer than 4096 bytes is normal for a pipe, so just the n bytes read are appended
    // and a read of 0 ends the loop. The pipe is drained before pclose, which waits for the
    // program: one still writing into a full pipe could not finish.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pPipe)) > 0;)
        run.strOutput.append(buffer, n);
    const int nStatus = pclose(pPipe);
    // pclose gives a wait status, not the exit code: a program that exits with 3 is reported as 3
    // after unpacking, one killed by a signal as -1.
    run.nStatus = WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
    return run;
}

/// The texts of the page's elements of that name, in document order, and what the parser complained of.
struct SParsedReport {
    std::vector<std::string> headings;
    std::vector<std::string> errors;
};

// Called by libxml for each complaint, with the vector that ParseReport registered as its context.
// A complaint without a message is kept as "?", so that it still makes the list non-empty.
void CollectError(void* pContext, xmlErrorPtr pError)
{
    static_cast<std::vector<std::string>*>(pContext)->push_back(pError->message ? pError->message : "?");
}

// Goes through the siblings in a loop and through the children by recursion, taking a node before
// its children, which gives document order. A null node, such as the children of an empty element,
// ends the loop at once.
void CollectHeadings(xmlNodePtr pNode, std::vector<std::string>& headings)
{
    for (; pNode; pNode = pNode->next) {
        if (pNode->type == XML_ELEMENT_NODE && xmlStrcasecmp(pNode->name, BAD_CAST "h2") == 0) {
            // The content comes back as a copy that belongs to the caller, hence the xmlFree after
            // the text is in the vector.
            xmlChar* pText = xmlNodeGetContent(pNode);
            headings.emplace_back(reinterpret_cast<const char*>(pText));
            xmlFree(pText);
        }
        CollectHeadings(pNode->children, headings);
    }
}

// Parses the page from memory as windows-1252, without network access. Complaints are collected
// while the parser runs, so a page that is repaired silently still shows up in errors, and a page
// that gives no document adds an error of its own.
SParsedReport ParseReport(const std::string& strPage)
{
    SParsedReport report;
    xmlSetStructuredErrorFunc(&report.errors, CollectError);
    htmlDocPtr pDoc = htmlReadMemory(strPage.data(), static_cast<int>(strPage.size()), "report.htm", "windows-1252",
                                     HTML_PARSE_NONET);
    // The handler is libxml's own state and holds a pointer into the local report, so it is taken
    // back before the function can return on either path.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (!pDoc) {
        report.errors.push_back("no document");
        return report;
    }
    CollectHeadings(xmlDocGetRootElement(pDoc), report.headings);
    xmlFreeDoc(pDoc);
    return report;
}

class ProjectCommandsTest : public CDesignSessionFixture {
protected:
    // The id must belong to a window below the page and T must be its real class: the result is
    // neither tested for null nor checked by the cast.
    template <typename T>
    static T& Control(wxWindow& page, int nId)
    {
        return *static_cast<T*>(page.FindWindow(nId));
    }
    // Needs a project with at least one configuration, so it is called after OpenSample.
    CString FirstConfigName() const { return Doc().m_Parts.m_BuildConfigs.GetFirst()->m_Name; }
    /// Starts the Build command with the wizard, the steps driving it; true when all of them ran.
    bool RunWizardFromBuild(std::vector<std::pair<CWizardSteps::EPage, CWizardSteps::CStep>> steps)
    {
        // The two preferences decide what Build shows first: the wizard is asked for, and the
        // confirmation is switched off so that no question comes before it. They stay set in the
        // document after the return.
        Doc().m_Preferences.m_BuildWithWizard = 1;
        Doc().m_Preferences.m_BuildConfirm = 0;
        // The driver has to exist before the command starts, because its steps run while the
        // wizard is up. AllRan is asked after the command has come back, when no further page can
        // appear.
        CWizardSteps driver(std::move(steps));
        Command(ID_BUILD);
        return driver.AllRan();
    }
};

}  // namespace

TEST_F(ProjectCommandsTest, TheBuildAndReportWindowsOpenFromTheirCommandsWhileNoBuildRuns)
{
    ExpectOnMenuAndEnabledWhileNoBuildRuns({ID_BUILD_SETTINGS, ID_PROJECT_REPORT});
}

// With the list emptied the command has to answer with one message box. No answer for the sheet is
// prepared here.
TEST_F(ProjectCommandsTest, BuildSettingsSaysSoWhenTheProjectHasNoConfiguration)
{
    Doc().m_Parts.m_BuildConfigs.RemoveAll();
    Command(ID_BUILD_SETTINGS);
    ASSERT_EQ(m_Ui.Boxes().size(), 1u);
    EXPECT_EQ(m_Ui.Boxes()[0].strText,
              "There are no build configurations in the current project. Your project file may be corrupt.");
    EXPECT_EQ(m_Ui.Boxes()[0].strCaption, "Build Configurations Error");
    EXPECT_EQ(m_Ui.Boxes()[0].nType, UINT(MB_OK | MB_ICONINFORMATION));
}

// Follows one configuration through each stage: made in the sheet, saved, read back from the file,
// then built by a separate process and inspected in the finished setup.
TEST_F(ProjectCommandsTest, ADebugConfigurationMadeInBuildSettingsIsBuiltUnattendedWithImplode)
{
    if (!HaveRuntime())
        GTEST_SKIP() << "the setup runtime stand-ins were not built (no mingw-w64)";
    const CString strProject = OpenSample();
    const CString strSource = FirstConfigName();
    const CString strDebugOut = Tree().MakeFolder(Folder() + "/debug-out");
    const int nUndo = Doc().GetUndoCount();
    bool bAnswered = false;
    // Answers are prepared before the command that opens the window, since that command does not
    // come back until the window is closed. bAnswered is set at the very end, so a sheet that
    // never opened is noticed after the command.
    AnswerModal<CBuildSettingsPropertySheet>([&](CBuildSettingsPropertySheet& sheet) {
        CBuildSettingsPage& page = *sheet.GetShownPage();
        // The inner answer is prepared first because pressing the Add button opens the dialog and
        // waits for it.
        AnswerModal<CNewBuildConfigDlg>([&](CNewBuildConfigDlg& dlg) {
            dlg.GetNameEdit()->ChangeValue("Debug");
            // Chooses the existing configuration as the one to start from. It must keep its own
            // compression afterwards, which the check for COMPRESSION_LZMA_LOW after reopening
            // shows.
            dlg.GetConfigList()->SetStringSelection(ToWx(strSource));
            PressButton(dlg, wxID_OK);
        });
        PressButton(page, CBuildSettingsPage::ID_ADD_CONFIG);
        EXPECT_EQ(page.GetConfigCombo()->GetStringSelection(), "Debug");
        auto& implode = Control<wxRadioButton>(page, CBldSettingsSetupFile::ID_COMPRESSION_IMPLODE);
        // SetValue on a radio button raises no event in wxWidgets, so the click is sent by hand.
        // Without it the page would not learn of the choice and the dictionary size would stay
        // enabled.
        implode.SetValue(true);
        wxCommandEvent click(wxEVT_RADIOBUTTON, implode.GetId());
        click.SetEventObject(&implode);
        implode.ProcessWindowEvent(click);
        EXPECT_FALSE(page.FindWindow(CBldSettingsSetupFile::ID_DICTIONARY_SIZE)->IsEnabled());
        // ChangeValue raises no text event, so the page has to take the folder from the control
        // itself.
        Control<wxTextCtrl>(page, CBldSettingsSetupFile::ID_OUTPUT_FOLDER).ChangeValue(ToWx(strDebugOut));
        EXPECT_TRUE(SaveWindowSnapshot(sheet, TESSALY_BINARY_DIR "/screenshots/build_settings_sample_debug.png"));
        PressButton(sheet, wxID_OK);
        bAnswered = true;
    });
    Command(ID_BUILD_SETTINGS);
    ASSERT_TRUE(bAnswered);
    EXPECT_TRUE(Doc().IsModified());
    // Adding the configuration, its compression and its folder together make one undo step, not
    // one for each change.
    EXPECT_EQ(Doc().GetUndoCount(), nUndo + 1);
    EXPECT_EQ(Doc().m_strCurrentBuildConfig, "Debug");
    // The unattended build is another process and sees just the file on disk, so the project has
    // to be saved before it runs.
    Command(ID_FILE_SAVE);
    ASSERT_FALSE(Doc().IsModified());

    ASSERT_TRUE(Frame().OpenProject(strProject));
    // Looked up after the project is opened again, so the values compared are those read from the
    // file, not those the sheet left in memory.
    const CBuildConfig* pDebug = Doc().m_Parts.m_BuildConfigs.FindConfig("Debug");
    ASSERT_NE(pDebug, nullptr);
    EXPECT_EQ(pDebug->m_CompressionType.GetType(), COMPRESSION_TSY_NORMAL);
    EXPECT_EQ(pDebug->m_OutputFolder, strDebugOut);
    EXPECT_EQ(Doc().m_Parts.m_BuildConfigs.FindConfig(strSource)->m_CompressionType.GetType(), COMPRESSION_LZMA_LOW);

    // The project path stands in its own single quotes, as RunDesigner hands the arguments to the
    // shell unchanged.
    const SRun run = RunDesigner("/BUILD /CONFIG:Debug '" + std::string(strProject.GetString()) + "'");
    EXPECT_EQ(run.nStatus, 0) << run.strOutput;
    const SInspection inspection = InspectSetup(JoinPath(strDebugOut, pDebug->m_Filename));
    EXPECT_EQ(inspection.nStatus, 0) << inspection.strReport;
    // The blank after the 0 belongs to the search, so that a longer number starting with 0 does
    // not match.
    EXPECT_NE(inspection.strReport.find("Compression type: 0 "), std::string::npos) << inspection.strReport;
    EXPECT_NE(inspection.strReport.find("Result: sound"), std::string::npos) << inspection.strReport;
}

// The sheet works on the document while it is open, so Cancel has to undo real changes. Writing
// the project to a file before and after compares everything that is stored, not just the values
// the test touched.
TEST_F(ProjectCommandsTest, CancelAfterRemovingAConfigurationLeavesTheProjectByteForByte)
{
    const CString strProject = OpenSample();
    // Added before the first file is written, so both configurations are part of the state that
    // Cancel must bring back.
    Doc().m_Parts.m_BuildConfigs.AddConfig("Second", Doc().m_Parts.m_BuildConfigs.GetFirst());
    const CString strBefore = Tree().Path(Folder() + "/before.ty8");
    const CString strAfter = Tree().Path(Folder() + "/after.ty8");
    ASSERT_TRUE(Doc().WriteProjectFile(strBefore));
    const int nUndo = Doc().GetUndoCount();
    bool bAnswered = false;
    AnswerModal<CBuildSettingsPropertySheet>([&](CBuildSettingsPropertySheet& sheet) {
        CBuildSettingsPage& page = *sheet.GetShownPage();
        // The LZMA sizes of one configuration change and are stored, then the other one goes.
        Control<wxChoice>(page, CBldSettingsSetupFile::ID_DICTIONARY_SIZE).SetStringSelection("64 MB");
        Control<wxChoice>(page, CBldSettingsSetupFile::ID_WORD_SIZE).SetStringSelection("12");
        page.GetConfigCombo()->SetStringSelection("Second");
        // SetStringSelection raises no event, so opening the list and choosing from it are sent by
        // hand, in the order a user causes them.
        wxCommandEvent dropDown(wxEVT_COMBOBOX_DROPDOWN, page.GetConfigCombo()->GetId());
        page.GetConfigCombo()->ProcessWindowEvent(dropDown);
        wxCommandEvent chosen(wxEVT_COMBOBOX, page.GetConfigCombo()->GetId());
        page.GetConfigCombo()->ProcessWindowEvent(chosen);
        // The question is asked inside the button press, so its answer must be waiting before it.
        m_Ui.QueueAnswer(IDYES);  // remove it
        PressButton(page, CBuildSettingsPage::ID_REMOVE_CONFIG);
        // The removal reaches the document at once, before OK or Cancel. This check makes sure
        // Cancel has something to restore.
        EXPECT_EQ(Doc().m_Parts.m_BuildConfigs.GetCount(), 1);
        PressButton(sheet, wxID_CANCEL);
        bAnswered = true;
    });
    Command(ID_BUILD_SETTINGS);
    ASSERT_TRUE(bAnswered);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Doc().GetUndoCount(), nUndo);
    ASSERT_TRUE(Doc().WriteProjectFile(strAfter));
    EXPECT_EQ(ReadWholeFile(strAfter.GetString()), ReadWholeFile(strBefore.GetString()));
    EXPECT_EQ(Doc().m_Parts.m_BuildConfigs.GetCount(), 2);
}

TEST_F(ProjectCommandsTest, BuildAsksWhichOfSeveralConfigurationsAndBuildsTheOneChosen)
{
    if (!HaveRuntime())
        GTEST_SKIP() << "the setup runtime stand-ins were not built (no mingw-w64)";
    OpenSample();
    CBuildConfig* pSecond = Doc().m_Parts.m_BuildConfigs.AddConfig("Second", Doc().m_Parts.m_BuildConfigs.GetFirst());
    // A file name of its own shows which configuration was built: second.exe must appear and the
    // setup of the first one must not.
    pSecond->m_Filename = "second.exe";
    Doc().m_Preferences.m_BuildConfirm = 0;
    wxString strOfferedFirst;
    AnswerModal<CSelectBuildConfiguration>([&](CSelectBuildConfiguration& dlg) {
        // Read before the selection is changed: the dialog must propose the first configuration by
        // itself.
        strOfferedFirst = dlg.GetConfigList()->GetStringSelection();
        dlg.GetConfigList()->SetStringSelection("Second");
        PressButton(dlg, wxID_OK);
    });
    EXPECT_EQ(Frame().RunBuildCommand(), 0);
    EXPECT_EQ(strOfferedFirst, ToWx(Doc().m_Parts.m_BuildConfigs.GetFirst()->m_Name));
    EXPECT_EQ(Doc().m_strCurrentBuildConfig, "Second");
    EXPECT_TRUE(fs::exists(Tree().Path(Folder() + "/out/second.exe").GetString()));
    EXPECT_FALSE(fs::exists(SetupPath().GetString()));

    // Cancelled, the choice builds nothing.
    AnswerModal<CSelectBuildConfiguration>([](CSelectBuildConfiguration& dlg) { PressButton(dlg, wxID_CANCEL); });
    // A cancelled choice has a result of its own, so a caller can tell it from 0, the result of a
    // successful build.
    EXPECT_EQ(Frame().RunBuildCommand(), kBuildNotStarted);
}

TEST_F(ProjectCommandsTest, ThePublishWizardBuildsTheSampleToItsEndAndSavesItsLog)
{
    if (!HaveRuntime())
        GTEST_SKIP() << "the setup runtime stand-ins were not built (no mingw-w64)";
    // Gives the path of a file that collects what the program would open on the desktop, one path
    // to a line. Its content is compared at the end.
    const CString strOpened = FakeDesktopOpener();
    OpenSample();
    wxString strResult;
    CString strLog;
    bool bShotWhileBuilding = false;
    const bool bAllRan = RunWizardFromBuild({
        {CWizardSteps::MEDIA_TYPE,
         [](CPublishWizard& wizard) {
             EXPECT_EQ(wizard.GetTitle(), "Publish Wizard");
             EXPECT_TRUE(SaveWindowSnapshot(wizard, TESSALY_BINARY_DIR "/screenshots/publish_wizard_media_type.png"));
             wizard.PressNext();
         }},
        {CWizardSteps::OUTPUT_LOCATION,
         [](CPublishWizard& wizard) {
             EXPECT_TRUE(SaveWindowSnapshot(wizard, TESSALY_BINARY_DIR "/screenshots/publish_wizard_location.png"));
             wizard.PressNext();
         }},
        {CWizardSteps::BUILDING,
         [&](CPublishWizard& wizard) {
             // The picture is taken while the build compresses, at one of its pauses for the window.
             wizard.GetBuildingPage()->GetLog()->Bind(wxEVT_TEXT, [&, pWizard = &wizard](wxCommandEvent& event) {
                 event.Skip();
                 // The log keeps its earlier lines, so once compression has begun every later text
                 // event would match too. The flag lets just the first one ask for a picture.
                 if (bShotWhileBuilding ||
                     !pWizard->GetBuildingPage()->GetLog()->GetValue().Contains("> Compressing: "))
                     return;
                 bShotWhileBuilding = true;
                 // The picture is put off until the log has finished handling its event.
                 // IsBuilding then proves that the build was still running when the posted call
                 // came.
                 pWizard->CallAfter([pWizard] {
                     EXPECT_TRUE(pWizard->GetBuildingPage()->IsBuilding());
                     EXPECT_TRUE(
                         SaveWindowSnapshot(*pWizard, TESSALY_BINARY_DIR "/screenshots/publish_wizard_building.png"));
                 });
             });
         }},
        {CWizardSteps::FINISHED,
         [&](CPublishWizard& wizard) {
             CPublishWizardFinishedPage& page = *wizard.GetFinishedPage();
             strResult = page.GetLog()->GetValue();
             EXPECT_TRUE(page.GetOpenFolder()->IsEnabled());
             EXPECT_TRUE(SaveWindowSnapshot(wizard, TESSALY_BINARY_DIR "/screenshots/publish_wizard_finished.png"));
             // SaveLog also opens the file it wrote, so calling it before Finish fixes the order
             // of the two paths recorded: the log first, the folder second.
             strLog = page.SaveLog();
             page.GetOpenFolder()->SetValue(true);
             wizard.PressNext();  // Finish
         }},
    });
    EXPECT_TRUE(bAllRan);
    EXPECT_TRUE(bShotWhileBuilding);
    EXPECT_TRUE(strResult.StartsWith("Build completed successfully.:\n\nBuild Summary:\nOutput folder: ")) << strResult;
    EXPECT_NE(strResult.Find("Setup files created:"), wxNOT_FOUND) << strResult;
    EXPECT_FALSE(Doc().IsModified());  // nothing of the configuration changed
    EXPECT_FALSE(Doc().m_Activity.IsBusy());

    const SInspection inspection = InspectSetup(SetupPath());
    EXPECT_EQ(inspection.nStatus, 0) << inspection.strReport;
    EXPECT_NE(inspection.strReport.find("Result: sound"), std::string::npos) << inspection.strReport;

    const std::string strLogName = fs::path(strLog.GetString()).filename().string();
    // The whole name must match: the project's name, digits grouped 2-2-4, then three pairs of
    // digits. A name with anything before or after fails.
    EXPECT_TRUE(std::regex_match(strLogName, std::regex(R"(Sample_\d\d-\d\d-\d{4}_\d\d-\d\d-\d\d\.txt)")))
        << strLogName;
    EXPECT_EQ(fs::path(strLog.GetString()).parent_path(), fs::path(Tree().Path(Folder() + "/out").GetString()));
    const std::string strLogText = ReadWholeFile(strLog.GetString());
    // The saved file has \r\n line ends, whereas the text in the control, checked above, has plain
    // \n.
    EXPECT_NE(strLogText.find("\r\nBuild completed successfully - 0 Error(s), "), std::string::npos) << strLogText;
    // The log opened, then the output folder at Finish; the choice is kept in the preferences.
    EXPECT_EQ(ReadWholeFile(strOpened.GetString()),
              std::string(strLog.GetString()) + "\n" + Tree().Path(Folder() + "/out").GetString() + "\n");
    EXPECT_EQ(Doc().m_Preferences.m_OpenFolderAfterBuild, 1);
    // The file is read as well as the member, since the choice must survive the program and not
    // just this session.
    EXPECT_NE(
        ReadWholeFile(Doc().m_Preferences.GetPath().GetString()).find("<OpenFolderAfterBuild>1</OpenFolderAfterBuild>"),
        std::string::npos);
    // As the other tests of the program expect them: a later Build must not open the wizard.
    Doc().m_Preferences.m_OpenFolderAfterBuild = 0;
    Doc().m_Preferences.m_BuildWithWizard = 0;
    Doc().m_Preferences.m_BuildConfirm = 1;
    // The wizard has stored its choice on disk, so resetting the members alone would leave the 1
    // in the file.
    ASSERT_TRUE(Doc().m_Preferences.Save());
}

TEST_F(ProjectCommandsTest, ACancelledWizardBuildKeepsThePreviousSetupByteForByte)
{
    if (!HaveRuntime())
        GTEST_SKIP() << "the setup runtime stand-ins were not built (no mingw-w64)";
    OpenSample();
    const std::string strPrevious = "the setup of a build before";
    // The earlier setup is a short plain text, so any write to the file by the cancelled build
    // would change its content.
    Tree().Write(Folder() + "/out/" + Doc().m_Parts.m_BuildConfigs.GetFirst()->m_Filename.GetString(), strPrevious);
    wxString strResult;
    bool bCancelAsked = false;
    const bool bAllRan = RunWizardFromBuild({
        {CWizardSteps::MEDIA_TYPE, [](CPublishWizard& wizard) { wizard.PressNext(); }},
        {CWizardSteps::OUTPUT_LOCATION,
         [&](CPublishWizard& wizard) {
             // Cancel comes once the compression has begun, at the build's next pause for the window.
             CHistoryEdit& log = *wizard.GetBuildingPage()->GetLog();
             // Bound before Next is pressed, because that press leads to the build and the first
             // lines could be missed otherwise.
             log.Bind(wxEVT_TEXT, [&, pWizard = &wizard](wxCommandEvent& event) {
                 event.Skip();
                 if (bCancelAsked || !pWizard->GetBuildingPage()->GetLog()->GetValue().Contains("> Compressing: "))
                     return;
                 // Set before the press is posted, so later lines of the log do not post a second
                 // Cancel, which would ask again with no answer left.
                 bCancelAsked = true;
                 pWizard->CallAfter([pWizard] { PressButton(*pWizard, wxID_CANCEL); });
             });
             // Answers are used in the order they are queued: the question about the existing file
             // comes before the build, the one about aborting during it.
             m_Ui.QueueAnswer(IDYES);  // replace the setup there
             m_Ui.QueueAnswer(IDYES);  // "Are you are you want to abort the build?"
             wizard.PressNext();
         }},
        {CWizardSteps::FINISHED,
         [&](CPublishWizard& wizard) {
             strResult = wizard.GetFinishedPage()->GetLog()->GetValue();
             EXPECT_FALSE(wizard.GetFinishedPage()->GetOpenFolder()->IsEnabled());
             wizard.PressNext();
         }},
    });
    EXPECT_TRUE(bAllRan);
    EXPECT_TRUE(bCancelAsked);
    // Exactly two boxes: a third would mean that the wizard asked something again after the abort.
    ASSERT_EQ(m_Ui.Boxes().size(), 2u);
    EXPECT_EQ(m_Ui.Boxes()[0].strCaption, "Output File Exists");
    EXPECT_EQ(m_Ui.Boxes()[1].strText, "Are you are you want to abort the build?");
    EXPECT_EQ(m_Ui.Boxes()[1].strCaption, "Confirm");
    EXPECT_TRUE(strResult.StartsWith("Build aborted.\n\n--------- Errors ---------\n")) << strResult;
    EXPECT_NE(strResult.Find("Error 1000: Build cancelled by user"), wxNOT_FOUND) << strResult;
    EXPECT_EQ(ReadWholeFile(SetupPath().GetString()), strPrevious);
    EXPECT_EQ(Doc().m_Preferences.m_OpenFolderAfterBuild, 0);
}

// Each row drives the wizard to a different end and says whether a change must remain. The title's
// star and the modified flag are checked together, so neither can drift from the other.
TEST_F(ProjectCommandsTest, TheWizardsChangeToTheConfigurationIsKeptAndStarredHoweverTheWizardEnds)
{
    using CStep = CWizardSteps::CStep;
    const CString strOther = Tree().MakeFolder(Folder() + "/other");
    const CStep next = [](CPublishWizard& wizard) { wizard.PressNext(); };
    struct {
        const char* pszCase;
        std::vector<std::pair<CWizardSteps::EPage, CStep>> steps;
        bool bChanged;
    } const rows[] = {
        {"the mode changed and changed back, Finish",
         {{CWizardSteps::MEDIA_TYPE,
           [](CPublishWizard& wizard) {
               // Mode 3 is chosen and Next takes the page away; after Back, mode 0 is chosen
               // again. The configuration ends where it began, so the document must not count as
               // modified although it was touched on the way.
               wizard.GetMediaTypePage()->ChooseMode(3);
               wizard.PressNext();
               PressButton(wizard, wxID_BACKWARD);
           }},
          {CWizardSteps::MEDIA_TYPE,
           [](CPublishWizard& wizard) {
               wizard.GetMediaTypePage()->ChooseMode(0);
               wizard.PressNext();
           }},
          {CWizardSteps::OUTPUT_LOCATION, next},
          {CWizardSteps::FINISHED, next}},
         false},
        {"a new output folder, Cancel on the last page",
         {{CWizardSteps::MEDIA_TYPE, next},
          {CWizardSteps::OUTPUT_LOCATION,
           [&strOther](CPublishWizard& wizard) {
               // Here the value really differs at the end, and Cancel on the last page must not
               // take it back.
               wizard.GetOutputLocationPage()->GetFolderEdit()->ChangeValue(ToWx(strOther));
               wizard.PressNext();
           }},
          {CWizardSteps::FINISHED, [](CPublishWizard& wizard) { PressButton(wizard, wxID_CANCEL); }}},
         true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        // Nothing the row before left may count as unsaved when the sample is opened again.
        Doc().SetModifiedFlag(FALSE);
        OpenSample();
        const CString strFolder = Doc().m_Parts.m_BuildConfigs.GetFirst()->m_OutputFolder;
        // The build fails at once: what the wizard leaves does not hang on the build.
        Doc().m_Parts.m_BuildConfigs.GetFirst()->m_PreBuildProg = Tree().Path(Folder() + "/no such program");
        EXPECT_TRUE(RunWizardFromBuild(row.steps));
        // Gives the frame an idle pass before its title is read.
        Idle();
        // IsModified gives an integer BOOL; the comparison turns it into a bool that can be set
        // against bChanged.
        EXPECT_EQ(Doc().IsModified() != FALSE, row.bChanged);
        EXPECT_EQ(Frame().GetTitle(), row.bChanged ? "Sample.ty8* - Tessaly" : "Sample.ty8 - Tessaly");
        EXPECT_EQ(Doc().m_Parts.m_BuildConfigs.GetFirst()->m_OutputFolder, row.bChanged ? strOther : strFolder);
    }
}

TEST_F(ProjectCommandsTest, TheReportHasExactlyTheThreeSectionsChosenAndOpensWhenDone)
{
    const CString strOpened = FakeDesktopOpener();
    OpenSample();
    const CString strReport = Tree().Path(Folder() + "/reports/Sample_Report.htm");
    bool bAnswered = false;
    AnswerModal<CProjectReportDialog>([&](CProjectReportDialog& dlg) {
        CProjectReportCheckTreeCtrl& tree = *dlg.GetSectionTree();
        // Setting the state alone does not run the tree's reaction to a user's click, so
        // OnCheckChanged is called after it for the same item.
        const auto toggle = [&tree](int nSwitch, int nState) {
            tree.SetCheckState(tree.GetSectionItem(nSwitch), nState);
            tree.OnCheckChanged(tree.GetSectionItem(nSwitch));
        };
        // The full report is switched off first, so that just the sections switched on next remain
        // chosen.
        toggle(REPORT_FULL, REPORT_ITEM_UNCHECKED);
        for (int nSwitch : {REPORT_SESSION_VARIABLES, REPORT_PACKAGES, REPORT_BUILD_CONFIGURATIONS})
            toggle(nSwitch, REPORT_ITEM_CHECKED);
        dlg.GetPathEdit()->ChangeValue(ToWx(strReport));
        dlg.GetOpenWhenDone()->SetValue(true);
        PressButton(dlg, wxID_OK);
        bAnswered = true;
    });
    Command(ID_PROJECT_REPORT);
    ASSERT_TRUE(bAnswered);
    const SParsedReport report = ParseReport(ReadWholeFile(strReport.GetString()));
    EXPECT_TRUE(report.errors.empty()) << report.errors.front();
    // Comparing the whole list checks the order and rules out further sections. "Report Details"
    // comes in addition to the three chosen ones.
    EXPECT_EQ(report.headings,
              (std::vector<std::string>{"Report Details", "Session Variables", "Packages", "Build Configurations"}));
    EXPECT_NE(Output().GetValue().Find("Initializing project report..."), wxNOT_FOUND);
    EXPECT_EQ(ReadWholeFile(strOpened.GetString()), std::string(strReport.GetString()) + "\n");
    // The default of -1 tells a key that was never written from one stored as 0.
    EXPECT_EQ(GetAppProfile().GetProfileInt("Reports", "DisplayReport", -1), 1);
}
