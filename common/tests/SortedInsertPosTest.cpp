#include "common/SortedInsertPos.h"

#include "platform/tests/StringListTools.h"

#include <gtest/gtest.h>

TEST(SortedInsertPosTest, PositionIsAfterEveryEqualElement)
{
    CStringList list;
    AddListItems(list, {"a", "b", "b", "c"});

    const POSITION pos = FindSortedInsertPos(&list, "b");
    ASSERT_NE(pos, nullptr);
    EXPECT_EQ(list.GetAt(pos), CString("c"));
    EXPECT_EQ(FindSortedInsertPos(&list, "z"), nullptr);
    EXPECT_EQ(FindSortedInsertPos(&list, ""), list.GetHeadPosition());
    EXPECT_EQ(FindSortedInsertPos(nullptr, "b"), nullptr);
}

TEST(SortedInsertPosTest, ComparisonRegardsCaseAndTakesHighBytesAsGreater)
{
    CStringList list;
    AddListItems(list, {"B", "a", "\x81\x40"});  // upper case sorts first, a double-byte character last

    EXPECT_EQ(list.GetAt(FindSortedInsertPos(&list, "A")), CString("B"));
    EXPECT_EQ(list.GetAt(FindSortedInsertPos(&list, "b")), CString("\x81\x40"));
    EXPECT_EQ(list.GetAt(FindSortedInsertPos(&list, "\x81")), CString("\x81\x40"));
}
