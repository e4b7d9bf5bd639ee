/*
 * Checks that a save replaces its target completely or leaves it as it was, against real files in
 * a temporary tree. The writer is driven in the order Open, Write, Commit; until Commit the new
 * text stands in a second file beside the target. CountEntries therefore serves throughout to show
 * whether such a copy was left behind. Tests on ownership and killed saves need the right user or
 * a forked child, and skip where the user does not allow them.
 */
#include "platform/win32/AtomicFileWriter.h"

#include "platform/tests/FileSizeLimit.h"
#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A group other than the process's own that it may give a file: any as root, else one it is a member of;
// false when there is none.
bool FindOtherGivableGroup(gid_t& gid)
{
    const gid_t own = getegid();
    if (geteuid() == 0) {
        // Root may give a file a group id that belongs to no known group, so a fixed number will
        // do; the second covers the case that the process already runs under the first.
        gid = own == 4242 ? 4243 : 4242;
        return true;
    }
    // The first call, with size 0, returns the number of groups and the second fills the vector.
    // max turns the error result -1 into an empty list.
    std::vector<gid_t> groups(static_cast<size_t>(std::max(getgroups(0, nullptr), 0)));
    groups.resize(static_cast<size_t>(std::max(getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
    for (gid_t candidate : groups)
        if (candidate != own) {
            gid = candidate;
            return true;
        }
    return false;
}

struct stat StatusOf(const std::filesystem::path& path)
{
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0);
    return st;
}

// Each step runs only if the one before succeeded. After a failure the writer's destructor has to
// clean up.
bool Save(const CString& strTarget, const std::string& text)
{
    CAtomicFileWriter writer(strTarget);
    return writer.Open() && writer.Write(text.data(), text.size()) && writer.Commit();
}

// Hidden files are counted too, so a leftover copy whose name starts with a dot is noticed.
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
    // A new file under a common umask gets another mode, 0644 with 022 or 0600 with 077, so
    // finding 0604 afterwards shows that it was carried over.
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
        // Leaving the block destroys the writer without a commit, which must discard the copy.
        CAtomicFileWriter writer(strTarget);
        ASSERT_TRUE(writer.Open());
        ASSERT_TRUE(writer.Write("partial", 7));
    }
    EXPECT_EQ(tree.Read("t.txt"), "old");
    EXPECT_EQ(CountEntries(tree), 1);
}

// Renaming the copy over the link's own path would turn the link into a plain file and leave
// real.txt old, so the link has to be resolved first.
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
    // Opening succeeds because the copy is made beside the folder; the failure comes at Commit,
    // since a file cannot take a directory's place.
    ASSERT_TRUE(overFolder.Open());
    EXPECT_FALSE(overFolder.Commit());
    EXPECT_FALSE(overFolder.GetError().IsEmpty());
    EXPECT_TRUE(std::filesystem::is_directory(tree.Native("dir")));
    // The writer is still alive at this point, so the failed Commit itself must have removed the
    // copy.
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
    // A commit after a failed write must be refused, or a partial text would replace the old file.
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
        // A relative link counts from the folder that holds the link, not from the process's
        // working directory. The file it names does not exist yet, so the save has to create it
        // there.
        const std::filesystem::path target =
            row.bRelative ? std::filesystem::path("data/new.txt") : tree.Native("data/new.txt");
        std::filesystem::create_symlink(target, tree.Native("link.txt"));
        CAtomicFileWriter writer(tree.Path("link.txt"));
        ASSERT_TRUE(writer.Open() && writer.Write("new", 3) && writer.Commit());
        EXPECT_TRUE(std::filesystem::is_symlink(tree.Native("link.txt")));
        EXPECT_EQ(tree.Read("data/new.txt"), "new");
    }
}

// The two links point at each other, so resolving them has no end. The system's ELOOP has to be
// reported, not followed by replacing a link.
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

TEST(AtomicFileWriterTest, ASharedFileKeepsItsGroup)
{
    gid_t gid = 0;
    if (!FindOtherGivableGroup(gid))
        GTEST_SKIP() << "the test user is a member of no group but its own: no shared group to keep";
    CTempTree tree;
    const CString strTarget = tree.Write("shared.ty8", "old");
    // A user id of -1 leaves the owner unchanged, so this sets the group alone.
    ASSERT_EQ(chown(tree.Native("shared.ty8").c_str(), static_cast<uid_t>(-1), gid), 0);
    ASSERT_EQ(chmod(tree.Native("shared.ty8").c_str(), 0664), 0);
    ASSERT_TRUE(Save(strTarget, "new"));
    const struct stat st = StatusOf(tree.Native("shared.ty8"));
    EXPECT_EQ(st.st_gid, gid);
    EXPECT_EQ(st.st_uid, geteuid());
    EXPECT_EQ(st.st_mode & 07777, 0664u);
    EXPECT_EQ(tree.Read("shared.ty8"), "new");
}

TEST(AtomicFileWriterTest, AFileOfAnotherOwnerKeepsItAsRootAndIsStillSavedByOneWhoMayNotGiveIt)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can make a file of another owner to save";
    constexpr uid_t kOther = 4242;
    constexpr gid_t kOtherGroup = 4343;
    CTempTree tree;
    const CString strTarget = tree.Write("theirs.ty8", "old");
    ASSERT_EQ(chown(tree.Native("theirs.ty8").c_str(), kOther, kOtherGroup), 0);
    ASSERT_TRUE(Save(strTarget, "by root"));
    struct stat st = StatusOf(tree.Native("theirs.ty8"));
    EXPECT_EQ(st.st_uid, kOther);
    EXPECT_EQ(st.st_gid, kOtherGroup);

    // A user who may write the folder but give neither owner nor group saves all the same.
    ASSERT_EQ(chmod(tree.NativeRoot().c_str(), 0777), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The group has to be dropped first: once the user id is no longer root's, setgid to a
        // foreign group would fail.
        const bool bDropped = setgid(4444) == 0 && setuid(4545) == 0;
        // _exit skips destructors and exit handlers, so the child does not run the cleanup that
        // belongs to the parent. The exit status carries the result back.
        _exit(bDropped && Save(strTarget, "by a user") ? 0 : 1);
    }
    int nStatus = 0;
    ASSERT_EQ(waitpid(pid, &nStatus, 0), pid);
    EXPECT_TRUE(WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0);
    EXPECT_EQ(tree.Read("theirs.ty8"), "by a user");
    st = StatusOf(tree.Native("theirs.ty8"));
    // The copy was created by this user, who cannot give it away, so the saved file now belongs to
    // 4545.
    EXPECT_EQ(st.st_uid, 4545u);
}

TEST(AtomicFileWriterTest, TheNextSaveRemovesTheCopyAKilledSaveLeft)
{
    CTempTree tree;
    const CString strTarget = tree.Write("project.ty8", "old");
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Ends as a killed save would: no commit, no discard, no destructor.
        auto* pWriter = new CAtomicFileWriter(strTarget);
        const bool bOpened = pWriter->Open() && pWriter->Write("half", 4);
        _exit(bOpened ? 0 : 1);
    }
    int nStatus = 0;
    ASSERT_EQ(waitpid(pid, &nStatus, 0), pid);
    ASSERT_TRUE(WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0);
    // The target and the abandoned copy. Without this check the final count of 1 would prove
    // nothing.
    ASSERT_EQ(CountEntries(tree), 2) << "the killed save left its copy";
    ASSERT_TRUE(Save(strTarget, "new"));
    EXPECT_EQ(tree.Read("project.ty8"), "new");
    EXPECT_EQ(CountEntries(tree), 1);
}

TEST(AtomicFileWriterTest, ASaveLeavesTheCopyOfASaveStillRunningAndTheUsersLookalikeFiles)
{
    CTempTree tree;
    const CString strTarget = tree.Write("project.ty8", "old");
    const char* const lookalikes[] = {
        ".project.ty8.backup",  // the copy's old form, also a user's name
        ".project.ty8.tessaly-save-abc",  // too short
        ".project.ty8.tessaly-save-abcdefg",  // too long
        ".project.ty8.tessaly-save-ab-def",  // not the letters of a copy
        ".other.ty8.tessaly-save-abcdef",  // another file's
    };
    for (const char* pszName : lookalikes)
        tree.Write(pszName, "the user's");
    tree.Write("kept.txt", "the user's");
    // This name does have the form of a copy, with six letters and digits at the end, but it is a
    // link and so must stay.
    std::filesystem::create_symlink(tree.Native("kept.txt"), tree.Native(".project.ty8.tessaly-save-link01"));
    CAtomicFileWriter running(strTarget);
    ASSERT_TRUE(running.Open() && running.Write("running", 7));
    // Includes the open writer's copy, so an unchanged count after the other save shows that this
    // copy was left alone.
    const int nBefore = CountEntries(tree);

    ASSERT_TRUE(Save(strTarget, "new"));
    EXPECT_EQ(CountEntries(tree), nBefore);
    for (const char* pszName : lookalikes) {
        SCOPED_TRACE(pszName);
        EXPECT_EQ(tree.Read(pszName), "the user's");
    }
    EXPECT_TRUE(std::filesystem::is_symlink(tree.Native(".project.ty8.tessaly-save-link01")));
    ASSERT_TRUE(running.Commit());
    EXPECT_EQ(tree.Read("project.ty8"), "running");
    // The running save's copy has become the target, which takes one entry away.
    EXPECT_EQ(CountEntries(tree), nBefore - 1);
}
