#pragma once
// Reads what any reader could read from a document through its cursor: every element with its name,
// text, attributes and markup, and every node at every level. Shared by the tests and the fuzz target.

#include "common/XMLDocument.h"

#include <cstddef>

struct XMLWalkResult {
    int nElements = 0;
    size_t nBytesRead = 0;
};

namespace xmlwalk {

inline void ReadNodesInside(CXMLDocument& doc, XMLWalkResult& result)
{
    int nParent = doc.GetParentPos();
    int nCurrent = doc.GetCurrentPos();
    int nChild = doc.GetChildPos();
    if (doc.EnterElement())
        while (doc.FindNextNode(0) != 0)
            result.nBytesRead += doc.GetCurrentName().GetLength() + doc.GetElementData(doc.GetCurrentPos()).GetLength();
    (void)doc.SetCursor(nParent, nCurrent, nChild);
}

inline void ReadElement(CXMLDocument& doc, XMLWalkResult& result, bool bPaths)
{
    int e = doc.GetCurrentPos();
    result.nBytesRead +=
        doc.GetCurrentName().GetLength() + doc.GetElementData(e).GetLength() + doc.GetElementInnerMarkup(e).GetLength();
    if (bPaths)  // a path costs the depth times the siblings
        result.nBytesRead += doc.GetElementPath(e).GetLength() + doc.GetElementMarkup(e).GetLength();
    constexpr int kMaxAttributes = 100;  // each is found by number from the start of the tag
    for (int i = 0; i < kMaxAttributes; ++i) {
        CString strName = doc.GetAttributeName(i);
        if (strName.IsEmpty())
            break;
        result.nBytesRead += doc.GetAttribute(strName).GetLength();
    }
    ReadNodesInside(doc, result);
}

}  // namespace xmlwalk

/// Depth first through every element; the document's cursor ends at the top.
inline XMLWalkResult XMLWalkDocument(CXMLDocument& doc, bool bPaths = true)
{
    XMLWalkResult result;
    doc.ResetPosition();
    while (doc.FindNextNode(0) != 0)
        result.nBytesRead += doc.GetCurrentName().GetLength();
    doc.ResetPosition();
    if (!doc.FindNextElement(nullptr))
        return result;
    for (;;) {
        xmlwalk::ReadElement(doc, result, bPaths);
        ++result.nElements;
        doc.ResetChildCursor();
        if (doc.FindNextChildElement(nullptr) && doc.EnterElement())
            continue;
        while (!doc.FindNextElement(nullptr)) {
            if (!doc.LeaveElement()) {
                doc.ResetPosition();
                return result;
            }
        }
    }
}
