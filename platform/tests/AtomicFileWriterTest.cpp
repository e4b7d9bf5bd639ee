#include "platform/win32/AtomicFileWriter.h"

#include "platform/tests/FileSizeLimit.h"
#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <sys/stat.h>

namespace {

int CountEntries(const CTempTree& tree)
{
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(tree.Native("")))
        ++n;
    return n;
}

}  // namespace

TEST(AtomicFileWriterTest, CommitReplacesTheTargetAndKeepsItsPermissions)
{
    CTempTree tree;
    CString strTarget = tree.Write("t.txt", "old");
    chmod(tree.Native("t.txt").c_str(), 0604);
    CAtomicFileWriter writer(strTarget);
    ASSERT_TRUE(writer.Open());
    ASSERT_TRUE(writer.Write("new", 3));
    EXPECT_EQ(tree.Read("t.txt"), "old");  // untouched until the commit
    ASSERT_TRUE(writer.Commit());
    EXPECT_EQ(tree.Read("t.txt"), "new");
    struct stat st;
    stat(tree.Native("t.txt").c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
    EXPECT_EQ(CountEntries(tree), 1);
}

TEST(AtomicFileWriterTest, WithoutCommitTheOldFileStaysAndNoTemporaryFileRemains)
{
    CTempTree tree;
    CString strTarget = tree.Write("t.txt", "old");
    {
        CAtomicFileWriter writer(strTarget);
        ASSERT_TRUE(writer.Open());
        ASSERT_TRUE(writer.Write("partial", 7));
    }
    EXPECT_EQ(tree.Read("t.txt"), "old");
    EXPECT_EQ(CountEntries(tree), 1);
}

TEST(AtomicFileWriterTest, ALinkTargetIsWrittenWhereItPoints)
{
    CTempTree tree;
    tree.Write("real.txt", "old");
    std::filesystem::create_symlink(tree.Native("real.txt"), tree.Native("link.txt"));
    CAtomicFileWriter writer(tree.Path("link.txt"));
    ASSERT_TRUE(writer.Open() && writer.Write("new", 3) && writer.Commit());
    EXPECT_TRUE(std::filesystem::is_symlink(tree.Native("link.txt")));
    EXPECT_EQ(tree.Read("real.txt"), "new");
}

TEST(AtomicFileWriterTest, FailuresCarryTheSystemsReason)
{
    CTempTree tree;
    CAtomicFileWriter missing(tree.Path("no/folder/t.txt"));
    EXPECT_FALSE(missing.Open());
    EXPECT_NE(missing.GetError().Find("No such file"), -1) << missing.GetError().GetString();
    EXPECT_EQ(missing.GetErrno(), ENOENT);

    tree.MakeFolder("dir");
    CAtomicFileWriter overFolder(tree.Path("dir"));
    ASSERT_TRUE(overFolder.Open());
    EXPECT_FALSE(overFolder.Commit());
    EXPECT_FALSE(overFolder.GetError().IsEmpty());
    EXPECT_TRUE(std::filesystem::is_directory(tree.Native("dir")));
    EXPECT_EQ(CountEntries(tree), 1);  // the folder, and no temporary file beside it
}

TEST(AtomicFileWriterTest, AFailedWriteIsReportedAndLeavesTheOldFile)
{
    CTempTree tree;
    CString strTarget = tree.Write("t.txt", "old");
    CFileSizeLimit limit(1000);
    CAtomicFileWriter writer(strTarget);
    ASSERT_TRUE(writer.Open());
    const std::string big(5000, 'x');
    EXPECT_FALSE(writer.Write(big.data(), big.size()));
    EXPECT_NE(writer.GetError().Find("too large"), -1) << writer.GetError().GetString();
    EXPECT_FALSE(writer.Commit());
    EXPECT_EQ(tree.Read("t.txt"), "old");
    EXPECT_EQ(CountEntries(tree), 1);
}

TEST(AtomicFileWriterTest, ADanglingLinkIsWrittenThroughAndStaysALink)
{
    struct {
        const char* pszName;
        bool bRelative;
    } const rows[] = {{"absolute", false}, {"relative", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        CTempTree tree;
        tree.MakeFolder("data");
        const std::filesystem::path target = row.bRelative ? std::filesystem::path("data/new.txt")
                                                           : tree.Native("data/new.txt");
        std::filesystem::create_symlink(target, tree.Native("link.txt"));
        CAtomicFileWriter writer(tree.Path("link.txt"));
        ASSERT_TRUE(writer.Open() && writer.Write("new", 3) && writer.Commit());
        EXPECT_TRUE(std::filesystem::is_symlink(tree.Native("link.txt")));
        EXPECT_EQ(tree.Read("data/new.txt"), "new");
    }
}

TEST(AtomicFileWriterTest, ALinkLoopIsRefusedAndLeftAsItWas)
{
    CTempTree tree;
    std::filesystem::create_symlink(tree.Native("b"), tree.Native("a"));
    std::filesystem::create_symlink(tree.Native("a"), tree.Native("b"));
    CAtomicFileWriter writer(tree.Path("a"));
    EXPECT_FALSE(writer.Open());
    EXPECT_EQ(writer.GetErrno(), ELOOP);
    EXPECT_TRUE(std::filesystem::is_symlink(tree.Native("a")));
}
