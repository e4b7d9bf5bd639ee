#include "common/XMLPartWriter.h"

#include "common/XMLDocument.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

namespace {

constexpr unsigned kMaxWorkers = 8;

// A run of items and the document it goes into: the caller's for the first, one of its own for the rest.
struct SRun {
    CXMLDocument* pDoc = nullptr;
    std::unique_ptr<CXMLDocument> pOwn;
    size_t nFrom = 0;
    size_t nTo = 0;
    size_t nReserve = 0;
    bool bWritten = false;
    std::exception_ptr pError;

    void Write(const CXMLPartWriter::FWriteItem& write)
    {
        try {
            bWritten = Prepare();
            for (size_t i = nFrom; bWritten && i < nTo; ++i)
                bWritten = write(*pDoc, i);
        } catch (...) {
            pError = std::current_exception();
        }
    }

    bool Prepare()
    {
        if (!pOwn)
            return true;
        const bool bReady = pOwn->SetDocumentText("<run/>") && pOwn->FindNextElement("run");
        pOwn->ReserveText(nReserve);
        return bReady;
    }
};

std::vector<SRun> SplitRuns(CXMLDocument& doc, size_t nItems, size_t nRuns)
{
    // The document's room is meant for all of them; each run takes its share, as its text would grow to it.
    const size_t nReserve = doc.GetDocumentText().Str().capacity() / nRuns;
    std::vector<SRun> runs(nRuns);
    for (size_t r = 0; r < nRuns; ++r) {
        SRun& run = runs[r];
        if (r > 0)
            run.pOwn = std::make_unique<CXMLDocument>();
        run.pDoc = r > 0 ? run.pOwn.get() : &doc;
        run.nFrom = nItems * r / nRuns;
        run.nTo = nItems * (r + 1) / nRuns;
        run.nReserve = nReserve;
    }
    return runs;
}

// A thread the system refuses leaves its run to the caller.
void StartRun(std::vector<std::thread>& threads, SRun& run, const CXMLPartWriter::FWriteItem& write)
{
    try {
        threads.emplace_back([&run, &write] { run.Write(write); });
    } catch (const std::system_error&) {
        run.Write(write);
    }
}

// In item order: the first failure or exception is the result.
bool Gather(CXMLDocument& doc, std::vector<SRun>& runs)
{
    for (SRun& run : runs) {
        if (run.pError)
            std::rethrow_exception(run.pError);
        if (!run.bWritten || (run.pOwn && !doc.AppendChildrenOf(*run.pOwn)))
            return false;
    }
    return true;
}

}  // namespace

CXMLPartWriter::CXMLPartWriter(unsigned nWorkers) : m_nWorkers(std::max(1u, nWorkers)) {}

unsigned CXMLPartWriter::DefaultWorkers()
{
    return std::clamp(std::thread::hardware_concurrency(), 1u, kMaxWorkers);
}

size_t CXMLPartWriter::CountRuns(size_t nItems) const
{
    return std::clamp<size_t>(nItems / kItemsPerRun, 1, m_nWorkers);
}

bool CXMLPartWriter::WriteChildren(CXMLDocument& doc, size_t nItems, const FWriteItem& write) const
{
    std::vector<SRun> runs = SplitRuns(doc, nItems, CountRuns(nItems));
    std::vector<std::thread> threads;
    for (size_t r = 1; r < runs.size(); ++r)
        StartRun(threads, runs[r], write);
    runs[0].Write(write);
    for (std::thread& thread : threads)
        thread.join();
    return Gather(doc, runs);
}
