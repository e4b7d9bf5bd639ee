/*
 * Starts a helper program in its various modes and checks what CChildProcess reports about
 * starting, ending, stopping and detaching it. The helper takes its instructions as arguments, and
 * where a test needs its output, that comes through a CPipe. Each such test closes its own write
 * end after Start, since a pipe reports its end once no writer is left. Whether a process is
 * really gone is read from /proc, independently of the class under test.
 */
#include "platform/win32/ChildProcess.h"
#include "platform/tests/TempTree.h"
#include "platform/win32/Pipe.h"
#include "platform/win32/SystemError.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

constexpr const char* kChild = TESSALY_PROC_TEST_CHILD;

std::vector<CString> Args(std::initializer_list<const char*> args)
{
    return std::vector<CString>(args.begin(), args.end());
}

// Whether the process still exists and is not a zombie waiting for its parent.
// Reads the child's output until its first line is complete.
void ReadLine(CChildProcess& process, CPipe& pipe, std::string& line)
{
    // Output can arrive in pieces, so reading goes on until a newline is there, and text behind
    // the newline stays in the string too. Waiting on the read end first limits a silent child to
    // 5000 ms. A failed ASSERT leaves just this helper, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    while (line.find('\n') == std::string::npos) {
        ASSERT_NE(process.Wait(5000, {pipe.ReadEnd()}), CChildProcess::EWait::TimedOut);
        char buffer[64];
        DWORD dwRead = 0;
        ASSERT_EQ(pipe.Read(buffer, sizeof buffer, dwRead), 0u);
        line.append(buffer, dwRead);
    }
}

// Takes the state letter from the process's stat file. The program name there stands in
// parentheses and may contain some itself, so the last one is sought: in "12 (a) b) S 1" the
// letter is two places behind it. No file means no process, and Z marks a zombie.
bool IsAlive(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return false;
    const size_t nEnd = line.rfind(')');
    return nEnd != std::string::npos && nEnd + 2 < line.size() && line[nEnd + 2] != 'Z';
}

// Polls, because waitpid works just for a process's own children and some callers ask about a
// grandchild. The process is looked at before the clock, so one that is already gone counts as
// ended even with a limit of zero.
bool EndsWithin(pid_t pid, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (IsAlive(pid)) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

std::string ReadAll(CPipe& pipe)
{
    std::string text;
    char buffer[4096];
    DWORD dwRead = 0;
    // A successful read of zero bytes is the end of the pipe; an error ends the loop as well, and
    // the text so far is returned.
    while (pipe.IsOpen() && pipe.Read(buffer, sizeof buffer, dwRead) == 0 && dwRead > 0)
        text.append(buffer, dwRead);
    return text;
}

// Runs the program to its end and returns what it printed.
std::string RunForOutput(const CString& strProgram, const std::vector<CString>& args, const CString& strFolder = "")
{
    CPipe pipe;
    EXPECT_EQ(pipe.Create(), 0u);
    CChildProcess process;
    EXPECT_EQ(process.Start(strProgram, args, strFolder, pipe.WriteEnd(), CChildProcess::kNullDevice), 0u);
    // Without this the test itself would remain a writer and ReadAll would never see the end. The
    // output is read after the program has ended, so it must fit into the pipe's buffer; a program
    // blocked on a full pipe would not end.
    pipe.CloseWrite();
    process.WaitForEnd();
    return ReadAll(pipe);
}

class ChildProcessTest : public testing::Test {
protected:
    std::string Make(const std::string& name, const std::string& content, std::filesystem::perms perms)
    {
        m_tree.Write(name, content);
        // Replaces the whole permission set after writing, so whether the file can be executed
        // depends on perms alone and not on the umask.
        std::filesystem::permissions(m_tree.Native(name), perms);
        return m_tree.Native(name).string();
    }

    CTempTree m_tree;
};

}  // namespace

TEST_F(ChildProcessTest, StartFailuresGiveTheSystemErrorNumbers)
{
    using std::filesystem::perms;
    const std::string notExecutable = Make("data.txt", "text", perms::owner_read | perms::owner_write);
    // Executable by its permissions but with no program header, unlike data.txt, which fails
    // earlier for want of the execute bit.
    const std::string noFormat = Make("garbage", "\x01\x02\x03 not a program", perms::owner_all);
    struct {
        const char* pszCase;
        std::string program;
        std::string folder;
        DWORD dwError;
    } const rows[] = {
        {"missing program", "/nonexistent/program", "", ERROR_FILE_NOT_FOUND},
        {"name on no PATH entry", "tessaly-no-such-program", "", ERROR_FILE_NOT_FOUND},
        {"leading dash", "-x", "", ERROR_FILE_NOT_FOUND},
        {"empty name", "", "", ERROR_FILE_NOT_FOUND},
        {"missing folder", kChild, "/nonexistent/folder", ERROR_DIRECTORY},
        {"folder is a file", kChild, notExecutable, ERROR_DIRECTORY},
        {"not executable", notExecutable, "", ERROR_ACCESS_DENIED},
        {"a folder as the program", m_tree.Root().Str(), "", ERROR_ACCESS_DENIED},
        {"no program format and no shell", noFormat, "", ERROR_BAD_EXE_FORMAT},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        CChildProcess process;
        EXPECT_EQ(process.Start(CString(row.program), {}, CString(row.folder), CChildProcess::kNullDevice,
                                CChildProcess::kNullDevice),
                  row.dwError);
        EXPECT_FALSE(process.IsRunning());
    }
}

TEST_F(ChildProcessTest, ReportsExitCodesAndSignals)
{
    CChildProcess process;
    ASSERT_EQ(process.Start(kChild, Args({"exit", "7"}), "", CChildProcess::kNullDevice, CChildProcess::kNullDevice),
              0u);
    process.WaitForEnd();
    EXPECT_EQ(process.GetExitCode(), 7u);

    // The same object is started again after its first program has ended. The second program never
    // ends by itself, so its exit code comes from the signal: 128 + 15 = 143.
    ASSERT_EQ(process.Start(kChild, Args({"forever"}), "", CChildProcess::kNullDevice, CChildProcess::kNullDevice), 0u);
    EXPECT_FALSE(process.HasEnded());
    process.Terminate();
    EXPECT_FALSE(process.IsRunning());
    EXPECT_EQ(process.GetExitCode(), 128u + SIGTERM);
}

TEST_F(ChildProcessTest, AProgramIgnoringTerminationIsKilledAfterTheGracePeriod)
{
    CPipe pipe;
    ASSERT_EQ(pipe.Create(), 0u);
    CChildProcess process;
    // "ready" comes only after the handler is in place, so the SIGTERM is surely ignored.
    ASSERT_EQ(process.Start(kChild, Args({"ignore-term", "out", "ready\n", "forever"}), "", pipe.WriteEnd(),
                            CChildProcess::kNullDevice),
              0u);
    pipe.CloseWrite();
    std::string line;
    ASSERT_NO_FATAL_FAILURE(ReadLine(process, pipe, line));
    // Taken while the program runs, because the check after Terminate needs the number.
    const pid_t pid = static_cast<pid_t>(process.GetProcessId());
    // The program gets 300 ms to react to SIGTERM before SIGKILL follows, giving the exit code 128
    // + 9 = 137.
    process.Terminate(300);
    // Killed, not terminated: the grace period ran out on a program that ignores SIGTERM.
    EXPECT_EQ(process.GetExitCode(), 128u + SIGKILL);
    EXPECT_FALSE(IsAlive(pid));
}

TEST_F(ChildProcessTest, TerminationReachesTheProgramsOwnChildren)
{
    CPipe pipe;
    ASSERT_EQ(pipe.Create(), 0u);
    CChildProcess process;
    ASSERT_EQ(process.Start(kChild, Args({"ignore-term", "orphan", "60000", "forever"}), "", pipe.WriteEnd(),
                            CChildProcess::kNullDevice),
              0u);
    pipe.CloseWrite();
    std::string line;
    ASSERT_NO_FATAL_FAILURE(ReadLine(process, pipe, line));
    // The first line the child prints is the process number of the child it started itself.
    const pid_t grandchild = std::stoi(line);
    // Without this check a grandchild that had died early would make the last expectation pass for
    // nothing.
    ASSERT_TRUE(IsAlive(grandchild));
    process.Terminate(100);
    EXPECT_TRUE(EndsWithin(grandchild, std::chrono::seconds(5)));
}

TEST_F(ChildProcessTest, NamesArgumentsAndFoldersReachTheProgramAsUtf8)
{
    // "Prog dir" and "\xF6" (o with diaeresis in Windows-1252) are stored as UTF-8 on disk.
    const std::filesystem::path folder = m_tree.Native("Prog dir \xC3\xB6");
    std::filesystem::create_directories(folder);
    // A leading dash, quotes and the space in the folder name are all characters that a shell or
    // an option parser would treat specially; they must reach the system unchanged.
    std::filesystem::copy_file(kChild, folder / "-child \"q\"");
    const CString strFolder = m_tree.Root() + "/Prog dir \xF6";
    const CString strProgram = strFolder + "/-child \"q\"";
    // The helper prints each argument in brackets on a line of its own, so the empty one shows as
    // [] and is not dropped. The byte E9 arrives as the two bytes C3 A9.
    EXPECT_EQ(RunForOutput(strProgram, Args({"args", "-x", "caf\xE9", "two words", ""})),
              "[-x]\n[caf\xC3\xA9]\n[two words]\n[]\n");
    EXPECT_EQ(RunForOutput(kChild, Args({"pwd"}), strFolder), folder.string());
}

TEST_F(ChildProcessTest, ADetachedProgramIsReapedWhenItEnds)
{
    CChildProcess process;
    ASSERT_EQ(process.Start(kChild, Args({"sleep", "100"}), "", CChildProcess::kNullDevice, CChildProcess::kNullDevice),
              0u);
    // Must come before Detach, after which the object no longer stands for a running program.
    const pid_t pid = static_cast<pid_t>(process.GetProcessId());
    process.Detach();
    EXPECT_FALSE(process.IsRunning());
    // A zombie would stay in /proc; the background reaper removes it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Waits for the /proc entry itself to vanish. IsAlive would not do here, as it counts a zombie
    // as gone.
    while (std::filesystem::exists("/proc/" + std::to_string(pid)) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(std::filesystem::exists("/proc/" + std::to_string(pid)));
}

TEST_F(ChildProcessTest, AProgramThatEndsWithItsCallerDiesWhenTheCallerIsKilled)
{
    struct {
        const char* pszCase;
        bool bEndsWithCaller;
    } const rows[] = {{"ends with the caller", true}, {"left running", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        int fds[2];
        // Carries the program's process number from the forked caller back to the test.
        ASSERT_EQ(pipe(fds), 0);
        // The caller: a process of its own that starts the program and is then killed outright.
        const pid_t pidCaller = fork();
        ASSERT_GE(pidCaller, 0);
        if (pidCaller == 0) {
            CChildProcess process;
            process.SetEndsWithCaller(row.bEndsWithCaller);
            // Stays -1 if Start fails, which the test's ASSERT_GT on the other side of the pipe
            // then catches.
            pid_t pidProgram = -1;
            if (process.Start(kChild, Args({"forever"}), "", CChildProcess::kNullDevice, CChildProcess::kNullDevice) ==
                0)
                pidProgram = static_cast<pid_t>(process.GetProcessId());
            (void)!write(fds[1], &pidProgram, sizeof pidProgram);
            // Keeps the caller alive until SIGKILL, so no destructor of process gets to run and
            // stop the program.
            pause();
            _exit(0);
        }
        // With the test's own write end closed, a caller that dies before writing makes the read
        // return 0 instead of blocking.
        close(fds[1]);
        pid_t pidProgram = -1;
        ASSERT_EQ(read(fds[0], &pidProgram, sizeof pidProgram), static_cast<ssize_t>(sizeof pidProgram));
        close(fds[0]);
        ASSERT_GT(pidProgram, 0);
        kill(pidCaller, SIGKILL);
        waitpid(pidCaller, nullptr, 0);
        // When the program is to be left running, this takes the full 3000 ms and expects it to be
        // still alive.
        EXPECT_EQ(EndsWithin(pidProgram, std::chrono::milliseconds(3000)), row.bEndsWithCaller);
        // The program left running would otherwise outlive the test.
        kill(pidProgram, SIGKILL);
    }
}
