/*
 * Tests the checks made before a build starts: output name and folder, the program to run
 * afterwards, the languages, and whether the project's scripts compile. The fixture supplies a
 * configuration that passes, and a test then spoils one part of it. Results are error numbers with
 * 0 for success, and the matching text is read from the lines the builder logged. Most tests go
 * through PreBuildChecks; the last two call the script checks directly.
 */
#include "builder/SetupBuilderBase.h"

#include "builder/tests/BuildTestSupport.h"
#include "common/VLEvent.h"
#include "project/SetupDependency.h"
#include "screens/TSYScreenBase.h"

#include <gtest/gtest.h>

namespace {

class SetupBuilderBaseChecksTest : public CBuildFixture {
protected:
    SetupBuilderBaseChecksTest()
    {
        // Together these four make PreBuildChecks return 0. A test that wants one particular error
        // starts from here, since a missing part would be reported in its place; without a
        // language, for example, the result is 2040.
        m_Builder.m_pSettings = &m_Settings;
        m_DocumentConfigCopy.m_OutputFolder = m_Tree.MakeFolder("output");
        m_DocumentConfigCopy.m_Filename = "setup.exe";
        m_Builder.m_Parts.m_Languages.AddTail(new CTSYLanguageMap);
    }
    // Puts a screen with one "On Preload" script at the end of the list. The list keeps the
    // pointer, and nothing here deletes the screen.
    CTSYScreenBase* AddScreen(CObList& list, const char* pszName, const char* pszScript)
    {
        auto* pScreen = new CTSYScreenBase;
        pScreen->m_Name = pszName;
        CVLEvent* pEvent = pScreen->FindEvent("On Preload");
        // A new screen may already have this event. It is then reused, so the screen does not end
        // up with two events of the same name.
        if (!pEvent) {
            pEvent = new CVLEvent("On Preload", "", "");
            pScreen->m_Events.AddTail(pEvent);
        }
        pEvent->m_Script = pszScript;
        list.AddTail(pScreen);
        return pScreen;
    }
};

}  // namespace

TEST_F(SetupBuilderBaseChecksTest, SetupFileNameRules)
{
    // The smallest valid name has five characters, as "a.exe" does, while ".exe" has four and
    // fails on length before its extension counts. The extension is compared without regard to
    // case and only at the very end, so "setup.exe.txt" is refused.
    struct {
        const char* pszName;
        int nResult;
        const char* pszError;
    } const rows[] = {
        {"a.exe", 0, nullptr},
        {"SETUP.EXE", 0, nullptr},
        {"", 1025, "Error 1025: Setup file name cannot be empty."},
        {".exe", 1025, "Error 1025: Setup file name must be at least 5 characters."},
        {"setup.ex", 1025, "Error 1025: Setup file name must have the .exe file extension."},
        {"setup.exe.txt", 1025, "Error 1025: Setup file name must have the .exe file extension."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        // One builder serves every row, so old lines are removed before the last line is read.
        m_Builder.m_Lines.clear();
        m_DocumentConfigCopy.m_Filename = row.pszName;
        EXPECT_EQ(m_Builder.PreBuildChecks(), row.nResult);
        if (row.pszError) {
            EXPECT_EQ(m_Builder.m_Lines.back(), row.pszError);
        }
    }
}

TEST_F(SetupBuilderBaseChecksTest, MissingOutputFolderIsCreated)
{
    // None of the three levels exists yet and the path ends in a slash. The check creates the
    // whole chain and does not count a missing folder as an error.
    m_DocumentConfigCopy.m_OutputFolder = m_Tree.Path("new/output/folder/");
    ASSERT_EQ(m_Builder.PreBuildChecks(), 0);
    EXPECT_TRUE(m_Tree.Exists("new/output/folder"));
}

TEST_F(SetupBuilderBaseChecksTest, ProgramsMustExistAndAProjectNeedsALanguage)
{
    m_DocumentConfigCopy.m_PostBuildProg = m_Tree.Path("post.sh");
    EXPECT_EQ(m_Builder.PreBuildChecks(), 2002);
    EXPECT_EQ(m_Builder.m_Lines.back(),
              "Error 2002: Run after build program \"" + std::string(m_Tree.Path("post.sh")) + "\" does not exist.");

    // Once the program exists, 2002 is gone and the missing language becomes the reported error.
    m_DocumentConfigCopy.m_PostBuildProg = m_Tree.Write("post.sh");
    DeleteAllObjects(m_Builder.m_Parts.m_Languages);
    EXPECT_EQ(m_Builder.PreBuildChecks(), 2040);
}

// The first screen compiles and the other two do not. Exactly one 3100 is expected, naming
// "Options", so the third screen is never reported.
TEST_F(SetupBuilderBaseChecksTest, FirstBrokenScreenStopsTheCheck)
{
    AddScreen(m_Builder.m_Parts.m_BeforeScreens, "Welcome", "x = 1");
    AddScreen(m_Builder.m_Parts.m_BeforeScreens, "Options", "\r\n\r\n  if x then\r\n");
    AddScreen(m_Builder.m_Parts.m_BeforeScreens, "Ready", "broken(");
    EXPECT_EQ(m_Builder.PreBuildChecks(), 3100);
    ASSERT_EQ(m_Builder.CountLinesWith("Error 3100"), 1);
    const std::string line = m_Builder.LinesFrom("Error 3100").front();
    // The prefix ends at "Line=", so the number after it is left open; the detail is checked
    // separately below.
    EXPECT_EQ(line.rfind("Error 3100: Script Error: [Location=\"Before Installing Screens: Options\", Event "
                         "\"On Preload\", Line=",
                         0),
              0u)
        << line;
    EXPECT_NE(line.find("Error Detail: ['end' expected (to close 'if' at line 3) near '<eof>']"), std::string::npos)
        << line;
}

TEST_F(SetupBuilderBaseChecksTest, DependencyScriptsAreNamedByTheirModule)
{
    auto* pModule = new CSetupDependency;
    pModule->m_Name = "Runtime";
    // This script compiles, so the error can come only from the installation script, and the
    // message must say so.
    pModule->m_DetectScript = "return true";
    pModule->m_InstallScript = "x = = 1";
    m_Builder.m_Parts.m_ProjectData.m_DependencyModules.AddTail(pModule);
    EXPECT_EQ(m_Builder.PreBuildChecks(), 3100);
    EXPECT_EQ(m_Builder.m_Lines.back(),
              "Error 3100: Script Error: [Location = \"Dependency: Runtime\", Event \"Installation Script\", Line=1] "
              "Error Detail: [unexpected symbol near '='] in [x = = 1]");
}

TEST_F(SetupBuilderBaseChecksTest, CancelAfterAScriptThatCompiled)
{
    AddScreen(m_Builder.m_Parts.m_AfterScreens, "Done", "x = 1");
    CObList events;
    events.AddTail(new CVLEvent("On Startup", "a = 1", ""));
    // The flag is set before the calls and both scripts are valid, so 1000 can come only from the
    // cancel. Each of the two calls logs its own line, which makes two.
    m_Builder.m_bCancel = true;
    EXPECT_EQ(m_Builder.ScriptLocationText(&events, "Project Events"), 1000);
    EXPECT_EQ(m_Builder.CheckScreenListScripts(m_Builder.m_Parts.m_AfterScreens, "After Installing Screens"), 1000);
    EXPECT_EQ(m_Builder.CountLinesWith("Error 1000: Build cancelled by user"), 2);
    // This list is local and holds a plain pointer, so the event has to be deleted by hand.
    DeleteAllObjects(events);
}

// An empty list, a null list and an empty script all count as nothing to check. They return 0 and
// raise no error count.
TEST_F(SetupBuilderBaseChecksTest, EmptyScriptsAndEmptyListsPass)
{
    CObList events;
    EXPECT_EQ(m_Builder.ScriptLocationText(&events, "Project Events"), 0);
    EXPECT_EQ(m_Builder.ScriptLocationText(nullptr, "Project Events"), 0);
    EXPECT_EQ(m_Builder.ScriptErrorText("", "[Location=\"x\", Event \"y\""), 0);
    EXPECT_EQ(m_Builder.GetErrorCount(), 0);
}
