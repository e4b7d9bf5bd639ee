/*
 * Reparses a document's text and compares the resulting index, element by element, with the one
 * the document holds. DocumentOrder lists the record numbers of both documents in the order their
 * start tags appear, and IndexMatchesReparse pairs the lists by position. The first difference
 * becomes the failure message. The checked document is only read, so its cursor and index stay as
 * they were.
 */
#pragma once
// Whether a document's index, after edits, is the one a fresh parse of its text would build.

#include "common/XMLDocument.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

// Walks the links without recursion, parents before their children. Record 0 stands for the
// document itself and is not listed; as a link, 0 means there is none.
inline std::vector<int> DocumentOrder(const CXMLDocument& doc)
{
    std::vector<int> order;
    int e = doc.GetElementRecord(0)->m_nFirstChild;
    while (e) {
        order.push_back(e);
        const XMLElementRecord* r = doc.GetElementRecord(e);
        if (r->m_nFirstChild) {
            e = r->m_nFirstChild;
            continue;
        }
        // Climbs from a last child to the nearest ancestor that has a next sibling. For
        // <a><b/></a><c/> the walk goes from b up to a and on to c; reaching 0 ends it.
        while (e && !doc.GetElementRecord(e)->m_nNext)
            e = doc.GetElementRecord(e)->m_nParent;
        e = e ? doc.GetElementRecord(e)->m_nNext : 0;
    }
    return order;
}

// The index an edit repaired must be the one a fresh parse of the text builds.
inline ::testing::AssertionResult IndexMatchesReparse(const CXMLDocument& doc)
{
    CXMLDocument fresh;
    // The flag has to be set before the text, so that the parse already runs under the same case
    // rule.
    fresh.SetDocFlags(doc.GetDocFlags() & XMLDOC_NO_CASE);
    // Elements that follow an unended one keep the level they were parsed at; compare levels only
    // where nothing is unended.
    const bool bCompareLevels = fresh.SetDocumentText(doc.GetDocumentText());
    std::vector<int> mine = DocumentOrder(doc);
    std::vector<int> theirs = DocumentOrder(fresh);
    if (mine.size() != theirs.size())
        return ::testing::AssertionFailure() << mine.size() << " elements indexed, a parse finds " << theirs.size();
    if (static_cast<int>(mine.size()) != doc.GetElementCount())
        return ::testing::AssertionFailure()
            << "count " << doc.GetElementCount() << " but " << mine.size() << " linked";
    if (doc.GetElementRecord(0)->m_nLength != doc.GetDocumentText().GetLength())
        return ::testing::AssertionFailure() << "document record length";
    // Edits can leave records numbered differently from a fresh parse, so parent numbers can't be
    // compared directly. Each is turned into its place in document order, from 1, with 0 kept for
    // the document.
    std::map<int, size_t> mineRank{{0, 0}};
    std::map<int, size_t> theirRank{{0, 0}};
    for (size_t i = 0; i < mine.size(); ++i) {
        mineRank[mine[i]] = i + 1;
        theirRank[theirs[i]] = i + 1;
    }
    for (size_t i = 0; i < mine.size(); ++i) {
        const XMLElementRecord& a = *doc.GetElementRecord(mine[i]);
        const XMLElementRecord& b = *fresh.GetElementRecord(theirs[i]);
        bool bSame = a.m_nStart == b.m_nStart && a.m_nLength == b.m_nLength &&
            a.m_nStartTagLength == b.m_nStartTagLength && a.m_nEndTagLength == b.m_nEndTagLength &&
            (a.m_nFlags & (XMLELEM_UNENDED | XMLELEM_FIRST_CHILD)) ==
                (b.m_nFlags & (XMLELEM_UNENDED | XMLELEM_FIRST_CHILD)) &&
            (!bCompareLevels || a.m_nLevel == b.m_nLevel) && mineRank[a.m_nParent] == theirRank[b.m_nParent];
        if (!bSame)
            return ::testing::AssertionFailure()
                << "element " << i << " '" << doc.GetElementName(mine[i]).GetString() << "': start " << a.m_nStart
                << "/" << b.m_nStart << " length " << a.m_nLength << "/" << b.m_nLength << " tags "
                << a.m_nStartTagLength << "+" << a.m_nEndTagLength << "/" << b.m_nStartTagLength << "+"
                << b.m_nEndTagLength << " level " << a.m_nLevel << "/" << b.m_nLevel;
    }
    return ::testing::AssertionSuccess();
}
