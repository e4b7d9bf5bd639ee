#include "project/ProjectData.h"

#include "common/ObjectListFunctions.h"
#include "common/VLEvent.h"
#include "common/tests/ArchiveTestSupport.h"
#include "common/tests/XmlTestSupport.h"
#include "platform/mfc/ObjectsOf.h"
#include "project/DependencyFile.h"
#include "project/PrimerFile.h"
#include "project/SessionVariableManager.h"
#include "project/SetupDependency.h"

#include <gtest/gtest.h>

namespace {

const char* const kDefaultEventNames[] = {"Global Functions", "On Startup",      "On Pre Install",
                                          "On Install Error", "On Post Install", "On Shutdown"};

const std::string kShutdownScript = "\r\n-- Call this function at the end after all other On Shutdown actions.\r\n"
                                    "-- This will cause the system to be rebooted, if needed.\r\n"
                                    "-- Defined in _TSY70_Global_Functions.lua\r\n"
                                    "-- Do not edit this script unless you know what your are doing\r\n"
                                    "g_HandleSystemReboot();\r\n";

std::vector<CString> EventNames(const CProjectData& data)
{
    std::vector<CString> names;
    for (const auto* pEvent : ObjectsOf<const CVLEvent>(data.m_Events))
        names.push_back(pEvent->m_Name);
    return names;
}

void AddModuleAndPrimer(CProjectData& data)
{
    auto* pModule = new CSetupDependency;
    pModule->m_Name = "VC Runtime";
    pModule->m_RevisionDate = "Friday, March 01, 2024";
    pModule->m_RuntimeTempFolder = "%TempFolder%\\vc";
    pModule->m_DetectFunction = "IsVCInstalled";
    auto* pFile = new CDependencyFile("/deps/vcredist.exe");
    pFile->m_Size = 5;
    pFile->m_StoredSize = 4;
    pModule->m_SupportFiles.AddTail(pFile);
    data.m_DependencyModules.AddTail(pModule);
    auto* pPrimer = new CPrimerFile;
    pPrimer->m_SourcePath = "/src/pre.dll";
    data.m_PrimerFiles.AddTail(pPrimer);
}

void AppendFont(CExpectedBytes& bytes, int nHeight, int nWeight, unsigned nItalic)
{
    bytes.U32(1).U32(static_cast<std::uint32_t>(nHeight)).U32(static_cast<std::uint32_t>(nWeight));
    bytes.U8(nItalic).U8(0).U8(0).U8(0).Str("Arial").U32(1);
}

void AppendTextLine(CExpectedBytes& bytes, unsigned n3d)
{
    bytes.U32(0xFFFFFF).U32(0).U32(0).U8(n3d);
}

}  // namespace

TEST(ProjectDataTest, NewSettingsHaveTheDefaultsAndTheSixEventsInOrder)
{
    CProjectData data;
    EXPECT_EQ(data.m_Create, 1);
    EXPECT_EQ(data.m_Filename, "%TempFolder%\\%ProductName% Setup Log.txt");
    EXPECT_EQ(data.m_ActionDetailLevel, ACTION_DETAIL_ERRORS);
    EXPECT_EQ(data.m_ProjectTheme, "TSY8 Default");
    EXPECT_EQ(data.m_UserPrivilegeLevel, PRIVILEGE_REQUIRE_ADMINISTRATOR);
    EXPECT_EQ(EventNames(data), std::vector<CString>(std::begin(kDefaultEventNames), std::end(kDefaultEventNames)));
    const CVLEvent* pError = data.FindEvent("on install error");
    ASSERT_NE(pError, nullptr);
    EXPECT_EQ(pError->m_Args, "number e_ErrorCode, string e_ErrorMsgID");
    const CVLEvent* pShutdown = data.FindEvent("On Shutdown");
    ASSERT_NE(pShutdown, nullptr);
    EXPECT_EQ(pShutdown->m_Script.GetLength(), 263);
    EXPECT_EQ(pShutdown->m_Script, kShutdownScript.c_str());
}

TEST(ProjectDataTest, BinaryFormWithAPrimerFileAndADependencyModuleIsTheRuntimeLayout)
{
    CProjectData data;
    AddModuleAndPrimer(data);
    data.m_ActionPlugins.AddTail("Plugins\\zip.lmd");
    data.m_UserPrivilegeLevel = PRIVILEGE_AS_INVOKER;  // not part of this layout

    CExpectedBytes expected;
    expected.U32(1).U8(1).Str("%TempFolder%\\%ProductName% Setup Log.txt").U8(0).U8(1).U8(0).U8(0).U8(0).U8(0);
    // Background window settings.
    expected.U32(1).U8(0).U32(0).U32(1).U32(0x808000).U32(0xE3C2B4).U32(0xB67159).Str("").U8(0).Str("").U8(0).U8(0);
    expected.Str("%ProductName%");
    AppendFont(expected, -37, 700, 1);
    AppendTextLine(expected, 1);
    expected.Str("v%ProductVer%");
    AppendFont(expected, -18, 700, 1);
    AppendTextLine(expected, 1);
    expected.Str("%Copyright%. All rights reserved. %CompanyURL%");
    AppendFont(expected, -16, 400, 0);
    AppendTextLine(expected, 0);
    // Setup requirements.
    expected.U32(1).U16(10).U16(0x8000);
    for (int i = 0; i < 9; ++i)
        expected.U16(0xFFFF);
    expected.U32(0).U32(0).U32(0).U32(0).U32(1).U32(0);
    expected.Str("TSY8 Default");
    for (int i = 0; i < 11; ++i)
        expected.Str("");
    expected.U16(1).Str("Plugins\\zip.lmd");
    // Dependency modules (tags 1-4), primer files (5-6), events (7 onwards).
    expected.U16(1).NewClass(1, "CSetupDependency").U32(1).Str("VC Runtime").Str("%TempFolder%\\vc");
    expected.Str("Friday, March 01, 2024").Str("").Str("").Str("IsVCInstalled").Str("");
    expected.U16(1).NewClass(1, "CDependencyFile").U32(1).Str("/deps/vcredist.exe").U64(5).U64(4).Str("");
    expected.U16(1).NewClass(1, "CPrimerFile").U32(1).Str("/src/pre.dll").U32(1).U32(0).U16(1).Str("All");
    expected.U16(6).NewClass(1, "CVLEvent").U32(1).Str("").Str("Global Functions").Str("");
    expected.KnownClass(7).U32(1).Str("").Str("On Startup").Str("");
    expected.KnownClass(7).U32(1).Str("").Str("On Pre Install").Str("");
    expected.KnownClass(7).U32(1).Str("number e_ErrorCode, string e_ErrorMsgID").Str("On Install Error");
    expected.Str("-- These actions are performed is an error occurs while the setup is installing files.\r\n");
    expected.KnownClass(7).U32(1).Str("").Str("On Post Install").Str("");
    expected.KnownClass(7).U32(1).Str("").Str("On Shutdown").Str(kShutdownScript);

    EXPECT_EQ(StoreBytes(data), expected.Bytes());
}

TEST(ProjectDataTest, BinaryCopyReplacesTheListsAndKeepsEveryField)
{
    CProjectData source;
    AddModuleAndPrimer(source);
    source.m_ProjFileAuthor = "Author";
    source.m_BaseFolderExternal = "/ext";
    source.m_MainWindowSettings.m_Footer3d = 1;
    source.m_SetupRequirements.m_RAM = 512;
    static_cast<CVLEvent*>(source.m_Events.GetHead())->m_Script = "x = 1";

    CProjectData copy;
    AddModuleAndPrimer(copy);
    ASSERT_TRUE(BinaryCopy(source, copy));
    EXPECT_EQ(copy.m_DependencyModules.GetCount(), 1);
    EXPECT_EQ(copy.m_PrimerFiles.GetCount(), 1);
    EXPECT_EQ(copy.m_Events.GetCount(), 6);
    EXPECT_EQ(copy.m_ProjFileAuthor, "Author");
    EXPECT_EQ(copy.m_SetupRequirements.m_RAM, 512);
    EXPECT_EQ(StoreBytes(copy), StoreBytes(source));
    auto* pFile = static_cast<CDependencyFile*>(
        static_cast<CSetupDependency*>(copy.m_DependencyModules.GetHead())->m_SupportFiles.GetHead());
    EXPECT_EQ(pFile->m_StoredSize, 4u);
}

TEST(ProjectDataTest, PrivilegeLevelAndRuntimeModulesTravelBesideTheRuntimeLayout)
{
    CProjectData source;
    source.m_UserPrivilegeLevel = PRIVILEGE_HIGHEST_AVAILABLE;
    source.m_RuntimeModules.AddTail("Module B");
    source.m_RuntimeModules.AddTail("Module A");
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        source.Serialize(ar);
        source.SerializeDesignFields(ar);
        ar.Close();
    }
    file.SeekToBegin();
    CProjectData copy;
    CArchive ar(&file, CArchive::load);
    ASSERT_TRUE(ArchiveSafely(ar, [&copy](CArchive& a) {
        copy.Serialize(a);
        copy.SerializeDesignFields(a);
    }));
    EXPECT_EQ(copy.m_UserPrivilegeLevel, PRIVILEGE_HIGHEST_AVAILABLE);
    ASSERT_EQ(copy.m_RuntimeModules.GetCount(), 2);
    EXPECT_EQ(copy.m_RuntimeModules.GetHead(), "Module B");
    EXPECT_EQ(copy.m_RuntimeModules.GetTail(), "Module A");
    copy.SetDefaults();
    EXPECT_TRUE(copy.m_RuntimeModules.IsEmpty());
}

TEST(ProjectDataTest, XmlRoundTripKeepsEveryField)
{
    CProjectData source;
    AddModuleAndPrimer(source);
    source.m_Create = 0;
    source.m_WriteMode = LOG_OVERWRITE;
    source.m_ActionDetailLevel = ACTION_DETAIL_EXTENDED_ERRORS;
    source.m_EnableSilentMode = 1;
    source.m_VerifyArchive = 1;
    source.m_UserProfile = 1;
    source.m_UserPrivilegeLevel = PRIVILEGE_AS_INVOKER;
    source.m_ProjFileNotes = "notes <b>";
    source.m_ActionPlugins.AddTail("a.lmd");
    source.m_MainWindowSettings.m_Headline = "Hello";
    source.m_SetupRequirements.m_ScreenWidth = 800;
    // The build's sizes of a support file are not part of the XML form.
    auto* pFile = static_cast<CDependencyFile*>(
        static_cast<CSetupDependency*>(source.m_DependencyModules.GetHead())->m_SupportFiles.GetHead());
    pFile->m_Size = pFile->m_StoredSize = 0;

    CProjectData read;
    ASSERT_TRUE(XmlRoundTrip(source, read, "ProjectData"));
    EXPECT_EQ(read.m_UserPrivilegeLevel, PRIVILEGE_AS_INVOKER);
    EXPECT_EQ(StoreBytes(read), StoreBytes(source));
}

TEST(ProjectDataTest, ReadingAppendsTheMissingDefaultEventsAfterTheFilesOwn)
{
    auto pDoc = ParseUnderRoot("<ProjectData><Events><Event><Name>On Startup</Name><Script>s()</Script></Event>"
                               "<Event><Name>on shutdown</Name><Script>mine()</Script></Event></Events></ProjectData>");
    CProjectData data;
    ASSERT_TRUE(data.ReadXML(*pDoc));
    EXPECT_EQ(EventNames(data),
              (std::vector<CString>{"On Startup", "on shutdown", "Global Functions", "On Pre Install",
                                    "On Install Error", "On Post Install"}));
    EXPECT_EQ(data.FindEvent("On Shutdown")->m_Script, "mine()");
}

TEST(ProjectDataTest, ReadingIgnoresTheLauncherAndKeepsWhatTheFileLacks)
{
    auto pDoc = ParseUnderRoot("<Other/><ProjectData><Launcher><X>1</X></Launcher>"
                               "<ProjectTheme>Blue</ProjectTheme></ProjectData>");
    CProjectData data;
    data.m_Filename = "kept.txt";
    data.m_UserPrivilegeLevel = PRIVILEGE_HIGHEST_AVAILABLE;
    ASSERT_TRUE(data.ReadXML(*pDoc));
    EXPECT_EQ(data.m_Filename, "kept.txt");
    EXPECT_EQ(data.m_Create, 1);
    EXPECT_EQ(data.m_UserPrivilegeLevel, PRIVILEGE_HIGHEST_AVAILABLE);
    EXPECT_EQ(data.m_ProjectTheme, "Blue");

    auto pNone = ParseUnderRoot("<Other/>");
    EXPECT_FALSE(data.ReadXML(*pNone));
}

TEST(ProjectDataTest, ListsOfTheFileReplaceTheOldOnes)
{
    CProjectData source;
    AddModuleAndPrimer(source);
    auto pDoc = NewRootDocument();
    ASSERT_TRUE(source.WriteXML(*pDoc));
    CProjectData read;
    AddModuleAndPrimer(read);
    AddModuleAndPrimer(read);
    auto pRead = Reparse(*pDoc, "ProjectData");
    ASSERT_TRUE(read.ReadXML(*pRead));
    EXPECT_EQ(read.m_DependencyModules.GetCount(), 1);
    EXPECT_EQ(read.m_PrimerFiles.GetCount(), 1);
    auto* pModule = static_cast<CSetupDependency*>(read.m_DependencyModules.GetHead());
    auto* pFile = static_cast<CDependencyFile*>(pModule->m_SupportFiles.GetHead());
    EXPECT_EQ(pFile->m_SourcePath, "/deps/vcredist.exe");
    EXPECT_EQ(pFile->m_Size, 0u);  // the build's sizes are not saved in XML
}

TEST(ProjectDataTest, SetDefaultsRestoresTheDefaultsAndDeletesTheLists)
{
    CProjectData data;
    AddModuleAndPrimer(data);
    data.m_ProjectTheme = "Mine";
    data.m_UserPrivilegeLevel = PRIVILEGE_AS_INVOKER;
    data.m_Filename = "x";
    data.m_ActionPlugins.AddTail("p");
    DeleteAllObjects(data.m_Events);
    data.SetDefaults();
    EXPECT_EQ(data.m_ProjectTheme, "TSY8 Default");
    EXPECT_EQ(data.m_UserPrivilegeLevel, PRIVILEGE_REQUIRE_ADMINISTRATOR);
    EXPECT_EQ(data.m_Filename, "%TempFolder%\\%ProductName% Setup Log.txt");
    EXPECT_TRUE(data.m_DependencyModules.IsEmpty());
    EXPECT_TRUE(data.m_PrimerFiles.IsEmpty());
    EXPECT_TRUE(data.m_ActionPlugins.IsEmpty());
    EXPECT_EQ(data.m_Events.GetCount(), 6);
}

TEST(ProjectDataTest, ExpansionCoversSourcesModulesLogAndWindowButNotEvents)
{
    CSessionVariableManager vars;
    vars.SetValue("%ProductName%", "App", 1);
    CProjectData data;
    AddModuleAndPrimer(data);
    static_cast<CPrimerFile*>(data.m_PrimerFiles.GetHead())->m_SourcePath = "%ProductName%.dll";
    static_cast<CVLEvent*>(data.m_Events.GetHead())->m_Script = "%ProductName%";
    data.m_ProjFileDesc = "%ProductName%";
    data.ExpandSessionVariables(vars);
    EXPECT_EQ(static_cast<CPrimerFile*>(data.m_PrimerFiles.GetHead())->m_SourcePath, "App.dll");
    EXPECT_EQ(data.m_Filename, "%TempFolder%\\App Setup Log.txt");
    EXPECT_EQ(data.m_MainWindowSettings.m_Headline, "App");
    EXPECT_EQ(static_cast<CVLEvent*>(data.m_Events.GetHead())->m_Script, "%ProductName%");
    EXPECT_EQ(data.m_ProjFileDesc, "%ProductName%");
}
