// libFuzzer target: any bytes as a document text, read through the cursor, edited, read again.
// A well-formed text must stay well formed through the edits, with the index a fresh parse builds.

#include "common/XMLDocument.h"
#include "common/tests/XMLWalk.h"

#include <cstddef>
#include <cstdint>

namespace {

void Edit(CXMLDocument& doc)
{
    doc.ResetPosition();
    if (!doc.FindNextElement(nullptr))
        return;
    (void)doc.SetAttributeAt(doc.GetCurrentPos(), "fz", "a\"<&");
    (void)doc.InsertElement("added", "t<", XMLINS_CHILD);
    (void)doc.InsertElement("first", nullptr, XMLINS_CHILD | XMLINS_BEFORE);
    doc.ResetChildCursor();
    if (doc.FindNextChildElement(nullptr) && doc.EnterElement()) {
        (void)doc.InsertMarkup("<m k='1'><n/></m>", XMLINS_CHILD);
        (void)doc.LeaveElement();
    }
    (void)doc.FindNextChildElement("added");
    (void)doc.RemoveChildElement();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CXMLDocument doc;
    doc.SetDocFlags(nSize > 0 && (pData[0] & 1) ? XMLDOC_NO_CASE : 0);
    bool bWellFormed = doc.SetDocumentText(CString(reinterpret_cast<const char*>(pData), static_cast<int>(nSize)));
    XMLWalkDocument(doc);
    Edit(doc);
    XMLWalkDocument(doc);
    if (bWellFormed) {
        CXMLDocument fresh;
        fresh.SetDocFlags(doc.GetDocFlags() & XMLDOC_NO_CASE);
        if (!fresh.SetDocumentText(doc.GetDocumentText()) || fresh.GetElementCount() != doc.GetElementCount())
            __builtin_trap();
    }
    return 0;
}
