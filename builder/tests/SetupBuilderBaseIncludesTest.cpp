/*
 * Runs the builder's steps for excluding files and gathering scripts, primer files and action
 * plugins against a temporary file tree, and checks what they return, log and leave in the project
 * lists. The tests put heap-allocated entries into m_Builder.m_Parts, call a step and read the
 * lists back, so entries from an earlier call are still there for the next. A step returns 0 on
 * success and otherwise an error number, which the logged text usually repeats. The expected
 * results rest on "Default" being the configuration built: entries for "Demo" alone drop out,
 * entries for "All" stay.
 */
#include "builder/SetupBuilderBase.h"

#include "builder/tests/BuildTestSupport.h"
#include "common/ObjectListFunctions.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/tests/HangGuard.h"
#include "platform/tests/StringListTools.h"
#include "project/GlobalIncludeLuaFile.h"
#include "project/PrimerFile.h"
#include "project/TSYLanguageFile.h"
#include "project/TSYMessageID.h"
#include "screens/ScreenKinds.h"
#include "screens/TSYCtrlScrollingText.h"
#include "screens/TSYScreenBase.h"

#include <gtest/gtest.h>

namespace {

class SetupBuilderBaseIncludesTest : public CBuildFixture {
protected:
    // Registers the two configuration names that the tests assign to entries. The builder gets
    // only a pointer to the settings, so m_Settings has to stay alive as long as the builder uses
    // it.
    SetupBuilderBaseIncludesTest()
    {
        m_Builder.m_pSettings = &m_Settings;
        m_Builder.m_Parts.m_BuildConfigs.AddConfig("Default");
        m_Builder.m_Parts.m_BuildConfigs.AddConfig("Demo");
    }
    // The list stores the raw pointer, so the returned script is the very object a later step
    // fills in. It may be read only while the entry is still in the list.
    CGlobalIncludeLuaFile* AddScript(const CString& strName, std::initializer_list<const char*> configs = {"All"})
    {
        auto* pScript = new CGlobalIncludeLuaFile;
        pScript->m_Filename = strName;
        SetListItems(pScript->m_BuildConfigs, configs);
        m_Builder.m_Parts.m_GlobalIncludes.AddTail(pScript);
        return pScript;
    }
    // Keeps list order, so a comparison with the result also checks where the builder inserted its
    // own entry.
    std::vector<std::string> ScriptNames() const
    {
        std::vector<std::string> names;
        for (const auto* pInclude : ObjectsOf<CGlobalIncludeLuaFile>(m_Builder.m_Parts.m_GlobalIncludes))
            names.emplace_back(pInclude->m_Filename);
        return names;
    }
    // Adds the entry to the project's list, which is the input of GatherPrimerFiles. The paths
    // that come out of it are in m_Builder.m_PrimerFiles, a separate list of strings.
    CPrimerFile* AddPrimer(const CString& strPath, std::initializer_list<const char*> configs = {"All"})
    {
        auto* pPrimer = new CPrimerFile;
        pPrimer->m_SourcePath = strPath;
        SetListItems(pPrimer->m_BuildConfigs, configs);
        m_Builder.m_Parts.m_ProjectData.m_PrimerFiles.AddTail(pPrimer);
        return pPrimer;
    }
};

}  // namespace

TEST_F(SetupBuilderBaseIncludesTest, FilesOutsideTheConfigurationAreExcluded)
{
    CSetupFileData* pAll = AddFile(m_Builder.m_Parts.m_ArchiveFiles, "all.txt", "a");
    CSetupFileData* pDemo = AddFile(m_Builder.m_Parts.m_ArchiveFiles, "demo.txt", "d");
    SetListItems(pDemo->m_BuildConfigs, {"Demo"});
    CSetupFileData* pBoth = AddFile(m_Builder.m_Parts.m_ExternalFiles, "both.txt", "b");
    // One matching name is enough: this file also lists "Demo" but stays because "Default" is
    // among its names.
    SetListItems(pBoth->m_BuildConfigs, {"Demo", "Default"});
    CSetupFileData* pNone = AddFile(m_Builder.m_Parts.m_ExternalFiles, "none.txt", "n");
    // An empty list means the file belongs to no configuration, not to all of them, so the file is
    // dropped.
    SetListItems(pNone->m_BuildConfigs, {});

    ASSERT_EQ(m_Builder.ExcludeFilesNotInBuildConfig(), 0);
    // The whole log is compared, which fixes the order too: archive files are handled before
    // external files, and the total covers both lists, here 1 + 1 = 2.
    const std::vector<std::string> expected = {
        "Excluding files not in current build configuration...",
        "> Archive File Excluded: " + std::string(m_Tree.Path("files/demo.txt")),
        "> External File Excluded: " + std::string(m_Tree.Path("files/none.txt")),
        "> 2 files excluded from build",
    };
    EXPECT_EQ(m_Builder.m_Lines, expected);
    ASSERT_EQ(m_Builder.m_Parts.m_ArchiveFiles.GetCount(), 1);
    // Comparing pointers shows that the original entry stayed in place and was not replaced by a
    // copy.
    EXPECT_EQ(m_Builder.m_Parts.m_ArchiveFiles.GetHead(), pAll);
    ASSERT_EQ(m_Builder.m_Parts.m_ExternalFiles.GetCount(), 1);
    EXPECT_EQ(m_Builder.m_Parts.m_ExternalFiles.GetHead(), pBoth);
}

TEST_F(SetupBuilderBaseIncludesTest, CancelWhileExcludingStopsBothLists)
{
    AddFile(m_Builder.m_Parts.m_ArchiveFiles, "a.txt", "a");
    AddFile(m_Builder.m_Parts.m_ExternalFiles, "b.txt", "b");
    // This file would be dropped in an uncancelled run, so finding it still in the list below
    // proves that the second list was not processed.
    SetListItems(static_cast<CSetupFileData*>(m_Builder.m_Parts.m_ExternalFiles.GetHead())->m_BuildConfigs, {"Demo"});
    m_Builder.m_bCancel = true;
    EXPECT_EQ(m_Builder.ExcludeFilesNotInBuildConfig(), 1000);
    EXPECT_EQ(m_Builder.m_Parts.m_ExternalFiles.GetCount(), 1);
    // The summary line is written even after a cancel, and it counts what was really removed.
    EXPECT_EQ(m_Builder.m_Lines.back(), "> 0 files excluded from build");
}

TEST_F(SetupBuilderBaseIncludesTest, ConstantDefinitionsComeFirstAndExcludedScriptsAreGone)
{
    AddScript(m_Tree.Write("scripts/one.lua", "one = 1"));
    AddScript(m_Tree.Write("scripts/demo.lua", "demo = 1"), {"Demo"});
    AddScript(m_Tree.Write("scripts/three.lua", "three = 3"));
    // The second constant has no Value element and must be left out of the generated script,
    // without failing the step.
    m_Tree.Write("data/_constants.xml",
                 "<Constants><Constant><Name>A</Name><Value>1</Value></Constant>"
                 "<Constant><Name>NOVALUE</Name></Constant>"
                 "<Constant><Name>B</Name><Value>two</Value></Constant></Constants>");
    m_Tree.Write("data/_ctrl_IDs.xml",
                 "<Constants><Constant><Name>CTRL_BUTTON_NEXT</Name><Value>100</Value>"
                 "</Constant></Constants>");

    // Exclusion has to run before inclusion; otherwise demo.lua would still be in the list when
    // the scripts are loaded.
    ASSERT_EQ(m_Builder.ExcludeGlobalScriptFiles(), 0);
    ASSERT_EQ(m_Builder.IncludeGlobalScriptFiles(), 0);
    EXPECT_EQ(m_Builder.CountLinesWith("> Script File Excluded: "), 1);
    // The generated definitions take the head of the list, ahead of the project's scripts, so that
    // those can use the constants. The two remaining scripts keep their relative order.
    const std::vector<std::string> names = {"Constant Definitions", std::string(m_Tree.Path("scripts/one.lua")),
                                            std::string(m_Tree.Path("scripts/three.lua"))};
    EXPECT_EQ(ScriptNames(), names);
    const auto* pDefinitions = static_cast<CGlobalIncludeLuaFile*>(m_Builder.m_Parts.m_GlobalIncludes.GetHead());
    // The general constants come before the control IDs. Values are written as they stand, so
    // "two" gets no quotes, and each assignment ends with a semicolon and CRLF.
    EXPECT_STREQ(pDefinitions->m_ScriptText, "A=1;\r\nB=two;\r\nCTRL_BUTTON_NEXT=100;\r\n");
    const auto* pThree = static_cast<CGlobalIncludeLuaFile*>(m_Builder.m_Parts.m_GlobalIncludes.GetTail());
    EXPECT_STREQ(pThree->m_ScriptText, "three = 3");
}

TEST_F(SetupBuilderBaseIncludesTest, RelativeIncludeNamesAreTheProjectsFirst)
{
    // A bare file name is looked up in the project folder, which is why the script is written
    // there while the entry carries no path.
    m_Tree.Write("project/helpers.lua", "project = true");
    CGlobalIncludeLuaFile* pScript = AddScript("helpers.lua");
    ASSERT_EQ(m_Builder.IncludeGlobalScriptFiles(), 0);
    EXPECT_STREQ(pScript->m_ScriptText, "project = true");

    // The first call put its definitions entry at the head. RemoveHead only unlinks the entry, so
    // it is deleted here, and the second call starts without an old definitions entry.
    delete m_Builder.m_Parts.m_GlobalIncludes.RemoveHead();
    AddScript("nowhere-at-all.lua");
    EXPECT_EQ(m_Builder.IncludeGlobalScriptFiles(), 1022);
    // The message shows the name as the project gives it, not a path tried during the lookup.
    EXPECT_EQ(m_Builder.m_Lines.back(), "Error 1022: Failed to load global include file: nowhere-at-all.lua");
}

TEST_F(SetupBuilderBaseIncludesTest, AnIncludeScriptThatIsAFifoOrADeviceFailsAtOnce)
{
    for (const CString& strName : {m_Tree.MakeFifo("project/pipe.lua"), CString("/dev/zero")}) {
        SCOPED_TRACE(strName.GetString());
        // Opening a FIFO that has no writer normally blocks, and reading /dev/zero never reaches
        // an end. The guard lives for one loop round, so it covers the call that could hang.
        CHangGuard guard(strName.GetString());
        // Clears what the previous round left. With the FIFO entry still in the list, the second
        // round would fail on that name instead of on /dev/zero.
        DeleteAllObjects(m_Builder.m_Parts.m_GlobalIncludes);
        AddScript(strName);
        EXPECT_EQ(m_Builder.IncludeGlobalScriptFiles(), 1022);
        EXPECT_EQ(m_Builder.m_Lines.back(), "Error 1022: Failed to load global include file: " + strName.Str());
    }
}

TEST_F(SetupBuilderBaseIncludesTest, ControlIdsFileIsOptionalButTheConstantsFileIsNot)
{
    // Nothing in this test writes _ctrl_IDs.xml, and the step must still succeed with the
    // constants alone.
    ASSERT_EQ(m_Builder.IncludeGlobalScriptFiles(), 0);
    EXPECT_STREQ(static_cast<CGlobalIncludeLuaFile*>(m_Builder.m_Parts.m_GlobalIncludes.GetHead())->m_ScriptText,
                 "SW_SHOW=5;\r\n");

    delete m_Builder.m_Parts.m_GlobalIncludes.RemoveHead();
    // The file exists and is well-formed XML, but its root element is wrong, which is enough for
    // error 1023.
    m_Tree.Write("data/_constants.xml", "<NotConstants/>");
    EXPECT_EQ(m_Builder.IncludeGlobalScriptFiles(), 1023);
    // A failed run must not leave a half-made definitions entry behind. The check works only
    // because the entry of the first run was removed above.
    EXPECT_TRUE(m_Builder.m_Parts.m_GlobalIncludes.IsEmpty());
}

TEST_F(SetupBuilderBaseIncludesTest, PrimerFilesOfOtherConfigurationsAreDroppedAndMissingOnesFail)
{
    const CString strKept = m_Tree.Write("primer/kept.dll");
    AddPrimer(strKept);
    AddPrimer(m_Tree.Write("primer/demo.dll"), {"Demo"});
    ASSERT_EQ(m_Builder.GatherPrimerFiles(&m_Writer), 0);
    EXPECT_EQ(ListStrings(m_Builder.m_PrimerFiles), std::vector<std::string>{std::string(strKept)});
    // The entry of the other configuration is removed from the project's own list too, not merely
    // skipped while the paths are gathered.
    EXPECT_EQ(m_Builder.m_Parts.m_ProjectData.m_PrimerFiles.GetCount(), 1);
    EXPECT_TRUE(m_Builder.HasLine("> Primer File Excluded: " + std::string(m_Tree.Path("primer/demo.dll"))));
    // The writer is handed the address of the builder's list, not a copy, so the list must outlive
    // the writer's use of it.
    EXPECT_EQ(m_Writer.m_pPrimerFiles, &m_Builder.m_PrimerFiles);

    AddPrimer(m_Tree.Path("primer/missing.dll"));
    EXPECT_EQ(m_Builder.GatherPrimerFiles(&m_Writer), 2050);
    EXPECT_EQ(m_Builder.m_Lines.back(),
              "Error 2050: Primer file not found: " + std::string(m_Tree.Path("primer/missing.dll")));
    // The missing file is still in the project list, yet the result is 1010 and not 2050: the null
    // writer is detected before the files are looked at.
    EXPECT_EQ(m_Builder.GatherPrimerFiles(nullptr), 1010);
}

TEST_F(SetupBuilderBaseIncludesTest, ScrollingTextFilesBecomePrimerFilesNamedInTheLaunchFolder)
{
    const CString strLicense = m_Tree.Write("texts/license.txt", "terms");
    auto* pScreen = new CTSYScreenBase;
    pScreen->m_ScreenKind = SCREEN_KIND_LICENSE_AGREEMENT;
    auto* pTable = new CTSYLanguageFile;
    pTable->AddMessage("IDS_CTRL_SCROLLTEXT_FILE", strLicense);
    // Both messages name the same file, but only the first ID is the one the builder follows. The
    // second is there to show that other messages stay untouched.
    pTable->AddMessage("IDS_CTRL_SCROLLTEXT_FILE_2", strLicense);
    pScreen->GetLanguageFiles().AddTail(pTable);
    m_Builder.m_Parts.m_BeforeScreens.AddTail(pScreen);

    ASSERT_EQ(m_Builder.GatherPrimerFiles(&m_Writer), 0);
    EXPECT_EQ(ListStrings(m_Builder.m_PrimerFiles), std::vector<std::string>{std::string(strLicense)});
    const auto* pPrimer = static_cast<CPrimerFile*>(m_Builder.m_Parts.m_ProjectData.m_PrimerFiles.GetHead());
    // The generated entry is needed only while the setup runs: it is deleted on exit and not kept
    // for the uninstaller.
    EXPECT_EQ(pPrimer->m_DeleteOnExit, 1u);
    EXPECT_EQ(pPrimer->m_NeededByUninstall, 0u);
    // The build machine's path is replaced by the place where the file will be at run time. Only
    // the file name survives, so ".../texts/license.txt" becomes "%TempLaunchFolder%\license.txt".
    EXPECT_STREQ(pTable->FindMessage("IDS_CTRL_SCROLLTEXT_FILE")->m_Text, "%TempLaunchFolder%\\license.txt");
    EXPECT_STREQ(pTable->FindMessage("IDS_CTRL_SCROLLTEXT_FILE_2")->m_Text, strLicense);
}

TEST_F(SetupBuilderBaseIncludesTest, TextGivenInTheScrollingTextControlNeedsNoPrimerFile)
{
    auto* pScreen = new CTSYScreenBase;
    pScreen->m_ScreenKind = SCREEN_KIND_SCROLLING_TEXT;
    auto* pControl = new CTSYCtrlScrollingText;
    pControl->m_ID = 400;
    // With this value the control carries its text itself, so the file named in the language table
    // is ignored.
    pControl->m_SpecifyType = 1;
    pScreen->GetControlList().AddTail(pControl);
    auto* pTable = new CTSYLanguageFile;
    // The file really exists, so the empty result below cannot come from a failed lookup.
    pTable->AddMessage("IDS_CTRL_SCROLLTEXT_FILE", m_Tree.Write("texts/readme.txt"));
    pScreen->GetLanguageFiles().AddTail(pTable);
    m_Builder.m_Parts.m_AfterScreens.AddTail(pScreen);
    ASSERT_EQ(m_Builder.GatherPrimerFiles(&m_Writer), 0);
    EXPECT_TRUE(m_Builder.m_PrimerFiles.IsEmpty());
}

TEST_F(SetupBuilderBaseIncludesTest, PluginsBringTheirSupportFilesOnce)
{
    const CString strPlugin = m_Tree.Write("plugins/Tools/zip.lmd", "MZ");
    // The .deps file shares the plugin's base name and separates entries with "|". The empty entry
    // between the two bars is skipped, and the second zlib.dll adds nothing, so four fields give
    // two support files.
    m_Tree.Write("plugins/Tools/zip.deps", "zlib.dll||sub/help.txt|zlib.dll");
    m_Tree.Write("plugins/Tools/zlib.dll");
    m_Tree.Write("plugins/Tools/sub/help.txt");
    // The project stores the plugin under a relative name with a backslash; this map turns it into
    // the full path on disk.
    m_Document.m_Plugins["Tools\\zip.lmd"] = strPlugin.GetString();
    m_Builder.m_Parts.m_ProjectData.m_ActionPlugins.AddTail("Tools\\zip.lmd");

    ASSERT_EQ(m_Builder.IncludeActionPlugins(&m_Writer), 0);
    // The plugin comes first, then its support files in the order of the .deps file, resolved
    // against the plugin's own folder.
    const std::vector<std::string> expected = {std::string(strPlugin),
                                               std::string(m_Tree.Path("plugins/Tools/zlib.dll")),
                                               std::string(m_Tree.Path("plugins/Tools/sub/help.txt"))};
    EXPECT_EQ(ListStrings(m_Builder.m_PrimerFiles), expected);
    EXPECT_EQ(m_Builder.m_Lines.front(), "Including Action Plugins...");
    EXPECT_EQ(m_Builder.CountLinesWith("> Adding plugin support file: "), 2);
}

TEST_F(SetupBuilderBaseIncludesTest, MissingSupportFileOrLibraryFails)
{
    const CString strPlugin = m_Tree.Write("plugins/zip.lmd", "MZ");
    m_Tree.Write("plugins/zip.deps", "gone.dll");
    EXPECT_EQ(m_Builder.AddPluginDependencies(strPlugin, &m_Builder.m_PrimerFiles), 1033);
    EXPECT_EQ(m_Builder.m_Lines.back(),
              "Error 1033: Plugin support file: \"" + std::string(m_Tree.Path("plugins/gone.dll")) + "\" not found.");
    // The error count is saved because the second failure is reported by its return value alone:
    // 3051 comes back and the count must not move.
    const int nErrors = m_Builder.GetErrorCount();
    EXPECT_EQ(m_Builder.AddPluginDependencies(m_Tree.Path("plugins/none.lmd"), &m_Builder.m_PrimerFiles), 3051);
    EXPECT_EQ(m_Builder.GetErrorCount(), nErrors);
}

TEST_F(SetupBuilderBaseIncludesTest, ProjectWithoutPluginsLogsNothing)
{
    EXPECT_EQ(m_Builder.IncludeActionPlugins(&m_Writer), 0);
    // Even the heading line is left out when the plugin list is empty.
    EXPECT_TRUE(m_Builder.m_Lines.empty());
}
