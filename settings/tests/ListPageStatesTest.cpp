#include "settings/ListPageStates.h"

#include <gtest/gtest.h>

TEST(ListPageStatesTest, ButtonsFollowTheSelection)
{
    struct {
        const char* pszTrace;
        CListPageStates states;
        bool bRemove, bEdit, bUp, bDown, bSelectAll;
    } const rows[] = {
        {"empty list", {0, 0, -1}, false, false, false, false, false},
        {"nothing selected", {3, 0, -1}, false, false, false, false, true},
        {"the only row selected", {1, 1, 0}, true, true, false, false, false},
        {"first of three", {3, 1, 0}, true, true, false, true, true},
        {"middle of three", {3, 1, 1}, true, true, true, true, true},
        {"last of three", {3, 1, 2}, true, true, true, false, true},
        {"two of three", {3, 2, -1}, true, false, false, false, true},
        {"all of three", {3, 3, -1}, true, false, false, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszTrace);
        EXPECT_EQ(row.states.CanRemove(), row.bRemove);
        EXPECT_EQ(row.states.CanEdit(), row.bEdit);
        EXPECT_EQ(row.states.CanMoveUp(), row.bUp);
        EXPECT_EQ(row.states.CanMoveDown(), row.bDown);
        EXPECT_EQ(row.states.CanSelectAll(), row.bSelectAll);
    }
}
