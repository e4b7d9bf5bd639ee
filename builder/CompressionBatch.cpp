#include "builder/CompressionBatch.h"

#include "common/VLExecute.h"
#include "platform/win32/SystemError.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

// Bytes the encoder needs per dictionary byte (binary-tree match finder), and a margin per process.
constexpr unsigned long long kEncoderBytesPerDictionaryByte = 12;
constexpr unsigned long long kProcessOverhead = 16ull << 20;

unsigned long long GetAvailableMemory()
{
    unsigned long long nKilobytes = 0;
    if (FILE* pInfo = std::fopen("/proc/meminfo", "r")) {
        char szLine[256];
        while (std::fgets(szLine, sizeof szLine, pInfo))
            if (std::sscanf(szLine, "MemAvailable: %llu kB", &nKilobytes) == 1)
                break;
        std::fclose(pInfo);
    }
    if (nKilobytes != 0)
        return nKilobytes * 1024;
    const long nPages = sysconf(_SC_AVPHYS_PAGES);
    const long nPageSize = sysconf(_SC_PAGESIZE);
    return nPages > 0 && nPageSize > 0
        ? static_cast<unsigned long long>(nPages) * static_cast<unsigned long long>(nPageSize)
        : 0;
}

}  // namespace

// Collects the compressor's output for the job; the user interface is never touched from here.
class CCompressionBatch::CReceiver : public CVLExecute::CRedirectReceiver {
public:
    CReceiver(CCompressionBatch& batch, SResult& result) : m_Batch(batch), m_Result(result) {}
    bool OnStdOut(const char* pszText) override { return Receive(pszText); }
    bool OnStdErr(const char* pszText) override { return Receive(pszText); }
    bool IsCancelled() override { return m_Batch.m_bCancelled; }
    void OnIdle() override {}

private:
    bool Receive(const char* pszText)
    {
        if (m_Batch.m_bCancelled)
            return false;
        std::lock_guard lock(m_Batch.m_mutex);
        m_Result.output.emplace_back(pszText);
        return true;
    }

    CCompressionBatch& m_Batch;
    SResult& m_Result;
};

CCompressionBatch::CCompressionBatch(int nWorkers)
{
    for (int i = 0; i < std::max(1, nWorkers); ++i)
        m_workers.emplace_back([this] { WorkerLoop(); });
}

CCompressionBatch::~CCompressionBatch()
{
    Cancel();
    {
        std::lock_guard lock(m_mutex);
        m_bStopping = true;
    }
    m_workAvailable.notify_all();
    for (std::thread& worker : m_workers)
        worker.join();
}

int CCompressionBatch::GetCoreCount()
{
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

int CCompressionBatch::GetWorkerCount(int nDictionaryBits)
{
    const int nCores = GetCoreCount();
    const int nBits = std::clamp(nDictionaryBits, 12, 40);
    const unsigned long long nPerProcess = kEncoderBytesPerDictionaryByte * (1ull << nBits) + kProcessOverhead;
    const unsigned long long nMemory = GetAvailableMemory();
    if (nMemory == 0)
        return nCores;
    const unsigned long long nFit = std::max(1ull, nMemory / nPerProcess);
    return static_cast<int>(std::min<unsigned long long>(static_cast<unsigned long long>(nCores), nFit));
}

int CCompressionBatch::Add(SJob job)
{
    int nJob = 0;
    {
        std::lock_guard lock(m_mutex);
        nJob = static_cast<int>(m_entries.size());
        m_entries.push_back(SEntry{std::move(job), {}, false});
    }
    m_workAvailable.notify_one();
    return nJob;
}

int CCompressionBatch::AddAll(std::vector<SJob> jobs)
{
    int nFirst = 0;
    {
        std::lock_guard lock(m_mutex);
        nFirst = static_cast<int>(m_entries.size());
        for (SJob& job : jobs)
            m_entries.push_back(SEntry{std::move(job), {}, false});
    }
    m_workAvailable.notify_all();
    return nFirst;
}

void CCompressionBatch::Cancel()
{
    m_bCancelled = true;
}

CCompressionBatch::SResult CCompressionBatch::Wait(int nJob, const std::function<bool()>& idle)
{
    for (;;) {
        {
            std::unique_lock lock(m_mutex);
            SEntry& entry = m_entries[static_cast<size_t>(nJob)];
            m_nWaited = static_cast<size_t>(nJob);
            if (m_jobDone.wait_for(lock, std::chrono::milliseconds(CVLExecute::kWaitStepMs),
                                   [&] { return entry.bDone; }))
                return entry.result;
        }
        if (idle && idle())
            Cancel();
    }
}

void CCompressionBatch::WorkerLoop()
{
    for (;;) {
        SEntry* pEntry = nullptr;
        {
            std::unique_lock lock(m_mutex);
            m_workAvailable.wait(lock, [&] { return m_bStopping || m_nNext < m_entries.size(); });
            if (m_nNext >= m_entries.size())
                return;
            pEntry = &m_entries[m_nNext++];
        }
        RunJob(*pEntry);
        bool bWaited = false;
        {
            std::lock_guard lock(m_mutex);
            pEntry->bDone = true;
            bWaited = m_nWaited < m_entries.size() && &m_entries[m_nWaited] == pEntry;
        }
        // Only the job being waited for wakes the build: a wake per tiny file cost more than the file.
        if (bWaited)
            m_jobDone.notify_all();
    }
}

void CCompressionBatch::RunJob(SEntry& entry)
{
    SResult& result = entry.result;
    if (m_bCancelled) {
        result.nRunResult = ERROR_CANCELLED;
        return;
    }
    if (entry.job.compress) {
        entry.job.compress(result, {[this] { return m_bCancelled.load(); }, entry.job.nRecordedSize});
        // A source that held more than recorded has changed already: it is not read again to the end.
        if (result.nRunResult == 0 && !entry.job.strSource.IsEmpty() && result.before.nSize <= entry.job.nRecordedSize)
            result.after = ReadSourceState(entry.job.strSource);
        return;
    }
    // The compressor would wait forever on a source that is no file to read (a FIFO put in its place).
    result.before = ReadSourceState(entry.job.strSource);
    if (!result.before.bRead) {
        result.nRunResult = ERROR_ACCESS_DENIED;
        return;
    }
    CReceiver receiver(*this, result);
    result.nRunResult =
        CVLExecute::Run(receiver, entry.job.strProgram, entry.job.strArguments, nullptr, &result.dwExitCode);
    if (result.nRunResult == 0 && result.dwExitCode == 0)
        result.after = ReadSourceState(entry.job.strSource);
}
