#include "common/VLUniqueNameGenerator.h"

#include "platform/tests/StringListTools.h"

#include <gtest/gtest.h>

TEST(VLUniqueNameGeneratorTest, DefaultFormAppendsABracketedCounter)
{
    CVLUniqueNameGenerator gen;
    CStringList names;
    AddListItems(names, {"Setup"});
    EXPECT_EQ(gen.MakeUnique("Setup", names), "Setup [1]");
    EXPECT_EQ(gen.MakeUnique("SETUP", names), "SETUP [1]");
    AddListItems(names, {"Setup [1]"});
    EXPECT_EQ(gen.MakeUnique("Setup", names), "Setup [2]");
    EXPECT_EQ(gen.MakeUnique("Setup [1]", names), "Setup [2]");
    EXPECT_EQ(gen.MakeUnique("Setup [7]", names), "Setup [7]");
    EXPECT_EQ(gen.MakeUnique("Other", names), "Other");
    EXPECT_EQ(gen.MakeUnique("Setup", CStringList()), "Setup");
}

TEST(VLUniqueNameGeneratorTest, OtherFormsCountOnFromTheNameTheyEndIn)
{
    CVLUniqueNameGenerator screens(" ", "", 2);
    CStringList screenNames;
    AddListItems(screenNames, {"Welcome", "welcome 01"});
    EXPECT_EQ(screens.MakeUnique("Welcome", screenNames), "Welcome 02");

    CVLUniqueNameGenerator packages("", "", 2);
    CStringList packageNames;
    AddListItems(packageNames, {"Package01"});
    EXPECT_EQ(packages.MakeUnique("Package01", packageNames), "Package02");
    AddListItems(
        packageNames,
        {"Package02", "Package03", "Package04", "Package05", "Package06", "Package07", "Package08", "Package09"});
    EXPECT_EQ(packages.MakeUnique("Package01", packageNames), "Package10");
    packageNames.RemoveAll();
    AddListItems(packageNames, {"Package99"});
    EXPECT_EQ(packages.MakeUnique("Package99", packageNames), "Package100");
    // Digits that make up the whole name are no counter.
    packageNames.RemoveAll();
    AddListItems(packageNames, {"2024"});
    EXPECT_EQ(packages.MakeUnique("2024", packageNames), "202401");
}

TEST(VLUniqueNameGeneratorTest, ListTests)
{
    CStringList names;
    AddListItems(names, {"Alpha", "beta"});
    EXPECT_TRUE(CVLUniqueNameGenerator::IsInList("ALPHA", names));
    EXPECT_FALSE(CVLUniqueNameGenerator::IsInListExact("ALPHA", names));
    EXPECT_TRUE(CVLUniqueNameGenerator::IsInListExact("beta", names));
    EXPECT_FALSE(CVLUniqueNameGenerator::IsInList("gamma", names));
}

TEST(VLUniqueNameGeneratorTest, GetTrailingDigits)
{
    struct {
        const char* pszText;
        int nLast;
        const char* pszDigits;
    } const rows[] = {
        {"Package01", -1, "01"},
        {"Package01", 99, "01"},
        {"Setup [12]", 8, "12"},
        {"Setup [12]", 9, ""},
        {"123", -1, ""},
        {"a1b", 1, "1"},
        {"", -1, ""},
        {"abc", -1, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        EXPECT_EQ(CVLUniqueNameGenerator::GetTrailingDigits(row.pszText, row.nLast), row.pszDigits);
    }
}
