/*
 * Checks how CXMLDocument moves through a parsed text and what it reads at the place reached. The
 * cursor is a set of positions for parent, current element and child, with 0 meaning none; sibling
 * searches move the current element, child searches move the child, and EnterElement and
 * LeaveElement shift the set by one level. Searches continue from where the cursor stands, so the
 * order of calls in a test matters and a reset is needed to start again. A cursor can also rest on
 * a node that is not an element, which changes what names, data and attributes are read.
 */
#include "common/XMLDocument.h"

#include "common/XMLSavedPositions.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The b between the two a elements tells the two ways of counting apart: a[2] is the third child,
// while *[2] is b.
constexpr const char* kSiblings = "<r><a/><b/><a x='1'/></r>";

// A number in brackets counts the children that match the name, and @x tests an attribute by
// presence or by value, quoted or not. The expected path has no index for the first of its name,
// so a[1] is reported as /r/a.
TEST(XMLDocumentNavigationTest, ChildPathsWithPredicates)
{
    struct {
        const char* pszPath;
        const char* pszFound;
    } const rows[] = {
        {"a", "/r/a"},
        {"a[2]", "/r/a[2]"},
        {"a[1]", "/r/a"},
        {"a[@x='1']", "/r/a[2]"},
        {"a[@x=\"1\"]", "/r/a[2]"},
        {"a[@x=1]", "/r/a[2]"},
        {"a[@x]", "/r/a[2]"},
        {"*[2]", "/r/b"},
        {"*", "/r/a"},
        {"b", "/r/b"},
        {"a[3]", nullptr},
        {"a[@x='2']", nullptr},
        {"a[@y]", nullptr},
        {"c", nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszPath);
        // A new document for each row, because a child search goes on behind the child found
        // before.
        CXMLDocument doc(kSiblings);
        ASSERT_TRUE(doc.FindNextElement("r"));
        EXPECT_EQ(doc.FindNextChildElement(row.pszPath), row.pszFound != nullptr);
        EXPECT_EQ(doc.GetElementPath(doc.GetChildPos()), row.pszFound ? row.pszFound : "");
    }
}

// The value in a predicate is compared with the unescaped attribute, so it is written a&b and not
// a&amp;b. A bare name such as i[n] asks for a child element of that name.
TEST(XMLDocumentNavigationTest, PredicatesCompareUnescapedValuesAndChildNames)
{
    CXMLDocument doc("<r><i v='a&amp;b'><k/></i><i v='c'><n/></i></r>");
    ASSERT_TRUE(doc.FindNextElement("r"));
    EXPECT_TRUE(doc.FindNextChildElement("i[@v='a&b']"));
    EXPECT_EQ(doc.GetChildAttribute("v"), "a&b");
    doc.ResetChildCursor();
    EXPECT_TRUE(doc.FindNextChildElement("i[n]"));
    EXPECT_EQ(doc.GetChildAttribute("v"), "c");
    // Without this reset the search would start behind the second i and fail for lack of elements,
    // whatever the comparison of A with a does.
    doc.ResetChildCursor();
    EXPECT_FALSE(doc.FindNextChildElement("i[@v='A&b']"));
}

// Repeated searches go forward in document order across levels: first the a inside p, then the one
// directly under r, then none.
TEST(XMLDocumentNavigationTest, DescendantPathsSearchInDocumentOrder)
{
    CXMLDocument doc("<r><p><a id='1'><b/></a></p><a id='2'/></r>");
    ASSERT_TRUE(doc.FindNextElement("//a"));
    EXPECT_EQ(doc.GetAttribute("id"), "1");
    ASSERT_TRUE(doc.FindNextElement("//a"));
    EXPECT_EQ(doc.GetAttribute("id"), "2");
    EXPECT_FALSE(doc.FindNextElement("//a"));
    doc.ResetPosition();
    // A further step behind a descendant name finds nothing, although the first a does hold a b.
    EXPECT_FALSE(doc.FindNextElement("//a/b"));
    EXPECT_TRUE(doc.FindNextElement("//a[@id='2']"));
    // There is no index, because the other a has a different parent and is no sibling.
    EXPECT_EQ(doc.GetElementPath(doc.GetCurrentPos()), "/r/a");
}

// Before the absolute search the cursor is inside the empty b. The path starts at the root all the
// same and sets the parent to r. A null path then means the next sibling of whatever name, which
// is b and not the second a.
TEST(XMLDocumentNavigationTest, AbsolutePathIgnoresTheCursorAndNextContinuesFromTheFind)
{
    CXMLDocument doc("<r><a i='1'/><b/><a i='2'/></r>");
    ASSERT_TRUE(doc.FindNextElement("r"));
    ASSERT_TRUE(doc.FindNextChildElement("b"));
    ASSERT_TRUE(doc.EnterElement());
    ASSERT_TRUE(doc.FindNextElement("/r/a"));
    EXPECT_EQ(doc.GetAttribute("i"), "1");
    EXPECT_EQ(doc.GetElementName(doc.GetParentPos()), "r");
    ASSERT_TRUE(doc.FindNextElement(nullptr));
    EXPECT_EQ(doc.GetCurrentName(), "b");
}

// The first step settles on the first a, and the search does not go back to try the second when y
// is missing there. The failed search leaves the cursor at r, so a/x can be looked up from the
// same place; its success makes a the current element and x the child.
TEST(XMLDocumentNavigationTest, LaterStepDoesNotFallBackToOtherMatchesOfAnEarlierStep)
{
    CXMLDocument doc("<r><a><x/></a><a><y/></a></r>");
    ASSERT_TRUE(doc.FindNextElement("r"));
    EXPECT_FALSE(doc.FindNextChildElement("a/y"));
    EXPECT_TRUE(doc.FindNextChildElement("a/x"));
    EXPECT_EQ(doc.GetElementPath(doc.GetChildPos()), "/r/a/x");
    EXPECT_EQ(doc.GetElementName(doc.GetCurrentPos()), "a");
}

// Entering needs a current element and leaving needs a parent, so both fail on a new document.
// LeaveElement turns the parent into the current element and the former current element into the
// child, which is why b and then a show up as the child name.
TEST(XMLDocumentNavigationTest, EnterAndLeaveMoveOneLevel)
{
    CXMLDocument doc("<r><a><b/></a></r>");
    EXPECT_FALSE(doc.EnterElement());
    EXPECT_FALSE(doc.LeaveElement());
    ASSERT_TRUE(doc.FindNextElement("r"));
    ASSERT_TRUE(doc.EnterElement());  // no child cursor: before r's first child
    EXPECT_EQ(doc.GetCurrentPos(), 0);
    EXPECT_EQ(doc.GetElementName(doc.GetParentPos()), "r");
    ASSERT_TRUE(doc.FindNextElement("a"));
    ASSERT_TRUE(doc.FindNextChildElement("b"));
    ASSERT_TRUE(doc.EnterElement());
    EXPECT_EQ(doc.GetElementName(doc.GetParentPos()), "a");
    EXPECT_EQ(doc.GetCurrentName(), "b");
    ASSERT_TRUE(doc.LeaveElement());
    EXPECT_EQ(doc.GetCurrentName(), "a");
    EXPECT_EQ(doc.GetChildName(), "b");
    ASSERT_TRUE(doc.LeaveElement());
    EXPECT_EQ(doc.GetCurrentName(), "r");
    EXPECT_EQ(doc.GetChildName(), "a");
    EXPECT_FALSE(doc.LeaveElement());
}

TEST(XMLDocumentNavigationTest, ChildSearchWithoutCurrentElementFindsTheRootFirst)
{
    CXMLDocument doc("<r><a/></r>");
    EXPECT_FALSE(doc.FindNextChildElement("missing"));
    EXPECT_EQ(doc.GetCurrentName(), "r");  // that move stays
    EXPECT_TRUE(doc.FindNextChildElement("a"));
}

// Text and CDATA pieces are joined with references decoded, but an element that has child elements
// gives an empty string, even if it holds text too.
TEST(XMLDocumentNavigationTest, ElementDataJoinsTextAndCData)
{
    struct {
        const char* pszText;
        const char* pszData;
    } const rows[] = {
        {"<a>x&amp;y<![CDATA[<z>]]></a>", "x&y<z>"},
        {"<a><b/>t</a>", ""},
        {"<a/>", ""},
        {"<a></a>", ""},
        {"<a>  </a>", "  "},
        {"<a> <!--c--> t <?p?></a>", " t "},
        {"<a>1 &lt; 2</a>", "1 < 2"},
        {"<a>x>y</a>", "x>y"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        CXMLDocument doc(row.pszText);
        ASSERT_TRUE(doc.FindNextElement(nullptr));
        EXPECT_EQ(doc.GetElementData(doc.GetCurrentPos()), row.pszData);
    }
    CXMLDocument doc("<r><n>5</n></r>");
    // An empty result stands both for an element without data of its own, like r, and for a path
    // that finds nothing.
    EXPECT_EQ(doc.FindElementData("r"), "");
    EXPECT_EQ(doc.FindElementData("/r/n"), "5");
    EXPECT_EQ(doc.FindElementData("nothing"), "");
}

// A mask of 0 accepts every node type. Element a is one step and its child i is not visited; the
// stray end tag q is a node as well and splits the text into x and y. While the cursor is on a
// node, GetElementData answers with that node's content, which for an instruction includes its
// name.
TEST(XMLDocumentNavigationTest, NodesAreSteppedThroughAtOneLevel)
{
    CXMLDocument doc("<r>t<!--c--><a><i/></a><?p x='1'?><![CDATA[d]]>x</q>y</r>");
    ASSERT_TRUE(doc.FindNextElement("r"));
    ASSERT_TRUE(doc.EnterElement());
    struct {
        int nType;
        const char* pszName;
        const char* pszData;
    } const expected[] = {
        {XMLNODE_TEXT, "#text", "t"},     {XMLNODE_COMMENT, "#comment", "c"},     {XMLNODE_ELEMENT, "a", ""},
        {XMLNODE_PI, "p", "p x='1'"},     {XMLNODE_CDATA, "#cdata-section", "d"}, {XMLNODE_TEXT, "#text", "x"},
        {XMLNODE_LONE_END_TAG, "q", "q"}, {XMLNODE_TEXT, "#text", "y"},
    };
    for (const auto& row : expected) {
        SCOPED_TRACE(row.pszName);
        EXPECT_EQ(doc.FindNextNode(0), row.nType);
        EXPECT_EQ(doc.GetCurrentName(), row.pszName);
        EXPECT_EQ(doc.GetElementData(doc.GetCurrentPos()), row.pszData);
    }
    EXPECT_EQ(doc.FindNextNode(0), 0);
}

// The mask is a set of bits. The comment inside a is not at this level, so the second search goes
// from the first comment straight to the instruction.
TEST(XMLDocumentNavigationTest, NodeMaskSkipsOtherTypesAndJumpsOverElements)
{
    CXMLDocument doc("<r>t<!--c--><a><!--inner--></a><?p x='1'?></r>");
    ASSERT_TRUE(doc.FindNextElement("r"));
    ASSERT_TRUE(doc.EnterElement());
    EXPECT_EQ(doc.FindNextNode(XMLNODE_COMMENT | XMLNODE_PI), XMLNODE_COMMENT);
    EXPECT_EQ(doc.FindNextNode(XMLNODE_COMMENT | XMLNODE_PI), XMLNODE_PI);
    // The current position stays with the element before the node, while GetCurrentName would give
    // the name of the node.
    EXPECT_EQ(doc.GetElementName(doc.GetCurrentPos()), "a");
}

TEST(XMLDocumentNavigationTest, CursorOnANodeNamesTheNodeAndReadsItsAttributes)
{
    CXMLDocument doc("<r><a k='v'/><?p x='1'?></r>");
    ASSERT_TRUE(doc.FindNextElement("r"));
    ASSERT_TRUE(doc.EnterElement());
    ASSERT_EQ(doc.FindNextNode(XMLNODE_PI), XMLNODE_PI);
    EXPECT_EQ(doc.GetCurrentName(), "p");
    EXPECT_EQ(doc.GetAttribute("x"), "1");
    EXPECT_EQ(doc.GetAttributeName(0), "x");
    // The current element is the one before the node, but its attributes are not read while on a node.
    int a = doc.GetCurrentPos();
    EXPECT_EQ(doc.GetElementName(a), "a");
    EXPECT_EQ(doc.GetAttributeAt(a, "k"), "");
    // No element follows the instruction, and the failed search leaves the cursor on it, as the
    // next line relies on.
    ASSERT_TRUE(doc.FindNextElement(nullptr) == FALSE);
    EXPECT_FALSE(doc.EnterElement()) << "not while on a node";
}

// The block holds for an element asked for by position too: r keeps its attribute, but reads give
// an empty string until the cursor leaves the text node.
TEST(XMLDocumentNavigationTest, TextNodeBlocksAttributeReads)
{
    CXMLDocument doc("<r k='v'>text<a k='w'/></r>");
    ASSERT_TRUE(doc.FindNextElement("r"));
    int r = doc.GetCurrentPos();
    EXPECT_EQ(doc.GetAttributeAt(r, "k"), "v");
    ASSERT_TRUE(doc.EnterElement());
    ASSERT_EQ(doc.FindNextNode(XMLNODE_TEXT), XMLNODE_TEXT);
    EXPECT_EQ(doc.GetAttributeAt(r, "k"), "");
}

// The > inside the square brackets does not end the DOCTYPE. The last search with a mask skips the
// line break before the root, which a mask of 0 would have returned as white space.
TEST(XMLDocumentNavigationTest, TopLevelNodesIncludeDeclarationAndDoctype)
{
    CXMLDocument doc("<?xml version='1.0' encoding='utf-8'?>\r\n<!DOCTYPE root [<!ELEMENT root ANY>]>\r\n<root/>");
    EXPECT_EQ(doc.FindNextNode(XMLNODE_PI), XMLNODE_PI);
    EXPECT_EQ(doc.GetAttribute("encoding"), "utf-8");
    EXPECT_EQ(doc.FindNextNode(0), XMLNODE_WHITESPACE);
    EXPECT_EQ(doc.FindNextNode(0), XMLNODE_DOCTYPE);
    EXPECT_EQ(doc.GetCurrentName(), "root");
    EXPECT_EQ(doc.FindNextNode(XMLNODE_ELEMENT), XMLNODE_ELEMENT);
    EXPECT_EQ(doc.GetCurrentName(), "root");
    EXPECT_EQ(doc.FindNextNode(0), 0);
}

TEST(XMLDocumentNavigationTest, EmptyParentHasNoNodes)
{
    CXMLDocument doc("<r/>");
    ASSERT_TRUE(doc.FindNextElement("r"));
    ASSERT_TRUE(doc.EnterElement());
    EXPECT_EQ(doc.FindNextNode(0), 0);
}

// With no child or no current element set, a backward search begins at the last one. From there it
// finds i=3, passes b, finds i=1, and then fails.
TEST(XMLDocumentNavigationTest, PreviousSiblingAndChildSearchStopAtTheFirst)
{
    CXMLDocument doc("<r><a i='1'/><b/><a i='3'/></r>");
    ASSERT_TRUE(doc.FindNextElement("r"));
    ASSERT_TRUE(doc.FindPrevChildElement("a"));
    EXPECT_EQ(doc.GetChildAttribute("i"), "3");
    ASSERT_TRUE(doc.FindPrevChildElement("a"));
    EXPECT_EQ(doc.GetChildAttribute("i"), "1");
    EXPECT_FALSE(doc.FindPrevChildElement(nullptr));
    // The failed search kept the child on the first a, so entering lands there.
    ASSERT_TRUE(doc.EnterElement());
    EXPECT_EQ(doc.GetAttribute("i"), "1");
    EXPECT_FALSE(doc.FindPrevSiblingElement(nullptr));
    doc.ResetPosition();
    ASSERT_TRUE(doc.FindNextElement("r"));
    ASSERT_TRUE(doc.EnterElement());
    // An empty path accepts whatever name comes next, as a null path does.
    ASSERT_TRUE(doc.FindPrevSiblingElement(""));  // from the last child
    EXPECT_EQ(doc.GetAttribute("i"), "3");
    ASSERT_TRUE(doc.FindPrevSiblingElement("b"));
    EXPECT_EQ(doc.GetCurrentName(), "b");
}

// The flag covers element names in paths as well as attribute names. Without it, names must match
// exactly, as the second document shows.
TEST(XMLDocumentNavigationTest, CaseFlagAppliesToPathsAndNames)
{
    CXMLDocument doc;
    doc.SetDocFlags(XMLDOC_NO_CASE);
    ASSERT_TRUE(doc.SetDocumentTextSz("<root><item a='1'/></root>"));
    EXPECT_TRUE(doc.FindNextElement("ROOT"));
    EXPECT_TRUE(doc.FindNextChildElement("ITEM"));
    EXPECT_EQ(doc.GetChildAttribute("A"), "1");
    CXMLDocument exact("<root><item/></root>");
    EXPECT_FALSE(exact.FindNextElement("ROOT"));
}

// A saved position holds parent, current element and child together. After the second EnterElement
// there is no current element, so "below" has just a as its parent; the empty names in the table
// stand for position 0.
TEST(XMLDocumentNavigationTest, SavedPositionsRestoreTheCursor)
{
    CXMLDocument doc("<r><a><x/></a><b/></r>");
    ASSERT_TRUE(doc.FindNextElement("r"));
    ASSERT_TRUE(doc.SavePosition("current"));
    ASSERT_TRUE(doc.FindNextChildElement("a"));
    ASSERT_TRUE(doc.SavePosition("child"));
    ASSERT_TRUE(doc.EnterElement());
    ASSERT_TRUE(doc.EnterElement());
    ASSERT_TRUE(doc.SavePosition("below"));
    struct {
        const char* pszName;
        const char* pszParent;
        const char* pszCurrent;
        const char* pszChild;
    } const rows[] = {
        {"current", "", "r", ""},
        {"child", "", "r", "a"},
        {"below", "a", "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        // The reset makes sure that a matching cursor comes from the restore and not from the row
        // before.
        doc.ResetPosition();
        ASSERT_TRUE(doc.RestorePosition(row.pszName));
        EXPECT_EQ(doc.GetElementName(doc.GetParentPos()), row.pszParent);
        EXPECT_EQ(doc.GetElementName(doc.GetCurrentPos()), row.pszCurrent);
        EXPECT_EQ(doc.GetChildName(), row.pszChild);
    }
    ASSERT_TRUE(doc.FindNextElement("/r/b"));
    ASSERT_TRUE(doc.SavePosition("current"));  // a name saved again is replaced
    doc.ResetPosition();
    ASSERT_TRUE(doc.RestorePosition("current"));
    EXPECT_EQ(doc.GetCurrentName(), "b");
    EXPECT_FALSE(doc.RestorePosition("unknown"));
    EXPECT_FALSE(doc.RestorePosition(nullptr));
    EXPECT_FALSE(doc.SavePosition(nullptr));
}

// The position saved has a as the current element and x as the child. Removing a frees both
// records, and c may take one of them, so a restore that trusted the old numbers could land on an
// unrelated element. The saved name has to be unknown instead.
TEST(XMLDocumentNavigationTest, SavedPositionInsideARemovedElementIsDropped)
{
    CXMLDocument doc("<r><a><x/></a><b/></r>");
    ASSERT_TRUE(doc.FindNextElement("r"));
    ASSERT_TRUE(doc.FindNextChildElement("a"));
    ASSERT_TRUE(doc.EnterElement());
    ASSERT_TRUE(doc.FindNextChildElement("x"));
    ASSERT_TRUE(doc.SavePosition("x"));
    ASSERT_TRUE(doc.LeaveElement());
    ASSERT_TRUE(doc.RemoveChildElement());
    ASSERT_TRUE(doc.InsertElement("c", nullptr, XMLINS_CHILD));  // may reuse a freed record
    EXPECT_FALSE(doc.RestorePosition("x"));
}

TEST(XMLDocumentNavigationTest, SavedPositionHashSumsSignedBytes)
{
    EXPECT_EQ(XMLSavedPosHash("a"), 97u % 7);
    EXPECT_EQ(XMLSavedPosHash("ab"), (97u + 98u) % 7);
    // As a signed byte 0xE9 is -23, which wraps to 4294967273 in 32 bits and leaves 2 when divided
    // by 7. The width matters: wrapped in 64 bits the remainder would be 0.
    EXPECT_EQ(XMLSavedPosHash("\xE9"), static_cast<unsigned>(static_cast<std::uint32_t>(-23) % 7));
    EXPECT_EQ(XMLSavedPosHash(""), 0u);
}

// The index counts siblings of the same name and skips b, so the third child of r is a[2]. The
// resulting path can be given to FindNextElement to reach the same element again, and position 0
// gives an empty path.
TEST(XMLDocumentNavigationTest, ElementPathCountsSameNamedSiblings)
{
    CXMLDocument doc("<r><a/><b/><a><c/><c><d/></c></a></r>");
    ASSERT_TRUE(doc.FindNextElement("//d"));
    EXPECT_EQ(doc.GetElementPath(doc.GetCurrentPos()), "/r/a[2]/c[2]/d");
    EXPECT_TRUE(doc.FindNextElement("/r/a[2]/c[2]/d"));
    EXPECT_EQ(doc.GetElementPath(0), "");
}

TEST(XMLDocumentNavigationTest, MarkupIncludesTheLineBreakBehind)
{
    CXMLDocument doc("<r>\r\n<a x='1'>t</a>\r\n<b/>\r\ntext <c/>  </r>");
    ASSERT_TRUE(doc.FindNextElement("r"));
    ASSERT_TRUE(doc.FindNextChildElement("a"));
    EXPECT_EQ(doc.GetElementMarkup(doc.GetChildPos()), "<a x='1'>t</a>\r\n");
    EXPECT_EQ(doc.GetElementInnerMarkup(doc.GetChildPos()), "t");
    ASSERT_TRUE(doc.FindNextChildElement("b"));
    EXPECT_EQ(doc.GetElementMarkup(doc.GetChildPos()), "<b/>") << "text follows the break";
    ASSERT_TRUE(doc.FindNextChildElement("c"));
    // White space behind the element belongs to its markup when nothing else stands before the
    // next tag. Behind b the gap also holds text, so none of it is taken, while the two blanks
    // before the end tag of r go with c.
    EXPECT_EQ(doc.GetElementMarkup(doc.GetChildPos()), "<c/>  ");
    EXPECT_EQ(doc.GetElementInnerMarkup(doc.GetChildPos()), "");
}

// An attribute without a value is listed by name and reads as an empty string, the same result as
// for an index past the end.
TEST(XMLDocumentNavigationTest, AttributeNamesAndSpans)
{
    CXMLDocument doc("<r one='1' two=\"2\" three/>");
    ASSERT_TRUE(doc.FindNextElement("r"));
    EXPECT_EQ(doc.GetAttributeName(0), "one");
    EXPECT_EQ(doc.GetAttributeName(2), "three");
    EXPECT_EQ(doc.GetAttributeName(3), "");
    EXPECT_EQ(doc.GetAttribute("three"), "");
    int nOffset = 0;
    int nLength = 0;
    // The span is an offset into the document text and covers the value without its quotes, here
    // the single character 2.
    ASSERT_TRUE(doc.GetAttributeSpan("two", nOffset, nLength));
    EXPECT_EQ(doc.GetDocumentText().Mid(nOffset, nLength), "2");
    EXPECT_FALSE(doc.GetAttributeSpan("four", nOffset, nLength));
    int nInner = 0;
    int nInnerLength = 0;
    ASSERT_TRUE(doc.GetCurrentNodeSpan(nOffset, nLength, nInner, nInnerLength));
    EXPECT_EQ(nOffset, 0);
    EXPECT_EQ(nLength, doc.GetDocumentText().GetLength());
    EXPECT_EQ(nInnerLength, 0);
}

// The arguments are parent, current element and child, and a set is accepted when each position
// exists and lies directly under the one before it.
TEST(XMLDocumentNavigationTest, SetCursorRefusesPositionsThatAreNoParentAndChild)
{
    CXMLDocument doc("<r><a/></r>");
    // Record 0 stands above the top level, so its first child is the root r.
    int r = doc.GetElementRecord(0)->m_nFirstChild;
    int a = doc.GetElementRecord(r)->m_nFirstChild;
    EXPECT_FALSE(doc.SetCursor(0, 99, 0));
    EXPECT_FALSE(doc.SetCursor(-1, 0, 0));
    EXPECT_FALSE(doc.SetCursor(0, a, 0)) << "a is not top level";
    EXPECT_FALSE(doc.SetCursor(a, r, 0));
    // A child needs a current element above it.
    EXPECT_FALSE(doc.SetCursor(0, 0, a));
    ASSERT_TRUE(doc.SetCursor(0, r, a));
    EXPECT_EQ(doc.GetChildName(), "a");
    EXPECT_EQ(doc.GetNodeType(), XMLNODE_ELEMENT);
    EXPECT_EQ(doc.GetElementName(12345), "");
    EXPECT_EQ(doc.GetElementData(-3), "");
}

// The lookup by name answers from a table of the child names while no two share one; every edit between two
// lookups must be seen, and a twin means the first of the two.
TEST(XMLDocumentNavigationTest, FirstChildByNameFollowsEditsBetweenLookups)
{
    CXMLDocument doc("<r><f1>1</f1><f2>2</f2><f3>3</f3><f4>4</f4><f5>5</f5></r>");
    ASSERT_TRUE(doc.FindNextElement("r"));
    // Searches from the first child whatever the child cursor is, so f1 is found after f4. It
    // holds doc by reference and therefore sees the edits and the assignment below.
    auto find = [&](const char* pszName) {
        return doc.FindFirstChildElement(pszName) ? doc.GetChildData() : CString("(none)");
    };
    EXPECT_EQ(find("f4"), "4");
    EXPECT_EQ(find("f1"), "1");
    EXPECT_EQ(find("f"), "(none)") << "a name that only begins a child's";
    EXPECT_EQ(find("f44"), "(none)");

    ASSERT_TRUE(doc.FindFirstChildElement("f2"));
    // The new f5 goes before f2, which gives f1, f5, f2, f3, f4, f5. A table entry kept from the
    // earlier lookups would still lead to the old f5 with the value 5.
    ASSERT_TRUE(doc.InsertElement("f5", "new", XMLINS_CHILD | XMLINS_BEFORE));
    EXPECT_EQ(find("f5"), "new") << "the twin put in front is the first";
    EXPECT_EQ(find("f3"), "3");

    ASSERT_TRUE(doc.FindFirstChildElement("f5"));
    ASSERT_TRUE(doc.RemoveChildElement());
    EXPECT_EQ(find("f5"), "5");
    ASSERT_TRUE(doc.FindFirstChildElement("f1"));
    ASSERT_TRUE(doc.RemoveChildElement());
    EXPECT_EQ(find("f1"), "(none)");

    // Replaces the whole content of r, so f4 is gone, f3 has a new value, and of the two g
    // elements the first one answers.
    ASSERT_TRUE(doc.SetChildrenMarkup("<g>a</g><f3>b</f3><g>c</g>"));
    EXPECT_EQ(find("f3"), "b");
    EXPECT_EQ(find("g"), "a");
    EXPECT_EQ(find("f4"), "(none)");

    CXMLDocument other("<r><f4>x</f4><f4>y</f4></r>");
    ASSERT_TRUE(other.FindNextElement("r") && other.FindFirstChildElement("f4"));
    // The assigned document has the name f4 twice and no g, so an answer from the former children
    // would show in either lookup.
    doc = other;
    EXPECT_EQ(find("f4"), "x") << "an assigned document brings its own children";
    EXPECT_EQ(find("g"), "(none)");
}

}  // namespace
