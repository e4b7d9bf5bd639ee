/*
 * Checks how autosave copies are named, listed and purged, in a temporary folder tree. WriteCopies
 * lays down dated files and two decoys, then PurgeAutoSaveCopies runs on the folder with the new
 * copy's path and a level, and ListAutoSaveCopies, which returns oldest first, shows what is left.
 * The new copy must exist before the purge, since it counts towards the level.
 */
#include "document/AutoSaveCopies.h"

#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

namespace {

// Copies named for the minutes 0..n-1 of one hour, and one file that is no copy.
void WriteCopies(const CTempTree& tree, int nCount)
{
    for (int i = 0; i < nCount; ++i) {
        char szName[64];
        std::snprintf(szName, sizeof(szName), "Autosave/autosave_2024-05-01_14-%02d-00.ty8", i);
        tree.Write(szName, "old");
    }
    tree.Write("Autosave/notes.txt", "kept");
    // Its date is older than that of every other copy, so a purge that went into subfolders would
    // delete it first.
    tree.Write("Autosave/sub/autosave_2000-01-01_00-00-00.ty8", "kept");
}

}  // namespace

TEST(AutoSaveCopiesTest, TheNameIsTheLocalTimeStamp)
{
    std::tm local{};
    local.tm_year = 2024 - 1900;
    local.tm_mon = 4;
    local.tm_mday = 1;
    local.tm_hour = 14;
    local.tm_min = 30;
    // A negative value lets mktime work out daylight saving itself, so 14:30 stays 14:30 in the
    // name whatever the time zone.
    local.tm_isdst = -1;
    EXPECT_EQ(MakeAutoSaveName(std::mktime(&local)), "autosave_2024-05-01_14-30-00.ty8");
}

TEST(AutoSaveCopiesTest, PurgingKeepsTheNewestCopiesUpToTheLevel)
{
    struct {
        int nOld;
        int nLevel;
        size_t nLeft;
    } const rows[] = {
        {12, 10, 10},  // the three oldest go: with the new copy ten remain
        {4, 10, 5},   {9, 10, 10}, {3, 0, 1},  // a level of 0 keeps only the new copy
        {3, -2, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nOld * 100 + row.nLevel);
        CTempTree tree;
        WriteCopies(tree, row.nOld);
        const CString strNew = tree.Write("Autosave/autosave_2024-05-01_15-00-00.ty8", "new");
        PurgeAutoSaveCopies(tree.Path("Autosave"), strNew, row.nLevel);
        const std::vector<CString> left = ListAutoSaveCopies(tree.Path("Autosave"));
        ASSERT_EQ(left.size(), row.nLeft);
        EXPECT_EQ(left.back(), strNew);
        // The survivors are the new copy and nLeft - 1 old ones, so the oldest left has the index
        // nOld - (nLeft - 1): 12 - 9 = 3 for the first row, 4 - 4 = 0 where nothing is purged.
        if (row.nLeft > 1) {
            char szOldest[64];
            std::snprintf(szOldest, sizeof(szOldest), "Autosave/autosave_2024-05-01_14-%02d-00.ty8",
                          row.nOld - static_cast<int>(row.nLeft - 1));
            EXPECT_EQ(left.front(), tree.Path(szOldest));
        }
        EXPECT_TRUE(tree.Exists("Autosave/notes.txt"));
        EXPECT_TRUE(tree.Exists("Autosave/sub/autosave_2000-01-01_00-00-00.ty8"));
    }
}

TEST(AutoSaveCopiesTest, AMissingFolderHasNoCopies)
{
    EXPECT_TRUE(ListAutoSaveCopies("/nonexistent/Autosave").empty());
    PurgeAutoSaveCopies("/nonexistent/Autosave", "", 10);
}
