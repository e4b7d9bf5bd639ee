// The Resources and Build Configurations sections of the report.

#include "reports/SetupReporter.h"

#include "common/ObjectListFunctions.h"
#include "common/VLEvent.h"
#include "project/BCVar.h"
#include "project/BuildConfig.h"
#include "project/DependencyFile.h"
#include "project/GlobalIncludeLuaFile.h"
#include "project/PrimerFile.h"
#include "project/SetupDependency.h"
#include "reports/tests/ReportTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Each test starts from EmptyProject, adds just the objects it needs and compares the section's
// exact text. The page is made with one section switch on, so that section comes last and
// everything from its h2 heading up to the closing html tag belongs to it. The expected texts show
// that Between keeps the start marker and leaves out the end marker.
class SetupReporterResourcesTest : public CReporterFixture {
protected:
    /// A new project without dependencies, primer files, events, include scripts, plug-ins or configurations.
    CDesignDoc& EmptyProject()
    {
        CDesignDoc& doc = NewProject();
        // These three lists hold pointers to objects made with new, so the objects themselves have
        // to be deleted. RemoveAll on a list of pointers would drop the entries and leak what they
        // point to.
        DeleteAllObjects(doc.m_Parts.m_ProjectData.m_DependencyModules);
        DeleteAllObjects(doc.m_Parts.m_ProjectData.m_PrimerFiles);
        DeleteAllObjects(doc.m_Parts.m_ProjectData.m_Events);
        doc.m_Parts.m_GlobalIncludes.RemoveAll();
        doc.m_Parts.m_ProjectData.m_ActionPlugins.RemoveAll();
        doc.m_Parts.m_BuildConfigs.RemoveAll();
        return doc;
    }

    // The page is made anew on each call, so a test can change the project between two calls and
    // see the change in the second one.
    std::string Resources() { return Between(Page({REPORT_RESOURCES}), "<h2>Resources</h2>", "</html>"); }
    std::string Configurations()
    {
        return Between(Page({REPORT_BUILD_CONFIGURATIONS}), "<h2>Build Configurations</h2>", "</html>");
    }
};

TEST_F(SetupReporterResourcesTest, EmptyResourcesGiveTheirTexts)
{
    EmptyProject();
    // The exact comparison fixes the order of the five parts and how each one looks when empty.
    // Without an event for the global functions that part has its heading and no text at all, and
    // the script files part is an empty paragraph with no line break before the next heading.
    EXPECT_EQ(Resources(),
              "<h2>Resources</h2>\r\n\r\n"
              "<h3>Dependencies</h3>\r\n\r\n<p>No dependencies configured.</p>\r\n"
              "<h3>Primer Files</h3>\r\n\r\n<p>No primer files included.</p>\r\n"
              "<h3>Global Functions</h3>\r\n\r\n"
              "<h3>Script Files</h3>\r\n\r\n<p></p>"
              "<h3>Plugins</h3>\r\n\r\n<p>No plugins included.</p>\r\n");
}

TEST_F(SetupReporterResourcesTest, DependencyModuleShowsItsLinesAndFiles)
{
    CDesignDoc& doc = EmptyProject();
    auto* pModule = new CSetupDependency;
    pModule->m_Name = "Runtime";
    pModule->m_RevisionDate = "Monday";
    pModule->m_Description = "The <runtime>";
    pModule->m_DetectFunction = "IsThere";
    // The less-than sign here, the angle brackets in the description and the ampersand in the
    // second file name check that the different kinds of lines are escaped, script blocks
    // included.
    pModule->m_DetectScript = "function IsThere() return a < b end";
    pModule->m_InstallScript = "install()";
    pModule->m_RuntimeTempFolder = "rt";
    pModule->m_SupportFiles.AddTail(new CDependencyFile("/deps/a.dll"));
    pModule->m_SupportFiles.AddTail(new CDependencyFile("/deps/b&c.dll"));
    doc.m_Parts.m_ProjectData.m_DependencyModules.AddTail(pModule);
    // The second module has a name and no support files. It gives the text for an empty file list
    // and marks where the first module's output ends.
    auto* pBare = new CSetupDependency;
    pBare->m_Name = "Bare";
    doc.m_Parts.m_ProjectData.m_DependencyModules.AddTail(pBare);
    const std::string strDeps = Between(Resources(), "<h3>Dependencies</h3>", "<h3>Primer Files</h3>");
    // The text is cut where the second module's name line starts, so the equality covers the
    // Runtime module alone, with its lines in order. Were that line absent, find would give npos
    // and substr would return the whole section.
    EXPECT_EQ(strDeps.substr(0, strDeps.find("<b>Dependency name:</b>  Bare")),
              "<h3>Dependencies</h3>\r\n\r\n"
              "<b>Dependency name:</b>  Runtime<br>\r\n"
              "<b>Revision date:</b>  Monday<br>\r\n"
              "<b>Description:</b>  The &lt;runtime&gt;<br>\r\n"
              "<b>Function name:</b>  IsThere<br>\r\n"
              "<b>Detection script:</b>\r\n<pre><code>function IsThere() return a &lt; b end</code></pre>\r\n"
              "<b>Installation script:</b>\r\n<pre><code>install()</code></pre>\r\n"
              "<b>Runtime folder name:</b>  rt<br>\r\n"
              "<h4>Dependency files:</h4>\r\n\r\n"
              "<p>/deps/a.dll</p>\r\n"
              "<p>/deps/b&amp;c.dll</p>\r\n");
    // This can match for the Bare module alone, since the same heading in the Runtime module is
    // followed by the path of a.dll.
    EXPECT_NE(strDeps.find("<h4>Dependency files:</h4>\r\n\r\n<p>There are no dependency files.</p>\r\n"),
              std::string::npos);
}

TEST_F(SetupReporterResourcesTest, PrimerFilesAndPluginsAreListed)
{
    CDesignDoc& doc = EmptyProject();
    auto* pPrimer = new CPrimerFile;
    pPrimer->m_SourcePath = "/primer/help.dll";
    doc.m_Parts.m_ProjectData.m_PrimerFiles.AddTail(pPrimer);
    doc.m_Parts.m_ProjectData.m_ActionPlugins.AddTail("/plugins/a.lmd");
    doc.m_Parts.m_ProjectData.m_ActionPlugins.AddTail("/plugins/b.lmd");
    const std::string strPage = Resources();
    // The pattern runs on into the next h3 heading, which shows that nothing else is written after
    // the single primer file.
    EXPECT_NE(strPage.find("<h3>Primer Files</h3>\r\n\r\n<b>Source path:</b>  /primer/help.dll<br>\r\n<h3>"),
              std::string::npos);
    // Both plugins share one paragraph: it opens before the first path and closes after the last,
    // so its tags must not be written per plugin.
    EXPECT_NE(strPage.find("<h3>Plugins</h3>\r\n\r\n<p><b>Plugin path:</b>  /plugins/a.lmd<br>\r\n"
                           "<b>Plugin path:</b>  /plugins/b.lmd<br>\r\n</p>"),
              std::string::npos);
}

TEST_F(SetupReporterResourcesTest, GlobalFunctionsScriptByExactName)
{
    CDesignDoc& doc = EmptyProject();
    // This name differs from the wanted one in case only, and the event stands first in the list.
    // A search that ignored case would stop here and print never() instead of the function below.
    doc.m_Parts.m_ProjectData.m_Events.AddTail(new CVLEvent("global functions", "never()", ""));
    doc.m_Parts.m_ProjectData.m_Events.AddTail(new CVLEvent("Global Functions", "function f() end", ""));
    EXPECT_NE(Resources().find("<h3>Global Functions</h3>\r\n\r\n<b>Global function script:</b>\r\n"
                               "<pre><code>function f() end</code></pre>\r\n<h3>Script Files"),
              std::string::npos);
    // The tail is the event with the exact name. It stays in the list with an empty script, which
    // gives a text of its own, unlike a project without the event, where nothing follows the
    // heading.
    static_cast<CVLEvent*>(doc.m_Parts.m_ProjectData.m_Events.GetTail())->m_Script.Empty();
    EXPECT_NE(Resources().find("<h3>Global Functions</h3>\r\n\r\n<p>No global function script.</p>\r\n<h3>"),
              std::string::npos);
}

TEST_F(SetupReporterResourcesTest, ScriptFilesAreShownInTheScriptsFolder)
{
    CDesignDoc& doc = EmptyProject();
    auto* pScript = new CGlobalIncludeLuaFile;
    pScript->m_Filename = "helpers.lua";
    doc.m_Parts.m_GlobalIncludes.AddTail(pScript);
    // The folder is asked from the project because the script object holds a bare file name. The
    // report joins the two with a slash, so helpers.lua is shown with its full path.
    const CString strFolder = doc.m_Parts.m_GlobalIncludes.GetScriptsFolder();
    EXPECT_NE(Resources().find(std::string("<h3>Script Files</h3>\r\n\r\n<p><b>Source path:</b>  ") +
                               strFolder.GetString() + "/helpers.lua<br>\r\n</p>"),
              std::string::npos);
}

TEST_F(SetupReporterResourcesTest, ConfigurationShowsPresetProgramsAndConstants)
{
    CDesignDoc& doc = EmptyProject();
    CBuildConfig* pConfig = doc.m_Parts.m_BuildConfigs.AddConfig("Release");
    pConfig->m_OutputFolder = "/out";
    pConfig->m_Filename = "setup.exe";
    // The three segment values work together: the custom mode makes the report show the size and
    // its unit, here 100 and MB, as "Custom - 100 MB".
    pConfig->m_SegmentSizeMode = SEGMENT_SIZE_CUSTOM;
    pConfig->m_CustomSegSize = 100;
    pConfig->m_CustomSegSizeMode = CUSTOM_SEG_SIZE_MB;
    pConfig->m_PreBuildProg = "/usr/bin/prepare";
    pConfig->m_PreBuildWait = 1;
    // No post-build program is set, so this command line must not show up. The exact comparison
    // below would fail on any post-build line.
    pConfig->m_PostBuildCmdLine = "stored but hidden";
    // Constants that a new configuration may start with are removed, so that #VER# is the only one
    // in the expected text.
    pConfig->RemoveAllVars();
    pConfig->m_Vars.AddTail(new CBCVar("#VER#", "1 < 2"));
    // The pre-build program has no command line, which is shown as None, and its wait flag of 1 is
    // shown as Yes.
    EXPECT_EQ(Configurations(),
              "<h2>Build Configurations</h2>\r\n\r\n"
              "<h3>Configuration</h3>\r\n\r\n"
              "<p><b>Configuration name:</b>  Release<br>\r\n"
              "<b>Output folder:</b>  /out<br>\r\n"
              "<b>Setup filename:</b>  setup.exe<br>\r\n"
              "<b>Segment size:</b>  Custom - 100 MB<br>\r\n"
              "<b>Pre-build program:</b>  /usr/bin/prepare<br>\r\n"
              "<b>Command line arguments:</b>  None<br>\r\n"
              "<b>Wait for program to finish running:</b>  Yes<br>\r\n"
              "<h4>Design-time constants</h4>\r\n\r\n"
              "<p><b>Constant name:</b>  #VER#<br>\r\n"
              "<b>Constant value:</b>  1 &lt; 2</p>\r\n");
}

TEST_F(SetupReporterResourcesTest, SegmentSizeTexts)
{
    CDesignDoc& doc = EmptyProject();
    CBuildConfig* pConfig = doc.m_Parts.m_BuildConfigs.AddConfig("Media");
    pConfig->RemoveAllVars();
    // The unit matters for mode 5 alone. Unit 7 has no name, so the text ends after the number and
    // a space, and the unknown mode 6 leaves the value empty. The 100 is the size a new
    // configuration starts with, as the test sets none.
    struct {
        int nMode;
        int nUnit;
        const char* pszText;
    } const rows[] = {
        {0, 0, "Web (Single File)"},
        {1, 0, "1.44 MB Floppy"},
        {2, 0, "CD (650 MB)"},
        {3, 0, "CD (700 MB)"},
        {4, 0, "DVD"},
        {5, 0, "Custom - 100 bytes"},
        {5, 1, "Custom - 100 KB"},
        {5, 7, "Custom - 100 "},
        {6, 0, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        pConfig->m_SegmentSizeMode = row.nMode;
        pConfig->m_CustomSegSizeMode = row.nUnit;
        // The line end is part of the pattern, so a text with something extra behind it does not
        // match. For mode 6 it demands that the line ends right after the label and its two
        // spaces.
        EXPECT_NE(Configurations().find(std::string("<b>Segment size:</b>  ") + row.pszText + "<br>\r\n"),
                  std::string::npos);
    }
}

TEST_F(SetupReporterResourcesTest, ConfigurationWithoutConstantsOrProgramsSaysSo)
{
    CDesignDoc& doc = EmptyProject();
    // Without configurations the section is its bare heading, with no replacement text such as the
    // Resources parts have.
    EXPECT_EQ(Configurations(), "<h2>Build Configurations</h2>\r\n\r\n");
    CBuildConfig* pConfig = doc.m_Parts.m_BuildConfigs.AddConfig("Plain");
    pConfig->RemoveAllVars();
    // Once a program is set its command line is shown, unlike in the preset test, where the same
    // field is filled without a program. The wait flag is left as the configuration starts, which
    // gives No.
    pConfig->m_PostBuildProg = "/usr/bin/publish";
    pConfig->m_PostBuildCmdLine = "--all";
    const std::string strPage = Configurations();
    EXPECT_EQ(strPage.find("Pre-build"), std::string::npos);
    EXPECT_NE(strPage.find("<b>Post-build program:</b>  /usr/bin/publish<br>\r\n"
                           "<b>Command line arguments:</b>  --all<br>\r\n"
                           "<b>Wait for program to finish running:</b>  No<br>\r\n"
                           "<h4>Design-time constants</h4>\r\n\r\n<p>No design-time constants.</p>\r\n"),
              std::string::npos);
}

}  // namespace
