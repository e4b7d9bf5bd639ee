/*
 * Exercises a batch that runs compression jobs, either as outside processes or as a function
 * inside the program, and returns each result under the number that Add gave out. Wait calls the
 * given idle function while the job is unfinished, and a true answer from it cancels the batch.
 * Small shell scripts take the compressor's place, so the tests can steer duration, output and
 * exit code.
 */
#include "builder/CompressionBatch.h"

#include "platform/tests/TempTree.h"
#include "platform/win32/SystemError.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// The script is put between double quotes and so must not contain any itself; the marker paths in
// the tests are in single quotes for that reason.
CCompressionBatch::SJob Shell(const char* pszScript, const CString& strSource)
{
    return {"/bin/sh", CString("-c \"") + pszScript + "\"", strSource, {}};
}

// Output arrives as a list of pieces whose borders carry no meaning here, so they are joined
// before comparing.
std::string Joined(const std::vector<CString>& pieces)
{
    std::string str;
    for (const CString& piece : pieces)
        str += piece.GetString();
    return str;
}

}  // namespace

TEST(CompressionBatchTest, EachJobsOutcomeIsHandedOverForItsOwnNumberWhateverTheOrderTheyEnd)
{
    CTempTree tree;
    const CString strSource = tree.Write("source.txt", "abc");
    CCompressionBatch batch(4);
    // The first job sleeps and is waited for first, so the others can end before it; their results
    // must be kept until their own Wait.
    const int nSlow = batch.Add(Shell("sleep 0.3; echo slow", strSource));
    const int nFast = batch.Add(Shell("echo fast; echo warned >&2; exit 0", strSource));
    const int nFailing = batch.Add(Shell("exit 3", strSource));
    int nIdle = 0;
    const auto idle = [&] {
        ++nIdle;
        return false;
    };
    const CCompressionBatch::SResult slow = batch.Wait(nSlow, idle);
    EXPECT_EQ(slow.nRunResult, 0);
    EXPECT_EQ(Joined(slow.output), "slow\n");
    EXPECT_EQ(slow.before.dwCrc, 0x352441C2u) << "the CRC-32 of the source before the run";
    EXPECT_EQ(slow.after.dwCrc, 0x352441C2u) << "the CRC-32 of the source after a successful run";
    EXPECT_EQ(slow.after.nSize, 3u);
    EXPECT_GT(nIdle, 0) << "the caller's idle step runs while it waits";
    const CCompressionBatch::SResult fast = batch.Wait(nFast, idle);
    // Searched for rather than compared whole, because standard output and standard error both
    // land here and their order is not relied on.
    EXPECT_NE(Joined(fast.output).find("fast\n"), std::string::npos);
    EXPECT_NE(Joined(fast.output).find("warned\n"), std::string::npos);
    const CCompressionBatch::SResult failing = batch.Wait(nFailing, idle);
    EXPECT_EQ(failing.dwExitCode, 3u);
    EXPECT_FALSE(failing.after.bRead) << "a failed run leaves the source unread";
}

TEST(CompressionBatchTest, ACancelStopsTheRunningCompressorAndTheQueuedOnesNeverStart)
{
    CTempTree tree;
    const CString strMarker = tree.Path("started");
    const CString strSource = tree.Write("source.txt", "abc");
    // With a single worker the second job has to queue behind the long sleep, so the cancel finds
    // it not yet started.
    CCompressionBatch batch(1);
    const int nRunning = batch.Add(Shell("sleep 30", strSource));
    const CString strLater = CString("touch '") + strMarker + "'";
    const int nQueued = batch.Add(Shell(strLater, strSource));
    int nIdle = 0;
    const CCompressionBatch::SResult running = batch.Wait(nRunning, [&] { return ++nIdle >= 3; });
    EXPECT_EQ(running.nRunResult, static_cast<int>(ERROR_CANCELLED));
    // This idle function never asks for a cancel; the job is cancelled because the earlier request
    // stopped the whole batch.
    const CCompressionBatch::SResult queued = batch.Wait(nQueued, [] { return false; });
    EXPECT_EQ(queued.nRunResult, static_cast<int>(ERROR_CANCELLED));
    EXPECT_FALSE(tree.Exists("started"));
}

// A coder in the program is handed the job's recorded size and a cancel that hears the batch stop; this one
// waits for it, and gives up after half a minute.
TEST(CompressionBatchTest, ACoderInTheProgramIsToldTheRecordedSizeAndHearsTheCancel)
{
    CCompressionBatch batch(1);
    CCompressionBatch::SJob job;
    job.nRecordedSize = 1234;
    job.compress = [](CCompressionBatch::SResult& result, const SCoderStop& stop) {
        // The result's size field is borrowed to carry the received size out to the test.
        result.before.nSize = stop.nRecordedSize;
        // Here -1 means "no cancel heard yet". If none comes, the loop runs out with -1 still set
        // and the check below fails instead of hanging.
        result.nRunResult = -1;
        for (int i = 0; i < 30000 && result.nRunResult == -1; ++i) {
            if (stop.isCancelled && stop.isCancelled())
                result.nRunResult = static_cast<int>(ERROR_CANCELLED);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    int nIdle = 0;
    const CCompressionBatch::SResult result = batch.Wait(batch.Add(std::move(job)), [&] { return ++nIdle >= 3; });
    EXPECT_EQ(result.nRunResult, static_cast<int>(ERROR_CANCELLED));
    EXPECT_EQ(result.before.nSize, 1234u);
}

TEST(CompressionBatchTest, TheNumberOfProcessesIsBoundedByTheCoresAndTheFreeMemory)
{
    // hardware_concurrency may return 0 when the number is unknown, so at least one core is
    // assumed.
    const int nCores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    EXPECT_GE(CCompressionBatch::GetWorkerCount(16), 1);
    EXPECT_LE(CCompressionBatch::GetWorkerCount(16), nCores);
    // The argument is the dictionary size as a power of two: 16 means 64 KB, 40 a terabyte.
    EXPECT_EQ(CCompressionBatch::GetWorkerCount(40), 1) << "an encoder of a terabyte dictionary runs alone";
}

TEST(CompressionBatchTest, ASourceThatIsNoFileToReadIsNeverHandedToTheCompressor)
{
    CTempTree tree;
    const CString strMarker = tree.Path("started");
    CCompressionBatch batch(1);
    // Reading /dev/zero never reaches an end, so taking its checksum before the run would not
    // finish; the source must be turned down first.
    const int nJob = batch.Add(Shell(CString("touch '") + strMarker + "'", "/dev/zero"));
    const CCompressionBatch::SResult result = batch.Wait(nJob, [] { return false; });
    EXPECT_FALSE(result.before.bRead);
    EXPECT_NE(result.nRunResult, 0);
    EXPECT_FALSE(tree.Exists("started"));
}
