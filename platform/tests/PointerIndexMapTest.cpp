/*
 * Checks that CPointerIndexMap finds the right index for thousands of adjacent addresses and can
 * be reused after Clear.
 */
#include "platform/mfc/PointerIndexMap.h"

#include <gtest/gtest.h>

#include <vector>

// Neighbouring objects, many of them (the map grows several times), and pointers never added.
TEST(PointerIndexMapTest, EachPointerFindsItsOwnIndexAcrossGrowth)
{
    std::vector<int> objects(5000);
    CPointerIndexMap map;
    EXPECT_EQ(map.Find(&objects[0]), nullptr);
    // Even elements alone are added, 2500 of them, with the values 1, 3, 5 and so on. Each odd
    // neighbour must stay unknown.
    for (size_t n = 0; n < objects.size(); n += 2)
        map.Add(&objects[n], static_cast<DWORD>(n + 1));
    EXPECT_EQ(map.GetCount(), objects.size() / 2);
    for (size_t n = 0; n < objects.size(); ++n) {
        const DWORD* pIndex = map.Find(&objects[n]);
        if (n % 2 == 0) {
            ASSERT_NE(pIndex, nullptr) << n;
            EXPECT_EQ(*pIndex, n + 1);
        } else {
            EXPECT_EQ(pIndex, nullptr) << n;
        }
    }
    map.Clear();
    EXPECT_EQ(map.GetCount(), 0u);
    EXPECT_EQ(map.Find(&objects[0]), nullptr);
    // objects[1] was never added before, so the map must accept new pointers after Clear.
    map.Add(&objects[1], 7);
    EXPECT_EQ(*map.Find(&objects[1]), 7u);
}
