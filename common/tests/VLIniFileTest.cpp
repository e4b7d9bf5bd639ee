/*
 * Checks CVLIniFile against real files in a temporary tree: reading a section as lines, keys or
 * pairs, joining entries into one text, writing and deleting, and checking the path. The fixture
 * writes a small file with two sections and points m_ini at it before each test, so a test may
 * change the file without affecting the next. SetFilePath has to come before the calls that read
 * or write, because they work on the path it stored. It returns 0 on success and 1 when a file
 * that must exist cannot be used.
 */
#include "common/VLIniFile.h"

#include "common/VLIniNameValuePair.h"
#include "platform/tests/HangGuard.h"
#include "platform/tests/StringListTools.h"
#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

namespace {

class VLIniFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Second holds the odd entries: X has no equals sign and the value of URL contains another
        // one. The blank in the file name makes the tests run with a path that contains a space.
        m_strPath = m_tree.Write("build constants.ini",
                                 "[Constants]\r\nA=1\r\nB=2\r\n\r\n[Second]\r\nX\r\nURL=http://h/?a=1&b=2\r\n");
        // A fatal failure in SetUp keeps the test body from running, so no test works on an object
        // without a path.
        ASSERT_EQ(m_ini.SetFilePath(m_strPath, TRUE), 0);
    }

    CTempTree m_tree;
    CString m_strPath;
    CVLIniFile m_ini;
};

}  // namespace

TEST_F(VLIniFileTest, ASectionReadsAsLinesKeysAndPairs)
{
    CStringList lines, keys;
    ASSERT_TRUE(m_ini.GetSectionLines("Constants", &lines));
    EXPECT_EQ(ListStrings(lines), (std::vector<std::string>{"A=1", "B=2"}));
    // The file spells the section "[Constants]"; finding it in lower case shows that section names
    // match whatever their case.
    ASSERT_TRUE(m_ini.GetSectionKeys("constants", &keys));
    EXPECT_EQ(ListStrings(keys), (std::vector<std::string>{"A", "B"}));

    CPtrList pairs;
    ASSERT_TRUE(m_ini.GetSectionPairs("Constants", pairs, TRUE));
    ASSERT_EQ(pairs.GetCount(), 2);
    auto* pFirst = static_cast<CVLIniNameValuePair*>(pairs.GetHead());
    auto* pLast = static_cast<CVLIniNameValuePair*>(pairs.GetTail());
    EXPECT_STREQ(pFirst->GetName(), "A");
    EXPECT_STREQ(pFirst->GetValue(), "1");
    EXPECT_STREQ(pLast->GetName(), "B");
    EXPECT_STREQ(pLast->GetValue(), "2");
    ASSERT_TRUE(m_ini.GetSectionPairs("Constants", pairs, FALSE));  // appends
    EXPECT_EQ(pairs.GetCount(), 4);
    // CPtrList does not delete what its pointers refer to, so whoever had the pairs filled in must
    // hand the list to DeleteAllPairs. The pointers taken from it above are not to be used
    // afterwards.
    CVLIniFile::DeleteAllPairs(pairs);
    EXPECT_TRUE(pairs.IsEmpty());
}

TEST_F(VLIniFileTest, ALineWithoutEqualsGivesAnEmptyKeyAndAnEqualsStaysInTheValue)
{
    CStringList keys;
    ASSERT_TRUE(m_ini.GetSectionKeys("Second", &keys));
    // The line X is not skipped: it yields an empty key, so the keys stay in step with the lines
    // of the section.
    EXPECT_EQ(ListStrings(keys), (std::vector<std::string>{"", "URL"}));
    CPtrList pairs;
    ASSERT_TRUE(m_ini.GetSectionPairs("Second", pairs, TRUE));
    auto* pFirst = static_cast<CVLIniNameValuePair*>(pairs.GetHead());
    auto* pLast = static_cast<CVLIniNameValuePair*>(pairs.GetTail());
    EXPECT_STREQ(pFirst->GetName(), "");
    EXPECT_STREQ(pFirst->GetValue(), "");
    EXPECT_STREQ(pLast->GetValue(), "http://h/?a=1&b=2");
    CVLIniFile::DeleteAllPairs(pairs);
}

TEST(VLIniFileSplitTest, SplitsAtTheFirstEqualsWithoutTrimming)
{
    struct {
        const char* pszLine;
        const char* pszName;
        const char* pszValue;
    } const rows[] = {
        {"K = v", "K ", " v"}, {"a=b=c", "a", "b=c"}, {"=v", "", "v"}, {"k=", "k", ""}, {"X", "", ""}, {"", "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszLine);
        // Both outputs start as "old", so the rows "X" and "" show that a line without an equals
        // sign empties them instead of leaving the previous text.
        CString strName = "old", strValue = "old";
        CVLIniFile::SplitNameValue(row.pszLine, strName, strValue);
        EXPECT_STREQ(strName, row.pszName);
        EXPECT_STREQ(strValue, row.pszValue);
    }
}

TEST_F(VLIniFileTest, TextsJoinEntriesWithTheSeparator)
{
    // The old content shows that the call replaces the text and does not append to it.
    CString strText = "stale";
    ASSERT_TRUE(m_ini.GetSectionNamesText(",", strText));
    EXPECT_STREQ(strText, "Constants,Second");
    ASSERT_TRUE(m_ini.GetSectionLinesText("Constants", "; ", strText));
    EXPECT_STREQ(strText, "A=1; B=2");
    ASSERT_TRUE(m_ini.GetSectionKeysText("Constants", "|", strText));
    EXPECT_STREQ(strText, "A|B");
    // A section that does not exist is no failure here: the call succeeds with an empty text.
    ASSERT_TRUE(m_ini.GetSectionKeysText("Missing", "|", strText));
    EXPECT_STREQ(strText, "");
}

TEST_F(VLIniFileTest, NullListsAndSectionsTooLargeForTheirBufferFail)
{
    EXPECT_FALSE(m_ini.GetSectionNames(nullptr));
    EXPECT_FALSE(m_ini.GetSectionLines("Constants", nullptr));
    EXPECT_FALSE(m_ini.GetSectionKeys("Constants", nullptr));

    std::string big = "[Big]\r\n";
    for (int i = 0; i < 4000; ++i)
        big += "Key" + std::to_string(i) + "=value\r\n";  // about 52000 characters as lines
    CVLIniFile ini;
    ASSERT_EQ(ini.SetFilePath(m_tree.Write("big.ini", big), TRUE), 0);
    CStringList lines, keys;
    EXPECT_FALSE(ini.GetSectionLines("Big", &lines));
    EXPECT_TRUE(lines.IsEmpty());
    // A failed read must empty the text too, so the caller sees neither the old content nor part
    // of the section.
    CString strText = "stale";
    EXPECT_FALSE(ini.GetSectionLinesText("Big", ",", strText));
    EXPECT_STREQ(strText, "");
    // The names alone are 26890 characters, 30890 with a terminator for each, because "=value"
    // drops six characters from every one of the 4000 entries.
    EXPECT_TRUE(ini.GetSectionKeys("Big", &keys));  // the keys' buffer is larger
    EXPECT_EQ(keys.GetCount(), 4000);
}

TEST_F(VLIniFileTest, ValuesAreCutTo8191Characters)
{
    std::string value(9000, 'v');
    // The section Long is not in the file yet; writing the key creates it.
    EXPECT_TRUE(m_ini.WriteString("Long", "k", value.c_str()));
    // The cut gives no error: 9000 characters were written, and the shorter length is the only
    // sign that the read returned less.
    EXPECT_EQ(m_ini.GetString("Long", "k", "").GetLength(), 8191);
}

TEST_F(VLIniFileTest, WritesAndDeletesGoToTheFile)
{
    EXPECT_TRUE(m_ini.WriteInt("Constants", "C", -12));
    // The number is kept as decimal text, so the integer and the string reads below see the same
    // entry.
    EXPECT_EQ(m_ini.GetInt("Constants", "C", 0), -12);
    EXPECT_STREQ(m_ini.GetString("Constants", "C", ""), "-12");
    EXPECT_TRUE(m_ini.WriteString("Constants", "A", "one=1"));
    // Key names match whatever their case as well, and the equals sign inside the written value
    // survives the round trip.
    EXPECT_STREQ(m_ini.GetString("constants", "a", ""), "one=1");
    EXPECT_TRUE(m_ini.DeleteKey("Constants", "B"));
    // The default is a text that no entry holds, so getting it back means the key is gone and not
    // merely empty.
    EXPECT_STREQ(m_ini.GetString("Constants", "B", "__NONE__"), "__NONE__");
    EXPECT_TRUE(m_ini.DeleteSection("Second"));
    CString strNames;
    ASSERT_TRUE(m_ini.GetSectionNamesText(",", strNames));
    EXPECT_STREQ(strNames, "Constants");
    // C was added straight after the last entry, ahead of the blank line, and that blank line
    // stays when Second is deleted. The line ends remain CR LF.
    EXPECT_EQ(m_tree.Read("build constants.ini"), "[Constants]\r\nA=one=1\r\nC=-12\r\n\r\n");
}

TEST_F(VLIniFileTest, AMissingFileWithTheCheckLeavesThePathEmpty)
{
    // The path is stored exactly when the result is 0. For missing.ini without the check that
    // means a path to a file that does not exist yet; a folder or a pipe under the right name does
    // not count as a file.
    struct {
        const char* pszName;
        BOOL bMustExist;
        int nResult;
        bool bPathSet;
    } const rows[] = {
        {"missing.ini", TRUE, 1, false}, {"missing.ini", FALSE, 0, true}, {"", TRUE, 1, false},
        {"folder", TRUE, 1, false},      {"pipe.ini", TRUE, 1, false},    {"build constants.ini", TRUE, 0, true},
    };
    m_tree.MakeFolder("folder");
    // Opening a pipe for reading normally waits for a writer, and none comes here. The check
    // therefore has to turn it down without such an open.
    ASSERT_FALSE(m_tree.MakeFifo("pipe.ini").IsEmpty());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        CHangGuard guard(row.pszName);
        CVLIniFile ini;
        // An empty name must give an empty path; joined to the tree it would name the root folder
        // instead.
        CString strPath = *row.pszName ? m_tree.Path(row.pszName) : CString();
        EXPECT_EQ(ini.SetFilePath(strPath, row.bMustExist), row.nResult);
        // Without the test for an empty path the row with the empty name would count as set, since
        // two empty strings are equal.
        EXPECT_EQ(ini.GetFilePath() == strPath && !strPath.IsEmpty(), row.bPathSet);
    }
    // A failed check also clears a path set before; reads then go to an empty path.
    EXPECT_EQ(m_ini.SetFilePath(m_tree.Path("missing.ini"), TRUE), 1);
    EXPECT_STREQ(m_ini.GetFilePath(), "");
    EXPECT_STREQ(m_ini.GetString("Constants", "A", "__NONE__"), "__NONE__");
    EXPECT_FALSE(m_ini.WriteString("Constants", "A", "x"));
}

TEST_F(VLIniFileTest, AnUnreadableFileFailsTheCheck)
{
    // Root may read a file whatever its permission bits are, so the check below could not fail for
    // it.
    if (geteuid() == 0)
        GTEST_SKIP() << "running as root: file permissions do not stop reads";
    // Mode 0200 leaves the owner write access only: the file exists but cannot be opened for
    // reading, which the check treats like a missing one.
    chmod(m_tree.Native("build constants.ini").c_str(), 0200);
    EXPECT_EQ(m_ini.SetFilePath(m_strPath, TRUE), 1);
}
