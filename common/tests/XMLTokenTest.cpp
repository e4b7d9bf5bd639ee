/*
 * Drives the XMLToken functions directly on short strings, without a document. The table tests
 * give each row a fresh token, because a scan moves m_nNext and a second call would go on from
 * there. XMLToken_NextNode splits text into nodes, while XMLToken_ScanName, XMLToken_Matches and
 * XMLToken_FindAttribute work inside a tag or path. Results are offsets and lengths into the
 * caller's text, so the tests cut names and values out of that text to compare them.
 */
#include "common/XMLToken.h"

#include <gtest/gtest.h>

namespace {

struct NodeRow {
    const char* pszText;
    int nType;
    int nLength;
    bool bEmpty;
    const char* pszError;
};

TEST(XMLTokenTest, NextNodeReadsOneNodeOfEachKind)
{
    // A greater-than sign ends a tag unless it stands in a quoted value after an equals sign: "<a
    // b='x>y'>" is read whole as 11 characters, but "<a 'x>y'>" ends after 6. In "<a b=1/>" the
    // slash belongs to the unquoted value, so the element is not empty. "<!-->" is unterminated
    // because the closing dashes may not be the opening ones; "<!---->" is the shortest comment. A
    // malformed tag ends before the next less-than sign, so "< a<b>" gives an error of 3
    // characters and leaves "<b>" to be read.
    const NodeRow rows[] = {
        {"", XMLTOKEN_END, 0, false, ""},
        {"abc", XMLNODE_TEXT, 3, false, ""},
        {" \t\r\n<a/>", XMLNODE_WHITESPACE, 4, false, ""},
        {"  x <a/>", XMLNODE_TEXT, 4, false, ""},
        {"a>b", XMLNODE_TEXT, 2, false, ""},
        {"<a>", XMLNODE_ELEMENT, 3, false, ""},
        {"<a/>", XMLNODE_ELEMENT, 4, true, ""},
        {"<a />", XMLNODE_ELEMENT, 5, true, ""},
        {"<a b='1'/>", XMLNODE_ELEMENT, 10, true, ""},
        {"<a b=1/>", XMLNODE_ELEMENT, 8, false, ""},
        {"<a b='x>y'>", XMLNODE_ELEMENT, 11, false, ""},
        {"<a b = \"x>y\">", XMLNODE_ELEMENT, 13, false, ""},
        {"<a 'x>y'>", XMLNODE_ELEMENT, 6, false, ""},
        {"</a>", XMLTOKEN_END_TAG, 4, false, ""},
        {"<?xml version='1.0'?><r/>", XMLNODE_PI, 21, false, ""},
        {"<!-- c -->", XMLNODE_COMMENT, 10, false, ""},
        {"<!---->", XMLNODE_COMMENT, 7, false, ""},
        {"<![CDATA[x]]>y", XMLNODE_CDATA, 13, false, ""},
        {"<![CDATA[]]]>", XMLNODE_CDATA, 13, false, ""},
        {"<!DOCTYPE r [<!ENTITY e 'a>b'><!-- > --><?p > ?>]><r/>", XMLNODE_DOCTYPE, 50, false, ""},
        {"<!DOCTYPE r SYSTEM \"a>b\">", XMLNODE_DOCTYPE, 25, false, ""},
        {"<!ELEMENT r (#PCDATA)>", XMLNODE_DOCTYPE, 22, false, ""},
        {"< a>", XMLTOKEN_ERROR, 4, false, "Incorrect tag name character at offset 0"},
        {"< a<b>", XMLTOKEN_ERROR, 3, false, "Incorrect tag name character at offset 0"},
        {"<!x>", XMLTOKEN_ERROR, 4, false, "Incorrect ! tag at offset 0"},
        {"<!-x>", XMLTOKEN_ERROR, 5, false, "Incorrect comment tag at offset 0"},
        {"<![x>", XMLTOKEN_ERROR, 5, false, "Incorrect tag at offset 0"},
        {"<a", XMLTOKEN_ERROR, 2, false, "Element tag at offset 0 unterminated"},
        {"<a b='x", XMLTOKEN_ERROR, 7, false, "Element tag at offset 0 unterminated"},
        {"</a", XMLTOKEN_ERROR, 3, false, "Element end tag at offset 0 unterminated"},
        {"<?pi", XMLTOKEN_ERROR, 4, false, "Processing instruction at offset 0 unterminated"},
        {"<?>", XMLTOKEN_ERROR, 3, false, "Processing instruction at offset 0 unterminated"},
        {"<!-- x", XMLTOKEN_ERROR, 6, false, "Comment at offset 0 unterminated"},
        {"<!-->", XMLTOKEN_ERROR, 5, false, "Comment at offset 0 unterminated"},
        {"<![CDATA[x", XMLTOKEN_ERROR, 10, false, "CDATA Section at offset 0 unterminated"},
        {"<!DOCTYPE x [<!-- ]>", XMLTOKEN_ERROR, 20, false, "Doctype at offset 0 unterminated"},
        {"< ", XMLTOKEN_ERROR, 2, false, "tag at offset 0 unterminated"},
        {"<", XMLTOKEN_ERROR, 1, false, "tag at offset 0 unterminated"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        // The scan starts at offset 0, which is why m_nNext must equal the node's length below.
        XMLToken token(row.pszText, 0);
        XMLNodeInfo node;
        EXPECT_EQ(XMLToken_NextNode(token, node), row.nType);
        EXPECT_EQ(node.m_nType, row.nType);
        EXPECT_EQ(node.m_nLength, row.nLength);
        EXPECT_EQ(token.m_nNext, row.nLength);
        EXPECT_EQ((node.m_nFlags & XMLNODEINFO_EMPTY) != 0, row.bEmpty);
        EXPECT_STREQ(node.m_strError, row.pszError);
    }
}

// m_nTextStart and m_nTextLength give the bare name: no slash of an end tag, no question mark of a
// target, no space before the closing sign. A namespace prefix stays part of the name.
TEST(XMLTokenTest, NextNodeGivesNamesOfTagsAndTargets)
{
    struct {
        const char* pszText;
        const char* pszName;
    } const rows[] = {
        {"<item a='1'>", "item"},
        {"<ns:x/>", "ns:x"},
        {"</end >", "end"},
        {"<?xml version='1.0'?>", "xml"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        XMLToken token(row.pszText, 0);
        XMLNodeInfo node;
        XMLToken_NextNode(token, node);
        EXPECT_EQ(CString(row.pszText + node.m_nTextStart, node.m_nTextLength), row.pszName);
    }
}

TEST(XMLTokenTest, ErrorNodeOffsetsNameTheLessThanSign)
{
    // The text node takes offsets 0 and 1, so the error message must name offset 2, counted from
    // the start of the text and not of the node. The error node takes the rest of the text, and
    // the next call reports the end instead of the same error again.
    XMLToken token("ab< c", 0);
    XMLNodeInfo node;
    EXPECT_EQ(XMLToken_NextNode(token, node), XMLNODE_TEXT);
    EXPECT_EQ(XMLToken_NextNode(token, node), XMLTOKEN_ERROR);
    EXPECT_STREQ(node.m_strError, "tag at offset 2 unterminated");
    EXPECT_EQ(XMLToken_NextNode(token, node), XMLTOKEN_END);
}

// Leading blanks are skipped, so "  abc def" gives "abc" and leaves m_nNext at 5, on the blank
// after the name. A delimiter at the start is taken as a name of one character, which lets a
// caller that loops over names move on.
TEST(XMLTokenTest, ScanNameStopsAtDelimitersAndTakesALoneDelimiter)
{
    struct {
        const char* pszText;
        const char* pszName;
        int nNext;
    } const rows[] = {
        {"  abc def", "abc", 5}, {"a=b", "a", 1}, {"a\\b", "a", 1}, {"/x", "/", 1}, {"?x", "?", 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        XMLToken token(row.pszText, 0);
        ASSERT_TRUE(XMLToken_ScanName(token));
        EXPECT_EQ(CString(token.Name(), token.NameLength()), row.pszName);
        EXPECT_EQ(token.m_nNext, row.nNext);
    }
    // With no name left, the end is set one before the start, which is how an empty name looks
    // when the end is the offset of the last character.
    XMLToken blank("   ", 0);
    EXPECT_FALSE(XMLToken_ScanName(blank));
    EXPECT_EQ(blank.m_nNameEnd, blank.m_nNameStart - 1);
}

// The token's name must be a whole step at the start of the given string. After "Item" the string
// may end or go on with a bracket, slash, equals sign or blank, but not with another letter, so
// "Items" fails. Case counts unless XMLDOC_NO_CASE is set.
TEST(XMLTokenTest, MatchesAllowsPathContinuationsOnly)
{
    struct {
        const char* pszName;
        int nFlags;
        bool bMatch;
    } const rows[] = {
        {"Item", 0, true},     {"Item[2]", 0, true},
        {"Item/Sub", 0, true}, {"Item=x", 0, true},
        {"Item]", 0, true},    {"Item x", 0, true},
        {"Items", 0, false},   {"Ite", 0, false},
        {"item", 0, false},    {"ITEM", XMLDOC_NO_CASE, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        XMLToken token("Item", row.nFlags);
        ASSERT_TRUE(XMLToken_ScanName(token));
        EXPECT_EQ(XMLToken_Matches(token, row.pszName), row.bMatch);
    }
}

// The tag name "a" must not be found as an attribute, and the greater-than sign inside the quoted
// value of q must not end the search. An attribute without a value, such as z, is found with an
// empty, unquoted value.
TEST(XMLTokenTest, FindAttributeByNameAndByIndex)
{
    const char* pszTag = "<a x='1' y=2 z q = \"a>b\"/>";
    struct {
        const char* pszName;
        bool bFound;
        const char* pszValue;
        bool bQuoted;
    } const rows[] = {
        {"x", true, "1", true},   {"y", true, "2", false}, {"z", true, "", false},
        {"q", true, "a>b", true}, {"a", false, "", false}, {"w", false, "", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        // Offset 1 puts the token just after the less-than sign, where the tag name starts.
        XMLToken token(pszTag, 0, 1);
        ASSERT_EQ(XMLToken_FindAttribute(token, row.pszName, 0), row.bFound);
        if (!row.bFound)
            continue;
        EXPECT_EQ(CString(pszTag + token.m_nValueStart, token.m_nValueLength), row.pszValue);
        EXPECT_EQ((token.m_nFlags & XMLTOKEN_QUOTED) != 0, row.bQuoted);
    }
    const char* names[] = {"x", "y", "z", "q"};
    for (int i = 0; i < 4; ++i) {
        // With a null name the index alone selects the attribute, counted from 0 after the tag
        // name; index 4 is one past the last and fails.
        XMLToken token(pszTag, 0, 1);
        ASSERT_TRUE(XMLToken_FindAttribute(token, nullptr, i));
        EXPECT_EQ(CString(token.Name(), token.NameLength()), names[i]);
    }
    XMLToken token(pszTag, 0, 1);
    EXPECT_FALSE(XMLToken_FindAttribute(token, nullptr, 4));
}

TEST(XMLTokenTest, FindAttributeStopsAtTheLimit)
{
    // A stray quote must not carry the search past the end of the tag.
    const char* pszText = "<a 'b><c x='1'/>";
    // The limit 5 is the offset of the sign that closes the first tag. The x attribute of the next
    // tag lies beyond it and must stay out of reach.
    XMLToken token(pszText, 0, 1, 5);
    EXPECT_FALSE(XMLToken_FindAttribute(token, "x", 0));
    EXPECT_LE(token.m_nNext, 5);
}

}  // namespace
