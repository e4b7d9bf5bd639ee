#pragma once
// The XML tokenizer: a scan state over a NUL-terminated markup text in the process code page, and the
// node it reads. Offsets are byte offsets into the text; scans step over whole multibyte characters.

#include "platform/mfc/String.h"

#include <climits>

/// Bits of the document flags.
enum XMLDocFlags : int {
    XMLDOC_UTF16LE = 1,  // the file was UTF-16LE with the mark FF FE; it is saved the same way
    XMLDOC_MODIFIED = 2,  // the text was changed by an edit
    XMLDOC_UTF8_BOM = 4,  // the file began with EF BB BF; it is saved with it
    XMLDOC_NO_CASE = 8,  // element and attribute names are compared without regard to case
};

/// Node types; also used as bit masks where a mask of types is asked for.
enum XMLNodeType : int {
    XMLNODE_NONE = 0,
    XMLNODE_ELEMENT = 1,
    XMLNODE_TEXT = 2,
    XMLNODE_WHITESPACE = 4,
    XMLNODE_CDATA = 8,
    XMLNODE_PI = 16,
    XMLNODE_COMMENT = 32,
    XMLNODE_DOCTYPE = 64,
    XMLNODE_LONE_END_TAG = 128,
    XMLNODE_ERROR = 0x8000,
};

/// What `XMLToken_NextNode` returns besides a node type.
enum XMLTokenResult : int {
    XMLTOKEN_END_TAG = 0,
    XMLTOKEN_ERROR = -1,
    XMLTOKEN_END = -2,
};

/// `XMLToken::m_nFlags`: the value of the last attribute found was quoted.
constexpr int XMLTOKEN_QUOTED = 0x8000;
/// `XMLNodeInfo::m_nFlags`: the start tag ended with "/>".
constexpr int XMLNODEINFO_EMPTY = 0x10000;

struct XMLToken {
    /// A scan over pszText from nStart; attribute searches stop at nLimit (the end of a tag).
    XMLToken(const char* pszText, int nDocFlags, int nStart = 0, int nLimit = INT_MAX);

    bool IsLead(int nOffset) const { return m_pbLead[static_cast<unsigned char>(m_pszText[nOffset])]; }
    /// Bytes of the character at nOffset (a lead byte before the NUL counts alone).
    int CharLength(int nOffset) const { return IsLead(nOffset) && m_pszText[nOffset + 1] != '\0' ? 2 : 1; }
    int NameLength() const { return m_nNameEnd - m_nNameStart + 1; }
    const char* Name() const { return m_pszText + m_nNameStart; }

    const char* m_pszText;
    int m_nDocFlags;
    int m_nNameStart = 0;
    int m_nNameEnd = -1;  // start - 1 when no name was scanned
    int m_nNext;
    int m_nLimit;
    int m_nValueStart = 0;
    int m_nValueLength = 0;
    int m_nFlags = 0;
    const bool* m_pbLead;  // lead bytes of the code page
};

/// One tokenized node.
struct XMLNodeInfo {
    int m_nType = XMLNODE_NONE;
    int m_nStart = 0;
    int m_nLength = 0;
    int m_nFlags = 0;
    /// The start tag's name or the processing instruction's target.
    int m_nTextStart = 0;
    int m_nTextLength = 0;
    /// The message of a node with an error.
    CString m_strError;
};

/// Lead bytes of the process code page, by byte value.
const bool* XMLLeadByteTable();

inline bool XMLIsSpace(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}

/// Length of the name of the start tag at pszTag ("<" first): it runs to white space, "/" or ">".
int XMLStartTagNameLength(const char* pszTag, int nTagLength);

/// Skips space, tab, CR and LF from the next position; false at the end of the text.
bool XMLToken_SkipSpace(XMLToken& token);
/// Scans a name after white space; a delimiter in first place is a name of its own. False at the end.
bool XMLToken_ScanName(XMLToken& token);
/// The scanned name equals the first bytes of pszName, which ends there or goes on with one of " =/[]".
bool XMLToken_Matches(const XMLToken& token, const char* pszName);
/// Finds the attribute pszName (its value span) or, when pszName is null, attribute number nIndex (its
/// name span) in the tag at the next position; the tag's own name is skipped.
bool XMLToken_FindAttribute(XMLToken& token, const char* pszName, int nIndex);
/// Reads one node at the next position and moves behind it: a node type, an `XMLTokenResult`.
int XMLToken_NextNode(XMLToken& token, XMLNodeInfo& node);
