/*
 * Runs a helper program through CVLExecute and checks its output, exit code, cancellation, start
 * failures and timing. RunChild passes a CRecordingReceiver to CVLExecute::Run, which delivers
 * output to OnStdOut and OnStdErr, asks IsCancelled whether to go on, and calls OnIdle while it
 * waits. The argument string is a small script for the helper: "out hello exit 3" prints a word
 * and ends with code 3. The last tests cover RunToStrings and RunAndWait, which need no receiver
 * from the caller. Time limits are kept wide, but the sleeps in the scripts must stay in
 * proportion to them.
 */
#include "common/VLExecute.h"
#include "platform/tests/TempTree.h"
#include "platform/ui/RecordingUserInterface.h"
#include "platform/win32/ChildProcess.h"
#include "platform/win32/SystemError.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

namespace {

// Path of the helper program, which carries out its arguments as steps in the order given.
constexpr const char* kChild = TESSALY_PROC_TEST_CHILD;

// Keeps every piece as delivered; cancels or refuses on request.
class CRecordingReceiver : public CVLExecute::CRedirectReceiver {
public:
    // The size is taken from the zero-terminated text, so bytes behind a zero byte are not
    // counted. Returning false refuses the piece, but only after it has been recorded.
    bool OnStdOut(const char* pszText) override
    {
        m_outPieces.emplace_back(pszText);
        m_nOutBytes += m_outPieces.back().size();
        // Dropping the piece once it is counted keeps tests with many megabytes of output from
        // holding them all in memory.
        if (m_bKeepOnlyCount)
            m_outPieces.pop_back();
        return !m_bRefuse;
    }
    bool OnStdErr(const char* pszText) override
    {
        m_strErr += pszText;
        m_nErrBytes += std::strlen(pszText);
        return !m_bRefuse;
    }
    // A limit of 0 switches its condition off. With m_nCancelAfterBytes set to 1, the first byte
    // delivered makes the next check answer true.
    bool IsCancelled() override
    {
        ++m_nCancelChecks;
        return m_bCancelled || (m_nCancelAfterBytes && m_nOutBytes >= m_nCancelAfterBytes) ||
            (m_nCancelAfterChecks && m_nCancelChecks > m_nCancelAfterChecks);
    }
    void OnIdle() override { ++m_nIdle; }

    std::string Out() const
    {
        std::string text;
        for (const std::string& piece : m_outPieces)
            text += piece;
        return text;
    }

    bool m_bCancelled = false;
    bool m_bRefuse = false;
    bool m_bKeepOnlyCount = false;
    size_t m_nCancelAfterBytes = 0;
    int m_nCancelAfterChecks = 0;
    std::vector<std::string> m_outPieces;
    std::string m_strErr;
    size_t m_nOutBytes = 0;
    size_t m_nErrBytes = 0;
    int m_nCancelChecks = 0;
    int m_nIdle = 0;
};

// The starting values are ones a successful run would not leave behind, so a test can tell whether
// Run wrote a result, an exit code or a process id.
struct SRun {
    int nResult = -1;
    DWORD dwExitCode = 4711;
    DWORD dwProcessId = 0;
    std::chrono::milliseconds elapsed{};
};

SRun RunChild(CRecordingReceiver& receiver, const char* pszArgs, const char* pszProgram = kChild,
              const char* pszFolder = nullptr)
{
    SRun run;
    const auto start = std::chrono::steady_clock::now();
    run.nResult = CVLExecute::Run(receiver, pszProgram, pszArgs, pszFolder, &run.dwExitCode, &run.dwProcessId);
    run.elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    return run;
}

// Linux keeps the /proc entry of an ended process until its parent has collected the exit status.
// A false answer therefore shows that the process was both ended and reaped.
bool ProcessExists(DWORD dwProcessId)
{
    return std::filesystem::exists("/proc/" + std::to_string(dwProcessId));
}

}  // namespace

TEST(VLExecuteTest, BuildsTheCommandLineWithinItsLimits)
{
    // These arguments are too long by themselves, while the ones below are a character shorter and
    // fail only once the quoted program name is put in front. The two cases have different error
    // codes.
    const std::string longArgs(CVLExecute::kCommandLineSize, 'a');
    const std::string fittingArgs(CVLExecute::kCommandLineSize - 1, 'a');
    // The program is quoted only when arguments follow it; without them even a path with blanks is
    // passed on as it is.
    struct {
        const char* pszProgram;
        const char* pszArgs;
        int nResult;
        const char* pszLine;
    } const rows[] = {
        {"prog", "-x", 0, "\"prog\" -x"},
        {"/opt/My Tools/prog", "", 0, "/opt/My Tools/prog"},
        {"/opt/My Tools/prog", nullptr, 0, "/opt/My Tools/prog"},
        {"prog", longArgs.c_str(), ERROR_INVALID_PARAMETER, ""},
        {"prog", fittingArgs.c_str(), ERROR_INSUFFICIENT_BUFFER, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszLine);
        // Old content shows that a failure empties the line instead of leaving it as it was.
        CString strLine = "left over";
        EXPECT_EQ(CVLExecute::BuildCommandLine(strLine, CVLExecute::kCommandLineSize, row.pszProgram, row.pszArgs),
                  row.nResult);
        EXPECT_EQ(strLine, row.pszLine);
    }
}

TEST(VLExecuteTest, ARunHandsOverBothOutputsAndTheExitCode)
{
    CRecordingReceiver receiver;
    // The quoted " world" reaches the helper as one argument with its leading blank. Run's own
    // result stays 0 although the program ends with 3, because the exit code is reported
    // separately.
    const SRun run = RunChild(receiver, "out hello err oops out \" world\" exit 3");
    EXPECT_EQ(run.nResult, 0);
    EXPECT_EQ(run.dwExitCode, 3u);
    EXPECT_NE(run.dwProcessId, 0u);
    EXPECT_EQ(receiver.Out(), "hello world");
    EXPECT_EQ(receiver.m_strErr, "oops");
}

TEST(VLExecuteTest, OutputComesInZeroTerminatedPiecesOfAtMost4096Bytes)
{
    CRecordingReceiver receiver;
    // The program writes 10000 bytes at once and stays alive, so they wait together in the pipe.
    const SRun run = RunChild(receiver, "bytes 10000 sleep 300");
    EXPECT_EQ(run.nResult, 0);
    ASSERT_EQ(receiver.m_outPieces.size(), 3u);
    EXPECT_EQ(receiver.m_outPieces[0].size(), 4096u);
    EXPECT_EQ(receiver.m_outPieces[1].size(), 4096u);
    EXPECT_EQ(receiver.m_outPieces[2].size(), 1808u);
    // The output repeats the alphabet. The last byte has index 4096 + 4096 + 1807 = 9999, and 9999
    // % 26 is 15, so it must be 'p'; a lost or doubled byte would shift the letter.
    EXPECT_EQ(receiver.m_outPieces[2][1807], static_cast<char>('a' + 9999 % 26));
}

TEST(VLExecuteTest, ANulByteEndsWhatTheReceiverSeesOfAPiece)
{
    CRecordingReceiver receiver;
    EXPECT_EQ(RunChild(receiver, "nul").nResult, 0);
    EXPECT_EQ(receiver.Out(), "ab");
}

TEST(VLExecuteTest, MegabytesOnBothOutputsArriveCompletely)
{
    CRecordingReceiver receiver;
    receiver.m_bKeepOnlyCount = true;
    // A program blocks when it writes to a full pipe, so both outputs have to be drained while it
    // runs. The standard output amounts to 12 + 8 = 20 megabytes, written around the 3 for the
    // error output.
    const SRun run = RunChild(receiver, "mb 12 errmb 3 mb 8 exit 0");
    EXPECT_EQ(run.nResult, 0);
    EXPECT_EQ(receiver.m_nOutBytes, 20u << 20);
    EXPECT_EQ(receiver.m_nErrBytes, 3u << 20);
}

TEST(VLExecuteTest, OutputWrittenJustBeforeTheEndIsDelivered)
{
    CRecordingReceiver receiver;
    // The program exits right after writing, so Run has to empty the pipe even when it already
    // sees that the program has ended.
    EXPECT_EQ(RunChild(receiver, "sleep 150 out last exit 0").nResult, 0);
    EXPECT_EQ(receiver.Out(), "last");
}

TEST(VLExecuteTest, AReceiverCancelledBeforeTheCallStartsNothing)
{
    CRecordingReceiver receiver;
    receiver.m_bCancelled = true;
    const SRun run = RunChild(receiver, "out should-not-run");
    EXPECT_EQ(run.nResult, static_cast<int>(ERROR_CANCELLED));
    // The process id and the exit code still have the starting values of SRun, so nothing was
    // started.
    EXPECT_EQ(run.dwProcessId, 0u);
    EXPECT_EQ(run.dwExitCode, 4711u);
    EXPECT_TRUE(receiver.m_outPieces.empty());
}

TEST(VLExecuteTest, CancellingEndsTheProgramAndReapsIt)
{
    // An exit code of 128 plus the signal number tells how the program ended: 128 + 15 = 143 when
    // it gave way to SIGTERM, 128 + 9 = 137 when SIGKILL had to follow.
    struct {
        const char* pszCase;
        const char* pszArgs;
        DWORD dwExitCode;
    } const rows[] = {
        {"ends on the request", "out started forever", 128 + SIGTERM},
        {"ignores the request", "ignore-term out started forever", 128 + SIGKILL},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        CRecordingReceiver receiver;
        // Cancelling waits for the first output. In the second row that output comes after the
        // ignore-term step, so the request cannot arrive before the program ignores it.
        receiver.m_nCancelAfterBytes = 1;
        const SRun run = RunChild(receiver, row.pszArgs);
        EXPECT_EQ(run.nResult, static_cast<int>(ERROR_CANCELLED));
        EXPECT_EQ(run.dwExitCode, row.dwExitCode);
        EXPECT_FALSE(ProcessExists(run.dwProcessId));
        // The program that ignores the request uses up the whole grace period; the 2000 ms on top
        // allow for a slow machine.
        EXPECT_LT(run.elapsed, std::chrono::milliseconds(CChildProcess::kTerminateGraceMs + 2000));
    }
}

TEST(VLExecuteTest, AProgramThatPrintsWithoutEndCanBeCancelled)
{
    CRecordingReceiver receiver;
    receiver.m_bKeepOnlyCount = true;
    receiver.m_nCancelAfterBytes = 5u << 20;
    const SRun run = RunChild(receiver, "mb 100000");
    EXPECT_EQ(run.nResult, static_cast<int>(ERROR_CANCELLED));
    // The limit is checked between pieces, so the total may go past it.
    EXPECT_GE(receiver.m_nOutBytes, 5u << 20);
    EXPECT_FALSE(ProcessExists(run.dwProcessId));
}

TEST(VLExecuteTest, ARefusedPieceStaysTheResultAndStopsTheProgram)
{
    CRecordingReceiver receiver;
    // IsCancelled keeps answering false here; the refusal alone must stop the program, with the
    // same code as a cancelled run.
    receiver.m_bRefuse = true;
    // Later reads find nothing more to refuse; they must not turn the result back into 0.
    const SRun run = RunChild(receiver, "out first forever");
    EXPECT_EQ(run.nResult, static_cast<int>(ERROR_CANCELLED));
    EXPECT_EQ(receiver.Out(), "first");
    EXPECT_FALSE(ProcessExists(run.dwProcessId));
}

TEST(VLExecuteTest, TheIdleStepRunsWhileTheProgramWaits)
{
    CRecordingReceiver receiver;
    EXPECT_EQ(RunChild(receiver, "sleep 450").nResult, 0);
    EXPECT_GE(receiver.m_nIdle, 3);
}

TEST(VLExecuteTest, AChildThatKeepsTheOutputsOpenDoesNotHoldTheRunBeyondTheProgramsEnd)
{
    CRecordingReceiver receiver;
    // The orphan step leaves a process behind that holds the outputs open for 5000 ms. Run must
    // therefore go by the end of the program and not wait until the pipes close, or the limit of
    // 3000 ms would be missed.
    const SRun run = RunChild(receiver, "orphan 5000 out done exit 4");
    EXPECT_EQ(run.nResult, 0);
    EXPECT_EQ(run.dwExitCode, 4u);
    EXPECT_LT(run.elapsed, std::chrono::milliseconds(3000));
}

TEST(VLExecuteTest, StartFailuresGiveTheirCodes)
{
    CTempTree tree;
    // The slash and the filler bring the path to exactly 259 characters, which requires a
    // temporary root of at most 258.
    const std::string folder259 = tree.Root().Str() + "/" + std::string(259 - tree.Root().GetLength() - 1, 'f');
    ASSERT_EQ(folder259.size(), 259u);
    std::filesystem::create_directory(folder259);
    // This folder is not created, yet the expected code is that of a bad parameter and not of a
    // missing directory: the length is checked first.
    const std::string folder260 = folder259 + "g";
    struct {
        const char* pszCase;
        const char* pszProgram;
        const char* pszFolder;
        int nResult;
    } const rows[] = {
        {"folder of 259 characters", kChild, folder259.c_str(), 0},
        {"folder of 260 characters", kChild, folder260.c_str(), ERROR_INVALID_PARAMETER},
        {"folder that does not exist", kChild, "/nonexistent", ERROR_DIRECTORY},
        {"program that does not exist", "/nonexistent/tool", nullptr, ERROR_FILE_NOT_FOUND},
        {"program name with a leading dash", "-rf", nullptr, ERROR_FILE_NOT_FOUND},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        CRecordingReceiver receiver;
        EXPECT_EQ(RunChild(receiver, "exit 0", row.pszProgram, row.pszFolder).nResult, row.nResult);
    }
}

TEST(VLExecuteTest, ArgumentsFollowTheWindowsQuotingRulesAndNeverMeetAShell)
{
    CTempTree tree;
    // A doubled backslash before a quote gives one backslash and lets the quote close the
    // argument, a backslash and a quote give a literal quote, and "" is an empty argument. The
    // single byte E9 reaches the program as the two UTF-8 bytes of the same letter.
    struct {
        const char* pszArgs;
        const char* pszOut;
    } const rows[] = {
        {"args -x", "[-x]\n"},
        {"args \"C:\\Program Files\\app\\\\\" next", "[C:\\Program Files\\app\\]\n[next]\n"},
        {"args \"$(touch pwned)\" `id` ; | > x", "[$(touch pwned)]\n[`id`]\n[;]\n[|]\n[>]\n[x]\n"},
        {"args \"say \\\"hi\\\"\" \"\"", "[say \"hi\"]\n[]\n"},
        {"args caf\xE9", "[caf\xC3\xA9]\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszArgs);
        CRecordingReceiver receiver;
        EXPECT_EQ(RunChild(receiver, row.pszArgs, kChild, tree.Root()).nResult, 0);
        EXPECT_EQ(receiver.Out(), row.pszOut);
    }
    // The temporary folder was the working folder, so a shell would have created both files here,
    // one through the command substitution and the other through the redirection.
    EXPECT_FALSE(tree.Exists("pwned"));
    EXPECT_FALSE(tree.Exists("x"));
}

TEST(VLExecuteTest, RunsInTheWorkingFolderAndFromPathsWithSpaces)
{
    CTempTree tree;
    tree.MakeFolder("my tools");
    // The file gets its name in UTF-8, while the program path below spells the same letter as the
    // single byte E9. The run succeeds only if the path is converted before the start.
    std::filesystem::copy_file(kChild, tree.Native("my tools/child \xC3\xA9"));
    const CString strProgram = tree.Root() + "/my tools/child \xE9";
    CRecordingReceiver receiver;
    EXPECT_EQ(RunChild(receiver, "pwd", strProgram, tree.Root() + "/my tools").nResult, 0);
    EXPECT_EQ(receiver.Out(), tree.Native("my tools").string());
}

TEST(VLExecuteTest, RunToStringsCollectsEitherOutput)
{
    CString strOut;
    CString strErr;
    DWORD dwExitCode = 0;
    EXPECT_EQ(CVLExecute::RunToStrings(&strOut, &strErr, kChild, "out a err b out c exit 2", nullptr, &dwExitCode), 0);
    EXPECT_EQ(strOut, "ac");
    EXPECT_EQ(strErr, "b");
    EXPECT_EQ(dwExitCode, 2u);
    strOut.Empty();
    // A null target discards that output without making the run fail.
    EXPECT_EQ(CVLExecute::RunToStrings(&strOut, nullptr, kChild, "out a err b", nullptr), 0);
    EXPECT_EQ(strOut, "a");
}

TEST(VLExecuteTest, TheStringReceiverPumpsEventsWhileItWaits)
{
    // The recorder is not passed to the call; its existence must be enough for the event pumping
    // to reach it.
    CRecordingUserInterface recorder;
    EXPECT_EQ(CVLExecute::RunToStrings(nullptr, nullptr, kChild, "sleep 350", nullptr), 0);
    EXPECT_GE(recorder.PumpCount(), 2);
}

TEST(VLExecuteTest, RunAndWaitReturnsAfterTheEndWithTheExitCode)
{
    CRecordingUserInterface recorder;
    DWORD dwExitCode = 0;
    DWORD dwProcessId = 0;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(CVLExecute::RunAndWait(kChild, "sleep 300 exit 5", nullptr, TRUE, &dwExitCode, &dwProcessId), 0);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    EXPECT_EQ(dwExitCode, 5u);
    EXPECT_FALSE(ProcessExists(dwProcessId));
    EXPECT_GE(recorder.PumpCount(), 2);
}

TEST(VLExecuteTest, RunAndWaitWithoutWaitingReturnsAtOnce)
{
    DWORD dwExitCode = 4711;
    DWORD dwProcessId = 0;
    const auto start = std::chrono::steady_clock::now();
    // The program outlives the limit of 500 ms, so a call that waited would fail the test. As no
    // exit code exists yet, 0 replaces the 4711.
    EXPECT_EQ(CVLExecute::RunAndWait(kChild, "sleep 1000", nullptr, FALSE, &dwExitCode, &dwProcessId), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_EQ(dwExitCode, 0u);
    EXPECT_TRUE(ProcessExists(dwProcessId));
    // A failed start is reported even when the caller does not wait.
    EXPECT_EQ(CVLExecute::RunAndWait("/nonexistent/tool", "", nullptr, FALSE), static_cast<int>(ERROR_FILE_NOT_FOUND));
}
