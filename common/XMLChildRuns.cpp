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

// Where a piece of children lies in the text: from the first one's "<" to the last one's ">".
struct SPiece {
    size_t nFrom = 0;
    size_t nTo = 0;
    size_t nOffset = 0;
    size_t nLength = 0;
};

// A run of children read from copies of their text, a piece at a time: the elements between them come
// along, so a copy holds its children in the same order, and the ones of the name are the piece's. Only one
// piece of each run is held at once, so the copies of a large list never add up to the list.
struct SReadRun {
    const std::string* pSource = nullptr;
    std::vector<SPiece> pieces;
    int nFlags = 0;
    std::vector<SPiece> unparsed;  // pieces whose copy did not parse to their children
    std::exception_ptr pError;

    void Read(const char* pszName, const CXMLChildRuns::FReadItem& read)
    {
        try {
            CXMLDocument doc;  // its index's room is kept from one piece to the next
            doc.SetDocFlags(nFlags);
            for (const SPiece& piece : pieces)
                if (!ReadPiece(doc, piece, pszName, read))
                    unparsed.push_back(piece);
        } catch (...) {
            pError = std::current_exception();
        }
    }

    bool ReadPiece(CXMLDocument& doc, const SPiece& piece, const char* pszName,
                   const CXMLChildRuns::FReadItem& read) const
    {
        std::string strPiece;
        strPiece.reserve(piece.nLength + 11);
        strPiece.append("<run>").append(*pSource, piece.nOffset, piece.nLength).append("</run>");
        if (!doc.SetDocumentText(CString(std::move(strPiece))) || !doc.FindNextElement("run"))
            return false;
        std::vector<int> children;
        while (doc.FindNextChildElement(pszName))
            children.push_back(doc.GetChildPos());
        doc.ResetChildCursor();
        if (children.size() != piece.nTo - piece.nFrom)
            return false;
        ReadRange(doc, children, 0, children.size(),
                  [&](CXMLDocument& into, size_t i) { read(into, piece.nFrom + i); });
        return true;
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

// Children [nFrom, nTo) in pieces of at most kItemsPerPiece, with their spans in the document's text.
std::vector<SPiece> SplitPieces(const CXMLDocument& doc, const std::vector<int>& children, size_t nFrom, size_t nTo)
{
    std::vector<SPiece> pieces;
    for (size_t nFirst = nFrom; nFirst < nTo; nFirst += CXMLChildRuns::kItemsPerPiece) {
        SPiece& piece = pieces.emplace_back();
        piece.nFrom = nFirst;
        piece.nTo = std::min(nTo, nFirst + CXMLChildRuns::kItemsPerPiece);
        const XMLElementRecord& first = *doc.GetElementRecord(children[piece.nFrom]);
        const XMLElementRecord& last = *doc.GetElementRecord(children[piece.nTo - 1]);
        piece.nOffset = static_cast<size_t>(first.m_nStart);
        piece.nLength = static_cast<size_t>(last.m_nStart + last.m_nLength - first.m_nStart);
    }
    return pieces;
}

// Runs nFirst to nRuns - 1; the caller reads the ones before in the document itself.
std::vector<SReadRun> SplitReadRuns(const CXMLDocument& doc, const std::vector<int>& children, size_t nFirst,
                                    size_t nRuns)
{
    std::vector<SReadRun> runs(nRuns - nFirst);
    for (size_t r = nFirst; r < nRuns; ++r) {
        SReadRun& run = runs[r - nFirst];
        run.nFlags = doc.GetDocFlags() & XMLDOC_NO_CASE;
        run.pSource = &doc.GetDocumentText().Str();
        run.pieces =
            SplitPieces(doc, children, RunStart(children.size(), r, nRuns), RunStart(children.size(), r + 1, nRuns));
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
    // Children whose own elements the index leaves out are all read from copies, the caller's run too.
    const size_t nInDocument = !children.empty() && !doc.IndexesChildrenOf(children[0]) ? 0 : 1;
    std::vector<SReadRun> runs = SplitReadRuns(doc, children, nInDocument, nRuns);
    std::vector<std::thread> threads;
    for (size_t r = 1 - nInDocument; r < runs.size(); ++r)
        Start(threads, [&run = runs[r], pszName, &read] { run.Read(pszName, read); });
    std::exception_ptr pError;
    try {
        if (nInDocument)
            ReadRange(doc, children, 0, RunStart(children.size(), 1, nRuns), read);
        else
            runs[0].Read(pszName, read);
    } catch (...) {
        pError = std::current_exception();
    }
    JoinAll(threads);
    if (pError)
        std::rethrow_exception(pError);
    // A piece whose copy did not parse to its children is read in the document itself: none is lost.
    for (SReadRun& run : runs) {
        if (run.pError)
            std::rethrow_exception(run.pError);
        for (const SPiece& piece : run.unparsed)
            ReadRange(doc, children, piece.nFrom, piece.nTo, read);
    }
}
