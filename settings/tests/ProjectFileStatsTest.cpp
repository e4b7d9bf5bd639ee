#include "settings/ProjectFileStats.h"

#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

#include <regex>

TEST(ProjectFileStatsTest, ASavedProjectShowsItsSizeAndTimes)
{
    CTempTree tree;
    const CProjectFileStats stats = CProjectFileStats::ForPath(tree.Write("Rocket.ty8", "12345678"));
    EXPECT_EQ(stats.m_strProjectFile, tree.Path("Rocket.ty8"));
    EXPECT_EQ(stats.m_strSize, CString("8"));
    const std::regex time("[A-Z][a-z]+day, [A-Z][a-z]+ [0-9]{2}, [0-9]{4} - [0-9]{2}:[0-9]{2}:[0-9]{2}");
    for (const CString* pText : {&stats.m_strCreated, &stats.m_strModified, &stats.m_strAccessed})
        EXPECT_TRUE(std::regex_match(pText->Str(), time)) << pText->Str();
}

TEST(ProjectFileStatsTest, AnUnsavedProjectAndAVanishedFileSayWhy)
{
    const CProjectFileStats unsaved = CProjectFileStats::ForPath("");
    for (const CString* pText : {&unsaved.m_strProjectFile, &unsaved.m_strSize, &unsaved.m_strCreated,
                                 &unsaved.m_strModified, &unsaved.m_strAccessed})
        EXPECT_EQ(*pText, CString("Unsaved Document"));
    CTempTree tree;
    const CProjectFileStats gone = CProjectFileStats::ForPath(tree.Path("deleted.ty8"));
    EXPECT_EQ(gone.m_strProjectFile, tree.Path("deleted.ty8"));
    for (const CString* pText : {&gone.m_strCreated, &gone.m_strModified, &gone.m_strAccessed})
        EXPECT_EQ(*pText, CString("Unknown"));
}
