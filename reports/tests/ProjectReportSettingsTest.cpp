/*
 * Checks how the items of the report tree are named, stored and turned into switches, with a
 * profile in a temporary ini file as the store. States go out through SaveItemStates and come back
 * through ReadItemStates, and CollectSwitches reduces them to on or off. The default report path
 * and the display choice use the same profile, which is new for each test.
 */
#include "reports/ProjectReportSettings.h"

#include "platform/tests/TempTree.h"
#include "shell/AppProfile.h"

#include <gtest/gtest.h>

namespace {

constexpr int U = REPORT_ITEM_UNCHECKED;
constexpr int C = REPORT_ITEM_CHECKED;
constexpr int M = REPORT_ITEM_MIXED;

class ProjectReportSettingsTest : public testing::Test {
protected:
    // Must stay declared before m_Profile, whose initializer asks it for the path of the ini file.
    CTempTree m_Tree;
    CAppProfile m_Profile{m_Tree.Path("AppData.ini")};
};

}  // namespace

TEST_F(ProjectReportSettingsTest, TheTreeHasTwelveItemsUnderFullReportAndFiles)
{
    const auto items = CProjectReportSettings::GetItems();
    ASSERT_EQ(items.size(), 12u);
    EXPECT_STREQ(items[0].pszText, "Full Report");
    EXPECT_EQ(items[0].nParent, -1);
    EXPECT_STREQ(items[3].pszText, "Show Verbose File Properties");
    EXPECT_EQ(items[3].nParent, 1);
    EXPECT_STREQ(items[5].pszText, "Screen List");
    EXPECT_STREQ(items[5].pszKey, "Screens");
    EXPECT_STREQ(items[11].pszKey, "Build_Configurations");
    for (size_t i = 4; i < items.size(); ++i)
        EXPECT_EQ(items[i].nParent, 0) << items[i].pszText;
}

TEST_F(ProjectReportSettingsTest, AFirstRunChecksEveryItemAndStoredStatesComeBackExactly)
{
    for (int nState : CProjectReportSettings::ReadItemStates(m_Profile))
        EXPECT_EQ(nState, C);
    // Index 2 is the item stored as File_Properties, so its U must turn up under that key below.
    const CReportItemStates states = {M, M, U, C, U, C, C, C, C, C, C, C};
    CProjectReportSettings::SaveItemStates(m_Profile, states);
    EXPECT_EQ(CProjectReportSettings::ReadItemStates(m_Profile), states);
    EXPECT_EQ(m_Profile.GetProfileInt("ReportPrefs", "File_Properties", -1), U);
}

TEST_F(ProjectReportSettingsTest, AStoredStateOutsideOneToThreeGivesUnchecked)
{
    // A stored value outside 1 to 3 reads as unchecked, unlike a value that was never stored,
    // which reads as checked.
    for (int nStored : {0, 4, 9, -1}) {
        SCOPED_TRACE(nStored);
        ASSERT_TRUE(m_Profile.WriteProfileInt("ReportPrefs", "Packages", nStored));
        EXPECT_EQ(CProjectReportSettings::ReadItemStates(m_Profile)[REPORT_PACKAGES], U);
    }
}

TEST_F(ProjectReportSettingsTest, SwitchesFollowTheCheckedItemsAndAMixedFilesItemStillWritesFiles)
{
    // Items 0 and 1 have children and count as on when mixed, while a section such as item 4 must
    // be fully checked. In "no file properties" the states M, M, U give 1, 1, 0.
    struct {
        const char* pszCase;
        CReportItemStates states;
        CReportSwitches switches;
    } const rows[] = {
        {"everything", {C, C, C, C, C, C, C, C, C, C, C, C}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"nothing", {U, U, U, U, U, U, U, U, U, U, U, U}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"no file properties", {M, M, U, C, C, C, C, C, C, C, C, C}, {1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"no session variables", {M, C, C, C, U, C, C, C, C, C, C, C}, {1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1}},
        {"three sections", {M, U, U, U, U, C, U, C, U, U, U, C}, {1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1}},
        {"a mixed section counts as off", {M, U, U, U, M, U, U, U, U, U, U, U}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        EXPECT_EQ(CProjectReportSettings::CollectSwitches(row.states), row.switches);
    }
}

TEST_F(ProjectReportSettingsTest, TheReportOfASavedProjectLiesBesideItAndAnUnsavedOnesInTheLastFolder)
{
    EXPECT_EQ(CProjectReportSettings::GetDefaultReportPath("/home/u/Work/App.ty8", "/home/u/Projects", m_Profile),
              "/home/u/Work/Reports/App_Report.htm");
    EXPECT_EQ(CProjectReportSettings::GetDefaultReportPath("", "/home/u/Projects", m_Profile),
              "/home/u/Projects/Project Reports/Report.htm");
    // Only the folder is remembered: after /srv/reports/Other.htm an unsaved project gets
    // /srv/reports/Report.htm.
    CProjectReportSettings::RememberReportFolder(m_Profile, "/srv/reports/Other.htm");
    EXPECT_EQ(CProjectReportSettings::GetDefaultReportPath("", "/home/u/Projects", m_Profile),
              "/srv/reports/Report.htm");
    EXPECT_EQ(CProjectReportSettings::GetDefaultReportPath("/home/u/Work/App.ty8", "/home/u/Projects", m_Profile),
              "/home/u/Work/Reports/App_Report.htm");  // the last folder plays no part here
    // A path without a folder part must leave the remembered folder as it was instead of storing
    // an empty one.
    CProjectReportSettings::RememberReportFolder(m_Profile, "NoFolder.htm");
    EXPECT_EQ(m_Profile.GetProfileString("Settings", "Last Report Folder"), "/srv/reports");
}

TEST_F(ProjectReportSettingsTest, TheReportOpensWhenDoneUnlessTheUserSaidOtherwise)
{
    EXPECT_TRUE(CProjectReportSettings::ReadDisplayReport(m_Profile));
    CProjectReportSettings::WriteDisplayReport(m_Profile, false);
    EXPECT_FALSE(CProjectReportSettings::ReadDisplayReport(m_Profile));
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(m_Profile.GetProfileInt("Reports", "DisplayReport", -1), 0);
}
