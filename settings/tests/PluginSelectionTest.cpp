#include "settings/PluginSelection.h"

#include "platform/tests/StringListTools.h"

#include <gtest/gtest.h>

namespace {

using CNames = std::vector<const char*>;

}  // namespace

TEST(PluginSelectionTest, APluginIsUsedByItsExactRelativePath)
{
    CStringList project;
    SetListItems(project, {"Tools\\zip.lmd", "crypto.lmd"});
    EXPECT_TRUE(CPluginSelection::IsUsed(project, "Tools\\zip.lmd"));
    EXPECT_FALSE(CPluginSelection::IsUsed(project, "tools\\ZIP.lmd"));
    EXPECT_FALSE(CPluginSelection::IsUsed(project, "zip.lmd"));
}

TEST(PluginSelectionTest, TheListIsRebuiltFromTheCheckedRowsAndDropsWhatIsNotInstalled)
{
    CStringList project;
    SetListItems(project, {"gone.lmd", "b.lmd"});
    CPluginSelection::Rebuild(project, {"a.lmd", "b.lmd"});
    EXPECT_EQ(ListStrings(project), (std::vector<std::string>{"a.lmd", "b.lmd"}));
    CPluginSelection::Rebuild(project, {});
    EXPECT_TRUE(project.IsEmpty());
}

TEST(PluginSelectionTest, AChangeIsAnotherCountOrANewEntry)
{
    struct {
        const char* pszTrace;
        CNames before, after;
        bool bChanged;
    } const rows[] = {
        {"same", {"a.lmd", "b.lmd"}, {"a.lmd", "b.lmd"}, false},
        {"reordered", {"a.lmd", "b.lmd"}, {"b.lmd", "a.lmd"}, false},
        {"one more", {"a.lmd"}, {"a.lmd", "b.lmd"}, true},
        {"one less", {"a.lmd", "b.lmd"}, {"a.lmd"}, true},
        {"swapped for another", {"a.lmd"}, {"c.lmd"}, true},
        {"both empty", {}, {}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszTrace);
        CStringList before, after;
        SetListItems(before, row.before);
        SetListItems(after, row.after);
        EXPECT_EQ(CPluginSelection::HasChanged(before, after), row.bChanged);
    }
}
