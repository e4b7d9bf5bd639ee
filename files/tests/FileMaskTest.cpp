/*
 * Checks how a bar-separated mask string is split: order is kept, empty pieces vanish, and a
 * string with no mask left yields the single mask *.*.
 */
#include "files/FileMask.h"

#include <gtest/gtest.h>

#include <vector>

TEST(FileMaskTest, SplitsAtBarsDroppingEmptyMasksAndOuterBars)
{
    struct {
        const char* pszMasks;
        std::vector<const char*> masks;
    } const rows[] = {
        {"*.txt|*.doc", {"*.txt", "*.doc"}},
        {"|*.txt||*.doc|", {"*.txt", "*.doc"}},
        {"readme.*", {"readme.*"}},
        {"", {"*.*"}},
        {"|||", {"*.*"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszMasks);
        const CFileMask mask(row.pszMasks);
        // A wrong count ends the test here, before the loop could index past the expected masks.
        ASSERT_EQ(mask.GetCount(), static_cast<int>(row.masks.size()));
        for (int i = 0; i < mask.GetCount(); ++i)
            EXPECT_STREQ(mask.GetAt(i), row.masks[static_cast<size_t>(i)]);
    }
}
