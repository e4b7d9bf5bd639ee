#include "common/VLCopyFiles.h"

#include "RecordingControls.h"
#include "platform/tests/FileSizeLimit.h"
#include "platform/tests/HangGuard.h"
#include "platform/tests/TempTree.h"
#include "platform/win32/FileSystem.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class CLoggingCopy : public CVLCopyFiles {
public:
    void Log(CString strText) override { m_lines.push_back(strText.Str()); }
    bool Logged(const std::string& line) const
    {
        return std::find(m_lines.begin(), m_lines.end(), line) != m_lines.end();
    }
    bool LoggedPart(const std::string& part) const
    {
        return std::any_of(m_lines.begin(), m_lines.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
    std::vector<std::string> m_lines;
};

// Every entry of the tree below the folder, "dir/" for folders, sorted.
std::vector<std::string> Listing(const CTempTree& tree, const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tree.Native(folder))) {
        std::string name = std::filesystem::relative(entry.path(), tree.Native(folder)).string();
        names.push_back(name + (entry.is_directory() ? "/" : ""));
    }
    std::sort(names.begin(), names.end());
    return names;
}

class VLCopyFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_tree.Write("a/1.txt", "one");
        m_tree.Write("a/2.TXT", "two");
        m_tree.Write("a/skip.dat", "dat");
        m_tree.Write("a/x/y.txt", "why");
        m_tree.MakeFolder("out");
    }
    CString P(const std::string& relative) const { return m_tree.Path(relative); }

    CTempTree m_tree;
    CLoggingCopy m_copy;
};

}  // namespace

TEST_F(VLCopyFilesTest, BadPathsGetTheirCodeReasonAndFailedPath)
{
    m_tree.Write("a/say \"hi\".txt");
    struct {
        CString strSource;
        CString strDestination;
        int nCode;
        const char* pszReason;
        bool bFailedIsSource;
    } const rows[] = {
        {"", P("out/"), COPY_FILES_INVALID_SOURCE, "Source was empty", true},
        {"/ab", P("out/"), COPY_FILES_INVALID_SOURCE, "Source was less than 4 characters", true},
        {"a\\1.txt", P("out/"), COPY_FILES_INVALID_SOURCE, "Source did not have drive specifier", true},
        {"C:\\a\\1.txt", P("out/"), COPY_FILES_INVALID_SOURCE, "Source did not have drive specifier", true},
        {"\\\\srv\\share\\1.txt", P("out/"), COPY_FILES_INVALID_SOURCE, "Source did not have drive specifier", true},
        {P("a/"), P("out/"), COPY_FILES_INVALID_SOURCE, "Source ends with a slash", true},
        {P("a/say \"hi\".txt"), P("out/"), COPY_FILES_INVALID_SOURCE, "Source contains invalid character", true},
        {P("a/*.txt"), P("missing/"), COPY_FILES_NO_DESTINATION_FOLDER, "The destination directory doesn't exist",
         false},
        {P("a/*.txt"), P("missing/new"), COPY_FILES_NO_DESTINATION_FOLDER, "The destination directory doesn't exist",
         false},
        {P("a/*.txt"), "", COPY_FILES_NO_DESTINATION_FOLDER, "The destination directory doesn't exist", false},
        {P("a/*.*"), P("new"), COPY_FILES_INVALID_DESTINATION,
         "Source includes wildcards but destination has a file name at the end", true},
        {P("a/1.txt"), ".", COPY_FILES_INVALID_DESTINATION, "Destination was less than 2 characters", true},
        {P("a/1.txt"), "..", COPY_FILES_INVALID_DESTINATION, "Destination did not have drive specifier", true},
        {P("a/1.txt"), P("out/a|b"), COPY_FILES_INVALID_DESTINATION, "Destination contains invalid character", true},
        {P("a/*.none"), P("out/"), COPY_FILES_NO_SOURCE_FILES, "The source file(s) doesn't exist", true},
        {P("a/missing.txt"), P("out/"), COPY_FILES_NO_SOURCE_FILES, "The source file(s) doesn't exist", true},
        {P("a/x"), P("out/"), COPY_FILES_NO_SOURCE_FILES, "The source file(s) doesn't exist", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.strSource + " -> " + row.strDestination);
        CLoggingCopy copy;
        copy.m_strSource = row.strSource;
        copy.m_strDestination = row.strDestination;
        EXPECT_EQ(copy.Run(), row.nCode);
        EXPECT_TRUE(copy.Logged(row.pszReason));
        EXPECT_STREQ(copy.m_strFailedPaths, row.bFailedIsSource ? row.strSource : row.strDestination);
        EXPECT_EQ(copy.m_lines.front(), "Start copying files");
        EXPECT_EQ(copy.m_lines.back(), "End copying files");
    }
    EXPECT_EQ(Listing(m_tree, "out"), std::vector<std::string>{});
}

TEST_F(VLCopyFilesTest, AWildcardCopiesMatchingFilesAndWithRecursionTheirSubfolders)
{
    struct {
        BOOL bRecurse;
        std::vector<std::string> expected;
    } const rows[] = {
        {FALSE, {"1.txt", "2.TXT"}},
        {TRUE, {"1.txt", "2.TXT", "x/", "x/y.txt"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bRecurse);
        std::filesystem::remove_all(m_tree.Native("out"));
        m_tree.MakeFolder("out");
        CLoggingCopy copy;
        copy.m_strSource = P("a/*.txt");
        copy.m_strDestination = P("out/");
        copy.m_bRecurseSubfolders = row.bRecurse;
        EXPECT_EQ(copy.Run(), COPY_FILES_OK);
        EXPECT_EQ(Listing(m_tree, "out"), row.expected);
        EXPECT_STREQ(copy.m_strFailedPaths, "");
        EXPECT_TRUE(copy.Logged("Copying \"" + P("a/1.txt").Str() + "\""));
    }
    EXPECT_EQ(m_tree.Read("out/x/y.txt"), "why");
    EXPECT_EQ(m_tree.Read("a/1.txt"), "one");
}

TEST_F(VLCopyFilesTest, AFileCopiesUnderANewNameAndAFolderWithoutFinalSlashTakesIt)
{
    m_copy.m_strSource = P("a/1.txt");
    m_copy.m_strDestination = P("out/g.txt");
    EXPECT_EQ(m_copy.Run(), COPY_FILES_OK);
    EXPECT_TRUE(m_copy.m_bDestinationIsFile);
    EXPECT_EQ(m_tree.Read("out/g.txt"), "one");

    CLoggingCopy intoFolder;
    intoFolder.m_strSource = P("a/*.txt");
    intoFolder.m_strDestination = P("out");
    EXPECT_EQ(intoFolder.Run(), COPY_FILES_OK);
    EXPECT_FALSE(intoFolder.m_bDestinationIsFile);
    EXPECT_EQ(m_tree.Read("out/2.TXT"), "two");
}

TEST_F(VLCopyFilesTest, AnExistingTargetIsKeptWithoutOverwriteAndReplacedWithIt)
{
    m_tree.Write("out/1.txt", "old");
    m_copy.m_strSource = P("a/1.txt");
    m_copy.m_strDestination = P("out/");
    EXPECT_EQ(m_copy.Run(), COPY_FILES_OK);
    EXPECT_TRUE(m_copy.Logged("Copy successful"));
    EXPECT_EQ(m_tree.Read("out/1.txt"), "old");

    chmod(m_tree.Native("out/1.txt").c_str(), 0444);
    m_copy.m_bOverwrite = TRUE;
    EXPECT_EQ(m_copy.Run(), COPY_FILES_OK);
    EXPECT_EQ(m_tree.Read("out/1.txt"), "one");
}

TEST_F(VLCopyFilesTest, AMoveDeletesTheSourcesAndTheirEmptiedSubfolders)
{
    m_copy.m_strSource = P("a/*.txt");
    m_copy.m_strDestination = P("out/");
    m_copy.m_bRecurseSubfolders = TRUE;
    m_copy.m_bMove = TRUE;
    EXPECT_EQ(m_copy.Run(), COPY_FILES_OK);
    EXPECT_EQ(m_copy.m_lines.front(), "Start moving files");
    EXPECT_EQ(Listing(m_tree, "a"), std::vector<std::string>{"skip.dat"});  // a/x went, a stays
    EXPECT_EQ(Listing(m_tree, "out"), (std::vector<std::string>{"1.txt", "2.TXT", "x/", "x/y.txt"}));
}

TEST_F(VLCopyFilesTest, MovingAFileOntoItselfKeepsIt)
{
    m_copy.m_strSource = P("a/1.txt");
    m_copy.m_strDestination = P("a/1.txt");
    m_copy.m_bOverwrite = TRUE;
    m_copy.m_bMove = TRUE;
    EXPECT_EQ(m_copy.Run(), COPY_FILES_OK);
    EXPECT_EQ(m_tree.Read("a/1.txt"), "one");
}

TEST_F(VLCopyFilesTest, AMoveOntoAKeptTargetLeavesTheSource)
{
    m_tree.Write("out/1.txt", "old");
    m_copy.m_strSource = P("a/1.txt");
    m_copy.m_strDestination = P("out/");
    m_copy.m_bMove = TRUE;
    EXPECT_EQ(m_copy.Run(), COPY_FILES_OK);
    EXPECT_EQ(m_tree.Read("a/1.txt"), "one");
    EXPECT_EQ(m_tree.Read("out/1.txt"), "old");
}

TEST_F(VLCopyFilesTest, HiddenFilesAreSkippedOnlyWhenLeftOut)
{
    m_tree.Write("h/.hidden", "h");
    m_tree.Write("h/shown", "s");
    m_copy.m_strSource = P("h/*");
    m_copy.m_strDestination = P("out/");
    m_copy.m_bIncludeHiddenSystem = FALSE;
    EXPECT_EQ(m_copy.Run(), COPY_FILES_OK);
    EXPECT_EQ(Listing(m_tree, "out"), std::vector<std::string>{"shown"});
    m_copy.m_bIncludeHiddenSystem = TRUE;
    EXPECT_EQ(m_copy.Run(), COPY_FILES_OK);
    EXPECT_EQ(Listing(m_tree, "out"), (std::vector<std::string>{".hidden", "shown"}));
}

TEST_F(VLCopyFilesTest, TargetsTakeTheSourcesPermissionsAndTimesOrTheRunsStartTime)
{
    chmod(m_tree.Native("a/1.txt").c_str(), 0750);
    const FILETIME ftOld = FileTimeFromTimespec(timespec{1000000000, 0});
    ASSERT_TRUE(SetFileTimes(P("a/1.txt"), nullptr, &ftOld, &ftOld));
    m_copy.m_strSource = P("a/1.txt");
    m_copy.m_strDestination = P("out/");
    ASSERT_EQ(m_copy.Run(), COPY_FILES_OK);
    struct stat st;
    ASSERT_EQ(stat(m_tree.Native("out/1.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0750u);
    EXPECT_EQ(st.st_mtime, 1000000000);

    CLoggingCopy stamped;
    stamped.m_strSource = P("a/*.txt");
    stamped.m_strDestination = P("out/stamped/");
    stamped.m_bStampCurrentTime = TRUE;
    m_tree.MakeFolder("out/stamped");
    const time_t tBefore = time(nullptr);
    ASSERT_EQ(stamped.Run(), COPY_FILES_OK);
    ASSERT_EQ(stat(m_tree.Native("out/stamped/1.txt").c_str(), &st), 0);
    EXPECT_GE(st.st_mtime, tBefore - 1);
    EXPECT_EQ(st.st_mtime, TimespecFromFileTime(stamped.m_ftStart).tv_sec);
}

TEST_F(VLCopyFilesTest, ACancelLeavesNoPartialTargetAndKeepsAnOldOne)
{
    m_tree.Write("big/f.bin", std::string(100000, 'b'));
    struct {
        const char* pszOld;
        std::vector<std::string> expected;
    } const rows[] = {
        {nullptr, {}},
        {"previous", {"f.bin"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszOld ? row.pszOld : "no target");
        std::filesystem::remove_all(m_tree.Native("out"));
        m_tree.MakeFolder("out");
        if (row.pszOld)
            m_tree.Write("out/f.bin", row.pszOld);
        int nCancel = 0;
        CRecordingProgressBar progress;
        progress.m_onPos = [&](int nPos) {
            if (nPos > 0 && nPos < 100)
                nCancel = 1;
        };
        CLoggingCopy copy;
        copy.m_strSource = P("big/*.bin");
        copy.m_strDestination = P("out/");
        copy.m_bOverwrite = TRUE;
        copy.m_pnCancel = &nCancel;
        copy.m_pProgressBar = &progress;
        EXPECT_EQ(copy.Run(), COPY_FILES_FAILED);
        EXPECT_EQ(nCancel, 1);
        EXPECT_EQ(Listing(m_tree, "out"), row.expected);
        if (row.pszOld) {
            EXPECT_EQ(m_tree.Read("out/f.bin"), row.pszOld);
        }
        EXPECT_STREQ(copy.m_strFailedPaths, P("big/f.bin"));
    }
}

TEST_F(VLCopyFilesTest, AFailedWriteIsReportedAndLeavesTheOldTarget)
{
    m_tree.Write("big/f.bin", std::string(5000, 'b'));
    m_tree.Write("out/f.bin", "previous");
    m_copy.m_strSource = P("big/f.bin");
    m_copy.m_strDestination = P("out/f.bin");
    m_copy.m_bOverwrite = TRUE;
    {
        CFileSizeLimit limit(1000);
        EXPECT_EQ(m_copy.Run(), COPY_FILES_FAILED);
    }
    EXPECT_TRUE(m_copy.Logged("Copy failed"));
    EXPECT_TRUE(m_copy.LoggedPart("File too large"));
    EXPECT_EQ(Listing(m_tree, "out"), std::vector<std::string>{"f.bin"});
    EXPECT_EQ(m_tree.Read("out/f.bin"), "previous");
}

TEST_F(VLCopyFilesTest, ContinueOnErrorCopiesTheRestAndListsEveryFailure)
{
    m_tree.Write("c/a.txt", "a");
    m_tree.Write("c/b.txt", "b");
    m_tree.Write("c/c.txt", "c");
    m_tree.MakeFolder("out/a.txt");  // a folder in the way
    m_tree.MakeFolder("out/c.txt");
    m_copy.m_strSource = P("c/*.txt");
    m_copy.m_strDestination = P("out/");
    m_copy.m_bOverwrite = TRUE;
    EXPECT_EQ(m_copy.Run(), COPY_FILES_FAILED);
    EXPECT_FALSE(m_tree.Exists("out/b.txt"));  // stopped at the first failure
    EXPECT_STREQ(m_copy.m_strFailedPaths, P("c/a.txt"));

    m_copy.m_bContinueOnError = TRUE;
    EXPECT_EQ(m_copy.Run(), COPY_FILES_FAILED);
    EXPECT_EQ(m_tree.Read("out/b.txt"), "b");
    EXPECT_STREQ(m_copy.m_strFailedPaths, P("c/a.txt") + "," + P("c/c.txt"));
}

TEST_F(VLCopyFilesTest, NamesWithSpacesQuotesDashesAndNonAsciiBytesCopy)
{
    m_tree.Write("n/-dash name.txt", "1");
    m_tree.Write("n/it's.txt", "2");
    m_tree.Write("n/caf\xC3\xA9.txt", "3");
    m_copy.m_strSource = P("n/*.txt");
    m_copy.m_strDestination = P("out/sub dir/");
    m_tree.MakeFolder("out/sub dir");
    EXPECT_EQ(m_copy.Run(), COPY_FILES_OK);
    EXPECT_EQ(Listing(m_tree, "out/sub dir"),
              (std::vector<std::string>{"-dash name.txt", "caf\xC3\xA9.txt", "it's.txt"}));
}

TEST_F(VLCopyFilesTest, ALargeFileCopiesWholeWithRisingProgressAndCompactLabels)
{
    std::string big(11 * 1024 * 1024 + 7, '\0');
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 31 + (i >> 13));
    m_tree.Write("large/a very long folder name for the label/file.bin", big);
    CRecordingProgressBar progress;
    CRecordingLabel source, destination;
    m_copy.m_strSource = P("large/a very long folder name for the label/file.bin");
    m_copy.m_strDestination = P("out/");
    m_copy.m_pProgressBar = &progress;
    m_copy.m_pSourceLabel = &source;
    m_copy.m_pDestinationLabel = &destination;
    m_copy.m_nLabelPathLength = 30;
    ASSERT_EQ(m_copy.Run(), COPY_FILES_OK);
    EXPECT_TRUE(m_tree.Read("out/file.bin") == big);
    EXPECT_EQ(progress.m_nUpper, 100);
    EXPECT_TRUE(std::is_sorted(progress.m_positions.begin(), progress.m_positions.end()));
    EXPECT_EQ(progress.m_positions.back(), 100);
    ASSERT_EQ(source.m_texts.size(), 1u);
    EXPECT_NE(source.m_texts[0].Find("/.../file.bin"), -1) << source.m_texts[0].GetString();
    EXPECT_EQ(m_copy.m_nBytesDone, big.size());
}

TEST_F(VLCopyFilesTest, AnUnreadableSourceFails)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "running as root: file permissions do not stop reads";
    chmod(m_tree.Native("a/1.txt").c_str(), 0200);
    m_copy.m_strSource = P("a/1.txt");
    m_copy.m_strDestination = P("out/");
    EXPECT_EQ(m_copy.Run(), COPY_FILES_FAILED);
    EXPECT_TRUE(m_copy.LoggedPart("Permission denied"));
}

TEST_F(VLCopyFilesTest, AFifoSourceIsRefusedInsteadOfWaitedFor)
{
    m_copy.m_strSource = m_tree.MakeFifo("a/pipe.txt");
    ASSERT_FALSE(m_copy.m_strSource.IsEmpty());
    m_copy.m_strDestination = P("out/");
    CHangGuard guard("the copy of a FIFO");
    EXPECT_EQ(m_copy.Run(), COPY_FILES_FAILED);
    EXPECT_TRUE(m_copy.LoggedPart("Invalid argument"));
    EXPECT_FALSE(m_tree.Exists("out/pipe.txt"));
}

TEST(CreateDirectoryTreeTest, CreatesEveryMissingFolderOfAnAbsolutePathOnly)
{
    CTempTree tree;
    tree.Write("file");
    const std::string cwd = std::filesystem::current_path().string();
    struct {
        CString strPath;
        BOOL bResult;
        const char* pszMustExist;
    } const rows[] = {
        {"  " + tree.Path("a/b/c") + "//  ", TRUE, "a/b/c"},
        {tree.Path("a\\d e\\f"), TRUE, "a/d e/f"},
        {tree.Path("a/b"), TRUE, "a/b"},
        {"/", TRUE, nullptr},
        {"a\\b", FALSE, nullptr},
        {"C:\\x\\y", FALSE, nullptr},
        {"\\\\server\\share\\x", FALSE, nullptr},
        {"", FALSE, nullptr},
        {tree.Path("file/sub"), FALSE, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.strPath);
        EXPECT_EQ(CreateDirectoryTree(row.strPath), row.bResult);
        if (row.pszMustExist) {
            EXPECT_TRUE(std::filesystem::is_directory(tree.Native(row.pszMustExist)));
        }
    }
    EXPECT_FALSE(std::filesystem::exists("a/b") || std::filesystem::exists("C:"));
    EXPECT_EQ(std::filesystem::current_path().string(), cwd);
}
