#pragma once
// Small helpers for the record tests: documents with a root element as the current element.

#include "common/XMLDocument.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A document "<Root>inner</Root>" whose root is the current element.
inline std::unique_ptr<CXMLDocument> ParseUnderRoot(const std::string& strInner)
{
    auto pDoc = std::make_unique<CXMLDocument>(("<Root>" + strInner + "</Root>").c_str());
    EXPECT_TRUE(pDoc->FindNextElement("Root"));
    return pDoc;
}

// An empty document with a root element "Root" as the current element, for writers.
inline std::unique_ptr<CXMLDocument> NewRootDocument()
{
    auto pDoc = std::make_unique<CXMLDocument>();
    EXPECT_TRUE(pDoc->InsertElement("Root", nullptr, 0));
    return pDoc;
}

// The written text parsed again, with the root current and the child cursor on the first child named so.
inline std::unique_ptr<CXMLDocument> Reparse(const CXMLDocument& written, const char* pszChild)
{
    auto pDoc = std::make_unique<CXMLDocument>(written.GetDocumentText().GetString());
    EXPECT_TRUE(pDoc->FindNextElement("Root"));
    EXPECT_TRUE(pDoc->FindNextChildElement(pszChild));
    return pDoc;
}

// Writes a record under a new root and reads it back into another record from a reparsed text.
template <typename TRecord>
bool XmlRoundTrip(const TRecord& source, TRecord& target, const char* pszElement)
{
    auto pWritten = NewRootDocument();
    if (!source.WriteXML(*pWritten))
        return false;
    auto pRead = Reparse(*pWritten, pszElement);
    return target.ReadXML(*pRead);
}
