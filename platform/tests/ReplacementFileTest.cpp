/*
 * Writes new content through CReplacementFile and checks what the folder holds afterwards. Create
 * opens a descriptor for the new content, the caller writes to it, and Commit puts the result in
 * the target's place. Until then the target keeps its old content, and an object destroyed without
 * a commit leaves no trace.
 */
#include "platform/win32/ReplacementFile.h"

#include "PETestTools.h"

#include <sys/stat.h>

using namespace petest;
namespace fs = std::filesystem;

namespace {

void WriteText(int fd, const std::string& str)
{
    // ASSERT works here because the helper returns void. It ends just the helper, not the calling
    // test.
    ASSERT_EQ(write(fd, str.data(), str.size()), static_cast<ssize_t>(str.size()));
}

std::string Text(const std::string& strPath)
{
    std::vector<BYTE> bytes = ReadBytes(strPath);
    return {bytes.begin(), bytes.end()};
}

size_t FileCount(const CTempDir& dir) { return static_cast<size_t>(std::distance(fs::directory_iterator(dir.GetPath()), fs::directory_iterator())); }

}  // namespace

TEST(ReplacementFileTest, CommitReplacesTheTargetAndKeepsItsPermissions)
{
    CTempDir temp;
    std::string strTarget = temp.Path("out.bin");
    WriteBytes(strTarget, {'o', 'l', 'd'});
    fs::permissions(strTarget, fs::perms(0640));
    CReplacementFile file;
    ASSERT_EQ(file.Create(strTarget.c_str()), 0);
    WriteText(file.GetDescriptor(), "new");
    EXPECT_EQ(Text(strTarget), "old");  // nothing visible before the commit
    ASSERT_EQ(file.Commit(), 0);
    EXPECT_EQ(Text(strTarget), "new");
    EXPECT_EQ(fs::status(strTarget).permissions(), fs::perms(0640));
    // One entry means the target alone: the temporary file has become the target and is not left
    // beside it.
    EXPECT_EQ(FileCount(temp), 1u);
}

TEST(ReplacementFileTest, WithoutACommitTheTargetStaysAndNoTemporaryFileRemains)
{
    CTempDir temp;
    std::string strTarget = temp.Path("out.bin");
    WriteBytes(strTarget, {'o', 'l', 'd'});
    {
        CReplacementFile file;
        ASSERT_EQ(file.Create(strTarget.c_str()), 0);
        WriteText(file.GetDescriptor(), "half");
    }
    EXPECT_EQ(Text(strTarget), "old");
    EXPECT_EQ(FileCount(temp), 1u);
}

TEST(ReplacementFileTest, ALinkToTheTargetStaysALink)
{
    CTempDir temp;
    std::string strReal = temp.Path("real.bin"), strLink = temp.Path("link.bin");
    WriteBytes(strReal, {'o'});
    fs::create_symlink(strReal, strLink);
    CReplacementFile file;
    ASSERT_EQ(file.Create(strLink.c_str()), 0);
    WriteText(file.GetDescriptor(), "via link");
    ASSERT_EQ(file.Commit(), 0);
    // Replacing the path as given would turn the link into a plain file, so the link must be
    // followed first.
    EXPECT_TRUE(fs::is_symlink(strLink));
    EXPECT_EQ(Text(strReal), "via link");
}

TEST(ReplacementFileTest, AMissingFolderIsReported)
{
    CTempDir temp;
    CReplacementFile file;
    EXPECT_EQ(file.Create(temp.Path("no/such/out.bin").c_str()), ENOENT);
    // After the failed Create there is no descriptor, and Commit reports that instead of touching
    // a file.
    EXPECT_EQ(file.Commit(), EBADF);
}
