#include "common/tests/ArchiveTestSupport.h"
#include "common/tests/XmlTestSupport.h"
#include "project/GlobalIncludeFileList.h"
#include "project/GlobalIncludeLuaFile.h"
#include "project/PrimerFile.h"
#include "project/SessionVariableManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

TEST(PrimerFileTest, NewPrimerWritesItsDefaultsAndRoundTrips)
{
    CPrimerFile primer;
    primer.m_SourcePath = "/src/pre.dll";
    auto pDoc = NewRootDocument();
    ASSERT_TRUE(primer.WriteXML(*pDoc));
    EXPECT_NE(
        pDoc->GetDocumentText().Find("<DeleteOnExit>1</DeleteOnExit>\r\n<NeededByUninstall>0</NeededByUninstall>"), -1);
    CPrimerFile read;
    read.m_DeleteOnExit = 0;
    auto pRead = Reparse(*pDoc, "PrimerFile");
    ASSERT_TRUE(read.ReadXML(*pRead));
    EXPECT_EQ(StoreBytes(read), StoreBytes(primer));

    primer.m_NeededByUninstall = 1;
    primer.m_BuildConfigs.AddTail("Debug");
    CPrimerFile copy;
    ASSERT_TRUE(BinaryCopy(primer, copy));
    EXPECT_EQ(StoreBytes(copy), StoreBytes(primer));
    EXPECT_EQ(copy.m_BuildConfigs.GetCount(), 2);
}

TEST(PrimerFileTest, MissingBuildConfigsReadAsNoConfigurationAndAMissingElementFails)
{
    auto pDoc = ParseUnderRoot("<X/><PrimerFile><SourcePath>a</SourcePath></PrimerFile>");
    CPrimerFile primer;
    ASSERT_TRUE(primer.ReadXML(*pDoc));
    EXPECT_EQ(primer.m_SourcePath, "a");
    EXPECT_TRUE(primer.m_BuildConfigs.IsEmpty());

    auto pNone = ParseUnderRoot("<X/>");
    EXPECT_FALSE(primer.ReadXML(*pNone));
}

TEST(GlobalIncludeLuaFileTest, MissingBuildConfigsReadAsNoConfiguration)
{
    auto pDoc = ParseUnderRoot("<GlobalIncludeScriptFile><Filename>a.lua</Filename></GlobalIncludeScriptFile>");
    CGlobalIncludeLuaFile script;
    ASSERT_TRUE(script.ReadXML(*pDoc));
    EXPECT_EQ(script.m_Filename, "a.lua");
    EXPECT_TRUE(script.m_BuildConfigs.IsEmpty());
}

TEST(GlobalIncludeLuaFileTest, ScriptTextTravelsInTheBinaryFormOnly)
{
    CGlobalIncludeLuaFile script;
    script.m_Filename = "#TSYDIR#\\Includes\\Scripts\\x.lua";
    script.m_VLReq = 1;
    script.m_ScriptText = "function f() end";

    CExpectedBytes expected;
    expected.U32(1).U32(1).Str("#TSYDIR#\\Includes\\Scripts\\x.lua").Str("function f() end").U16(1).Str("All");
    EXPECT_EQ(StoreBytes(script), expected.Bytes());

    CGlobalIncludeLuaFile viaXml;
    ASSERT_TRUE(XmlRoundTrip(script, viaXml, "GlobalIncludeScriptFile"));
    EXPECT_EQ(viaXml.m_Filename, script.m_Filename);
    EXPECT_EQ(viaXml.m_VLReq, 1);
    EXPECT_EQ(viaXml.m_ScriptText, "");
}

TEST(GlobalIncludeFileListTest, DefaultIncludeNamesTheProgramFolderUnlessTheCurrentFolderHasIt)
{
    const std::filesystem::path previous = std::filesystem::current_path();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("gil_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);

    CGlobalIncludeFileList list;
    list.AddDefaultIncludes();
    std::ofstream(folder / CGlobalIncludeFileList::kDefaultIncludeName) << "-- functions\n";
    list.AddDefaultIncludes();

    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);

    ASSERT_EQ(list.GetCount(), 2);
    auto* pFirst = static_cast<CGlobalIncludeLuaFile*>(list.GetHead());
    auto* pSecond = static_cast<CGlobalIncludeLuaFile*>(list.GetTail());
    EXPECT_EQ(pFirst->m_Filename, "#TSYDIR#\\Includes\\Scripts\\_TSY70_Global_Functions.lua");
    EXPECT_EQ(pFirst->m_VLReq, 1);
    EXPECT_EQ(pSecond->m_Filename, "_TSY70_Global_Functions.lua");
}

TEST(GlobalIncludeFileListTest, LoadingReplacesTheScripts)
{
    CGlobalIncludeFileList source;
    source.AddDefaultIncludes();
    CGlobalIncludeFileList target;
    target.AddDefaultIncludes();
    target.AddDefaultIncludes();
    ASSERT_TRUE(BinaryCopy(source, target));
    EXPECT_EQ(target.GetCount(), 1);
    target.RemoveAll();
    EXPECT_TRUE(target.IsEmpty());
}

TEST(GlobalIncludeFileListTest, ScriptsFolderIsTheProgramsWithoutTrailingSeparator)
{
    CGlobalIncludeFileList list;
    const CString strFolder = list.GetScriptsFolder();
    EXPECT_FALSE(strFolder.IsEmpty());
    EXPECT_NE(strFolder.Right(1), "/");
    EXPECT_EQ(strFolder.Right(16), "Includes/Scripts");
}

TEST(GlobalIncludeLuaFileTest, ExpansionReplacesTheFileName)
{
    CSessionVariableManager vars;
    vars.SetValue("#TSYDIR#", "/opt/t", 0);
    CGlobalIncludeLuaFile script;
    script.m_Filename = "#TSYDIR#\\x.lua";
    script.ExpandSessionVariables(vars);
    EXPECT_EQ(script.m_Filename, "/opt/t\\x.lua");
}
