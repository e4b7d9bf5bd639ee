#pragma once
// A project's file lists hold tens of thousands of entries: their elements are written and read in runs,
// each on a thread with a document of its own. Written runs are appended in order, so the text comes out
// as one writer makes it; read runs each parse copies of their part of the text, a piece at a time.

#include <cstddef>
#include <functional>

class CXMLDocument;

class CXMLChildRuns {
public:
    /// Writes item i into the document, as a child of its current element; false stops the run.
    using FWriteItem = std::function<bool(CXMLDocument&, size_t)>;
    /// Reads child i, on which the document's child cursor stands; the cursor is put back after it.
    using FReadItem = std::function<void(CXMLDocument&, size_t)>;
    /// Told how many children there are before the first is read.
    using FCount = std::function<void(size_t)>;

    /// At most that many threads at once, the calling one included; 1 does everything on the caller.
    explicit CXMLChildRuns(unsigned nWorkers = DefaultWorkers());

    /// Writes items 0 to nItems - 1 as children of the document's current element, in order; false when an
    /// item failed (the items before it of its run and of the runs before are written).
    [[nodiscard]] bool WriteChildren(CXMLDocument& doc, size_t nItems, const FWriteItem& write) const;

    /// Reads every child of the current element with that name, numbered in document order; runs of them
    /// are read at the same time, each child once. Children whose own elements the document does not index
    /// (a parse down to a depth) are all read from copies of their text.
    void ReadChildren(CXMLDocument& doc, const char* pszName, const FCount& count, const FReadItem& read) const;

    /// The machine's hardware threads, at most eight.
    static unsigned DefaultWorkers();

    /// Fewer items than twice this are done on the caller: a thread costs more than they take.
    static constexpr size_t kItemsPerRun = 1024;
    /// A reading run copies and parses this many children at a time, so its copy stays small.
    static constexpr size_t kItemsPerPiece = 128;

private:
    size_t CountRuns(size_t nItems) const;

    unsigned m_nWorkers;
};
