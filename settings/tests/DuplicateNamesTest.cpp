#include "settings/DuplicateNames.h"

#include <gtest/gtest.h>

TEST(DuplicateNamesTest, TheFirstRepeatedNameGivesItsRowThenEveryLaterRowOfThatName)
{
    struct {
        const char* pszTrace;
        std::vector<CString> names;
        std::vector<int> group;
    } const rows[] = {
        {"all different", {"a.dll", "b.dll", "c.dll"}, {}},
        {"empty", {}, {}},
        {"case differs", {"setup.ini", "x", "SETUP.INI"}, {0, 2}},
        {"three of one", {"x", "a", "A", "b", "a"}, {1, 2, 4}},
        {"first group wins", {"b", "a", "b", "a"}, {0, 2}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszTrace);
        EXPECT_EQ(CDuplicateNames::FindFirstGroup(row.names), row.group);
    }
}

TEST(DuplicateNamesTest, AnotherEntryOfTheNameIsFoundPastTheOneEdited)
{
    const std::vector<CString> names = {"Setup.ini", "other", "setup.INI"};
    EXPECT_EQ(CDuplicateNames::FindOther(names, "SETUP.ini", -1), 0);
    EXPECT_EQ(CDuplicateNames::FindOther(names, "setup.ini", 0), 2);
    EXPECT_EQ(CDuplicateNames::FindOther(names, "other", 1), -1);
    EXPECT_EQ(CDuplicateNames::FindOther(names, "none", -1), -1);
}
