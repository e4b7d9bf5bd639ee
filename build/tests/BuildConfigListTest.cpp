/*
 * Pins down how configuration lists are reset, renamed and joined, order of entries included. Fill
 * and Entries convert between CStringList and vectors, so that a whole list is compared at once.
 */
#include "build/BuildConfigList.h"

#include "platform/mfc/StringList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

void Fill(CStringList& list, const std::vector<std::string>& entries)
{
    list.RemoveAll();
    for (const std::string& strEntry : entries)
        list.AddTail(strEntry.c_str());
}

std::vector<std::string> Entries(const CStringList& list)
{
    std::vector<std::string> entries;
    // GetNext returns the entry and moves pos on; pos is null after the last entry and for an
    // empty list.
    for (POSITION pos = list.GetHeadPosition(); pos;)
        entries.push_back(list.GetNext(pos).Str());
    return entries;
}

}  // namespace

TEST(BuildConfigListTest, SetAllLeavesTheSingleEntryAll)
{
    CStringList list;
    Fill(list, {"A", "B"});
    BuildConfigList_SetAll(list);
    EXPECT_EQ(Entries(list), std::vector<std::string>{"All"});
    EXPECT_FALSE(BuildConfigList_IsEmpty(list));
    list.RemoveAll();
    EXPECT_TRUE(BuildConfigList_IsEmpty(list));
}

// A renamed entry is taken out and added at the tail: B, A, B gives A, X, X. A list that holds
// "All" stays as it is.
TEST(BuildConfigListTest, RenameMovesEveryRenamedEntryToTheEnd)
{
    struct { std::vector<std::string> before; std::vector<std::string> after; } const rows[] = {
        {{"A", "B", "C"}, {"A", "C", "X"}},
        {{"B", "A", "B"}, {"A", "X", "X"}},
        {{"A", "C"}, {"A", "C"}},
        {{}, {}},
        {{"All", "B"}, {"All", "B"}},
        {{"all", "B"}, {"all", "X"}},  // only an exact "All" stands for every configuration
        {{"b"}, {"b"}},              // names compared with regard to case
    };
    for (const auto& row : rows) {
        CStringList list;
        Fill(list, row.before);
        BuildConfigList_Rename("B", "X", list);
        EXPECT_EQ(Entries(list), row.after);
    }
}

// The entries survive but their order does not: B still moves behind A.
TEST(BuildConfigListTest, RenameToTheSameNameKeepsTheEntries)
{
    CStringList list;
    Fill(list, {"B", "A"});
    BuildConfigList_Rename("B", "B", list);
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"A", "B"}));
}

// Empty entries at the start leave no separator, while later ones do: "", "B", "C" gives "B,C",
// but "A", "", "C" gives "A,,C".
TEST(BuildConfigListTest, JoinPutsTheSeparatorOnlyBetweenEntries)
{
    struct { std::vector<std::string> entries; const char* pszJoined; } const rows[] = {
        {{}, ""},
        {{"A"}, "A"},
        {{"A", "B", "C"}, "A,B,C"},
        {{"", "B", "C"}, "B,C"},
        {{"", "", "C"}, "C"},
        {{"A", "", "C"}, "A,,C"},
        {{"A", ""}, "A,"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszJoined);
        CStringList list;
        Fill(list, row.entries);
        EXPECT_STREQ(JoinStringList(list, ","), row.pszJoined);
    }
}
