#include "project/IniSectionFunctions.h"

#include "platform/mfc/StringList.h"
#include "platform/tests/StringListTools.h"
#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

#include <vector>

TEST(IniSectionFunctionsTest, SectionNamesComeInFileOrderAndReplaceTheList)
{
    CTempTree tree;
    const CString strPath = tree.Write("a.ini", "[Zeta]\r\nk=v\r\n[Alpha]\r\n[Mid]\r\n");
    CStringList names;
    names.AddTail("stale");
    ASSERT_TRUE(ReadIniSectionNames(&names, strPath));
    EXPECT_EQ(ListItems(names), (std::vector<CString>{"Zeta", "Alpha", "Mid"}));
}

TEST(IniSectionFunctionsTest, SectionEntriesAlternateKeyAndValue)
{
    CTempTree tree;
    const CString strPath = tree.Write("a.ini", "[S]\r\none=1\r\n; comment\r\ntwo=a=b\r\nthree=\r\n");
    CStringList entries;
    ASSERT_TRUE(ReadIniSectionEntries(&entries, "S", strPath));
    EXPECT_EQ(ListItems(entries), (std::vector<CString>{"one", "1", "two", "a=b", "three", ""}));
}

TEST(IniSectionFunctionsTest, RefusesNullListsEmptySectionsAndUnreadableFiles)
{
    CTempTree tree;
    const CString strPath = tree.Write("a.ini", "[S]\r\nk=v\r\n");
    CStringList list;
    EXPECT_FALSE(ReadIniSectionNames(nullptr, strPath));
    EXPECT_FALSE(ReadIniSectionNames(&list, tree.Path("missing.ini")));
    EXPECT_FALSE(ReadIniSectionEntries(nullptr, "S", strPath));
    EXPECT_FALSE(ReadIniSectionEntries(&list, "", strPath));
    EXPECT_FALSE(ReadIniSectionEntries(&list, "S", tree.MakeFolder("dir")));
}
