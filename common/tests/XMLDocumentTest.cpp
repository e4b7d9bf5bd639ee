/*
 * Checks how CXMLDocument turns text into an index of linked element records, and how that index
 * holds up under malformed, very long and very deep input, editing, copying and a depth limit. The
 * tests reach records through RecordOf, starting at position 0, which stands for the whole text,
 * and then follow the first-child and next links. A link of 0 ends a chain, which works because
 * the text record is nobody's child or sibling. Expected offsets count bytes from the start of the
 * text, so a changed input string needs its numbers recounted. The tests share helpers but no
 * document.
 */
#include "common/XMLDocument.h"
#include "common/tests/XmlIndexCheck.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <string>
#include <vector>

namespace {

// Looks up a record that a test can use without a null check of its own. A missing record fails
// the test through EXPECT_NE but does not stop it, so there must still be something to return.
const XMLElementRecord& RecordOf(const CXMLDocument& doc, int nPos)
{
    const XMLElementRecord* pRecord = doc.GetElementRecord(nPos);
    EXPECT_NE(pRecord, nullptr);
    // Static because the function returns a reference, which has to outlive the call.
    static const XMLElementRecord kNone{};
    return pRecord ? *pRecord : kNone;
}

// Names of the children of nPos in index order.
std::string ChildNames(const CXMLDocument& doc, int nPos)
{
    std::string names;
    // Ends at link 0, so a childless element gives an empty string. The links are read afresh on
    // each step, and the order of the names is therefore the order of the sibling chain.
    for (int c = RecordOf(doc, nPos).m_nFirstChild; c; c = RecordOf(doc, c).m_nNext)
        names += std::string(names.empty() ? "" : ",") + doc.GetElementName(c).GetString();
    return names;
}

// Needs n to be zero or more: the cast in the reserve call would turn a negative count into a huge
// size.
std::string Repeat(const std::string& str, int n)
{
    std::string out;
    out.reserve(str.size() * static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        out += str;
    return out;
}

// Rows pair an input with the verdict and the one message that is kept. A second root outranks
// faults that come before it: "<a></b></a><c/>" reports the sibling, not the stray </b>. In the
// mismatch message for "<a><b></a>", 7 is the offset of the end tag's slash, while 3 is the offset
// of the start tag's '<'. A '>' inside quotes does not end a tag, and an unquoted value before
// "/>" leaves the element open instead of empty.
TEST(XMLDocumentTest, ParseReportsTheFirstErrorOrTheDocumentLevelText)
{
    struct {
        const char* pszText;
        bool bWellFormed;
        const char* pszResult;
    } const rows[] = {
        {"", false, "Empty document"},
        {"abc", false, "No root element"},
        {"<!-- only a comment -->", false, "No root element"},
        {"<a/><b/>", false, "Root element has sibling"},
        {"<a></b></a><c/>", false, "Root element has sibling"},
        {"<?xml version='1.0'?>\r\n<!-- c -->\r\n<r/>\r\n", true, ""},
        {"<a><b></a>", false, "End tag 'a' at offset 7 does not match start tag 'b' at offset 3"},
        {"<a><b>", false, "Element 'b' at offset 3 not ended"},
        {"</x><a/>", false, "No start tag for end tag 'x' at offset 0"},
        {"<a b=1/>", false, "Element 'a' at offset 0 not ended"},
        {"<a b='1'/>", true, ""},
        {"<a x='>'>t</a>", true, ""},
        {"<A></a>", false, "No start tag for end tag 'a' at offset 3"},
        {"<r>< b/></r>", false, "Incorrect tag name character at offset 3"},
        {"<r><!x></r>", false, "Incorrect ! tag at offset 3"},
        {"<r><!-x></r>", false, "Incorrect comment tag at offset 3"},
        {"<r><![x></r>", false, "Incorrect tag at offset 3"},
        {"<r><!-- x", false, "Comment at offset 3 unterminated"},
        {"<r><a", false, "Element tag at offset 3 unterminated"},
        {"<r></r", false, "Element end tag at offset 3 unterminated"},
        {"<r>x</q></r><s/>", false, "Root element has sibling"},
    };
    for (const auto& row : rows) {
        // Names the input in a failure message, since the expectations below have the same line
        // for all rows.
        SCOPED_TRACE(row.pszText);
        CXMLDocument doc;
        EXPECT_EQ(doc.SetDocumentTextSz(row.pszText), row.bWellFormed);
        EXPECT_EQ(doc.IsWellFormed(), row.bWellFormed);
        EXPECT_STREQ(doc.GetResultText(), row.pszResult);
    }
}

TEST(XMLDocumentTest, DefaultDocumentIsEmpty)
{
    CXMLDocument doc;
    EXPECT_STREQ(doc.GetResultText(), "Empty document");
    EXPECT_FALSE(doc.IsWellFormed());
    EXPECT_EQ(doc.GetElementCount(), 0);
    EXPECT_TRUE(doc.GetDocumentText().IsEmpty());
    // A null pointer is accepted and gives the same result as no text.
    CXMLDocument fromNull(nullptr);
    EXPECT_STREQ(fromNull.GetResultText(), "Empty document");
}

// Pins the layout of the records for one well-formed text. The root's 32 bytes are 9 for its start
// tag, 8 for x, 4 for y, 7 for z and 4 for its end tag.
TEST(XMLDocumentTest, IndexHoldsPositionsLengthsAndLinks)
{
    CXMLDocument doc("<r a='1'><x>t</x><y/><z></z></r>");
    ASSERT_TRUE(doc.IsWellFormed());
    EXPECT_EQ(doc.GetElementCount(), 4);
    const auto& root = RecordOf(doc, 0);
    // The record at position 0 spans the full text, so its length must follow the text's.
    EXPECT_EQ(root.m_nLength, doc.GetDocumentText().GetLength());
    int r = root.m_nFirstChild;
    const auto& rr = RecordOf(doc, r);
    EXPECT_EQ(rr.m_nStart, 0);
    EXPECT_EQ(rr.m_nLength, 32);
    EXPECT_EQ(rr.m_nStartTagLength, 9);
    EXPECT_EQ(rr.m_nEndTagLength, 4);
    EXPECT_EQ(rr.m_nLevel, 0);
    EXPECT_EQ(ChildNames(doc, r), "x,y,z");
    int x = rr.m_nFirstChild;
    const auto& rx = RecordOf(doc, x);
    EXPECT_TRUE(rx.m_nFlags & XMLELEM_FIRST_CHILD);
    EXPECT_EQ(rx.m_nLevel, 1);
    EXPECT_EQ(rx.m_nParent, r);
    // The previous links form a ring while the next links end in 0. A backward walk therefore has
    // to stop at XMLELEM_FIRST_CHILD, not at a zero link.
    int z = rx.m_nPrev;  // the first child's Prev is the last child
    EXPECT_EQ(doc.GetElementName(z), "z");
    EXPECT_EQ(RecordOf(doc, z).m_nNext, 0);
    int y = rx.m_nNext;
    const auto& ry = RecordOf(doc, y);
    // An empty element has its whole length in the start tag and nothing in the end tag, which
    // tells y from z, whose two tags are separate.
    EXPECT_EQ(ry.m_nStartTagLength, ry.m_nLength);  // empty
    EXPECT_EQ(ry.m_nEndTagLength, 0);
    EXPECT_FALSE(ry.m_nFlags & XMLELEM_FIRST_CHILD);
    EXPECT_EQ(ry.m_nPrev, x);
}

// The </a> closes a although b is still open. Only b is marked unended, and the text record learns
// of the fault through XMLELEM_ERROR_BELOW.
TEST(XMLDocumentTest, EndTagClosingAnOuterElementLeavesTheInnerUnended)
{
    CXMLDocument doc("<a><b></a>");
    int a = RecordOf(doc, 0).m_nFirstChild;
    int b = RecordOf(doc, a).m_nFirstChild;
    EXPECT_EQ(doc.GetElementName(b), "b");
    EXPECT_TRUE(RecordOf(doc, b).m_nFlags & XMLELEM_UNENDED);
    // An unended element shrinks to its start tag, here 3 bytes, because no end is known for it.
    EXPECT_EQ(RecordOf(doc, b).m_nLength, RecordOf(doc, b).m_nStartTagLength);
    // The outer element keeps its full extent of 10 bytes, up to the end of its own end tag.
    EXPECT_EQ(RecordOf(doc, a).m_nLength, 10);
    EXPECT_FALSE(RecordOf(doc, a).m_nFlags & XMLELEM_UNENDED);
    EXPECT_TRUE(RecordOf(doc, 0).m_nFlags & XMLELEM_ERROR_BELOW);
}

// An element that is never closed cannot own content, so what was parsed inside it becomes its
// following siblings. With "<a><b>" both end up directly under the text.
TEST(XMLDocumentTest, ElementsOpenAtTheEndAreUnendedAndTheirChildrenMoveUp)
{
    CXMLDocument doc("<a><b>");
    EXPECT_EQ(ChildNames(doc, 0), "a,b");
    for (int e = RecordOf(doc, 0).m_nFirstChild; e; e = RecordOf(doc, e).m_nNext)
        EXPECT_TRUE(RecordOf(doc, e).m_nFlags & XMLELEM_UNENDED);

    CXMLDocument nested("<r><a><x/><y/></r>");
    int r = RecordOf(nested, 0).m_nFirstChild;
    EXPECT_EQ(ChildNames(nested, r), "a,x,y");
    int a = RecordOf(nested, r).m_nFirstChild;
    // After the move a must not keep a link to x, or x would be reachable by two paths.
    EXPECT_EQ(RecordOf(nested, a).m_nFirstChild, 0);
    int x = RecordOf(nested, a).m_nNext;
    EXPECT_EQ(RecordOf(nested, x).m_nParent, r);
    // x was the first child of a but now follows a under r, so the flag has to be cleared along
    // with the change of parent.
    EXPECT_FALSE(RecordOf(nested, x).m_nFlags & XMLELEM_FIRST_CHILD);
    EXPECT_EQ(RecordOf(nested, RecordOf(nested, x).m_nNext).m_nStart, 10);  // y
}

// The bad tag at offset 6 lies inside a when it is met. Once a turns out to be unended and shrinks
// to its start tag, that offset is outside it, so the error flag belongs to r, which still
// encloses it.
TEST(XMLDocumentTest, ErrorFlagOfAnUnendedElementMovesToItsParent)
{
    CXMLDocument doc("<r><a>< x</r>");
    int r = RecordOf(doc, 0).m_nFirstChild;
    int a = RecordOf(doc, r).m_nFirstChild;
    EXPECT_TRUE(RecordOf(doc, r).m_nFlags & XMLELEM_ERROR);
    EXPECT_FALSE(RecordOf(doc, a).m_nFlags & XMLELEM_ERROR);
    EXPECT_TRUE(RecordOf(doc, a).m_nFlags & XMLELEM_UNENDED);
    EXPECT_STREQ(doc.GetResultText(), "Incorrect tag name character at offset 6");
}

// A stray end tag with nothing open puts the error on the text record itself, and parsing goes on
// to index a.
TEST(XMLDocumentTest, StrayEndTagIsReportedAndTheRestStillIndexed)
{
    CXMLDocument doc("</x><a/>");
    EXPECT_FALSE(doc.IsWellFormed());
    EXPECT_EQ(ChildNames(doc, 0), "a");
    EXPECT_TRUE(RecordOf(doc, 0).m_nFlags & XMLELEM_ERROR);
}

// The flag has to be set before the text, since matching happens during the parse. The same text
// fails once the flag is cleared and it is parsed again.
TEST(XMLDocumentTest, CaseFlagMakesEndTagsMatchWithoutCase)
{
    CXMLDocument doc;
    doc.SetDocFlags(XMLDOC_NO_CASE);
    EXPECT_TRUE(doc.SetDocumentTextSz("<A><b></B></a>"));
    EXPECT_EQ(doc.GetDocFlags(), XMLDOC_NO_CASE);  // flags survive the parse
    doc.SetDocFlags(0);
    EXPECT_FALSE(doc.SetDocumentTextSz("<A><b></B></a>"));
}

TEST(XMLDocumentTest, ManyElementsSpreadOverSeveralPages)
{
    constexpr int kElements = 70000;
    // The text holds 70000 e elements plus r and last, which gives the count of 70002 expected
    // below.
    CXMLDocument doc(("<r>" + Repeat("<e/>", kElements) + "<last/></r>").c_str());
    ASSERT_TRUE(doc.IsWellFormed());
    EXPECT_EQ(doc.GetElementCount(), kElements + 2);
    int r = RecordOf(doc, 0).m_nFirstChild;
    // Reaches the last child in one step through the first child's previous link instead of
    // walking 70000 siblings.
    int nLast = RecordOf(doc, RecordOf(doc, r).m_nFirstChild).m_nPrev;
    // Makes sure that the input is large enough for positions to pass 65536; with fewer elements
    // the checks after it would prove less.
    EXPECT_GT(nLast, 65536);
    EXPECT_EQ(doc.GetElementName(nLast), "last");
    // The 3 bytes of <r> and 4 bytes for each <e/> come first, so last starts at 280003.
    EXPECT_EQ(RecordOf(doc, nLast).m_nStart, 3 + 4 * kElements);
    // Growing the index by editing keeps every record.
    ASSERT_TRUE(doc.FindNextElement("r"));
    // The element found above stays the parent of the insertions, so they add 70000 children to r
    // and bring the count to 140002.
    for (int i = 0; i < 70000; ++i)
        ASSERT_TRUE(doc.InsertElement("n", nullptr, XMLINS_CHILD | XMLINS_NO_NEWLINE));
    EXPECT_EQ(doc.GetElementCount(), 2 * kElements + 2);
    EXPECT_EQ(doc.GetElementName(nLast), "last");
    // A fresh parse of the edited text must agree with the index that was maintained insert by
    // insert.
    CXMLDocument reparsed(doc.GetDocumentText());
    EXPECT_TRUE(reparsed.IsWellFormed());
    EXPECT_EQ(reparsed.GetElementCount(), doc.GetElementCount());
}

TEST(XMLDocumentTest, LongEndTagsKeepTheirFullLength)
{
    // The end-tag length has a field of its own: a name beyond 1020 bytes does not wrap.
    std::string strName(3000, 'n');
    CXMLDocument doc(("<" + strName + ">t</" + strName + ">").c_str());
    ASSERT_TRUE(doc.IsWellFormed());
    int e = RecordOf(doc, 0).m_nFirstChild;
    // The 3000 bytes of the name plus "</" and ">" make 3003.
    EXPECT_EQ(RecordOf(doc, e).m_nEndTagLength, 3003);
    // Data and inner markup lie between the two tags, so a wrong end-tag length would show up here
    // as extra or missing bytes.
    EXPECT_EQ(doc.GetElementData(e), "t");
    EXPECT_EQ(doc.GetElementInnerMarkup(e), "t");
}

// Levels count from 0, so the innermost of 70000 elements is at level 69999, beyond 65535, and
// starts after 69999 tags of 3 bytes.
TEST(XMLDocumentTest, DeepNestingBeyondSixteenBitsKeepsItsLevels)
{
    constexpr int kDepth = 70000;
    CXMLDocument doc((Repeat("<a>", kDepth) + Repeat("</a>", kDepth)).c_str());
    ASSERT_TRUE(doc.IsWellFormed());
    int e = RecordOf(doc, 0).m_nFirstChild;
    int nDeepest = e;
    for (; e; e = RecordOf(doc, e).m_nFirstChild)
        nDeepest = e;
    EXPECT_EQ(RecordOf(doc, nDeepest).m_nLevel, kDepth - 1);
    EXPECT_EQ(RecordOf(doc, nDeepest).m_nStart, 3 * (kDepth - 1));
}

TEST(XMLDocumentTest, DeepUnendedNestingClosesInLinearTime)
{
    constexpr int kDepth = 200000;
    // The clock also covers building the input and, further down, walking the index, so the limit
    // is a coarse guard and not a measurement.
    auto start = std::chrono::steady_clock::now();
    CXMLDocument doc(Repeat("<a>", kDepth).c_str());
    EXPECT_FALSE(doc.IsWellFormed());
    CString strExpected;
    // Of the many unended elements the innermost is the one reported: its offset is 3 * 199999 =
    // 599997.
    strExpected.Format("Element 'a' at offset %d not ended", 3 * (kDepth - 1));
    EXPECT_EQ(doc.GetResultText(), strExpected);
    EXPECT_EQ(doc.GetElementCount(), kDepth);
    // Every element is now top level; a quadratic close would take minutes here.
    int n = 0;
    for (int e = RecordOf(doc, 0).m_nFirstChild; e; e = RecordOf(doc, e).m_nNext)
        ++n;
    EXPECT_EQ(n, kDepth);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

// Each of the 100000 </b> tags comes while 100000 elements are open and none is a b. Searching the
// open elements for each one would take some ten billion steps.
TEST(XMLDocumentTest, StrayEndTagsUnderDeepNestingDoNotScanTheWholeStack)
{
    constexpr int kCount = 100000;
    auto start = std::chrono::steady_clock::now();
    CXMLDocument doc((Repeat("<a>", kCount) + Repeat("</b>", kCount) + Repeat("</a>", kCount)).c_str());
    EXPECT_FALSE(doc.IsWellFormed());
    CString strExpected;
    // The first stray tag follows 100000 start tags of 3 bytes, at offset 300000.
    strExpected.Format("No start tag for end tag 'b' at offset %d", 3 * kCount);
    EXPECT_EQ(doc.GetResultText(), strExpected);
    int nDeepest = RecordOf(doc, 0).m_nFirstChild;
    while (RecordOf(doc, nDeepest).m_nFirstChild)
        nDeepest = RecordOf(doc, nDeepest).m_nFirstChild;
    EXPECT_EQ(RecordOf(doc, nDeepest).m_nLevel, kCount - 1);
    // The stray tags must not close anything: the innermost a is still matched by its own end tag.
    EXPECT_FALSE(RecordOf(doc, nDeepest).m_nFlags & XMLELEM_UNENDED);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

// One end tag closes three levels: </a> ends a and leaves b and c unended, so c moves up beside b
// under a. The d that follows belongs to r, which shows that parsing resumed at the right level.
TEST(XMLDocumentTest, EndTagMatchingDeepInTheStackClosesEverythingAbove)
{
    CXMLDocument doc("<r><a><b><c></a><d/></r>");
    int r = RecordOf(doc, 0).m_nFirstChild;
    EXPECT_EQ(ChildNames(doc, r), "a,d");
    int a = RecordOf(doc, r).m_nFirstChild;
    EXPECT_EQ(ChildNames(doc, a), "b,c");
    EXPECT_STREQ(doc.GetResultText(), "End tag 'a' at offset 13 does not match start tag 'c' at offset 9");
}

// A copy carries the text, the index, the child cursor and the saved positions, after which the
// two documents change separately.
TEST(XMLDocumentTest, CopyIsIndependentAndKeepsCursorAndSavedPositions)
{
    CXMLDocument doc("<r><a/><b/></r>");
    ASSERT_TRUE(doc.FindNextElement("r"));
    ASSERT_TRUE(doc.FindNextChildElement("b"));
    ASSERT_TRUE(doc.SavePosition("here"));
    CXMLDocument copy(doc);
    EXPECT_EQ(copy.GetDocumentText(), doc.GetDocumentText());
    EXPECT_EQ(copy.GetChildName(), "b");
    ASSERT_TRUE(copy.InsertElement("c", "1", XMLINS_CHILD));
    EXPECT_EQ(doc.GetDocumentText(), "<r><a/><b/></r>");
    EXPECT_NE(copy.GetDocumentText(), doc.GetDocumentText());
    // Clears the cursor first, so that the name checked after the restore can only come from the
    // saved position.
    copy.ResetChildCursor();
    ASSERT_TRUE(copy.RestorePosition("here"));
    EXPECT_EQ(copy.GetChildName(), "b");
    CXMLDocument assigned;
    assigned = copy;
    // The elements are r, a, b and the c that was inserted into the copy.
    EXPECT_EQ(assigned.GetElementCount(), 4);
    EXPECT_EQ(assigned.GetChildName(), "b");
    EXPECT_TRUE(assigned.InsertElement("d", nullptr, XMLINS_CHILD));  // the copy's index can grow
}

TEST(XMLDocumentTest, ParsingAgainFreesSavedPositionsAndResetsTheCursor)
{
    CXMLDocument doc("<r><a/></r>");
    ASSERT_TRUE(doc.FindNextElement("r"));
    ASSERT_TRUE(doc.SavePosition("p"));
    // Parses the text already held. Even with unchanged text the old cursor and saved names are
    // dropped, as they refer to the index being replaced.
    ASSERT_TRUE(doc.ParseDocument());
    EXPECT_EQ(doc.GetCurrentPos(), 0);
    EXPECT_FALSE(doc.RestorePosition("p"));
}

}  // namespace

namespace {

// Describes an element by offsets in the text rather than by index positions, so that two indexes
// of the same text can be compared even where they number elements differently.
struct SIndexedElement {
    int nStart, nLength, nStartTagLength, nEndTagLength, nLevel, nFlags, nParentStart;
    bool operator==(const SIndexedElement&) const = default;
};

// The indexed elements down to nDepth in document order, each with where its parent starts (-1: the text).
std::vector<SIndexedElement> IndexedElements(const CXMLDocument& doc, int nDepth)
{
    std::vector<SIndexedElement> found;
    for (int e : DocumentOrder(doc)) {
        const XMLElementRecord& r = RecordOf(doc, e);
        // The limit is inclusive: depth 0 keeps the root elements, depth 1 their children as well.
        if (r.m_nLevel <= nDepth)
            found.push_back({r.m_nStart, r.m_nLength, r.m_nStartTagLength, r.m_nEndTagLength, r.m_nLevel,
                             r.m_nFlags & (XMLELEM_UNENDED | XMLELEM_FIRST_CHILD | XMLELEM_ERROR),
                             r.m_nParent ? RecordOf(doc, r.m_nParent).m_nStart : -1});
    }
    return found;
}

}  // namespace

// Parses each text twice, once in full and once with a depth limit. A well-formed text must give
// the same records down to the limit and none below; a faulty one must fall back to the full index
// with the same message, even where the fault lies below the limit.
TEST(XMLDocumentTest, AShallowIndexHoldsTheElementsDownToItsDepthAndFaultsAsAWholeParse)
{
    const struct {
        const char* pszText;
        int nDepth;
    } kCases[] = {
        {"<a><b><c><d/>t</c></b><b2>t<e/></b2><!-- <x> --></a>", 0},
        {"<a><b><c><d/>t</c></b><b2>t<e/></b2><!-- <x> --></a>", 1},
        {"<a><b><c><d/>t</c></b><b2>t<e/></b2><!-- <x> --></a>", 2},
        {"<a><b><c><d/>t</c></b><b2>t<e/></b2><!-- <x> --></a>", 9},
        {"<a><b x='1'>\r\n<c><![CDATA[</c>]]></c>\r\n</b ></a>", 1},
        {"<a><b><c><d></c></b></a>", 1},  // unended below the depth
        {"<a><b><c></x></c></b></a>", 1},  // stray end tag below it
        {"<a><b><c><d>", 1},  // open at the end
        {"<a><b><c></b></a>", 2},
        {"<a><b><c>&bad;<</c></b></a>", 1},
        {"<a><b/></a><z><y/></z>", 0},  // root has a sibling
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.pszText << " down to " << c.nDepth);
        CXMLDocument whole;
        const bool bWellFormed = whole.SetDocumentText(c.pszText);
        CXMLDocument shallow;
        shallow.SetIndexDepth(c.nDepth);
        EXPECT_EQ(shallow.SetDocumentText(c.pszText) != FALSE, bWellFormed);
        EXPECT_EQ(shallow.GetResultText(), whole.GetResultText());
        // Depends on the verdict alone: the row with depth 9 counts as not indexed whole although
        // its deepest element is at level 3.
        EXPECT_EQ(shallow.IsIndexedWhole(), !bWellFormed);
        // INT_MAX takes whatever the shallow index holds, so an element indexed below the limit
        // would also fail the comparison.
        EXPECT_EQ(IndexedElements(shallow, INT_MAX), IndexedElements(whole, bWellFormed ? c.nDepth : INT_MAX));
        // An element at the limit is indexed but its children are not: with depth 1, the answer is
        // yes for a at level 0 and no for b at level 1.
        for (int e : DocumentOrder(shallow))
            EXPECT_EQ(shallow.IndexesChildrenOf(e), !bWellFormed || RecordOf(shallow, e).m_nLevel < c.nDepth) << e;
        // The depth holds for the parses that follow, until it is set back.
        shallow.SetIndexDepth(INT_MAX);
        EXPECT_EQ(shallow.SetDocumentText(c.pszText) != FALSE, bWellFormed);
        EXPECT_TRUE(shallow.IsIndexedWhole());
        EXPECT_EQ(IndexedElements(shallow, INT_MAX), IndexedElements(whole, INT_MAX));
    }
}
