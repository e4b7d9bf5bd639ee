#pragma once
// A project's file lists hold tens of thousands of entries: their elements are written in runs, each on a
// thread into a document of its own, and appended in order, so the text comes out as one writer makes it.

#include <cstddef>
#include <functional>

class CXMLDocument;

class CXMLPartWriter {
public:
    /// Writes item i of a run into the document, as a child of its current element; false stops the run.
    using FWriteItem = std::function<bool(CXMLDocument&, size_t)>;

    /// At most that many threads at once, the calling one included; 1 writes everything on the caller.
    explicit CXMLPartWriter(unsigned nWorkers = DefaultWorkers());

    /// Writes items 0 to nItems - 1 as children of the document's current element, in order; false when an
    /// item failed (the items before it of its run and of the runs before are written).
    [[nodiscard]] bool WriteChildren(CXMLDocument& doc, size_t nItems, const FWriteItem& write) const;

    /// The machine's hardware threads, at most eight.
    static unsigned DefaultWorkers();

    /// Fewer items than twice this are written on the caller: a thread costs more than they take.
    static constexpr size_t kItemsPerRun = 1024;

private:
    size_t CountRuns(size_t nItems) const;

    unsigned m_nWorkers;
};
