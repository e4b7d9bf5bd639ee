#include "common/IniSectionPairs.h"

#include "platform/mfc/StringList.h"
#include "platform/tests/StringListTools.h"
#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(IniSectionPairsTest, ReadsNameThenValueForEachEntry)
{
    CTempTree tree;
    const CString strPath = tree.Write("lang file.ini",
                                       "[Messages]\r\nA=1\r\nurl=http://h/?a=1&b=2\r\nbare\r\nE=\r\n"
                                       "; comment\r\n\r\n[Other]\r\nZ=9\r\n");
    CStringList list;
    list.AddTail("old");
    ASSERT_TRUE(ReadIniSectionPairs(&list, strPath, "messages"));
    EXPECT_EQ(ListStrings(list), (std::vector<std::string>{"A", "1", "url", "http://h/?a=1&b=2", "bare", "", "E", ""}));

    ASSERT_TRUE(ReadIniSectionPairs(&list, strPath, "Missing"));
    EXPECT_TRUE(list.IsEmpty());
}

TEST(IniSectionPairsTest, KeepsLongNamesAndValuesWhole)
{
    CTempTree tree;
    const std::string strName(250, 'n'), strValue(7000, 'v');
    const CString strPath = tree.Write("long.ini", "[S]\r\n" + strName + "=" + strValue + "\r\n");
    CStringList list;
    ASSERT_TRUE(ReadIniSectionPairs(&list, strPath, "S"));
    EXPECT_EQ(ListStrings(list), (std::vector<std::string>{strName, strValue}));
}

TEST(IniSectionPairsTest, RefusesWhatCannotBeRead)
{
    CTempTree tree;
    const CString strPath = tree.Write("a.ini", "[S]\r\nA=1\r\n");
    std::string strHuge = "[S]\r\n";
    for (int i = 0; i < 4000; ++i)
        strHuge += "Key" + std::to_string(i) + "=value\r\n";
    const CString strHugePath = tree.Write("huge.ini", strHuge);
    CStringList list;
    EXPECT_FALSE(ReadIniSectionPairs(nullptr, strPath, "S"));
    EXPECT_FALSE(ReadIniSectionPairs(&list, "", "S"));
    EXPECT_FALSE(ReadIniSectionPairs(&list, strPath, ""));
    EXPECT_FALSE(ReadIniSectionPairs(&list, tree.Path("none.ini"), "S"));
    EXPECT_FALSE(ReadIniSectionPairs(&list, tree.Root(), "S"));
    // A section too large to read whole is refused rather than cut.
    list.AddTail("old");
    EXPECT_FALSE(ReadIniSectionPairs(&list, strHugePath, "S"));
    EXPECT_TRUE(list.IsEmpty());
}

TEST(IniSectionPairsTest, GetLanguageFileKind)
{
    CTempTree tree;
    struct {
        const char* pszName;
        const char* pszContent;
        int nKind;
    } const rows[] = {
        {"tsy60.ini", "[TSY60Language]\r\nID=Tessaly 6.0 Language File\r\n", LANGUAGE_FILE_TSY60},
        {"quoted.ini", "[tsy60language]\r\nid = \"Tessaly 6.0 Language File\"\r\n", LANGUAGE_FILE_TSY60},
        {"other.ini", "[TSY60Language]\r\nID=Something else\r\n", LANGUAGE_FILE_OTHER},
        {"noid.ini", "[Messages]\r\nA=1\r\n", LANGUAGE_FILE_OTHER},
        {"empty.ini", "", LANGUAGE_FILE_OTHER},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        EXPECT_EQ(GetLanguageFileKind(tree.Write(row.pszName, row.pszContent)), row.nKind);
    }
    EXPECT_EQ(GetLanguageFileKind(tree.Path("missing.ini")), LANGUAGE_FILE_MISSING);
}
