#pragma once
// Round trips through the two file forms for the model tests.

#include "common/XMLDocument.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/MemFile.h"

#include <functional>
#include <vector>

using Bytes = std::vector<BYTE>;

/// The bytes fn writes into a storing archive.
inline Bytes StoreBytes(const std::function<void(CArchive&)>& fn)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    if (!ArchiveSafely(ar, fn))
        return {};
    const BYTE* p = file.GetBuffer();
    return Bytes(p, p + file.GetLength());
}

/// Loads the bytes with fn; false when the archive failed.
inline bool LoadBytes(const Bytes& bytes, const std::function<void(CArchive&)>& fn)
{
    CMemFile file(const_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    return ArchiveSafely(ar, fn);
}

/// Stores one object and loads the bytes into another.
template <typename TSource, typename TTarget>
bool ArchiveRoundTrip(TSource& source, TTarget& target)
{
    const Bytes bytes = StoreBytes([&source](CArchive& ar) { source.Serialize(ar); });
    return !bytes.empty() && LoadBytes(bytes, [&target](CArchive& ar) { target.Serialize(ar); });
}

/// A document with an empty root element "Root" as its current element.
inline CXMLDocument MakeRootDocument()
{
    CXMLDocument doc("<Root></Root>");
    (void)doc.FindNextElement("Root");
    return doc;
}

/// Back to the root element as the current element, with the child cursor before its first child.
inline void RewindToRoot(CXMLDocument& doc)
{
    doc.ResetPosition();
    (void)doc.FindNextElement("Root");
    doc.ResetChildCursor();
}

/// The document reparsed from its text, positioned as RewindToRoot leaves it.
inline CXMLDocument Reparse(const CXMLDocument& doc)
{
    CXMLDocument copy(static_cast<const char*>(doc.GetDocumentText()));
    RewindToRoot(copy);
    return copy;
}
