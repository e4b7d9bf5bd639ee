/*
 * Tests design time constants, first the file that gives them new values for an unattended build
 * and then their expansion throughout the configuration and the build's copy of the project. The
 * fixture defines two constants, one of which refers to the other, so expansion has to go through
 * more than one step. Expansion is reached mostly through LocateBuildConfiguration, which also
 * picks the configuration. Logged lines are compared along with the values.
 */
#include "builder/SetupBuilderBase.h"

#include "builder/tests/BuildTestSupport.h"
#include "common/VLEvent.h"
#include "platform/tests/HangGuard.h"
#include "project/BCVar.h"
#include "project/SessionVar.h"

#include <gtest/gtest.h>

namespace {

class SetupBuilderBaseConstantsTest : public CBuildFixture {
protected:
    SetupBuilderBaseConstantsTest()
    {
        m_Builder.m_pSettings = &m_Settings;
        m_DocumentConfigCopy.m_Vars.AddTail(new CBCVar("#VERSION#", "1.2"));
        // Expands in two steps: first to "app-#VERSION#", then to "app-1.2".
        m_DocumentConfigCopy.m_Vars.AddTail(new CBCVar("#NAME#", "app-#VERSION#"));
    }
    const CBCVar* Var(const char* pszName) const { return m_DocumentConfigCopy.FindVar(pszName); }
};

}  // namespace

TEST_F(SetupBuilderBaseConstantsTest, ConstantsFileGivesExistingConstantsNewValues)
{
    // A line is split at its first "=", so the second one yields the value "x=y". Its name has no
    // # signs and does not match "#NAME#": that constant keeps its value and the count stays at 2,
    // though the log has a line for it.
    m_Document.m_strConstantsFile = m_Tree.Write("build.ini", "[Constants]\r\n#VERSION#=2.0\r\nNAME=x=y\r\n");
    ASSERT_EQ(m_Builder.ReadUnattendedConstantsFile(), 0);
    EXPECT_STREQ(Var("#VERSION#")->m_Value, "2.0");
    // Reading the file does not expand anything, so the reference inside this value is still
    // there.
    EXPECT_STREQ(Var("#NAME#")->m_Value, "app-#VERSION#");
    EXPECT_EQ(m_DocumentConfigCopy.m_Vars.GetCount(), 2);
    const std::vector<std::string> expected = {"Reading in unattended build constants file...",
                                               "> Constant set: #VERSION# = 2.0", "> Constant set: NAME = x=y"};
    EXPECT_EQ(m_Builder.m_Lines, expected);
}

TEST_F(SetupBuilderBaseConstantsTest, WithoutAConstantsFileNothingIsRead)
{
    ASSERT_EQ(m_Builder.ReadUnattendedConstantsFile(), 0);
    // Not even the heading line is logged when no file is configured.
    EXPECT_TRUE(m_Builder.m_Lines.empty());
}

TEST_F(SetupBuilderBaseConstantsTest, ConstantsFileThatCannotBeReadIsAnError)
{
    // A path with nothing behind it gives 1026. A folder, a FIFO or a device does exist but cannot
    // be read as a file, and gives 1027.
    struct {
        CString strPath;
        int nResult;
        const char* pszText;
    } const rows[] = {
        {m_Tree.Path("missing.ini"), 1026, "Error 1026: Could not find unattended build constants file: "},
        {m_Tree.MakeFolder("a-folder"), 1027, "Error 1027: Could not read build constants file: "},
        {m_Tree.MakeFifo("pipe.ini"), 1027, "Error 1027: Could not read build constants file: "},
        {"/dev/zero", 1027, "Error 1027: Could not read build constants file: "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.strPath.GetString());
        // Opening a FIFO that has no writer blocks, and /dev/zero never comes to an end, so a
        // reader that simply opened either one would hang the test run.
        CHangGuard guard(row.strPath.GetString());
        m_Builder.m_Lines.clear();
        m_Document.m_strConstantsFile = row.strPath;
        EXPECT_EQ(m_Builder.ReadUnattendedConstantsFile(), row.nResult);
        EXPECT_EQ(m_Builder.m_Lines.back(), row.pszText + std::string(row.strPath));
    }
}

// Puts constants into each kind of place they may stand: configuration fields, a file entry, a
// session variable and an event script.
TEST_F(SetupBuilderBaseConstantsTest, ConstantsExpandInTheConfigurationAndTheBuildCopy)
{
    m_DocumentConfigCopy.m_Filename = "#NAME#.exe";
    // #TSYDIR# is not one of the fixture's constants, yet it has to expand as well, here to
    // "/opt/tessaly".
    m_DocumentConfigCopy.m_OutputFolder = "#TSYDIR#/out";
    auto* pEntry = new CSetupFileData;
    pEntry->m_FullName = "#TSYDIR#/files/#NAME#.txt";
    // Names between percent signs are session variables and pass through unchanged; only the part
    // between # signs is replaced, giving "%AppFolder%\1.2".
    pEntry->m_Dest = "%AppFolder%\\#VERSION#";
    m_Builder.m_Parts.m_ArchiveFiles.AddTail(pEntry);
    m_Builder.m_Parts.m_SessionVars.SetValue("%ProductVer%", "#VERSION#", 1);
    m_Builder.m_Parts.m_SessionVars.SetValue("%Docs%", "%AppFolder%\\docs", 1);
    auto* pEvent = new CVLEvent("On Startup", "x = \"#NAME#\"", "");
    m_Builder.m_Parts.m_ProjectData.m_Events.AddTail(pEvent);

    ASSERT_EQ(m_Builder.LocateBuildConfiguration(), 0);
    EXPECT_STREQ(m_DocumentConfigCopy.m_Filename, "app-1.2.exe");
    EXPECT_STREQ(m_DocumentConfigCopy.m_OutputFolder, "/opt/tessaly/out");
    EXPECT_STREQ(pEntry->m_FullName, "/opt/tessaly/files/app-1.2.txt");
    EXPECT_STREQ(pEntry->m_Dest, "%AppFolder%\\1.2");
    EXPECT_STREQ(m_Builder.m_Parts.m_SessionVars.GetValue("%ProductVer%"), "1.2");
    EXPECT_STREQ(m_Builder.m_Parts.m_SessionVars.GetValue("%Docs%"), "%AppFolder%\\docs");
    EXPECT_STREQ(pEvent->m_Script, "x = \"app-1.2\"");
    const std::vector<std::string> expected = {"Locating build configuration", "> Using build configuration: Default",
                                               "Expanding design time constants"};
    EXPECT_EQ(m_Builder.m_Lines, expected);
}

TEST_F(SetupBuilderBaseConstantsTest, ConstantThatNeverSettlesEndsTheStage)
{
    // The two constants refer to each other, so every replacement brings in a new reference: x#B#
    // becomes xy#A#, then xyx#B#, and so on. The stage has to give up with 1028, reported once.
    m_DocumentConfigCopy.m_Vars.AddTail(new CBCVar("#A#", "x#B#"));
    m_DocumentConfigCopy.m_Vars.AddTail(new CBCVar("#B#", "y#A#"));
    EXPECT_EQ(m_Builder.LocateBuildConfiguration(), 1028);
    EXPECT_EQ(m_Builder.CountLinesWith("Error 1028: Design time constant \"#A#\""), 1);
}

TEST_F(SetupBuilderBaseConstantsTest, CancelDuringTheExpansionIsReportedInsideItAndAgainAfterIt)
{
    // Three entries give the expansion a list to walk through when the cancel arrives.
    for (int i = 0; i < 3; ++i)
        m_Builder.m_Parts.m_ArchiveFiles.AddTail(new CSetupFileData);
    m_Builder.m_nCancelAtTest = 2;
    EXPECT_EQ(m_Builder.LocateBuildConfiguration(), 1000);
    EXPECT_EQ(m_Builder.CountLinesWith("Error 1000: Build cancelled by user"), 2);
}

TEST_F(SetupBuilderBaseConstantsTest, WithoutAConfigurationNothingIsExpanded)
{
    // Without settings there is no configuration. Asking for the expansion directly is then an
    // error, while LocateBuildConfiguration logs a line and succeeds, so a build without one is
    // allowed.
    m_Builder.m_pSettings = nullptr;
    EXPECT_EQ(m_Builder.ExpandDesignTimeConstants(nullptr), 1010);
    EXPECT_EQ(m_Builder.LocateBuildConfiguration(), 0);
    EXPECT_TRUE(m_Builder.HasLine("> Build configuration not specified"));
}
