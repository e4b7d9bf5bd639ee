/*
 * Pins down the functions that edit a bare string list of configuration names, without a manager
 * that knows which configurations exist. Expected lists are compared entry by entry, so the order
 * counts as much as the content.
 */
#include "project/BuildConfigList.h"

#include "platform/mfc/StringList.h"
#include "platform/tests/StringListTools.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(BuildConfigListTest, SetAllLeavesTheSingleEntryAll)
{
    CStringList list;
    SetListItems(list, {"A", "B"});
    BuildConfigList_SetAll(list);
    EXPECT_EQ(ListStrings(list), std::vector<std::string>{"All"});
    EXPECT_FALSE(BuildConfigList_IsEmpty(list));
    list.RemoveAll();
    EXPECT_TRUE(BuildConfigList_IsEmpty(list));
}

TEST(BuildConfigListTest, RenameMovesEveryRenamedEntryToTheEnd)
{
    // Renaming takes out each exact match and appends the new name once per match: B, A, B becomes
    // A, X, X, with no merging of duplicates. A leading "All" leaves the list untouched.
    struct {
        std::vector<std::string> before;
        std::vector<std::string> after;
    } const rows[] = {
        {{"A", "B", "C"}, {"A", "C", "X"}},
        {{"B", "A", "B"}, {"A", "X", "X"}},
        {{"A", "C"}, {"A", "C"}},
        {{}, {}},
        {{"All", "B"}, {"All", "B"}},
        {{"all", "B"}, {"all", "X"}},  // only an exact "All" stands for every configuration
        {{"b"}, {"b"}},  // names compared with regard to case
    };
    for (const auto& row : rows) {
        CStringList list;
        SetListItems(list, row.before);
        BuildConfigList_Rename("B", "X", list);
        EXPECT_EQ(ListStrings(list), row.after);
    }
}

TEST(BuildConfigListTest, RenameToTheSameNameKeepsTheEntries)
{
    CStringList list;
    SetListItems(list, {"B", "A"});
    BuildConfigList_Rename("B", "B", list);
    // Even an unchanged name is removed and appended again, so B moves behind A.
    EXPECT_EQ(ListStrings(list), (std::vector<std::string>{"A", "B"}));
}
