/*
 * Checks a table, built at compile time, that finds a message's number and format by using its id
 * as the row index.
 */
#include "builder/MessageTable.h"

#include <gtest/gtest.h>

namespace {

enum ETestMessage : int { TMSG_FIRST, TMSG_SECOND, TMSG_COUNT };

constexpr CMessageTable<ETestMessage, TMSG_COUNT> kInOrder{{{
    {TMSG_FIRST, 6999, "first %s"},
    {TMSG_SECOND, 7000, "second"},
}}};

// Row 0 holds id 1 here, so looking up by index would return the wrong message.
constexpr CMessageTable<ETestMessage, TMSG_COUNT> kSwapped{{{
    {TMSG_SECOND, 7000, "second"},
    {TMSG_FIRST, 6999, "first %s"},
}}};

}  // namespace

TEST(MessageTableTest, RowsAreFoundByIdAndWarningsStartAt7000)
{
    static_assert(kInOrder.IsIndexedById());
    static_assert(!kSwapped.IsIndexedById());
    EXPECT_EQ(kInOrder.GetNumber(TMSG_SECOND), 7000);
    EXPECT_STREQ(kInOrder.GetFormat(TMSG_FIRST), "first %s");
    EXPECT_FALSE(kInOrder.IsWarning(TMSG_FIRST));
    EXPECT_TRUE(kInOrder.IsWarning(TMSG_SECOND));
}
