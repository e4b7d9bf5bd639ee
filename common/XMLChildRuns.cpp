#include "common/XMLChildRuns.h"

#include "common/XMLDocument.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace {

constexpr unsigned kMaxWorkers = 8;

// Where run r of nRuns starts among nItems; run nRuns starts at the end.
size_t RunStart(size_t nItems, size_t r, size_t nRuns)
{
    return nItems * r / nRuns;
}

// A run of items and the document it goes into: the caller's for the first, one of its own for the rest.
struct SRun {
    CXMLDocument* pDoc = nullptr;
    std::unique_ptr<CXMLDocument> pOwn;
    size_t nFrom = 0;
    size_t nTo = 0;
    size_t nReserve = 0;
    bool bWritten = false;
    std::exception_ptr pError;

    void Write(const CXMLChildRuns::FWriteItem& write)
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
        run.nFrom = RunStart(nItems, r, nRuns);
        run.nTo = RunStart(nItems, r + 1, nRuns);
        run.nReserve = nReserve;
    }
    return runs;
}

// A thread the system refuses leaves its job to the caller.
void Start(std::vector<std::thread>& threads, const std::function<void()>& job)
{
    try {
        threads.emplace_back(job);
    } catch (const std::system_error&) {
        job();
    }
}

void JoinAll(std::vector<std::thread>& threads)
{
    for (std::thread& thread : threads)
        thread.join();
}

// Reads children [nFrom, nTo) of the list, each with the child cursor on it.
void ReadRange(CXMLDocument& doc, const std::vector<int>& children, size_t nFrom, size_t nTo,
               const CXMLChildRuns::FReadItem& read)
{
    const int nParent = doc.GetParentPos();
    const int nCurrent = doc.GetCurrentPos();
    for (size_t i = nFrom; i < nTo; ++i) {
        if (!doc.SetCursor(nParent, nCurrent, children[i]))
            continue;
        read(doc, i);
        (void)doc.SetCursor(nParent, nCurrent, children[i]);
    }
}

// A run of children read from a copy of their text: the elements between them come along, so the copy
// holds the children in the same order, and the ones of the name are the run's.
struct SReadRun {
    const std::string* pSource = nullptr;
    size_t nOffset = 0;
    size_t nLength = 0;
    size_t nFrom = 0;
    size_t nTo = 0;
    int nFlags = 0;
    bool bParsed = false;
    std::exception_ptr pError;

    void Read(const char* pszName, const CXMLChildRuns::FReadItem& read)
    {
        try {
            CXMLDocument doc;
            doc.SetDocFlags(nFlags);
            // One copy of the run: the runs of a large list together are as large as the project.
            std::string strRun;
            strRun.reserve(nLength + 11);
            strRun.append("<run>").append(*pSource, nOffset, nLength).append("</run>");
            bParsed = doc.SetDocumentText(CString(std::move(strRun))) && doc.FindNextElement("run");
            std::vector<int> children;
            while (bParsed && doc.FindNextChildElement(pszName))
                children.push_back(doc.GetChildPos());
            doc.ResetChildCursor();
            bParsed = bParsed && children.size() == nTo - nFrom;
            if (bParsed)
                ReadRange(doc, children, 0, children.size(),
                          [&](CXMLDocument& into, size_t i) { read(into, nFrom + i); });
        } catch (...) {
            pError = std::current_exception();
        }
    }
};

// In item order: the first failure or exception is the result.
bool Gather(CXMLDocument& doc, std::vector<SRun>& runs)
{
    for (SRun& run : runs) {
        if (run.pError)
            std::rethrow_exception(run.pError);
        if (!run.bWritten || (run.pOwn && !doc.AppendChildrenOf(*run.pOwn)))
            return false;
        run.pOwn.reset();  // its text and index are in the document now
    }
    return true;
}

// The runs after the first, which the caller reads in the document itself.
std::vector<SReadRun> SplitReadRuns(const CXMLDocument& doc, const std::vector<int>& children, size_t nRuns)
{
    std::vector<SReadRun> runs(nRuns - 1);
    for (size_t r = 1; r < nRuns; ++r) {
        SReadRun& run = runs[r - 1];
        run.nFrom = RunStart(children.size(), r, nRuns);
        run.nTo = RunStart(children.size(), r + 1, nRuns);
        run.nFlags = doc.GetDocFlags() & XMLDOC_NO_CASE;
        const XMLElementRecord& first = *doc.GetElementRecord(children[run.nFrom]);
        const XMLElementRecord& last = *doc.GetElementRecord(children[run.nTo - 1]);
        run.pSource = &doc.GetDocumentText().Str();
        run.nOffset = static_cast<size_t>(first.m_nStart);
        run.nLength = static_cast<size_t>(last.m_nStart + last.m_nLength - first.m_nStart);
    }
    return runs;
}

}  // namespace

CXMLChildRuns::CXMLChildRuns(unsigned nWorkers) : m_nWorkers(std::max(1u, nWorkers)) {}

unsigned CXMLChildRuns::DefaultWorkers()
{
    return std::clamp(std::thread::hardware_concurrency(), 1u, kMaxWorkers);
}

size_t CXMLChildRuns::CountRuns(size_t nItems) const
{
    return std::clamp<size_t>(nItems / kItemsPerRun, 1, m_nWorkers);
}

bool CXMLChildRuns::WriteChildren(CXMLDocument& doc, size_t nItems, const FWriteItem& write) const
{
    std::vector<SRun> runs = SplitRuns(doc, nItems, CountRuns(nItems));
    std::vector<std::thread> threads;
    for (size_t r = 1; r < runs.size(); ++r)
        Start(threads, [&run = runs[r], &write] { run.Write(write); });
    runs[0].Write(write);
    JoinAll(threads);
    return Gather(doc, runs);
}

void CXMLChildRuns::ReadChildren(CXMLDocument& doc, const char* pszName, const FCount& count,
                                 const FReadItem& read) const
{
    std::vector<int> children;
    doc.ResetChildCursor();
    while (doc.FindNextChildElement(pszName))
        children.push_back(doc.GetChildPos());
    doc.ResetChildCursor();
    count(children.size());
    const size_t nRuns = CountRuns(children.size());
    std::vector<SReadRun> runs = SplitReadRuns(doc, children, nRuns);
    std::vector<std::thread> threads;
    for (SReadRun& run : runs)
        Start(threads, [&run, pszName, &read] { run.Read(pszName, read); });
    std::exception_ptr pError;
    try {
        ReadRange(doc, children, 0, RunStart(children.size(), 1, nRuns), read);
    } catch (...) {
        pError = std::current_exception();
    }
    JoinAll(threads);
    if (pError)
        std::rethrow_exception(pError);
    // A run whose copy did not parse to its children is read in the document itself: none is lost.
    for (SReadRun& run : runs) {
        if (run.pError)
            std::rethrow_exception(run.pError);
        if (!run.bParsed)
            ReadRange(doc, children, run.nFrom, run.nTo, read);
    }
}
