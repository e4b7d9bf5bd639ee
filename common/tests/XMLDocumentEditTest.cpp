/*
 * Checks that edits to an XML document give exactly the expected text and keep its element index
 * in step with it. A test parses or builds a text, moves the cursor, edits, compares the whole
 * text and then usually holds the index against a fresh parse with IndexMatchesReparse. The cursor
 * has a parent, a current element or node, and a child; most edits act on one of these, so the
 * order of Find, Enter and Insert calls decides where an edit lands. Refused edits must leave the
 * text alone. The last tests apply random edits and compare appending another document's children
 * with inserting them singly.
 */
#include "common/XMLDocument.h"
#include "common/tests/XmlIndexCheck.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

namespace {

TEST(XMLDocumentEditTest, WritingIntoAnEmptyDocumentPutsEveryElementOnItsOwnLine)
{
    CXMLDocument doc;
    ASSERT_TRUE(doc.InsertElement("Root", nullptr, 0));
    ASSERT_TRUE(doc.InsertElement("A", "1", XMLINS_CHILD));
    // Inserting A has put the child cursor on it, so B goes behind A. Root stays current, because
    // an insertion with XMLINS_CHILD moves just the child cursor.
    ASSERT_TRUE(doc.InsertElement("B", nullptr, XMLINS_CHILD));
    EXPECT_EQ(doc.GetDocumentText(), "<Root>\r\n<A>1</A>\r\n<B/>\r\n</Root>\r\n");
    // The declaration goes in last and in front of the current element Root, so the places of
    // Root, A and B in the text all have to move back by its length.
    ASSERT_TRUE(doc.InsertNode(XMLNODE_PI, "xml version=\"1.0\" encoding=\"iso-8859-1\"", XMLINS_BEFORE));
    EXPECT_EQ(doc.GetDocumentText(),
              "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<Root>\r\n<A>1</A>\r\n<B/>\r\n</Root>\r\n");
    EXPECT_TRUE(IndexMatchesReparse(doc));
    EXPECT_TRUE(doc.GetDocFlags() & XMLDOC_MODIFIED);
    EXPECT_STREQ(doc.GetResultText(), "Empty document") << "edits leave the result text";
    // The current element stays Root, so the writer can go on adding sections.
    ASSERT_TRUE(doc.InsertElement("C", nullptr, XMLINS_CHILD));
    EXPECT_TRUE(doc.GetDocumentText().Find("<B/>\r\n<C/>\r\n</Root>") > 0);
    EXPECT_TRUE(IndexMatchesReparse(doc));
}

TEST(XMLDocumentEditTest, EmptyParentsOpenOntoTheirOwnLines)
{
    struct {
        const char* pszText;
        int nFlags;
        const char* pszResult;
    } const rows[] = {
        {"<p></p>", 0, "<p>\r\n<c/>\r\n</p>"},
        {"<p/>", 0, "<p>\r\n<c/>\r\n</p>"},
        {"<p />", 0, "<p >\r\n<c/>\r\n</p>"},
        {"<p a='1'/>", 0, "<p a='1'>\r\n<c/>\r\n</p>"},
        {"<p/>", XMLINS_NO_NEWLINE, "<p><c/></p>"},
        {"<p></p>", XMLINS_NO_NEWLINE, "<p><c/></p>"},
        {"<p>\r\n<a/>\r\n</p>", 0, "<p>\r\n<a/>\r\n<c/>\r\n</p>"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        CXMLDocument doc(row.pszText);
        ASSERT_TRUE(doc.FindNextElement("p"));
        // With no child cursor the new child goes behind those already there, as in the row that
        // has an a element. An empty tag loses its slash and nothing else, so the space in front
        // of the slash stays in the opened tag.
        ASSERT_TRUE(doc.InsertElement("c", nullptr, XMLINS_CHILD | row.nFlags));
        EXPECT_EQ(doc.GetDocumentText(), row.pszResult);
        EXPECT_EQ(doc.GetChildName(), "c");
        EXPECT_TRUE(IndexMatchesReparse(doc));
    }
}

TEST(XMLDocumentEditTest, ElementTextIsEscapedOrWrittenAsCData)
{
    // A CDATA section ends at its first "]]>", so x]]>y is split behind "]]" and written as two
    // sections, which read back as one text. An empty text gives the same short tag as a null one.
    struct {
        const char* pszText;
        // XMLINS_KEEP_REFERENCES leaves a reference that is already written and escapes the lone
        // "&". So "&amp;x & y" is stored with two references and reads back as "&x & y".
        int nFlags;
        const char* pszMarkup;
        const char* pszData;
    } const rows[] = {
        {"a<b", 0, "<e>a&lt;b</e>\r\n", "a<b"},
        {"a<b", XMLINS_CDATA, "<e><![CDATA[a<b]]></e>\r\n", "a<b"},
        {"x]]>y", XMLINS_CDATA, "<e><![CDATA[x]]]]><![CDATA[>y]]></e>\r\n", "x]]>y"},
        {"", 0, "<e/>\r\n", ""},
        {nullptr, XMLINS_SPACE_BEFORE_SLASH, "<e />\r\n", ""},
        {"'\"", 0, "<e>'\"</e>\r\n", "'\""},
        {"'\"", XMLINS_ESCAPE_QUOTES, "<e>&apos;&quot;</e>\r\n", "'\""},
        {"&amp;x & y", XMLINS_KEEP_REFERENCES, "<e>&amp;x &amp; y</e>\r\n", "&x & y"},
        {"1 > 0", XMLINS_NO_NEWLINE, "<e>1 &gt; 0</e>", "1 > 0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszMarkup);
        CXMLDocument doc;
        ASSERT_TRUE(doc.InsertElement("e", row.pszText, row.nFlags));
        EXPECT_EQ(doc.GetDocumentText(), row.pszMarkup);
        EXPECT_EQ(doc.GetElementData(doc.GetCurrentPos()), row.pszData);
        EXPECT_TRUE(IndexMatchesReparse(doc));
    }
    CXMLDocument doc;
    ASSERT_TRUE(doc.InsertElementInt("n", -42, 0));
    EXPECT_EQ(doc.GetDocumentText(), "<n>-42</n>\r\n");
}

TEST(XMLDocumentEditTest, SiblingsGoAfterOrBeforeTheCurrentElement)
{
    CXMLDocument doc("<r>\r\n<a/>\r\n<b/>\r\n</r>");
    ASSERT_TRUE(doc.FindNextElement("r"));
    // Entering r makes it the parent, so that a and b can become current and new elements can be
    // placed beside them.
    ASSERT_TRUE(doc.EnterElement());
    ASSERT_TRUE(doc.FindNextElement("a"));
    ASSERT_TRUE(doc.InsertElement("x"));
    EXPECT_EQ(doc.GetCurrentName(), "x");
    // The inserted x became current, so the search goes on from x and finds b behind it.
    ASSERT_TRUE(doc.FindNextElement("b"));
    ASSERT_TRUE(doc.InsertElement("y", nullptr, XMLINS_BEFORE));
    EXPECT_EQ(doc.GetDocumentText(), "<r>\r\n<a/>\r\n<x/>\r\n<y/>\r\n<b/>\r\n</r>");
    EXPECT_TRUE(IndexMatchesReparse(doc));
}

TEST(XMLDocumentEditTest, ChildGoesFirstWithBeforeAndNoChildCursor)
{
    CXMLDocument doc("<r>\r\n<a/>\r\n</r>");
    ASSERT_TRUE(doc.FindNextElement("r"));
    // Without a child cursor XMLINS_BEFORE means in front of the existing children; without that
    // flag the new one would go behind a.
    ASSERT_TRUE(doc.InsertElement("first", nullptr, XMLINS_CHILD | XMLINS_BEFORE));
    EXPECT_EQ(doc.GetDocumentText(), "<r>\r\n<first/>\r\n<a/>\r\n</r>");
    EXPECT_TRUE(IndexMatchesReparse(doc));
    EXPECT_FALSE(CXMLDocument().InsertElement("x", nullptr, XMLINS_CHILD)) << "no current element";
}

TEST(XMLDocumentEditTest, AttributesAreSetInPlaceOrAdded)
{
    // A value is rewritten in double quotes whatever stood there before: without quotes, in single
    // quotes, or no value. A new attribute goes right behind the last one, so blanks or a line
    // break before the end of the tag stay where they were.
    struct {
        const char* pszText;
        const char* pszName;
        const char* pszValue;
        const char* pszResult;
    } const rows[] = {
        {"<a x=1></a>", "x", "2", "<a x=\"2\"></a>"},
        {"<a x='1'>t</a>", "x", "v", "<a x=\"v\">t</a>"},
        {"<a/>", "y", "v", "<a y=\"v\"/>"},
        {"<a />", "y", "v", "<a y=\"v\" />"},
        {"<a b='1'\r\n  ></a>", "y", "v", "<a b='1' y=\"v\"\r\n  ></a>"},
        {"<a x></a>", "x", "1", "<a x=\"1\"></a>"},
        {"<a/>", "q", "v\"<&'", "<a q=\"v&quot;&lt;&amp;&apos;\"/>"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszResult);
        CXMLDocument doc(row.pszText);
        ASSERT_TRUE(doc.FindNextElement(nullptr));
        ASSERT_TRUE(doc.SetAttributeAt(doc.GetCurrentPos(), row.pszName, row.pszValue));
        EXPECT_EQ(doc.GetDocumentText(), row.pszResult);
        // Reading back undoes the escaping, so the value with quotes, "<" and "&" comes back as it
        // was given.
        EXPECT_EQ(doc.GetAttribute(row.pszName), row.pszValue);
        EXPECT_TRUE(IndexMatchesReparse(doc));
    }
}

TEST(XMLDocumentEditTest, AttributeEditsThatWouldMakeAnElementEmptyAreRefused)
{
    // The "/" before ">" of these start tags does not make the element empty; an edit in front of it would.
    struct {
        const char* pszText;
        const char* pszName;
        bool bRemove;
    } const rows[] = {
        {"<a x[/>t</a>", "y", false},
        {"<a b/>t</a>", "b", false},
        {"<a b/>t</a>", "b", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        CXMLDocument doc(row.pszText);
        ASSERT_TRUE(doc.IsWellFormed());
        ASSERT_TRUE(doc.FindNextElement("a"));
        int a = doc.GetCurrentPos();
        // Setting b in the second row would give <a b="v"/>t</a>: the slash now follows a quoted
        // value and closes the element, leaving t and the end tag outside it. Taking b out would
        // likewise leave <a/>.
        EXPECT_FALSE(row.bRemove ? doc.RemoveAttributeAt(a, row.pszName) : doc.SetAttributeAt(a, row.pszName, "v"));
        EXPECT_EQ(doc.GetDocumentText(), row.pszText);
    }
    CXMLDocument doc("<a b=1/>t</a>");
    ASSERT_TRUE(doc.FindNextElement("a"));
    // The slash belongs to the unquoted value "1/" here. Since the new attribute goes behind that
    // value, the slash stays part of it and the edit can be allowed.
    ASSERT_TRUE(doc.SetAttributeAt(doc.GetCurrentPos(), "c", "v"));
    EXPECT_EQ(doc.GetDocumentText(), "<a b=1/ c=\"v\">t</a>");
    EXPECT_TRUE(IndexMatchesReparse(doc));
}

TEST(XMLDocumentEditTest, AttributeOfAChildMovesTheElementsBehind)
{
    CXMLDocument doc("<r>\r\n<a/>\r\n<b><c/></b>\r\n</r>");
    ASSERT_TRUE(doc.FindNextElement("r"));
    ASSERT_TRUE(doc.FindNextChildElement("a"));
    // The tag of a grows by the seven characters of a space and n="12", so b and c start seven
    // characters later in the text.
    ASSERT_TRUE(doc.SetAttributeIntAt(doc.GetChildPos(), "n", 12));
    ASSERT_TRUE(doc.FindNextChildElement("b"));
    ASSERT_TRUE(doc.SetAttributeAt(doc.GetChildPos(), "m", "x"));
    EXPECT_EQ(doc.GetDocumentText(), "<r>\r\n<a n=\"12\"/>\r\n<b m=\"x\"><c/></b>\r\n</r>");
    EXPECT_TRUE(IndexMatchesReparse(doc));
    ASSERT_TRUE(doc.RemoveAttributeAt(doc.GetChildPos(), "m"));
    // The child search runs forward from the cursor, which stands on b, so a can be found again
    // only after a reset.
    doc.ResetChildCursor();
    ASSERT_TRUE(doc.FindNextChildElement("a"));
    ASSERT_TRUE(doc.RemoveAttributeAt(doc.GetChildPos(), "n"));
    EXPECT_EQ(doc.GetDocumentText(), "<r>\r\n<a/>\r\n<b><c/></b>\r\n</r>");
    EXPECT_TRUE(IndexMatchesReparse(doc));
    // The attribute went with the call before, and removing one that is not there is reported as
    // false.
    EXPECT_FALSE(doc.RemoveAttributeAt(doc.GetChildPos(), "n"));
}

TEST(XMLDocumentEditTest, RemovingAttributesTakesTheSpaceBefore)
{
    // The blank in front goes with the attribute. Taking x out of the first row leaves one blank
    // before y, and taking y out leaves none before the slash.
    struct {
        const char* pszText;
        const char* pszName;
        const char* pszResult;
    } const rows[] = {
        {"<a x=\"1\" y='2'/>", "x", "<a y='2'/>"},
        {"<a x=\"1\" y='2'/>", "y", "<a x=\"1\"/>"},
        {"<a x=1 y/>", "x", "<a y/>"},
        {"<a x=1 y></a>", "y", "<a x=1></a>"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszResult);
        CXMLDocument doc(row.pszText);
        ASSERT_TRUE(doc.FindNextElement(nullptr));
        ASSERT_TRUE(doc.RemoveAttributeAt(doc.GetCurrentPos(), row.pszName));
        EXPECT_EQ(doc.GetDocumentText(), row.pszResult);
        EXPECT_TRUE(IndexMatchesReparse(doc));
    }
}

TEST(XMLDocumentEditTest, InstructionAttributesAreEditedThroughTheCurrentNode)
{
    CXMLDocument doc("<?xml version='1.0'?>\r\n<r/>");
    ASSERT_EQ(doc.FindNextNode(XMLNODE_PI), XMLNODE_PI);
    // FindNextNode has made the instruction current, so the position handed on here leads the edit
    // to it and not to an element.
    ASSERT_TRUE(doc.SetAttributeAt(doc.GetCurrentPos(), "encoding", "utf-8"));
    EXPECT_EQ(doc.GetDocumentText(), "<?xml version='1.0' encoding=\"utf-8\"?>\r\n<r/>");
    EXPECT_EQ(doc.GetAttribute("encoding"), "utf-8");
    EXPECT_TRUE(IndexMatchesReparse(doc));
    EXPECT_EQ(CXMLDocument::GetDeclaredEncoding(doc.GetDocumentText()), "utf-8");
}

TEST(XMLDocumentEditTest, AttributesNeedTheCursorOnAnElement)
{
    CXMLDocument doc("<r>text</r>");
    ASSERT_TRUE(doc.FindNextElement("r"));
    int r = doc.GetCurrentPos();
    ASSERT_TRUE(doc.EnterElement());
    ASSERT_EQ(doc.FindNextNode(XMLNODE_TEXT), XMLNODE_TEXT);
    // The position of r is a real one, but the cursor stands on the text node, which has no
    // attributes, so the edit is refused. Position 0 is refused as well.
    EXPECT_FALSE(doc.SetAttributeAt(r, "a", "1"));
    EXPECT_FALSE(doc.SetAttributeAt(0, "a", "1"));
    EXPECT_EQ(doc.GetDocumentText(), "<r>text</r>");
}

TEST(XMLDocumentEditTest, InvalidNamesAreRefusedAndNothingIsWritten)
{
    // Written as they stand, these would give a broken tag or extra markup; the last one would put
    // a whole further element into the text.
    const char* names[] = {"",   "1a",  "-a",  ".a", "a b", "a>",    "a/",         "a\"",
                           "<a", "a=b", "a&b", "a'", "a?",  "a\r\n", "b><evil/><x"};
    for (const char* pszName : names) {
        SCOPED_TRACE(pszName);
        // A fresh document for each name makes sure that a modified flag found at the end comes
        // from this name.
        CXMLDocument doc("<r/>");
        ASSERT_TRUE(doc.FindNextElement("r"));
        CString strBefore = doc.GetDocumentText();
        EXPECT_FALSE(doc.InsertElement(pszName, "t", XMLINS_CHILD));
        EXPECT_FALSE(doc.InsertElement(pszName, nullptr, 0));
        EXPECT_FALSE(doc.InsertElementInt(pszName, 1, XMLINS_CHILD));
        EXPECT_FALSE(doc.InsertNode(XMLNODE_ELEMENT, pszName, XMLINS_CHILD));
        EXPECT_FALSE(doc.SetAttributeAt(doc.GetCurrentPos(), pszName, "v"));
        // The path asks for a new element ok with the bad name below it. The name has to be
        // checked before ok is created, or half of the path would be left in the text.
        EXPECT_FALSE(doc.SetDataByPath(("/r/ok/" + std::string(pszName)).c_str(), "v"));
        EXPECT_EQ(doc.GetDocumentText(), strBefore);
        EXPECT_FALSE(doc.GetDocFlags() & XMLDOC_MODIFIED);
    }
    EXPECT_FALSE(CXMLDocument().InsertElement(nullptr));
    // The last name holds bytes above 0x7F, which are accepted as name characters.
    const char* valid[] = {"a", "_a", "a-b.c", "ns:a", "A1", "\xE9t\xE9"};
    for (const char* pszName : valid) {
        SCOPED_TRACE(pszName);
        CXMLDocument doc;
        EXPECT_TRUE(doc.InsertElement(pszName, "t"));
        EXPECT_TRUE(doc.SetAttributeAt(doc.GetCurrentPos(), pszName, "v"));
        EXPECT_EQ(doc.GetCurrentName(), pszName);
    }
}

TEST(XMLDocumentEditTest, RemovingTheMiddleChildLeavesNoEmptyLine)
{
    CXMLDocument doc("<r>\r\n<a/>\r\n<b><x/></b>\r\n<c/>\r\n</r>");
    ASSERT_TRUE(doc.FindNextElement("r"));
    ASSERT_TRUE(doc.FindNextChildElement("b"));
    // The line break goes with the element and with it x inside b, so three elements are left. The
    // child cursor steps back to the sibling before, a.
    ASSERT_TRUE(doc.RemoveChildElement());
    EXPECT_EQ(doc.GetDocumentText(), "<r>\r\n<a/>\r\n<c/>\r\n</r>");
    EXPECT_EQ(doc.GetChildName(), "a");
    EXPECT_EQ(doc.GetElementCount(), 3);
    EXPECT_TRUE(IndexMatchesReparse(doc));
    ASSERT_TRUE(doc.RemoveChildElement());
    // The first child has none before it, so the cursor is left on nothing, and a second removal
    // fails instead of taking c.
    EXPECT_EQ(doc.GetChildPos(), 0);
    EXPECT_FALSE(doc.RemoveChildElement());
    ASSERT_TRUE(doc.FindNextChildElement("c"));
    // Entering makes the element under the child cursor the current one, which is what
    // RemoveCurrentElement takes away.
    ASSERT_TRUE(doc.EnterElement());
    ASSERT_TRUE(doc.RemoveCurrentElement());
    EXPECT_EQ(doc.GetCurrentPos(), 0);
    EXPECT_EQ(doc.GetDocumentText(), "<r>\r\n</r>");
    EXPECT_TRUE(IndexMatchesReparse(doc));
    EXPECT_FALSE(doc.RemoveCurrentElement());
}

TEST(XMLDocumentEditTest, StartTagOnlyElementGetsItsEndTagWithTheFirstChild)
{
    CXMLDocument doc;
    // A text would need an end tag to close it, so text and XMLINS_START_TAG_ONLY together are
    // refused.
    EXPECT_FALSE(doc.InsertElement("s", "text", XMLINS_START_TAG_ONLY));
    ASSERT_TRUE(doc.InsertElement("s", nullptr, XMLINS_START_TAG_ONLY));
    EXPECT_EQ(doc.GetDocumentText(), "<s>\r\n");
    // Until the first child is written the element is open in the text, and the flag records this.
    // Inserting the child writes the end tag and has to clear the flag too.
    EXPECT_TRUE(doc.GetElementRecord(doc.GetCurrentPos())->m_nFlags & XMLELEM_UNENDED);
    ASSERT_TRUE(doc.InsertElement("c", "1", XMLINS_CHILD));
    EXPECT_EQ(doc.GetDocumentText(), "<s>\r\n<c>1</c>\r\n</s>\r\n");
    EXPECT_FALSE(doc.GetElementRecord(doc.GetCurrentPos())->m_nFlags & XMLELEM_UNENDED);
    EXPECT_TRUE(IndexMatchesReparse(doc));
}

TEST(XMLDocumentEditTest, ElementDataReplacesTheContent)
{
    // The whole content is replaced, the comment in the last row included. An empty text leaves a
    // start and an end tag, while InsertElement writes a short tag for it.
    struct {
        const char* pszText;
        const char* pszNew;
        int nFlags;
        const char* pszResult;
    } const rows[] = {
        {"<a>old</a>", "new", 0, "<a>new</a>"},
        {"<a/>", "new", 0, "<a>new</a>"},
        {"<a />", "new", 0, "<a >new</a>"},
        {"<a></a>", "x<y", 0, "<a>x&lt;y</a>"},
        {"<a>old</a>", "x<y", XMLINS_CDATA, "<a><![CDATA[x<y]]></a>"},
        {"<a>old</a>", "", 0, "<a></a>"},
        {"<a><!--c-->t</a>", "n", 0, "<a>n</a>"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        CXMLDocument doc(row.pszText);
        ASSERT_TRUE(doc.FindNextElement("a"));
        ASSERT_TRUE(doc.SetElementData(doc.GetCurrentPos(), row.pszNew, row.nFlags));
        EXPECT_EQ(doc.GetDocumentText(), row.pszResult);
        EXPECT_TRUE(IndexMatchesReparse(doc));
    }
    CXMLDocument doc("<r><a/><n>1</n></r>");
    ASSERT_TRUE(doc.FindNextElement("r"));
    // Replacing the content of r would delete a and n, so data is taken only by elements without
    // child elements.
    EXPECT_FALSE(doc.SetElementData(doc.GetCurrentPos(), "x")) << "has child elements";
    EXPECT_FALSE(doc.SetElementData(0, "x"));
    ASSERT_TRUE(doc.FindNextChildElement("n"));
    ASSERT_TRUE(doc.SetElementDataInt(doc.GetChildPos(), 77));
    EXPECT_EQ(doc.GetDocumentText(), "<r><a/><n>77</n></r>");
}

TEST(XMLDocumentEditTest, ElementDataClearsTheElementsErrorFlag)
{
    CXMLDocument doc("<r><a>x</q></a></r>");
    ASSERT_TRUE(doc.FindNextElement("//a"));
    // The end tag of q has no start tag, and the error is recorded on a, the element it stands in.
    // The new content replaces that end tag, so the flag must go too.
    EXPECT_TRUE(doc.GetElementRecord(doc.GetCurrentPos())->m_nFlags & XMLELEM_ERROR);
    ASSERT_TRUE(doc.SetElementData(doc.GetCurrentPos(), "ok"));
    EXPECT_FALSE(doc.GetElementRecord(doc.GetCurrentPos())->m_nFlags & XMLELEM_ERROR);
    EXPECT_EQ(doc.GetDocumentText(), "<r><a>ok</a></r>");
}

TEST(XMLDocumentEditTest, CurrentNodeIsRebuiltWithItsOwnType)
{
    CXMLDocument doc("<r>old<!--c--><![CDATA[d]]></r>");
    ASSERT_TRUE(doc.FindNextElement("r"));
    ASSERT_TRUE(doc.EnterElement());
    ASSERT_EQ(doc.FindNextNode(XMLNODE_TEXT), XMLNODE_TEXT);
    // The new content is written by the rules of the node it replaces: text is escaped, a comment
    // keeps its own delimiters. The cursor stays on the rebuilt node, so it can be read at once.
    ASSERT_TRUE(doc.SetElementData(doc.GetCurrentPos(), "a&b"));
    EXPECT_EQ(doc.GetElementData(doc.GetCurrentPos()), "a&b");
    // A type of 0 takes the next node of whatever type.
    ASSERT_EQ(doc.FindNextNode(0), XMLNODE_COMMENT);
    ASSERT_TRUE(doc.SetElementData(doc.GetCurrentPos(), "note"));
    ASSERT_EQ(doc.FindNextNode(0), XMLNODE_CDATA);
    // Unlike an insertion with XMLINS_CDATA, this cannot split the text over two sections, because
    // a single node is being replaced; the old section stays.
    EXPECT_FALSE(doc.SetElementData(doc.GetCurrentPos(), "x]]>y"));
    EXPECT_EQ(doc.GetDocumentText(), "<r>a&amp;b<!--note--><![CDATA[d]]></r>");
    EXPECT_TRUE(IndexMatchesReparse(doc));
}

TEST(XMLDocumentEditTest, NodesOfEachTypeAreInserted)
{
    CXMLDocument doc("<r/>");
    ASSERT_TRUE(doc.FindNextElement("r"));
    // The inserted comment becomes the current node with r as its parent, so the calls below go on
    // behind it without XMLINS_CHILD.
    ASSERT_TRUE(doc.InsertNode(XMLNODE_COMMENT, "first", XMLINS_CHILD));
    EXPECT_EQ(doc.GetCurrentName(), "#comment");
    ASSERT_TRUE(doc.InsertNode(XMLNODE_TEXT, "a<b"));
    ASSERT_TRUE(doc.InsertNode(XMLNODE_CDATA, "<raw>"));
    ASSERT_TRUE(doc.InsertNode(XMLNODE_ELEMENT, "e"));
    EXPECT_EQ(doc.GetCurrentName(), "e");
    // Only instructions, comments and document types get a line break of their own.
    EXPECT_EQ(doc.GetDocumentText(), "<r>\r\n<!--first-->a&lt;b<![CDATA[<raw>]]><e/>\r\n</r>");
    EXPECT_TRUE(IndexMatchesReparse(doc));
    // The first three contents hold the characters that close their own node. The others are
    // refused for their type or because an empty text would leave no node.
    EXPECT_FALSE(doc.InsertNode(XMLNODE_CDATA, "a]]>b"));
    EXPECT_FALSE(doc.InsertNode(XMLNODE_COMMENT, "a-->b"));
    EXPECT_FALSE(doc.InsertNode(XMLNODE_PI, "a?>b"));
    EXPECT_FALSE(doc.InsertNode(XMLNODE_LONE_END_TAG, "r"));
    EXPECT_FALSE(doc.InsertNode(XMLNODE_TEXT, ""));
    EXPECT_FALSE(doc.InsertNode(12345, "x"));
    EXPECT_TRUE(IndexMatchesReparse(doc));
}

TEST(XMLDocumentEditTest, ElementGoesBehindTheCurrentNode)
{
    CXMLDocument doc("<r>\r\n<a/>\r\n<!--c-->\r\n<b/>\r\n</r>");
    ASSERT_TRUE(doc.FindNextElement("r"));
    ASSERT_TRUE(doc.EnterElement());
    ASSERT_EQ(doc.FindNextNode(XMLNODE_COMMENT), XMLNODE_COMMENT);
    // The cursor is on the comment, so x goes behind it and not straight behind a, the element
    // before.
    ASSERT_TRUE(doc.InsertElement("x"));
    EXPECT_EQ(doc.GetDocumentText(), "<r>\r\n<a/>\r\n<!--c-->\r\n<x/>\r\n<b/>\r\n</r>");
    EXPECT_TRUE(IndexMatchesReparse(doc));
    // Going on from x to b shows that x was linked in between a and b, although the cursor was on
    // a node and not on an element when it went in.
    ASSERT_TRUE(doc.FindNextElement(nullptr));
    EXPECT_EQ(doc.GetCurrentName(), "b");
}

TEST(XMLDocumentEditTest, RemovingANodeMovesTheCursorToTheNodeBefore)
{
    CXMLDocument doc("<r><a/>t<!--c--><b/></r>");
    ASSERT_TRUE(doc.FindNextElement("r"));
    ASSERT_TRUE(doc.EnterElement());
    ASSERT_EQ(doc.FindNextNode(XMLNODE_COMMENT), XMLNODE_COMMENT);
    // The cursor falls back to what stands before the removed node, first the text t and then the
    // element a. Repeated calls therefore clear the content backwards up to the start.
    ASSERT_TRUE(doc.RemoveCurrentNode());
    EXPECT_EQ(doc.GetDocumentText(), "<r><a/>t<b/></r>");
    EXPECT_EQ(doc.GetCurrentName(), "#text");
    ASSERT_TRUE(doc.RemoveCurrentNode());
    EXPECT_EQ(doc.GetCurrentName(), "a");
    EXPECT_EQ(doc.GetNodeType(), XMLNODE_ELEMENT);
    ASSERT_TRUE(doc.RemoveCurrentNode());
    EXPECT_EQ(doc.GetDocumentText(), "<r><b/></r>");
    // With nothing in front of a the cursor ends on nothing. The call below then fails, and b
    // behind it stays.
    EXPECT_EQ(doc.GetCurrentPos(), 0);
    EXPECT_TRUE(IndexMatchesReparse(doc));
    EXPECT_FALSE(doc.RemoveCurrentNode());
}

TEST(XMLDocumentEditTest, RemovingTheLoneEndTagClearsTheParentsError)
{
    CXMLDocument doc("<r>x</q>y</r>");
    ASSERT_TRUE(doc.FindNextElement("r"));
    int r = doc.GetCurrentPos();
    ASSERT_TRUE(doc.GetElementRecord(r)->m_nFlags & XMLELEM_ERROR);
    ASSERT_TRUE(doc.EnterElement());
    ASSERT_EQ(doc.FindNextNode(XMLNODE_LONE_END_TAG), XMLNODE_LONE_END_TAG);
    // The stray end tag was the cause of the error on r. With it gone the texts on both sides join
    // to xy and the flag has to be cleared.
    ASSERT_TRUE(doc.RemoveCurrentNode());
    EXPECT_EQ(doc.GetDocumentText(), "<r>xy</r>");
    EXPECT_FALSE(doc.GetElementRecord(r)->m_nFlags & XMLELEM_ERROR);
}

TEST(XMLDocumentEditTest, DataByPathFollowsOrCreatesTheElements)
{
    CXMLDocument doc;
    // In an empty document every step of the path is created, the root included, and the last one
    // gets the data and becomes current.
    ASSERT_TRUE(doc.SetDataByPath("/Root/A/B", "1"));
    EXPECT_EQ(doc.GetDocumentText(), "<Root>\r\n<A>\r\n<B>1</B>\r\n</A>\r\n</Root>\r\n");
    EXPECT_EQ(doc.GetCurrentName(), "B");
    ASSERT_TRUE(doc.SetDataByPath("/Root/A/C", "2"));
    ASSERT_TRUE(doc.SetDataByPath("/Root/A/B", "3"));
    // The star matches A, which exists, so the C already there gets new data and nothing is
    // created.
    ASSERT_TRUE(doc.SetDataByPath("/Root/*/C", "4"));
    EXPECT_EQ(doc.GetDocumentText(), "<Root>\r\n<A>\r\n<B>3</B>\r\n<C>4</C>\r\n</A>\r\n</Root>\r\n");
    EXPECT_TRUE(IndexMatchesReparse(doc));
    // A missing step is created from its plain name; D[2] does not say what should stand in front
    // of it. B[1] below can be followed because that element exists.
    EXPECT_FALSE(doc.SetDataByPath("/Root/A/D[2]", "x")) << "no creation with a predicate";
    EXPECT_FALSE(doc.SetDataByPath("/Root//A", "x"));
    ASSERT_TRUE(doc.SetDataByPath("/Root/A/B[1]", "5"));
    doc.ResetPosition();
    ASSERT_TRUE(doc.FindNextElement("Root"));
    ASSERT_TRUE(doc.EnterElement());
    // The name is looked up inside Root, which was just entered. A is found, but setting data
    // would wipe out B and C.
    ASSERT_TRUE(doc.SetDataByPath("A", "x") == FALSE) << "A has children";
    doc.ResetPosition();
    ASSERT_TRUE(doc.SetDataByPath("//C", "6"));
    EXPECT_EQ(doc.GetDocumentText(), "<Root>\r\n<A>\r\n<B>5</B>\r\n<C>6</C>\r\n</A>\r\n</Root>\r\n");
    EXPECT_TRUE(IndexMatchesReparse(doc));
}

TEST(XMLDocumentEditTest, ChildrenMarkupReplacesTheContent)
{
    CXMLDocument doc("<r>\r\n<p><old/></p>\r\n<q/>\r\n</r>");
    ASSERT_TRUE(doc.FindNextElement("//p"));
    EXPECT_TRUE(doc.SetChildrenMarkup("<n a='1'><m/></n>text<o/>"));
    EXPECT_EQ(doc.GetDocumentText(), "<r>\r\n<p><n a='1'><m/></n>text<o/></p>\r\n<q/>\r\n</r>");
    EXPECT_TRUE(IndexMatchesReparse(doc));
    // Finding o through the child cursor shows that the elements of the new markup are linked in
    // as children of p.
    ASSERT_TRUE(doc.FindNextChildElement("o"));
    ASSERT_TRUE(doc.FindNextElement("/r/q"));
    ASSERT_TRUE(doc.SetChildrenMarkup("<x/>"));
    EXPECT_EQ(doc.GetDocumentText(), "<r>\r\n<p><n a='1'><m/></n>text<o/></p>\r\n<q><x/></q>\r\n</r>");
    EXPECT_TRUE(IndexMatchesReparse(doc));
    EXPECT_FALSE(doc.SetChildrenMarkup("<y>"));
    // Markup that is not well formed still goes in, and the current element is marked for it. The
    // index then holds r, p, n, m, o, q and y, which makes seven; emptying q afterwards takes y
    // out again.
    EXPECT_TRUE(doc.GetElementRecord(doc.GetCurrentPos())->m_nFlags & XMLELEM_ERROR);
    EXPECT_EQ(doc.GetElementCount(), 7);
    EXPECT_TRUE(doc.SetChildrenMarkup(""));
    EXPECT_EQ(doc.GetElementCount(), 6);
    EXPECT_TRUE(IndexMatchesReparse(doc));
}

TEST(XMLDocumentEditTest, MarkupFragmentsAreInsertedLikeElements)
{
    CXMLDocument doc("<r/>");
    ASSERT_TRUE(doc.FindNextElement("r"));
    // The blanks around the fragment are dropped, so a single element is laid out on its own line
    // as InsertElement would do it.
    EXPECT_TRUE(doc.InsertMarkup("  <a x='1'><b/></a>  ", XMLINS_CHILD));
    EXPECT_EQ(doc.GetChildName(), "a");
    // Both elements are written although the result is false. The child cursor is put on the first
    // of them, which decides where the next fragment goes.
    EXPECT_FALSE(doc.InsertMarkup("<c/><d/>", XMLINS_CHILD)) << "two elements";
    EXPECT_EQ(doc.GetChildName(), "c");
    EXPECT_EQ(doc.GetDocumentText(), "<r>\r\n<a x='1'><b/></a>\r\n<c/><d/>\r\n</r>");
    EXPECT_TRUE(IndexMatchesReparse(doc));
    // A fragment without an element is not inserted, so false can mean either that nothing changed
    // or that the text went in with a fault.
    EXPECT_FALSE(doc.InsertMarkup("just text", XMLINS_CHILD));
    EXPECT_FALSE(doc.InsertMarkup(nullptr, XMLINS_CHILD));
    EXPECT_EQ(doc.GetDocumentText(), "<r>\r\n<a x='1'><b/></a>\r\n<c/><d/>\r\n</r>");
    // A broken fragment goes in whole, without a line break.
    EXPECT_FALSE(doc.InsertMarkup("<e><f>", XMLINS_CHILD));
    // The child cursor stood on c, so the broken fragment went in between c and d.
    EXPECT_EQ(doc.GetChildName(), "e");
    EXPECT_EQ(doc.GetDocumentText(), "<r>\r\n<a x='1'><b/></a>\r\n<c/><e><f><d/>\r\n</r>");
    EXPECT_TRUE(IndexMatchesReparse(doc));
    EXPECT_STREQ(doc.GetResultText(), "") << "the fragment's errors do not become the result text";
}

TEST(XMLDocumentEditTest, RandomEditsKeepTheIndexConsistent)
{
    std::mt19937 rng(20240607);
    // Gives a number from 0 to n - 1, so pick(2) is an even chance and n must not be 0.
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    // So few names make it likely that an attribute edit meets one that is already there. The call
    // pick(4) below relies on there being four.
    const char* names[] = {"a", "b", "item", "x"};
    CXMLDocument doc("<root>\r\n<a>1</a>\r\n<b><c/></b>\r\n</root>\r\n");
    for (int step = 0; step < 3000; ++step) {
        SCOPED_TRACE(step);
        // A random element becomes current, sometimes with a child cursor.
        std::vector<int> order = DocumentOrder(doc);
        int e = order[static_cast<size_t>(pick(static_cast<int>(order.size())))];
        int nChild = doc.GetElementRecord(e)->m_nFirstChild;
        // The child cursor is set half of the time, so insertions are tried both beside the first
        // child and with no child given. An element without children has 0 here in either case.
        ASSERT_TRUE(doc.SetCursor(doc.GetElementRecord(e)->m_nParent, e, pick(2) ? nChild : 0));
        const char* pszName = names[pick(4)];
        // A sibling of the root or its removal would leave a document without exactly one root,
        // and the check for a well-formed text after each step would fail for that reason.
        bool bTopLevel = doc.GetParentPos() == 0;
        switch (pick(10)) {
        case 0:
            (void)doc.InsertElement(pszName, pick(2) ? "t&x" : nullptr, XMLINS_CHILD | (pick(2) ? XMLINS_BEFORE : 0));
            break;
        case 1:
            if (!bTopLevel)
                (void)doc.InsertElement(pszName, "v", pick(3) == 0 ? XMLINS_BEFORE : 0);
            break;
        case 2:
            (void)doc.SetAttributeAt(e, pszName, pick(2) ? "q\"v" : "");
            break;
        case 3:
            (void)doc.RemoveAttributeAt(e, pszName);
            break;
        case 4:
            (void)doc.SetElementData(e, "data<>", pick(2) ? XMLINS_CDATA : 0);
            break;
        case 5:
            // Elements are removed only while more than three are left, so the later steps still
            // have something to work on.
            if (!bTopLevel && order.size() > 3)
                (void)doc.RemoveCurrentElement();
            break;
        case 6:
            (void)doc.InsertNode(pick(2) ? XMLNODE_COMMENT : XMLNODE_TEXT, "n", XMLINS_CHILD);
            break;
        case 7:
            (void)doc.InsertMarkup("<m k='1'><z/></m>", XMLINS_CHILD);
            break;
        case 8:
            // This edit can add three elements at a time, and every step parses the whole text
            // again, so it is held back once the document is large.
            if (doc.GetElementCount() < 400)
                (void)doc.SetChildrenMarkup(pick(2) ? "<s/>t<s><u/></s>" : "");
            break;
        default:
            if (doc.GetChildPos())
                (void)doc.RemoveChildElement();
            break;
        }
        // Checking after every step stops the test at the first edit that breaks the index, while
        // the step number still tells which one it was.
        ASSERT_TRUE(IndexMatchesReparse(doc)) << doc.GetDocumentText().GetString();
        ASSERT_TRUE(CXMLDocument(doc.GetDocumentText()).IsWellFormed()) << doc.GetDocumentText().GetString();
    }
}

}  // namespace

namespace {

// Children written into a document of their own and appended must give the text and index that
// inserting them one by one gives.
void WriteRecordChildren(CXMLDocument& doc, int nFrom, int nTo)
{
    for (int i = nFrom; i < nTo; ++i) {
        // The document must have the parent as its current element. Each item is inserted,
        // entered, filled and left again, and leaving puts the child cursor back on it, so the
        // next item follows behind.
        ASSERT_TRUE(doc.InsertElement("Item", nullptr, XMLINS_CHILD));
        ASSERT_TRUE(doc.EnterElement());
        ASSERT_TRUE(doc.InsertElementInt("N", i, XMLINS_CHILD));
        ASSERT_TRUE(doc.InsertElement("Text", "a<b & \"c\"", XMLINS_CHILD));
        ASSERT_TRUE(doc.InsertElement("Empty", nullptr, XMLINS_CHILD));
        ASSERT_TRUE(doc.LeaveElement());
    }
}

}  // namespace

TEST(XMLDocumentEditTest, AppendedChildrenOfAnotherDocumentAreThoseInsertedOneByOne)
{
    // The element p is taken as a short tag, as an empty pair without line breaks, with a child of
    // the same name already in it, and as the last element of its parent with two children.
    const char* const targets[] = {
        "<r>\r\n<p/>\r\n<q><z/></q>\r\n</r>",
        "<r><p></p><q><z/></q></r>",
        "<r>\r\n<p a='1'>\r\n<Item/>\r\n</p>\r\n<q><z/></q>\r\n</r>",
        "<r>\r\n<p>\r\n<x/>\r\n<y>t</y>\r\n</p>\r\n</r>",
    };
    // A part that is one element takes the short way; one with more at its top, the general one.
    const char* const parts[] = {"<run/>", "<x/>\r\n<run/>"};
    for (const char* pszTarget : targets) {
        for (const char* pszPart : parts) {
            SCOPED_TRACE(testing::Message() << pszTarget << " + " << pszPart);
            CXMLDocument appended(pszTarget);
            CXMLDocument inserted(pszTarget);
            for (CXMLDocument* pDoc : {&appended, &inserted})
                ASSERT_TRUE(pDoc->FindNextElement("r") && pDoc->EnterElement() && pDoc->FindNextElement("p"));
            CXMLDocument part(pszPart);
            // The children of the part's current element are what gets appended. The element run
            // is just their container and does not appear in the target.
            ASSERT_TRUE(part.FindNextElement("run"));
            WriteRecordChildren(part, 0, 3);
            ASSERT_TRUE(appended.AppendChildrenOf(part));
            // Moves the child cursor to the last child, since appending puts the new ones behind
            // those already there; without this the two documents would differ for targets that
            // have children.
            while (inserted.FindNextChildElement(nullptr)) {
            }
            WriteRecordChildren(inserted, 0, 3);
            // Comparing the text finds line breaks that were lost or doubled where the two pieces
            // meet, which depends on how p was written in the target.
            EXPECT_EQ(appended.GetDocumentText(), inserted.GetDocumentText());
            EXPECT_TRUE(IndexMatchesReparse(appended));
            EXPECT_EQ(appended.GetChildData(), inserted.GetChildData()) << "the child cursor is on the last one";
            // Writing goes on behind them as it would have.
            WriteRecordChildren(appended, 3, 4);
            WriteRecordChildren(inserted, 3, 4);
            EXPECT_EQ(appended.GetDocumentText(), inserted.GetDocumentText());
            EXPECT_TRUE(IndexMatchesReparse(appended));
        }
    }
}

TEST(XMLDocumentEditTest, AppendingNothingChangesNothingAndNeedsACurrentElement)
{
    CXMLDocument doc("<r>\r\n<p>\r\n<x/>\r\n</p>\r\n</r>");
    CXMLDocument empty("<run/>");
    // Both documents need a current element, one to take the children and the other to give them,
    // so the cursors are set one after the other to reach each case.
    EXPECT_FALSE(doc.AppendChildrenOf(empty)) << "neither has a current element";
    ASSERT_TRUE(doc.FindNextElement("r"));
    EXPECT_FALSE(doc.AppendChildrenOf(empty)) << "the part has no current element";
    ASSERT_TRUE(empty.FindNextElement("run"));
    // A part without children is a success, not a failure, and the text of r stays as it was, down
    // to its line breaks.
    EXPECT_TRUE(doc.AppendChildrenOf(empty));
    EXPECT_EQ(doc.GetDocumentText(), "<r>\r\n<p>\r\n<x/>\r\n</p>\r\n</r>");
    EXPECT_TRUE(IndexMatchesReparse(doc));
}
