#pragma once
// Compresses many files at once, a bounded number at a time, while the build takes the outcomes in file
// order: each file's output lines, result and CRC reach the build log and the file entries exactly as a
// one-at-a-time build would give them. A job runs the outside LZMA compressor, or compresses in the
// program (implode). The jobs run on worker threads; only Wait's idle callback touches the user interface,
// on the caller's thread.

#include "builder/CoderSource.h"
#include "builder/SetupWriterFiles.h"
#include "platform/mfc/String.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CCompressionBatch {
public:
    struct SResult;
    struct SJob {
        CString strProgram;
        CString strArguments;
        CString strSource;  // its CRC-32 is read before the run and again after a successful one; none for
            // a step that only reads
        /// Compresses in the program instead of running one: sets the run result (0, the method's code,
        /// or 1223 when the stop's cancel ended it), the error text and the source as it was read
        /// ("before"). The stop hears the batch's cancel and holds the recorded size.
        std::function<void(SResult&, const SCoderStop&)> compress;
        ULONGLONG nRecordedSize = ~0ull;  // the source's size as the build recorded it
    };

    struct SResult {
        int nRunResult = 0;  // of CVLExecute::Run or of the compress step; 1223 when cancelled before
        CString strError;  // the compress step's text of its failure
        DWORD dwExitCode = 0;
        SSourceState before;  // the source as the compressor was given it
        SSourceState after;  // the source when the run succeeded
        std::vector<CString> output;  // the pieces of standard output and error, as they came
        bool bInMemory = false;  // a job in the program kept its output here instead of writing a file
        std::string data;
    };

    /// Starts nWorkers threads (at least one).
    explicit CCompressionBatch(int nWorkers);
    CCompressionBatch(const CCompressionBatch&) = delete;
    CCompressionBatch& operator=(const CCompressionBatch&) = delete;
    /// Cancels what is left, stops every running compressor and joins the threads.
    ~CCompressionBatch();

    /// Queues a job; jobs start in the order they were added. Returns its number (0, 1, ...).
    int Add(SJob job);
    /// Queues the jobs in their order and wakes the workers once; the number of the first.
    int AddAll(std::vector<SJob> jobs);
    /// Waits for the job's end, calling idle about every 100 milliseconds; when idle returns true the
    /// batch is cancelled. The job's result.
    SResult Wait(int nJob, const std::function<bool()>& idle);
    /// Jobs not yet started end as cancelled, running compressors are stopped.
    void Cancel();

    /// Jobs to run at once: one per core, fewer when the free memory cannot hold that many encoders with a
    /// dictionary of 2^nDictionaryBits bytes.
    static int GetWorkerCount(int nDictionaryBits);
    /// One per core.
    static int GetCoreCount();

private:
    struct SEntry {
        SJob job;
        SResult result;
        bool bDone = false;
    };
    class CReceiver;

    void WorkerLoop();
    void RunJob(SEntry& entry);

    std::mutex m_mutex;
    std::condition_variable m_workAvailable;
    std::condition_variable m_jobDone;
    std::deque<SEntry> m_entries;  // stable addresses while growing at the back
    size_t m_nNext = 0;  // the next job to start
    size_t m_nWaited = SIZE_MAX;  // the job Wait waits for
    bool m_bStopping = false;
    std::atomic<bool> m_bCancelled{false};
    std::vector<std::thread> m_workers;
};
