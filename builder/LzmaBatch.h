#pragma once
// Runs the outside LZMA compressor for many files at once, a bounded number of processes at a time, while
// the build takes the outcomes in file order: each file's output lines, exit code and CRC reach the build
// log and the file entries exactly as a one-at-a-time build would give them. The processes run on worker
// threads; only Wait's idle callback touches the user interface, on the caller's thread.

#include "builder/SetupWriterFiles.h"
#include "platform/mfc/String.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class CLzmaBatch {
public:
    struct SJob {
        CString strProgram;
        CString strArguments;
        CString strSource;  // its CRC-32 is read before the run and again after a successful one
    };

    struct SResult {
        int nRunResult = 0;      // of CVLExecute::Run; 1223 when cancelled before or while running
        DWORD dwExitCode = 0;
        SSourceState before;     // the source as the compressor was given it
        SSourceState after;      // the source when the run succeeded
        std::vector<CString> output;  // the pieces of standard output and error, as they came
    };

    /// Starts nWorkers threads (at least one).
    explicit CLzmaBatch(int nWorkers);
    CLzmaBatch(const CLzmaBatch&) = delete;
    CLzmaBatch& operator=(const CLzmaBatch&) = delete;
    /// Cancels what is left, stops every running compressor and joins the threads.
    ~CLzmaBatch();

    /// Queues a job; jobs start in the order they were added. Returns its number (0, 1, ...).
    int Add(SJob job);
    /// Waits for the job's end, calling idle about every 100 milliseconds; when idle returns true the
    /// batch is cancelled. The job's result.
    SResult Wait(int nJob, const std::function<bool()>& idle);
    /// Jobs not yet started end as cancelled, running compressors are stopped.
    void Cancel();

    /// Processes to run at once: one per core, fewer when the free memory cannot hold that many encoders
    /// with a dictionary of 2^nDictionaryBits bytes.
    static int GetWorkerCount(int nDictionaryBits);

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
    size_t m_nNext = 0;            // the next job to start
    bool m_bStopping = false;
    std::atomic<bool> m_bCancelled{false};
    std::vector<std::thread> m_workers;
};
