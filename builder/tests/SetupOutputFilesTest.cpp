#include "builder/SetupOutputFiles.h"

#include "builder/tests/RecordingBuildOutput.h"
#include "platform/mfc/File.h"
#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(SetupOutputFilesTest, SegmentNamesAreTheStemADotAndANumberFromTwo)
{
    struct {
        const char* pszName;
        bool bSegment;
    } const rows[] = {
        {"setup.2", true},    {"setup.17", true},     {"setup.100", true}, {"SETUP.3", false},  {"Setup.10", false},
        {"setup.1", false},   {"setup.0", false},     {"setup.02", false}, {"setup.db", false}, {"setup.js", false},
        {"setup.exe", false}, {"setup.", false},      {"setup", false},    {"setup.2a", false}, {"setupx.2", false},
        {"other.2", false},   {"setup.2.tmp", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        EXPECT_EQ(CSetupOutputFiles::IsSegmentName("setup", row.pszName), row.bSegment);
    }
}

TEST(SetupOutputFilesTest, TheStemEndsAtTheLastDot)
{
    EXPECT_EQ(CSetupOutputFiles::GetSegmentStem("setup.exe"), "setup");
    EXPECT_EQ(CSetupOutputFiles::GetSegmentStem("my.setup.exe"), "my.setup");
    EXPECT_EQ(CSetupOutputFiles::GetSegmentStem("setup"), "setup");
    CSetupOutputFiles files;
    files.SetTarget("/out/", "setup");
    EXPECT_EQ(files.GetFileName(1), "setup");
    EXPECT_EQ(files.GetFileName(2), "setup.2");
    EXPECT_EQ(files.GetFinalPath(3), "/out/setup.3");
}

namespace {

void WriteNext(CSetupOutputFiles& files, const char* pszContent)
{
    CString strError;
    std::unique_ptr<CFile> pFile = files.CreateNext(strError);
    ASSERT_TRUE(pFile) << strError.GetString();
    pFile->Write(pszContent, static_cast<UINT>(std::strlen(pszContent)));
    pFile->Close();
}

}  // namespace

TEST(SetupOutputFilesTest, NothingAppearsUnderTheFinalNamesBeforeTheCommit)
{
    CTempTree tree;
    tree.Write("setup.exe", "old setup");
    tree.Write("setup.2", "old segment");
    {
        CSetupOutputFiles files;
        files.SetTarget(tree.Root(), "setup.exe");
        WriteNext(files, "new setup");
        WriteNext(files, "new segment");
        EXPECT_EQ(tree.Read("setup.exe"), "old setup");
        EXPECT_EQ(tree.Read("setup.2"), "old segment");
    }
    // Destroyed without a commit: only the old files are left.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(tree.Native("")))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"setup.2", "setup.exe"}));
}

TEST(SetupOutputFilesTest, CommitPutsTheFilesInPlaceAndRemovesOnlyOldSegmentsItDidNotReplace)
{
    CTempTree tree;
    for (const char* pszName :
         {"setup.exe", "setup.2", "setup.3", "SETUP.2", "setup.100", "setup.db", "setup.js", "setup.1", "other.4"})
        tree.Write(pszName, "old");
    CSetupOutputFiles files;
    files.SetTarget(tree.Root(), "setup.exe");
    WriteNext(files, "new setup");
    WriteNext(files, "new segment");
    CRecordingBuildOutput output;
    CString strPath, strError;
    ASSERT_TRUE(files.Commit(output, strPath, strError)) << strError.GetString();
    EXPECT_EQ(tree.Read("setup.exe"), "new setup");
    EXPECT_EQ(tree.Read("setup.2"), "new segment");
    for (const char* pszGone : {"setup.3", "setup.100"}) {
        SCOPED_TRACE(pszGone);
        EXPECT_FALSE(tree.Exists(pszGone));
        EXPECT_TRUE(output.HasLine("> Deleting existing archive segment: " + tree.Path(pszGone).Str()));
    }
    for (const char* pszKept : {"SETUP.2", "setup.db", "setup.js", "setup.1", "other.4"}) {
        SCOPED_TRACE(pszKept);
        EXPECT_TRUE(tree.Exists(pszKept));
    }
    EXPECT_EQ(std::filesystem::status(tree.Native("setup.exe")).permissions() & std::filesystem::perms::owner_read,
              std::filesystem::perms::owner_read);
}

// On this system "Setup.exe" and "setup.exe" are two setups: each keeps its own segments, also those that
// a build of the other is still writing when the other build begins and ends.
TEST(SetupOutputFilesTest, SetupsWhoseNamesDifferInCaseKeepEachOthersSegments)
{
    CTempTree tree;
    CRecordingBuildOutput output;
    CString strPath, strError;
    CSetupOutputFiles upper;
    CSetupOutputFiles lower;
    upper.SetTarget(tree.Root(), "Setup.exe");
    lower.SetTarget(tree.Root(), "setup.exe");
    for (CSetupOutputFiles* pFiles : {&upper, &lower}) {
        const std::string strSetup = pFiles->GetFileName(1).Str();
        for (const char* pszContent : {"setup of ", "segment 2 of ", "segment 3 of "})
            WriteNext(*pFiles, (pszContent + strSetup).c_str());
    }
    ASSERT_TRUE(lower.Commit(output, strPath, strError)) << strError.GetString();
    ASSERT_TRUE(upper.Commit(output, strPath, strError)) << strPath.GetString() << ": " << strError.GetString();
    for (const char* pszSetup : {"Setup", "setup"}) {
        SCOPED_TRACE(pszSetup);
        EXPECT_EQ(tree.Read(std::string(pszSetup) + ".2"), "segment 2 of " + std::string(pszSetup) + ".exe");
        EXPECT_EQ(tree.Read(std::string(pszSetup) + ".3"), "segment 3 of " + std::string(pszSetup) + ".exe");
    }
    EXPECT_FALSE(output.HasLine("> Deleting existing archive segment: " + tree.Path("Setup.2").Str()));
}

TEST(SetupOutputFilesTest, ASingleFileBuildRemovesEverySegmentOfAnEarlierBuild)
{
    CTempTree tree;
    tree.Write("setup.2", "old");
    tree.Write("setup.17", "old");
    CSetupOutputFiles files;
    files.SetTarget(tree.Root(), "setup.exe");
    WriteNext(files, "new setup");
    CRecordingBuildOutput output;
    CString strPath, strError;
    ASSERT_TRUE(files.Commit(output, strPath, strError));
    EXPECT_FALSE(tree.Exists("setup.2"));
    EXPECT_FALSE(tree.Exists("setup.17"));
    EXPECT_EQ(tree.Read("setup.exe"), "new setup");
}

namespace {

// Whether someone holds the output lock of the setup: a lock taken and given back at once tells.
bool IsOutputLocked(const CTempTree& tree, const CSetupOutputFiles& files)
{
    const int fd = open(tree.Native(files.GetLockName().Str()).c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool bLocked = flock(fd, LOCK_EX | LOCK_NB) != 0;
    close(fd);
    return bLocked;
}

std::vector<std::string> Names(const CTempTree& tree)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(tree.Native("")))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(SetupOutputFilesTest, TheOutputIsLockedFromTheFirstFileUntilTheCommitOrTheDiscard)
{
    CTempTree tree;
    CRecordingBuildOutput output;
    for (bool bCommit : {true, false}) {
        SCOPED_TRACE(bCommit);
        CSetupOutputFiles files;
        files.SetTarget(tree.Root(), "setup.exe");
        EXPECT_FALSE(IsOutputLocked(tree, files));
        WriteNext(files, "setup");
        EXPECT_TRUE(IsOutputLocked(tree, files));
        WriteNext(files, "segment");
        EXPECT_TRUE(IsOutputLocked(tree, files));
        CString strPath, strError;
        if (bCommit)
            ASSERT_TRUE(files.Commit(output, strPath, strError)) << strError.GetString();
        else
            files.Discard();
        EXPECT_FALSE(IsOutputLocked(tree, files));
        EXPECT_FALSE(tree.Exists(files.GetLockName().Str())) << "the lock file goes with the lock";
    }
}

TEST(SetupOutputFilesTest, ASecondBuildIntoTheSameSetupWaitsAndItsFilesArePutInPlaceWhole)
{
    CTempTree tree;
    CSetupOutputFiles first;
    first.SetTarget(tree.Root(), "setup.exe");
    WriteNext(first, "first setup");
    WriteNext(first, "first segment");
    // The second build writes one file; it can only begin once the first build's files are in place.
    std::thread second([&tree] {
        CSetupOutputFiles files;
        files.SetTarget(tree.Root(), "setup.exe");
        WriteNext(files, "second setup");
        CRecordingBuildOutput output;
        CString strPath, strError;
        EXPECT_TRUE(files.Commit(output, strPath, strError)) << strError.GetString();
    });
    CRecordingBuildOutput output;
    CString strPath, strError;
    ASSERT_TRUE(first.Commit(output, strPath, strError)) << strError.GetString();
    second.join();
    EXPECT_EQ(tree.Read("setup.exe"), "second setup");
    EXPECT_EQ(Names(tree), (std::vector<std::string>{"setup.exe"})) << "the first build's segment goes too";
}

namespace {

// A build of the setup that writes two files and is killed before it commits or discards them.
void RunKilledBuild(const CTempTree& tree, const char* pszSetup)
{
    const pid_t pid = fork();
    if (pid == 0) {
        CSetupOutputFiles files;
        files.SetTarget(tree.Root(), pszSetup);
        CString strError;
        const bool bWritten = files.CreateNext(strError) && files.CreateNext(strError);
        _exit(bWritten ? 0 : 1);  // no destructor runs, as after a SIGKILL
    }
    int nStatus = -1;
    ASSERT_EQ(waitpid(pid, &nStatus, 0), pid);
    ASSERT_TRUE(WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0);
}

}  // namespace

// The next build removes what a killed build made, and keeps every file a user made, also one named like a
// temporary file of the setup.
TEST(SetupOutputFilesTest, TheTemporaryFilesOfKilledBuildsOfThisSetupAreRemovedOnly)
{
    CTempTree tree;
    const std::vector<std::string> kept = {".setup.exe.backup", ".setup.exe.Ab12Cd", ".setup.2.zZ9yY8",
                                           ".SETUP.EXE.Ab12Cd", ".other.exe.Ab12Cd", ".setup.exe.Ab12Cd7",
                                           ".setup.db.Ab12Cd",  "setup.exe.Ab12Cd"};
    for (const std::string& name : kept)
        tree.Write(name, "a file of the user's");
    RunKilledBuild(tree, "setup.exe");
    RunKilledBuild(tree, "other.exe");
    std::vector<std::string> left = Names(tree);
    ASSERT_EQ(left.size(), kept.size() + 6) << "two files and a lock file of each killed build";

    CSetupOutputFiles files;
    files.SetTarget(tree.Root(), "setup.exe");
    WriteNext(files, "new setup");
    CRecordingBuildOutput output;
    CString strPath, strError;
    ASSERT_TRUE(files.Commit(output, strPath, strError)) << strError.GetString();
    for (const std::string& name : kept) {
        SCOPED_TRACE(name);
        EXPECT_EQ(tree.Read(name), "a file of the user's");
    }
    left = Names(tree);
    EXPECT_EQ(left.size(), kept.size() + 4) << "the setup, and the other setup's two files and lock file";
    EXPECT_EQ(
        std::count_if(left.begin(), left.end(), [](const std::string& name) { return name.rfind(".other.", 0) == 0; }),
        4);
    EXPECT_EQ(tree.Read("setup.exe"), "new setup");
}
