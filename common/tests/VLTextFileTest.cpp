#include "common/VLTextFile.h"

#include "platform/tests/FileSizeLimit.h"
#include "platform/tests/HangGuard.h"
#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines(const CVLTextFile& file)
{
    std::vector<std::string> lines;
    for (int i = 0; i < file.GetLineCount(); ++i)
        lines.push_back(file.GetLine(i).Str());
    return lines;
}

std::vector<std::string> LinesOf(const char* pszText)
{
    CVLTextFile file;
    file.SetText(pszText);
    return Lines(file);
}

}  // namespace

TEST(VLTextFileTest, ANewObjectHasOneEmptyLine)
{
    CVLTextFile file;
    EXPECT_TRUE(file.IsEmpty());
    EXPECT_EQ(Lines(file), std::vector<std::string>{""});
    EXPECT_STREQ(file.GetLine(1), "");
    EXPECT_STREQ(file.GetLine(-1), "");
}

TEST(VLTextFileTest, LinesSplitAtCrLfOnly)
{
    struct {
        const char* pszText;
        std::vector<std::string> lines;
    } const rows[] = {
        {"a\r\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b", ""}},
        {"\r\n", {"", ""}},
        {"a\nb", {"a\nb"}},
        {"a\rb", {"a\rb"}},
        {"\xEF\xBB\xBFx\r\n\r\ny", {"\xEF\xBB\xBFx", "", "y"}},
        {"", {""}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        EXPECT_EQ(LinesOf(row.pszText), row.lines);
    }
}

TEST(VLTextFileTest, InsertLineBuildsTheNewText)
{
    struct {
        const char* pszText;
        const char* pszLine;
        int nIndex;
        int nResult;
        const char* pszAfter;
    } const rows[] = {
        {"", "x", -1, 0, "x"},
        {"a", "x", -1, 0, "a\r\nx"},
        {"a", "x", 0, 0, "x\r\na"},
        {"a", "x", 1, 1, "a"},
        {"a", "x", -2, 1, "a"},
        {"", "x", 0, 0, "x"},
        {"a\r\nb", "x", 1, 0, "a\r\nx\r\nb"},
        {"a\r\nb\r\n", "x", 2, 0, "a\r\nb\r\nx\r\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.pszText << " @" << row.nIndex);
        CVLTextFile file;
        file.SetText(row.pszText);
        EXPECT_EQ(file.InsertLine(row.pszLine, row.nIndex), row.nResult);
        EXPECT_STREQ(file.GetText(), row.pszAfter);
    }
}

TEST(VLTextFileTest, DeleteLineJoinsTheOtherLines)
{
    struct {
        const char* pszText;
        int nIndex;
        int nResult;
        const char* pszAfter;
        int nLines;
    } const rows[] = {
        {"a\r\nb", 0, 0, "b", 1},         {"a\r\nb", 1, 0, "a", 1},      {"a", 0, 0, "", 1},
        {"a\r\nb\r\n", 0, 0, "b\r\n", 2}, {"a\r\nb", 2, 1, "a\r\nb", 2}, {"a\r\nb", -1, 1, "a\r\nb", 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.pszText << " @" << row.nIndex);
        CVLTextFile file;
        file.SetText(row.pszText);
        EXPECT_EQ(file.DeleteLine(row.nIndex), row.nResult);
        EXPECT_STREQ(file.GetText(), row.pszAfter);
        EXPECT_EQ(file.GetLineCount(), row.nLines);
    }
}

TEST(VLTextFileTest, FindLineSearchesFromTheStartWithOrWithoutCase)
{
    CVLTextFile file;
    file.SetText("first\r\n<?xml version=\"1.0\"?>\r\n<root/>\r\n\xE9t\xE9");
    struct {
        const char* pszSearch;
        int nStart;
        BOOL bMatchCase;
        int nFound;
    } const rows[] = {
        {"XML", 0, FALSE, 1}, {"XML", 0, TRUE, -1}, {"xml", 0, TRUE, 1},  {"xml", 2, FALSE, -1},
        {"", 2, FALSE, 2},    {"x", 4, FALSE, -1},  {"x", -1, FALSE, -1}, {"\xC9T\xC9", 0, FALSE, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.pszSearch << " from " << row.nStart);
        EXPECT_EQ(file.FindLine(row.pszSearch, row.nStart, row.bMatchCase), row.nFound);
    }
}

TEST(VLTextFileTest, LoadResultsAndTheirStateAfterwards)
{
    CTempTree tree;
    tree.Write("good.txt", "a\r\nb");
    tree.Write("nul.txt", std::string("ab\0cd", 5));
    std::string late(9000, 'x');
    late[8500] = '\0';  // past the first chunk
    tree.Write("late-nul.txt", late);
    tree.MakeFolder("folder");
    struct {
        const char* pszName;
        int nResult;
    } const rows[] = {
        {"missing.txt", TEXT_FILE_NOT_FOUND},
        {"folder", TEXT_FILE_CANNOT_OPEN},
        {"nul.txt", TEXT_FILE_HAS_NUL},
        {"late-nul.txt", TEXT_FILE_HAS_NUL},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        CVLTextFile file;
        ASSERT_EQ(file.LoadFile(tree.Path("good.txt")), TEXT_FILE_OK);
        EXPECT_EQ(file.LoadFile(tree.Path(row.pszName)), row.nResult);
        EXPECT_TRUE(file.IsEmpty());
        EXPECT_EQ(file.GetLineCount(), 1);
        // The remembered path is still the good file's: saving without a path writes there.
        file.SetText("saved");
        EXPECT_EQ(file.SaveFile(""), 0);
        EXPECT_EQ(tree.Read("good.txt"), "saved");
        tree.Write("good.txt", "a\r\nb");
    }
    CVLTextFile file;
    EXPECT_EQ(file.LoadFile(""), TEXT_FILE_NOT_FOUND);
    EXPECT_EQ(file.SaveFile(""), 1);  // no path remembered
}

TEST(VLTextFileTest, AFifoOrADeviceCannotBeOpenedAndIsNotWaitedFor)
{
    CTempTree tree;
    struct {
        const char* pszWhat;
        CString strPath;
    } const rows[] = {{"a FIFO", tree.MakeFifo("script.lua")}, {"a device that never ends", "/dev/zero"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszWhat);
        CHangGuard guard(row.pszWhat);
        CVLTextFile file;
        EXPECT_EQ(file.LoadFile(row.strPath), TEXT_FILE_CANNOT_OPEN);
        EXPECT_TRUE(file.IsEmpty());
    }
}

TEST(VLTextFileTest, TheSizeLimitIsTenMegabytesInclusive)
{
    CTempTree tree;
    std::string text(static_cast<size_t>(kMaxTextFileSize), 'a');
    for (size_t i = 100; i + 1 < text.size(); i += 100) {
        text[i] = '\r';
        text[i + 1] = '\n';
    }
    tree.Write("limit.txt", text);
    tree.Write("over.txt", text + "b");
    CVLTextFile file;
    ASSERT_EQ(file.LoadFile(tree.Path("limit.txt")), TEXT_FILE_OK);
    EXPECT_EQ(file.GetText().GetLength(), kMaxTextFileSize);
    EXPECT_TRUE(file.GetText().Str() == text);
    EXPECT_EQ(file.GetLineCount(), static_cast<int>(kMaxTextFileSize / 100) + 1);  // a CR LF every 100 bytes
    EXPECT_EQ(file.LoadFile(tree.Path("over.txt")), TEXT_FILE_TOO_LARGE);
    EXPECT_TRUE(file.IsEmpty());
}

TEST(VLTextFileTest, SavingWritesTheBytesExactlyAndLoadsThemBack)
{
    CTempTree tree;
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string golden = "line1\r\nline2\n\rno BOM added, no final line end" + all;
    CVLTextFile file;
    file.SetText(CString(golden));
    const CString strPath = tree.Path("-caf\xE9 \"q\" 's'.txt");
    ASSERT_EQ(file.SaveFile(strPath), 0);
    EXPECT_EQ(tree.Read("-caf\xC3\xA9 \"q\" 's'.txt"), golden);
    CVLTextFile loaded;
    ASSERT_EQ(loaded.LoadFile(strPath), TEXT_FILE_OK);
    EXPECT_TRUE(loaded.GetText().Str() == golden);
}

TEST(VLTextFileTest, AFailedSaveLeavesTheOldFile)
{
    CTempTree tree;
    tree.Write("t.txt", "old");
    CVLTextFile file;
    file.SetText(CString(std::string(5000, 'n')));
    EXPECT_EQ(file.SaveFile(tree.Path("missing/t.txt")), 1);
    {
        CFileSizeLimit limit(1000);
        EXPECT_EQ(file.SaveFile(tree.Path("t.txt")), 1);
    }
    EXPECT_EQ(tree.Read("t.txt"), "old");
}

TEST(VLTextFileTest, AnUnreadableFileCannotBeOpened)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "running as root: file permissions do not stop reads";
    CTempTree tree;
    tree.Write("secret.txt", "x");
    chmod(tree.Native("secret.txt").c_str(), 0200);
    CVLTextFile file;
    EXPECT_EQ(file.LoadFile(tree.Path("secret.txt")), TEXT_FILE_CANNOT_OPEN);
}
