// The session variables, screens, actions, packages, languages and uninstall settings of the report.

#include "reports/SetupReporter.h"

#include "common/ObjectListFunctions.h"
#include "common/VLEvent.h"
#include "project/SessionVar.h"
#include "project/TSYPackage.h"
#include "reports/tests/ReportTestSupport.h"
#include "screens/ScreenFactory.h"
#include "screens/ScreenKinds.h"
#include "screens/TSYScreenBase.h"

#include <gtest/gtest.h>

namespace {

// Checks the project-wide sections, from session variables to uninstall settings, against the
// exact HTML expected for small projects. EmptyProject clears the lists that a new project may
// fill, and the other helpers add screens, events and file records, so each test knows everything
// that can appear. Page then renders only the requested sections, and most checks look for a block
// that runs up to the closing html tag, which also rules out extra lines after it. The objects
// made with new are handed to the project's lists, so each one may be added only once.
class SetupReporterProjectTest : public CReporterFixture {
protected:
    /// A new project without screens, events, packages or languages.
    CDesignDoc& EmptyProject()
    {
        CDesignDoc& doc = NewProject();
        // Session variables and file lists are not cleared here; the tests on session variables
        // empty theirs themselves. Add any new list of screens or events here, or its defaults
        // will show up in the tests for empty sections.
        for (CObList* pList :
             {&doc.m_Parts.m_BeforeScreens, &doc.m_Parts.m_DuringScreens.m_Screens, &doc.m_Parts.m_AfterScreens,
              &doc.m_Parts.m_UninstallData.m_BeforeScreens, &doc.m_Parts.m_UninstallData.m_DuringScreens.m_Screens,
              &doc.m_Parts.m_UninstallData.m_AfterScreens, &doc.m_Parts.m_ProjectData.m_Events,
              &doc.m_Parts.m_UninstallData.m_Events, &doc.m_Parts.m_Packages, &doc.m_Parts.m_Languages})
            DeleteAllObjects(*pList);
        return doc;
    }

    static CTSYScreenBase& AddScreen(CObList& list, const char* pszName, std::initializer_list<CVLEvent*> events = {})
    {
        CTSYScreenBase* pScreen = CreateScreenByType(SCREEN_KIND_STATIC_TEXT);
        pScreen->m_Name = pszName;
        // Events that the factory gave the screen are deleted first, so the report shows just
        // those passed in. The screen then holds the given pointers themselves, so an event must
        // not be shared between two screens.
        DeleteAllObjects(pScreen->m_Events);
        for (CVLEvent* pEvent : events)
            pScreen->m_Events.AddTail(pEvent);
        list.AddTail(pScreen);
        return *pScreen;
    }

    // Returns a raw heap object that belongs to no one until the caller puts it into a list.
    static CVLEvent* Event(const char* pszName, const char* pszScript) { return new CVLEvent(pszName, pszScript, ""); }

    static CSetupFileData& AddEntry(CObList& list, const char* pszName, std::initializer_list<const char*> packages)
    {
        auto* pEntry = new CSetupFileData;
        pEntry->m_FileName = pszName;
        // This folder is what the package section prints for a folder reference, in place of the
        // mask in m_FileName.
        pEntry->m_Source = "/src/folder";
        // Cleared so that the entry belongs to the named packages only, whatever a new record
        // starts with.
        pEntry->m_Packages.RemoveAll();
        for (const char* pszPackage : packages)
            pEntry->m_Packages.AddTail(pszPackage);
        list.AddTail(pEntry);
        return *pEntry;
    }
};

TEST_F(SetupReporterProjectTest, SessionVariablesSkipTheBuiltInOnes)
{
    CDesignDoc& doc = EmptyProject();
    // The variables of a new project are dropped, so the expected block can hold the complete
    // list.
    doc.m_Parts.m_SessionVars.RemoveAll();
    doc.m_Parts.m_SessionVars.SetValue("%WindowsFolder%", "C:\\Windows", SESSIONVAR_BUILTIN);
    doc.m_Parts.m_SessionVars.SetValue("%ProductName%", "Tool <1>", SESSIONVAR_PRODUCT);
    doc.m_Parts.m_SessionVars.SetValue("%Mine%", "x", SESSIONVAR_CUSTOM);
    const std::string strPage = Page({REPORT_SESSION_VARIABLES});
    // The variables keep the order in which they were added, and the value "Tool <1>" must come
    // out escaped. The built-in variable was added first, so it would stand ahead of %ProductName%
    // if it were not skipped.
    EXPECT_NE(
        strPage.find("<h2>Session Variables</h2>\r\n\r\n"
                     "<p><b>Variable name:</b>  %ProductName%<br>\r\n<b>Variable value:</b>  Tool &lt;1&gt;</p>\r\n"
                     "<p><b>Variable name:</b>  %Mine%<br>\r\n<b>Variable value:</b>  x</p>\r\n</html>"),
        std::string::npos);
    EXPECT_EQ(strPage.find("%WindowsFolder%"), std::string::npos);
}

TEST_F(SetupReporterProjectTest, SessionVariablesOnlyBuiltInGiveTheHeadingAlone)
{
    CDesignDoc& doc = EmptyProject();
    doc.m_Parts.m_SessionVars.RemoveAll();
    doc.m_Parts.m_SessionVars.SetValue("%WindowsFolder%", "C:\\Windows", SESSIONVAR_BUILTIN);
    // The list is not empty here, it merely has nothing to show. The text "No session variables."
    // depends on the unfiltered list, so it appears only after the RemoveAll below.
    EXPECT_NE(Page({REPORT_SESSION_VARIABLES}).find("<h2>Session Variables</h2>\r\n\r\n</html>"), std::string::npos);
    doc.m_Parts.m_SessionVars.RemoveAll();
    EXPECT_NE(
        Page({REPORT_SESSION_VARIABLES}).find("<h2>Session Variables</h2>\r\n\r\n<p>No session variables.</p>\r\n"),
        std::string::npos);
}

TEST_F(SetupReporterProjectTest, EmptyStagesGiveTheirTexts)
{
    EmptyProject();
    // Every stage keeps its heading when it is empty, so the six headings and their texts must
    // follow each other without a gap.
    EXPECT_NE(Page({REPORT_SCREENS})
                  .find("<h2>Screens</h2>\r\n\r\n"
                        "<h3>Before Installing Screens</h3>\r\n\r\n<p>No Before Installing Screens.</p>\r\n"
                        "<h3>While Installing Screen</h3>\r\n\r\n<p>No While Installing Screen.</p>\r\n"
                        "<h3>After Installing Screens</h3>\r\n\r\n<p>No After Installing Screens.</p>\r\n"
                        "<h3>Before Uninstalling Screens</h3>\r\n\r\n<p>No Before Uninstalling Screens.</p>\r\n"
                        "<h3>While Uninstalling Screen</h3>\r\n\r\n<p>No While Uninstalling Screen.</p>\r\n"
                        "<h3>After Uninstalling Screens</h3>\r\n\r\n<p>No After Uninstalling Screens.</p>\r\n"
                        "</html>"),
              std::string::npos);
    // The wording and heading levels differ from stage to stage: the installing stages sit at h4
    // below "Screen Event Actions", the uninstalling ones are h3 headings of their own, and the
    // closing texts are not built to one pattern. Project and uninstall events have a heading but
    // no text for the empty case. The strings are therefore fixed literally and must not be
    // generated from the stage name.
    EXPECT_NE(
        Page({REPORT_ACTIONS})
            .find("<h2>Actions</h2>\r\n\r\n<h3>Project Event Actions</h3>\r\n\r\n"
                  "<h3>Screen Event Actions</h3>\r\n\r\n"
                  "<h4>Before Installing Screen Actions</h4>\r\n\r\n<p>No Before Installing Screen actions.</p>\r\n"
                  "<h4>While Installing Screen Actions</h4>\r\n\r\n<p>No While Installing Screen Actions.</p>\r\n"
                  "<h4>After Installing Screen Actions</h4>\r\n\r\n<p>No After Installing Screen Actions.</p>\r\n"
                  "<h3>Before Uninstalling Screen Actions</h3>\r\n\r\n<p>No Before Uninstalling Screen Actions.</p>\r\n"
                  "<h3>While Uninstalling Screen Actions</h3>\r\n\r\n<p>No While Uninstalling Screen Actions.</p>\r\n"
                  "<h3>After Uninstalling Screen Actions</h3>\r\n\r\n<p>No After Uninstalling Screens.</p>\r\n"
                  "<h3>Uninstall Event Actions</h3>\r\n\r\n</html>"),
        std::string::npos);
}

TEST_F(SetupReporterProjectTest, ScreensShowNameAndKindAndActionsShowEveryEvent)
{
    CDesignDoc& doc = EmptyProject();
    // The first script contains a character that has to be escaped, the second is empty: an event
    // without a script is still listed.
    AddScreen(doc.m_Parts.m_BeforeScreens, "Welcome", {Event("On Preload", "a = 1 < 2"), Event("On Next", "")});
    AddScreen(doc.m_Parts.m_UninstallData.m_AfterScreens, "Bye");
    // The kind name is looked up from the same constant that AddScreen uses, so a reworded name
    // does not break this test.
    const CString strKind = GetScreenKindName(SCREEN_KIND_STATIC_TEXT);
    const std::string strScreens = Page({REPORT_SCREENS});
    // The heading tag at the end shows that a screen has just these two lines in the Screens
    // section, although this one also has events.
    EXPECT_NE(strScreens.find("<h3>Before Installing Screens</h3>\r\n\r\n<p><b>Screen ID:</b>  Welcome<br>\r\n"
                              "<b>Screen type:</b>  " +
                              std::string(strKind.GetString()) + "<br>\r\n<h3>"),
              std::string::npos);
    EXPECT_NE(strScreens.find("<h3>After Uninstalling Screens</h3>\r\n\r\n<p><b>Screen ID:</b>  Bye<br>"),
              std::string::npos);
    const std::string strActions = Page({REPORT_ACTIONS});
    // Each event opens its own paragraph below the screen, in the order of the list. The final
    // heading tag proves that nothing follows the second event.
    EXPECT_NE(strActions.find("<h4>Before Installing Screen Actions</h4>\r\n\r\n<p><b>Screen ID:</b>  Welcome<br>\r\n"
                              "<p><b>Event ID:</b>  On Preload<br>\r\n"
                              "<b>Event action script:</b>\r\n<pre><code>a = 1 &lt; 2</code></pre>\r\n"
                              "<p><b>Event ID:</b>  On Next<br>\r\n"
                              "<b>Event action script:</b>\r\n<pre><code></code></pre>\r\n<h4>"),
              std::string::npos)
        << "an empty script still gives its code block";
    // The screen type belongs to the Screens section; the action listing names a screen by its ID
    // alone.
    EXPECT_EQ(strActions.find("Screen type:"), std::string::npos);
}

TEST_F(SetupReporterProjectTest, WhileStagesWithProgressOffCountAsEmpty)
{
    CDesignDoc& doc = EmptyProject();
    AddScreen(doc.m_Parts.m_DuringScreens.m_Screens, "Progress", {Event("On Start", "x()")});
    AddScreen(doc.m_Parts.m_UninstallData.m_DuringScreens.m_Screens, "Removing");
    // The screens stay in their lists and only the flag changes, so the report must look at the
    // flag and not just at whether the list is empty.
    doc.m_Parts.m_DuringScreens.m_ShowProgress = 0;
    doc.m_Parts.m_UninstallData.m_DuringScreens.m_ShowProgress = 0;
    const std::string strPage = Page({REPORT_SCREENS, REPORT_ACTIONS});
    EXPECT_NE(strPage.find("<p>No While Installing Screen.</p>"), std::string::npos);
    EXPECT_NE(strPage.find("<p>No While Installing Screen Actions.</p>"), std::string::npos);
    EXPECT_NE(strPage.find("<p>No While Uninstalling Screen.</p>"), std::string::npos);
    // Both sections are on this page, so neither the screen names nor the event of the first
    // screen's listing may slip in through one of them.
    EXPECT_EQ(strPage.find("Progress"), std::string::npos);
    EXPECT_EQ(strPage.find("Removing"), std::string::npos);

    // Switching the flag back brings the same screen into the report again, which shows that the
    // earlier runs left the list untouched.
    doc.m_Parts.m_DuringScreens.m_ShowProgress = 1;
    EXPECT_NE(Page({REPORT_SCREENS}).find("<h3>While Installing Screen</h3>\r\n\r\n<p><b>Screen ID:</b>  Progress<br>"),
              std::string::npos);
}

TEST_F(SetupReporterProjectTest, GlobalFunctionsEventIsNeverAnAction)
{
    CDesignDoc& doc = EmptyProject();
    // The project list puts the special event between two ordinary ones, and the uninstall list
    // puts it first. So skipping it must neither end the loop nor leave anything between the
    // heading and "On Shutdown".
    doc.m_Parts.m_ProjectData.m_Events.AddTail(Event("On Startup", "start()"));
    doc.m_Parts.m_ProjectData.m_Events.AddTail(Event("Global Functions", "function g() end"));
    // Differs from the special name only in case and therefore counts as an ordinary event.
    doc.m_Parts.m_ProjectData.m_Events.AddTail(Event("global functions", "other()"));
    doc.m_Parts.m_UninstallData.m_Events.AddTail(Event("Global Functions", "function u() end"));
    doc.m_Parts.m_UninstallData.m_Events.AddTail(Event("On Shutdown", "stop()"));
    // The special name has its meaning only in the project and uninstall event lists; on a screen
    // the same name is an action like any other.
    AddScreen(doc.m_Parts.m_AfterScreens, "Done", {Event("Global Functions", "screen()")});
    const std::string strActions = Between(Page({REPORT_ACTIONS}), "<h2>Actions</h2>", "</html>");
    EXPECT_NE(strActions.find("<h3>Project Event Actions</h3>\r\n\r\n<p><b>Event ID:</b>  On Startup<br>"),
              std::string::npos);
    EXPECT_EQ(strActions.find("function g()"), std::string::npos);
    EXPECT_EQ(strActions.find("function u()"), std::string::npos);
    EXPECT_NE(strActions.find("other()"), std::string::npos) << "the name is compared with case";
    EXPECT_NE(strActions.find("screen()"), std::string::npos) << "screen events are all listed";
    EXPECT_NE(strActions.find("<h3>Uninstall Event Actions</h3>\r\n\r\n<p><b>Event ID:</b>  On Shutdown<br>"),
              std::string::npos);
}

TEST_F(SetupReporterProjectTest, PackagesListTheirFilesByExactId)
{
    CDesignDoc& doc = EmptyProject();
    // The install flag is left at its default, which the expected text shows as "Yes"; only the
    // enabled flag is turned off, so the two lines cannot be mixed up unnoticed.
    auto* pCore = new CTSYPackage;
    pCore->m_ID = "Core";
    pCore->m_AddSpace = 120;
    pCore->m_Enabled = 0;
    doc.m_Parts.m_Packages.AddTail(pCore);
    auto* pExtra = new CTSYPackage;
    pExtra->m_ID = "Extra";
    doc.m_Parts.m_Packages.AddTail(pExtra);
    // A file may belong to several packages and is then listed under each: both.dll appears for
    // Core and for Extra.
    AddEntry(doc.m_Parts.m_ArchiveFiles, "both.dll", {"Core", "Extra"});
    // "core" is not "Core". The entry matches no package, so its name must not appear on the page
    // at all.
    AddEntry(doc.m_Parts.m_ArchiveFiles, "case.dll", {"core"});
    AddEntry(doc.m_Parts.m_ArchiveFiles, "*.txt", {"Core"}).m_FldRef = 1;
    AddEntry(doc.m_Parts.m_ExternalFiles, "ext.dat", {"Core"});
    AddEntry(doc.m_Parts.m_ExternalFiles, "*.bin", {"Core"}).m_FldRef = 1;
    const std::string strPage = Page({REPORT_PACKAGES});
    // Core gets four of the five entries, archive ones before external ones and in list order
    // within each. Folder references show "/src/folder" and not their masks. Extra has no
    // additional space set and reports 0, and only both.dll follows under it.
    EXPECT_NE(strPage.find("<h2>Packages</h2>\r\n\r\n"
                           "<p><b>Package ID:</b>  Core<br>\r\n"
                           "<b>Additional disk space:</b>  120<br>\r\n"
                           "<b>Install:</b>  Yes<br>\r\n"
                           "<b>Enabled:</b>  No<br>\r\n"
                           "<h4>Files in Package</h4>\r\n\r\n"
                           "<b>File (Archive):</b>  both.dll<br>\r\n"
                           "<b>Folder Reference (Archive):</b>  /src/folder<br>\r\n"
                           "<b>File (External):</b>  ext.dat<br>\r\n"
                           "<b>Folder Reference (External):</b>  /src/folder<br>\r\n"
                           "<p><b>Package ID:</b>  Extra<br>\r\n"
                           "<b>Additional disk space:</b>  0<br>\r\n"
                           "<b>Install:</b>  Yes<br>\r\n"
                           "<b>Enabled:</b>  Yes<br>\r\n"
                           "<h4>Files in Package</h4>\r\n\r\n"
                           "<b>File (Archive):</b>  both.dll<br>\r\n</html>"),
              std::string::npos)
        << strPage;
    EXPECT_EQ(strPage.find("case.dll"), std::string::npos);
}

TEST_F(SetupReporterProjectTest, NoPackagesGiveTheirText)
{
    EmptyProject();
    EXPECT_NE(Page({REPORT_PACKAGES}).find("<h2>Packages</h2>\r\n\r\n<p>No Packages.</p>\r\n</html>"),
              std::string::npos);
}

TEST_F(SetupReporterProjectTest, LanguagesShowNameDefaultAndPrimaryId)
{
    CDesignDoc& doc = EmptyProject();
    // Unlike packages, an empty language list has no text of its own; the heading stands alone.
    EXPECT_NE(Page({REPORT_LANGUAGES}).find("<h2>Languages</h2>\r\n\r\n</html>"), std::string::npos);
    auto* pGerman = new CTSYLanguageMap;
    pGerman->m_Name = "German";
    // The ID is printed as a plain number, with no language looked up for it.
    pGerman->m_Primary = 7;
    pGerman->m_Default = TRUE;
    doc.m_Parts.m_Languages.AddTail(pGerman);
    EXPECT_NE(Page({REPORT_LANGUAGES})
                  .find("<h2>Languages</h2>\r\n\r\n<p><b>Language name:</b>  German<br>\r\n"
                        "<b>Default language:</b>  Yes<br>\r\n<b>Primary language ID:</b>  7</p>\r\n"),
              std::string::npos);
}

TEST_F(SetupReporterProjectTest, UninstallSettingsWriteAllElevenLines)
{
    CDesignDoc& doc = EmptyProject();
    CUninstallData& data = doc.m_Parts.m_UninstallData;
    data.m_CreateUninstall = TRUE;
    data.m_UninstallFilesFolder = "%AppFolder%\\Uninstall";
    data.m_CfgFile = "uninstall.xml";
    data.m_UninstallEXELocation = "%AppFolder%\\Uninstall\\uninstall.exe";
    // This flag and the start menu one are off while their descriptions are set. The report still
    // prints the descriptions, so a line never depends on the flag before it.
    data.m_CreateCPEntry = FALSE;
    data.m_CPDesc = "Tool & Co";
    data.m_RegKeyName = "Tool";
    data.m_CreateAppFldSC = FALSE;
    data.m_AppFldSCDesc = "Uninstall Tool";
    data.m_LFCreate = 1;
    data.m_LFFilename = "uninstall.log";
    // All eleven lines form one paragraph: the first ten end in a line break and the last closes
    // it. The page ends right after that.
    EXPECT_NE(Page({REPORT_UNINSTALL_SETTINGS})
                  .find("<h2>Uninstall Settings</h2>\r\n\r\n"
                        "<p><b>Create uninstall:</b>  Yes<br>\r\n"
                        "<b>Uninstall files folder:</b>  %AppFolder%\\Uninstall<br>\r\n"
                        "<b>Configuration filename:</b>  uninstall.xml<br>\r\n"
                        "<b>Executable path and filename:</b>  %AppFolder%\\Uninstall\\uninstall.exe<br>\r\n"
                        "<b>List uninstall in control panel:</b>  No<br>\r\n"
                        "<b>Control panel description:</b>  Tool &amp; Co<br>\r\n"
                        "<b>Unique registry key:</b>  Tool<br>\r\n"
                        "<b>Create uninstall shortcut in start menu:</b>  No<br>\r\n"
                        "<b>Shortcut description:</b>  Uninstall Tool<br>\r\n"
                        "<b>Create log file:</b>  Yes<br>\r\n"
                        "<b>Log filename:</b>  uninstall.log</p>\r\n</html>"),
              std::string::npos);
    EXPECT_TRUE(m_Output.HasLine("Generating uninstall settings..."));
}

TEST_F(SetupReporterProjectTest, SectionsFollowTheRunOrder)
{
    EmptyProject();
    // REPORT_RESOURCES is passed ahead of REPORT_UNINSTALL_SETTINGS, yet the loop below expects
    // Uninstall Settings first: the order of the switches does not set the order of the page.
    const std::string strPage =
        Page({REPORT_FULL, REPORT_FILES, REPORT_SESSION_VARIABLES, REPORT_SCREENS, REPORT_ACTIONS, REPORT_PACKAGES,
              REPORT_LANGUAGES, REPORT_RESOURCES, REPORT_UNINSTALL_SETTINGS, REPORT_BUILD_CONFIGURATIONS});
    size_t nLast = 0;
    for (const char* pszHeading : {"Report Details", "Files", "Session Variables", "Screens", "Actions", "Packages",
                                   "Languages", "Uninstall Settings", "Resources", "Build Configurations"}) {
        SCOPED_TRACE(pszHeading);
        // The search includes the h2 tags, so "Files" cannot match the h3 heading "Archive Files",
        // nor "Screens" a stage heading.
        const size_t nAt = strPage.find(std::string("<h2>") + pszHeading + "</h2>");
        // Must be an ASSERT: npos is larger than any position, so a missing heading would pass the
        // order check and then make every later one fail.
        ASSERT_NE(nAt, std::string::npos);
        EXPECT_GT(nAt, nLast);
        nLast = nAt;
    }
}

}  // namespace
