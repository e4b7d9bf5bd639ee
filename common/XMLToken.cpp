/*
 * Splits XML text into nodes and names as offsets into the token's NUL-terminated text.
 * XMLToken_NextNode runs a CNodeScanner from m_nNext, which picks a scan by the characters after
 * "<"; the scan ends in Finish or an error helper, which sets the node's length and type and moves
 * m_nNext past it. Malformed markup comes back as an error node, and scanning can go on after it.
 * The other functions work on names and attributes inside a tag and share the token's m_nNext and
 * name range.
 */
#include "common/XMLToken.h"

#include "platform/base/CodePage.h"

#include <algorithm>
#include <array>
#include <cstring>

// Trail bytes of the double-byte code pages are at or above 0x40, so the delimiters below 0x40
// ("<", ">", quotes, "?", "-", "/", "=", white space) are found byte by byte; "]" and "\" are not.

namespace {

constexpr const char* kIncorrect = "Incorrect %s at offset %d";
constexpr const char* kUnterminated = "%s at offset %d unterminated";

// What a node is while it is scanned: its type and the kind its "unterminated" message names.
struct CNodeKind {
    int nType;
    const char* pszUnterminated;
};
constexpr CNodeKind kStartTag = {XMLNODE_ELEMENT, "Element tag"};
constexpr CNodeKind kEndTag = {XMLTOKEN_END_TAG, "Element end tag"};
constexpr CNodeKind kCData = {XMLNODE_CDATA, "CDATA Section"};
constexpr CNodeKind kPI = {XMLNODE_PI, "Processing instruction"};
constexpr CNodeKind kComment = {XMLNODE_COMMENT, "Comment"};
constexpr CNodeKind kDoctype = {XMLNODE_DOCTYPE, "Doctype"};
constexpr CNodeKind kBadTag = {XMLTOKEN_ERROR, "tag"};

// Character classes of the scans, one table lookup each.
enum : unsigned char {
    kSpace = 1,  // space, tab, CR, LF
    kTagNameEnd = 2,  // ends a tag name: NUL, white space, "/", "<", ">"
    kNameDelimiter = 4,  // ends a scanned name
    kTagScanStop = 8,  // stops the scan of a start tag: NUL, "<", ">", "="
    kAttrNameEnd = 16,  // ends an attribute name
};

constexpr std::array<unsigned char, 256> MakeClasses()
{
    std::array<unsigned char, 256> classes{};
    for (unsigned char c : {' ', '\t', '\r', '\n'})
        classes[c] |= kSpace | kTagNameEnd | kNameDelimiter | kAttrNameEnd;
    for (unsigned char c : {'\0', '/', '>'})
        classes[c] |= kTagNameEnd | kAttrNameEnd;
    classes['<'] |= kTagNameEnd;
    for (unsigned char c : {'<', '>', '=', '\\', '/', '?', '!'})
        classes[c] |= kNameDelimiter;
    for (unsigned char c : {'\0', '<', '>', '='})
        classes[c] |= kTagScanStop;
    for (unsigned char c : {'=', '?'})
        classes[c] |= kAttrNameEnd;
    return classes;
}

constexpr std::array<unsigned char, 256> kClasses = MakeClasses();

bool Is(char ch, unsigned char nClass)
{
    return kClasses[static_cast<unsigned char>(ch)] & nClass;
}

bool IsNameDelimiter(char ch)
{
    return Is(ch, kNameDelimiter);
}

bool IsTagNameEnd(char ch)
{
    return Is(ch, kTagNameEnd);
}

bool IsAttributeNameEnd(char ch)
{
    return Is(ch, kAttrNameEnd);
}

bool IsStartTagStart(char ch)
{
    auto b = static_cast<unsigned char>(ch);
    // Everything above "z" passes, so the lead bytes of double-byte names can start a tag, as can
    // "{" and "|".
    return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == '_' || b == ':' || b > 'z';
}

bool IsQuote(char ch)
{
    return ch == '"' || ch == '\'';
}

// Offset of the quote that closes the value opened at nQuote, or of the NUL.
int SkipQuoted(const XMLToken& t, int nQuote)
{
    const char* s = t.m_pszText;
    const char* pEnd = std::strchr(s + nQuote + 1, s[nQuote]);
    return pEnd ? static_cast<int>(pEnd - s) : nQuote + 1 + static_cast<int>(std::strlen(s + nQuote + 1));
}

// Offset of the ">" that ends a terminator such as "?>" or "-->" lying wholly at or after nFrom; -1 at the end.
int FindTerminator(const char* s, int nFrom, const char* pszBefore, int nBefore)
{
    // The offset test keeps the opening characters from serving as the closing ones: in "<!-->"
    // the search begins at 4 and the ">" at 4 leaves no room for "--", whereas "<!---->" ends at
    // 6.
    for (const char* p = s + nFrom; (p = std::strchr(p, '>')) != nullptr; ++p)
        if (p - s - nBefore >= nFrom && std::memcmp(p - nBefore, pszBefore, static_cast<size_t>(nBefore)) == 0)
            return static_cast<int>(p - s);
    return -1;
}

int FindCDataEnd(const XMLToken& t, int nFrom)
{
    const char* s = t.m_pszText;
    // Whole characters are stepped over because a trail byte can equal "]". The tests stop at the
    // first mismatch, so a NUL right after "]" is not read past.
    for (int q = nFrom; s[q] != '\0'; q += t.CharLength(q))
        if (s[q] == ']' && s[q + 1] == ']' && s[q + 2] == '>')
            return q + 2;
    return -1;
}

class CNodeScanner {
public:
    CNodeScanner(XMLToken& token, XMLNodeInfo& node) : m_t(token), m_s(token.m_pszText), m_node(node) {}
    int Scan();

private:
    int Finish(const CNodeKind& kind, int nLast);
    int Unterminated(const CNodeKind& kind);
    int CutBefore(const CNodeKind& kind, int nOpen);
    int Incorrect(const char* pszWhat);
    int ScanText();
    int ScanStartTag();
    int ScanEndTag();
    int ScanPI();
    int ScanBang();
    int ScanDoctype(bool bDoctype);
    int SkipNested(int q);

    XMLToken& m_t;
    const char* m_s;
    XMLNodeInfo& m_node;
    int m_p = 0;
};

int CNodeScanner::Scan()
{
    // The fields are reset first because the caller's node may hold an earlier result. At the NUL
    // m_nNext stays put, so further calls give XMLTOKEN_END again.
    m_p = m_t.m_nNext;
    m_node.m_nStart = m_p;
    m_node.m_nFlags = 0;
    m_node.m_nTextStart = m_p;
    m_node.m_nTextLength = 0;
    m_node.m_strError.Empty();
    if (m_s[m_p] == '\0') {
        m_node.m_nLength = 0;
        return m_node.m_nType = XMLTOKEN_END;
    }
    if (m_s[m_p] != '<')
        return ScanText();
    char c = m_s[m_p + 1];
    if (IsStartTagStart(c))
        return ScanStartTag();
    if (c == '/')
        return ScanEndTag();
    if (c == '?')
        return ScanPI();
    if (c == '!')
        return ScanBang();
    return Incorrect("tag name character");
}

// nLast is the node's last offset, inclusive: a node from 4 to 9 gets length 6 and the next scan
// starts at 10.
int CNodeScanner::Finish(const CNodeKind& kind, int nLast)
{
    m_node.m_nLength = nLast + 1 - m_p;
    m_t.m_nNext = nLast + 1;
    return m_node.m_nType = kind.nType;
}

// The node runs to the end of the text; its message replaces any earlier one.
int CNodeScanner::Unterminated(const CNodeKind& kind)
{
    int nEnd = m_p + static_cast<int>(std::strlen(m_s + m_p));
    m_node.m_strError.Format(kUnterminated, kind.pszUnterminated, m_p);
    m_node.m_nLength = nEnd - m_p;
    m_t.m_nNext = nEnd;
    return m_node.m_nType = XMLTOKEN_ERROR;
}

// A tag that meets a "<" before its ">" lost its end: it stops before that "<", so the markup after it is
// read as what it is instead of being swallowed into the tag.
int CNodeScanner::CutBefore(const CNodeKind& kind, int nOpen)
{
    m_node.m_strError.Format(kUnterminated, kind.pszUnterminated, m_p);
    Finish(kind, nOpen - 1);
    return m_node.m_nType = XMLTOKEN_ERROR;
}

// A bad "<" construct runs to the next ">" or stops before the next "<".
int CNodeScanner::Incorrect(const char* pszWhat)
{
    m_node.m_strError.Format(kIncorrect, pszWhat, m_p);
    // The search begins after the "<" at m_p. For "<<a>" it stops at once and the error node is
    // that single "<", so the scan still moves forward by one.
    const char* pStop = std::strpbrk(m_s + m_p + 1, "<>");
    if (!pStop)
        return Unterminated(kBadTag);
    int q = static_cast<int>(pStop - m_s);
    int nLast = *pStop == '>' ? q : q - 1;
    Finish(kBadTag, nLast);
    return XMLTOKEN_ERROR;
}

int CNodeScanner::ScanText()
{
    int q = m_p;
    while (XMLIsSpace(m_s[q]))
        ++q;
    if (m_s[q] == '\0' || m_s[q] == '<')
        return Finish({XMLNODE_WHITESPACE, nullptr}, q - 1);
    const char* pStop = std::strpbrk(m_s + q, "<>");
    if (!pStop)
        return Finish({XMLNODE_TEXT, nullptr}, q + static_cast<int>(std::strlen(m_s + q)) - 1);
    int nStop = static_cast<int>(pStop - m_s);
    // A stray ">" closes the text node and belongs to it: "a>b" comes back as "a>" and then "b".
    return Finish({XMLNODE_TEXT, nullptr}, *pStop == '>' ? nStop : nStop - 1);
}

int CNodeScanner::ScanStartTag()
{
    int q = m_p + 1;
    while (!IsTagNameEnd(m_s[q]))
        ++q;
    int nNameEnd = q;
    m_node.m_nTextStart = m_p + 1;
    m_node.m_nTextLength = nNameEnd - (m_p + 1);
    // Only "=" and ">" matter: a quote opens a value only after "=" and white space.
    for (;;) {
        while (!Is(m_s[q], kTagScanStop))
            ++q;
        char c = m_s[q];
        if (c == '\0')
            return Unterminated(kStartTag);
        if (c == '<')
            return CutBefore(kStartTag, q);
        if (c == '>')
            break;
        // In <a b="x>y"> the "=" is at 4, the quote at 5 and its partner at 9, so the ">" at 7 is
        // passed over and the tag ends at 10.
        ++q;
        while (XMLIsSpace(m_s[q]))
            ++q;
        if (IsQuote(m_s[q])) {
            q = SkipQuoted(m_t, q);
            if (m_s[q] == '\0')
                return Unterminated(kStartTag);
            ++q;
        }
    }
    // "/>" makes an empty element unless the "/" ends a bare value, as in <a b=1/>.
    if (m_s[q - 1] == '/' && q - 1 > m_p + 1) {
        char cBefore = m_s[q - 2];
        if (q - 1 == nNameEnd || XMLIsSpace(cBefore) || IsQuote(cBefore))
            m_node.m_nFlags |= XMLNODEINFO_EMPTY;
    }
    return Finish(kStartTag, q);
}

int CNodeScanner::ScanEndTag()
{
    int q = m_p + 2;
    while (!IsTagNameEnd(m_s[q]))
        ++q;
    // The name also goes into the token, with an inclusive end, so XMLToken_Matches can compare it
    // after the call. For "</>" the end is one below the start.
    m_t.m_nNameStart = m_p + 2;
    m_t.m_nNameEnd = q - 1;
    m_node.m_nTextStart = m_p + 2;
    m_node.m_nTextLength = q - (m_p + 2);
    const char* pEnd = std::strpbrk(m_s + q, "<>");
    if (!pEnd)
        return Unterminated(kEndTag);
    if (*pEnd == '<')
        return CutBefore(kEndTag, static_cast<int>(pEnd - m_s));
    return Finish(kEndTag, static_cast<int>(pEnd - m_s));
}

int CNodeScanner::ScanPI()
{
    int q = m_p + 2;
    while (m_s[q] != '\0' && !XMLIsSpace(m_s[q]) && m_s[q] != '?' && m_s[q] != '>')
        q += m_t.CharLength(q);
    m_node.m_nTextStart = m_p + 2;
    m_node.m_nTextLength = q - (m_p + 2);
    // The name can stop at a ">" but the node cannot: "<?a>b?>" has the name "a" and runs to the
    // "?>".
    int nEnd = FindTerminator(m_s, m_p + 2, "?", 1);
    if (nEnd < 0)
        return Unterminated(kPI);
    return Finish(kPI, nEnd);
}

int CNodeScanner::ScanBang()
{
    char c = m_s[m_p + 2];
    if (c == '-') {
        if (m_s[m_p + 3] != '-')
            return Incorrect("comment tag");
        int nEnd = FindTerminator(m_s, m_p + 4, "--", 2);
        return nEnd < 0 ? Unterminated(kComment) : Finish(kComment, nEnd);
    }
    if (c == '[') {
        if (m_s[m_p + 3] != 'C')
            return Incorrect("tag");
        int nEnd = FindCDataEnd(m_t, m_p + 3);
        return nEnd < 0 ? Unterminated(kCData) : Finish(kCData, nEnd);
    }
    if (c == 'D')
        return ScanDoctype(true);
    if (c == 'E' || c == 'A' || c == 'N')
        return ScanDoctype(false);
    return Incorrect("! tag");
}

// Quotes protect ">"; inside a document type, nested declarations, comments and instructions do too.
int CNodeScanner::ScanDoctype(bool bDoctype)
{
    for (int q = m_p + 2;; ++q) {
        char c = m_s[q];
        if (c == '\0')
            return Unterminated(kDoctype);
        if (c == '>')
            return Finish(kDoctype, q);
        if (IsQuote(c)) {
            q = SkipQuoted(m_t, q);
        } else if (c == '<' && bDoctype) {
            // SkipNested consumes the inner ">": in <!DOCTYPE a [<!ENTITY b "c">]> the first ">"
            // belongs to the declaration and the last one ends the node.
            q = SkipNested(q);
        }
        // The -1 has to be tested before q is used as an index.
        if (q < 0 || m_s[q] == '\0')
            return Unterminated(kDoctype);
    }
}

// Skips one nested construct of an internal subset; returns its last offset, or -1 at the end.
int CNodeScanner::SkipNested(int q)
{
    if (m_s[q + 1] == '?')
        return FindTerminator(m_s, q + 2, "?", 1);
    // Any other "<" is stepped over as a single character, so a ">" after it counts for the
    // document type itself.
    if (m_s[q + 1] != '!')
        return q;
    if (m_s[q + 2] == '-' && m_s[q + 3] == '-')
        return FindTerminator(m_s, q + 4, "--", 2);
    for (int r = q + 2;; ++r) {
        if (m_s[r] == '\0')
            return -1;
        if (m_s[r] == '>')
            return r;
        if (IsQuote(m_s[r])) {
            r = SkipQuoted(m_t, r);
            if (m_s[r] == '\0')
                return -1;
        }
    }
}

}  // namespace

// A null text becomes "", so the scans can read up to a NUL without testing the pointer. The token
// keeps only the pointer, so the text must outlive it. The lead byte table belongs to the
// constructing thread and ends with it.
XMLToken::XMLToken(const char* pszText, int nDocFlags, int nStart, int nLimit)
    : m_pszText(pszText ? pszText : ""),
      m_nDocFlags(nDocFlags),
      m_nNext(nStart),
      m_nLimit(nLimit),
      m_pbLead(XMLLeadByteTable())
{}

const bool* XMLLeadByteTable()
{
    // Each thread has its own table, refilled in place when the code page changes; pointers handed
    // out earlier then see the new page.
    thread_local UINT nTablePage = 0;
    thread_local std::array<bool, 256> lead{};
    UINT nPage = CCodePage::GetACP();
    if (nPage != nTablePage) {
        for (int b = 0; b < 256; ++b)
            lead[static_cast<size_t>(b)] = CCodePage::IsLeadByte(static_cast<BYTE>(b));
        nTablePage = nPage;
    }
    return lead.data();
}

int XMLStartTagNameLength(const char* pszTag, int nTagLength)
{
    // Starting at 1 steps over the "<": "<ab c>" stops at 3 and gives 2.
    int n = 1;
    while (n < nTagLength && !IsTagNameEnd(pszTag[n]))
        ++n;
    return n - 1;
}

bool XMLToken_SkipSpace(XMLToken& token)
{
    while (XMLIsSpace(token.m_pszText[token.m_nNext]))
        ++token.m_nNext;
    return token.m_pszText[token.m_nNext] != '\0';
}

bool XMLToken_ScanName(XMLToken& token)
{
    // At the end of the text the name is empty, its inclusive end one below its start.
    if (!XMLToken_SkipSpace(token)) {
        token.m_nNameStart = token.m_nNext;
        token.m_nNameEnd = token.m_nNext - 1;
        return false;
    }
    const char* s = token.m_pszText;
    int p = token.m_nNext;
    token.m_nNameStart = p;
    // A delimiter is a name of its own, one character long: "a/b" gives "a", "/" and "b" in three
    // calls. Longer names are stepped through by whole characters, since a trail byte can equal
    // "\".
    if (IsNameDelimiter(s[p]))
        ++p;
    else
        while (s[p] != '\0' && !IsNameDelimiter(s[p]))
            p += token.CharLength(p);
    token.m_nNameEnd = p - 1;
    token.m_nNext = p;
    return true;
}

bool XMLToken_Matches(const XMLToken& token, const char* pszName)
{
    if (!pszName)
        return false;
    int n = token.NameLength();
    if (n < 0)
        return false;
    // pszName must have n characters before the views are made, or the second view would read past
    // its end.
    for (int i = 0; i < n; ++i)
        if (pszName[i] == '\0')
            return false;
    std::string_view scanned(token.Name(), static_cast<size_t>(n));
    std::string_view wanted(pszName, static_cast<size_t>(n));
    bool bEqual =
        (token.m_nDocFlags & XMLDOC_NO_CASE) ? CCodePage::CompareNoCase(scanned, wanted) == 0 : scanned == wanted;
    // pszName may be a longer path: the name "a" matches "a", "a/b" and "a[2]" but not "ab".
    char cNext = pszName[n];
    return bEqual && (cNext == '\0' || std::strchr(" =/[]", cNext) != nullptr);
}

// Looks for the attribute named pszName or, when that is null, the one at the zero-based nIndex.
// On success the name range, value range and quoted flag are set and m_nNext is past the value; on
// failure the name range is as before and m_nNext is where the search stopped.
bool XMLToken_FindAttribute(XMLToken& token, const char* pszName, int nIndex)
{
    const char* s = token.m_pszText;
    auto atEnd = [&](int q) { return q >= token.m_nLimit || s[q] == '\0'; };
    auto skipSpace = [&](int q) {
        while (!atEnd(q) && XMLIsSpace(s[q]))
            ++q;
        return q;
    };
    // The first name met in a call is taken for the tag name, so m_nNext must be back at the tag
    // before another search; started from the end of a found attribute, the search would skip the
    // next one.
    bool bTagName = true;
    int nCount = 0;
    int p = token.m_nNext;
    for (;;) {
        p = skipSpace(p);
        if (atEnd(p) || s[p] == '/' || s[p] == '>' || s[p] == '?')
            break;
        if (IsQuote(s[p])) {  // a value with no name before it
            int q = SkipQuoted(token, p);
            // SkipQuoted does not look at m_nLimit, so its result is cut back to it.
            p = atEnd(q) ? std::min(q, token.m_nLimit) : q + 1;
            continue;
        }
        if (s[p] == '=') {
            ++p;
            continue;
        }
        int nNameStart = p;
        // The tests above deal with each character that ends a name, so at least one character is
        // consumed here. One added to that class without a test above would make the outer loop
        // spin.
        while (!atEnd(p) && !IsAttributeNameEnd(s[p]))
            p += token.CharLength(p);
        int nNameEnd = p - 1;
        if (bTagName) {
            bTagName = false;
            continue;
        }
        int nValueStart = p;
        int nValueLength = 0;
        int nFlags = 0;
        int q = skipSpace(p);
        if (!atEnd(q) && s[q] == '=') {
            q = skipSpace(q + 1);
            if (!atEnd(q) && IsQuote(s[q])) {
                int r = q + 1;
                while (!atEnd(r) && s[r] != s[q])
                    r += token.CharLength(r);
                // In a b="xy" read from 0, the name is at 2, the value starts at 5 with length 2,
                // and the scan goes on at 8.
                nValueStart = q + 1;
                nValueLength = r - nValueStart;
                nFlags = XMLTOKEN_QUOTED;
                p = atEnd(r) ? r : r + 1;
            } else {
                int r = q;
                // A "/" is part of a bare value: in <a b=1/> the value is "1/", in line with
                // ScanStartTag not marking that tag as empty.
                while (!atEnd(r) && !XMLIsSpace(s[r]) && s[r] != '>')
                    r += token.CharLength(r);
                nValueStart = q;
                nValueLength = r - q;
                p = r;
            }
        }
        // XMLToken_Matches reads the name from the token, so the range is set for the test and put
        // back on a miss.
        int nSavedStart = token.m_nNameStart;
        int nSavedEnd = token.m_nNameEnd;
        token.m_nNameStart = nNameStart;
        token.m_nNameEnd = nNameEnd;
        bool bFound = pszName ? XMLToken_Matches(token, pszName) : nCount++ == nIndex;
        if (bFound) {
            token.m_nValueStart = nValueStart;
            token.m_nValueLength = nValueLength;
            token.m_nFlags = (token.m_nFlags & ~XMLTOKEN_QUOTED) | nFlags;
            token.m_nNext = p;
            return true;
        }
        token.m_nNameStart = nSavedStart;
        token.m_nNameEnd = nSavedEnd;
    }
    token.m_nNext = p;
    return false;
}

int XMLToken_NextNode(XMLToken& token, XMLNodeInfo& node)
{
    // The scanner lives for one call; the position carries over in m_nNext, so calling until
    // XMLTOKEN_END walks the whole text.
    return CNodeScanner(token, node).Scan();
}
