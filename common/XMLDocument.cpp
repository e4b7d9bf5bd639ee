/*
 * Keeps an XML document as one code-page text plus an index of records that hold offsets into that
 * text and links to parent, first child and siblings. A parse fills the index, a cursor moves over
 * it, and reads scan the text again between the offsets found there. An edit splices the text,
 * then brings offsets and links in line with it, so text and records must not be changed apart.
 * Record 0 stands for the document itself, which lets 0 double as "no element" in links and
 * cursor. File code converts between the file's encoding and the code page.
 */
#include "common/XMLDocument.h"

#include "common/XMLConvert.h"
#include "common/XMLElementStack.h"
#include "common/XMLSavedPositions.h"
#include "platform/base/CodePage.h"
#include "platform/mfc/RegularFileReader.h"
#include "platform/win32/AtomicFileWriter.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <new>
#include <numeric>
#include <string>
#include <utility>

namespace {

// Records live in pages of 65536, so growing the index copies at most the last page. Page p starts
// at record p << 16: record 70000 lies on page 1 at slot 4464.
constexpr int kPageBits = 16;
constexpr int kPageSize = 1 << kPageBits;
constexpr int kMinRecords = 8;
// Sizes the first allocation of a parse: a text of 6400 bytes gets room for 6400 / 64 + 8 = 108
// records. A wrong guess costs some space or a few growth steps, nothing more.
constexpr int kBytesPerRecordGuess = 64;
// The stack's mark of an open element below the index's depth.
constexpr int kUnindexed = -1;
// Offsets are ints: the text stays below this length.
constexpr long long kMaxTextLength = INT_MAX - 16;

// Result texts of a parse.
constexpr const char* kEmptyDocument = "Empty document";
constexpr const char* kNoRootElement = "No root element";
constexpr const char* kRootHasSibling = "Root element has sibling";
constexpr const char* kNoStartTag = "No start tag for end tag '%s' at offset %d";
constexpr const char* kEndTagMismatch = "End tag '%s' at offset %d does not match start tag '%s' at offset %d";
constexpr const char* kNotEnded = "Element '%s' at offset %d not ended";

// Result texts of files.
constexpr const char* kUtf8Mark = "UTF-8 BOM + ";
constexpr const char* kUtf16Mark = "UTF-16LE BOM + ";
constexpr const char* kBytesRead = "%s%d bytes";
constexpr const char* kWideRead = "%s%d wide chars to %d bytes";
constexpr const char* kWideWritten = "%d bytes to %s%d wide chars";
constexpr const char* kUnconverted = " (%d characters could not be converted and became \"?\")";

// Turns the tokenizer's codes for a lone end tag and for broken markup into node types the cursor
// can stand on. Other codes pass unchanged, XMLTOKEN_END among them, so callers still test for the
// end after this call.
int ToNodeType(int nTokenType)
{
    if (nTokenType == XMLTOKEN_END_TAG)
        return XMLNODE_LONE_END_TAG;
    if (nTokenType == XMLTOKEN_ERROR)
        return XMLNODE_ERROR;
    return nTokenType;
}

bool IsAsciiLetter(unsigned char b)
{
    return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
}

bool IsNameStartByte(unsigned char b)
{
    return IsAsciiLetter(b) || b == '_' || b == ':' || b >= 0x80;
}

bool IsNameByte(unsigned char b)
{
    return IsNameStartByte(b) || (b >= '0' && b <= '9') || b == '-' || b == '.';
}

// Letters, digits and the name punctuation of XML; bytes of the code page above 0x7F are taken as
// letters. Anything else could let a caller write markup through a name.
bool IsValidName(const char* pszName)
{
    // An empty name fails here too, since its NUL is no name start.
    if (!pszName || !IsNameStartByte(static_cast<unsigned char>(*pszName)))
        return false;
    for (const char* p = pszName + 1; *p; ++p)
        if (!IsNameByte(static_cast<unsigned char>(*p)))
            return false;
    return true;
}

// The text with its markup characters as references, appended to out.
void AppendEscaped(std::string& out, const char* pszText, int nFlags);

// A CDATA section cannot hold its own closing mark, so a "]]>" in the text is split over two
// sections. "a]]>b" becomes <![CDATA[a]]]]><![CDATA[>b]]>: the first section holds "a]]", the
// second ">b", and GetElementData joins them to the old text. A null text gives an empty section.
CString CDataMarkup(const char* pszText)
{
    CString strText(pszText ? pszText : "");
    strText.Replace("]]>", "]]]]><![CDATA[>");
    return "<![CDATA[" + strText + "]]>";
}

// The first character of p that is NUL or one of pszStop, stepping over multibyte characters.
const char* SkipToAny(const char* p, const char* pszStop)
{
    const bool* pbLead = XMLLeadByteTable();
    // NUL is tested first because strchr would find the terminator of pszStop and take it for a
    // hit. The two-byte step matters in double-byte code pages, where the second byte can have the
    // value of "[" or "]"; p[1] is tested so that a lead byte at the very end does not carry the
    // scan past the NUL.
    while (*p && !std::strchr(pszStop, *p))
        p += pbLead[static_cast<unsigned char>(*p)] && p[1] ? 2 : 1;
    return p;
}

CString IntText(int nValue)
{
    CString str;
    str.Format("%d", nValue);
    return str;
}

// A node of text between two markers; false when the text holds the closing one, which would end it early.
bool WrapNodeText(const char* psz, const char* pszOpen, const char* pszClose, CString& strMarkup)
{
    if (std::strstr(psz, pszClose))
        return false;
    strMarkup = pszOpen + CString(psz) + pszClose;
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Construction and copying

CXMLDocument::CXMLDocument()
{
    (void)SetDocumentTextSz(nullptr);
}

CXMLDocument::CXMLDocument(const char* pszText)
{
    (void)SetDocumentTextSz(pszText);
}

CXMLDocument::CXMLDocument(const CXMLDocument& other)
{
    (void)SetDocumentTextSz(nullptr);
    CopyFrom(other);
}

CXMLDocument& CXMLDocument::operator=(const CXMLDocument& other)
{
    CopyFrom(other);
    return *this;
}

CXMLDocument::~CXMLDocument() = default;

// Copies records slot by slot, free list included, so a position number means the same element in
// both documents. Saved positions are duplicated, not shared. The table of child names is left
// alone; it is a cache that lookups build again. Copying onto itself must return at once, because
// clearing m_Pages below would destroy the source.
void CXMLDocument::CopyFrom(const CXMLDocument& other)
{
    if (this == &other)
        return;
    Touch();
    m_strDoc = other.m_strDoc;
    m_strResult = other.m_strResult;
    m_nParent = other.m_nParent;
    m_nCurrent = other.m_nCurrent;
    m_nChild = other.m_nChild;
    m_nUsedRecords = other.m_nUsedRecords;
    m_nFreeHead = other.m_nFreeHead;
    m_nFreeCount = other.m_nFreeCount;
    m_nNodeType = other.m_nNodeType;
    m_nNodeOffset = other.m_nNodeOffset;
    m_nNodeLength = other.m_nNodeLength;
    m_nDocFlags = other.m_nDocFlags;
    m_nUnconverted = other.m_nUnconverted;
    m_nIndexDepth = other.m_nIndexDepth;
    m_nIndexedDepth = other.m_nIndexedDepth;
    m_pSavedPositions =
        other.m_pSavedPositions ? std::make_unique<CXMLSavedPositions>(*other.m_pSavedPositions) : nullptr;
    // The copy's pages hold exactly the records in use.
    m_nAllocRecords = std::max(m_nUsedRecords, kMinRecords);
    // Rounds up to whole pages: 70000 records give 2 pages, the first with 65536 slots and the
    // second with 4464.
    int nPages = (m_nAllocRecords + kPageSize - 1) >> kPageBits;
    m_Pages.clear();
    m_Pages.resize(static_cast<size_t>(nPages));
    for (int p = 0; p < nPages; ++p) {
        int nFirst = p << kPageBits;
        int nSize = std::min(kPageSize, m_nAllocRecords - nFirst);
        // The slots past the used ones stay without content here. That holds no danger for readers
        // of the index as long as a record is written when it is handed out, which
        // AllocElementRecord does.
        int nUsed = std::clamp(m_nUsedRecords - nFirst, 0, nSize);
        m_Pages[static_cast<size_t>(p)] =
            std::make_unique_for_overwrite<XMLElementRecord[]>(static_cast<size_t>(nSize));
        std::copy_n(other.m_Pages[static_cast<size_t>(p)].get(), nUsed, m_Pages[static_cast<size_t>(p)].get());
    }
}

// ---------------------------------------------------------------------------------------------------
// Text and index

BOOL CXMLDocument::SetDocumentText(const CString& strText)
{
    return SetDocumentText(CString(strText));
}

BOOL CXMLDocument::SetDocumentText(CString&& strText)
{
    m_strDoc = std::move(strText);
    m_strResult.Empty();
    return ParseDocument();
}

BOOL CXMLDocument::SetDocumentTextSz(const char* pszText)
{
    m_strDoc = pszText ? pszText : "";
    m_strResult.Empty();
    return ParseDocument();
}

void CXMLDocument::ReserveText(size_t nBytes)
{
    try {
        m_strDoc.Str().reserve(std::min(nBytes, static_cast<size_t>(kMaxTextLength)));
    } catch (const std::exception&) {
        // The text grows step by step instead.
    }
}

// Well formed means that record 0 carries no error mark from a parse and that there is exactly one
// top element: a first child without a next sibling. An empty text has no first child and so is
// not well formed.
BOOL CXMLDocument::IsWellFormed() const
{
    if (m_nAllocRecords == 0 || (Rec(0).m_nFlags & XMLELEM_ERROR_BELOW))
        return FALSE;
    int nRoot = Rec(0).m_nFirstChild;
    return nRoot != 0 && Rec(nRoot).m_nNext == 0;
}

int CXMLDocument::GetElementCount() const
{
    // Takes off record 0 and the records on the free list: 10 used records with 2 free ones are 7
    // elements. Elements deeper than the indexed depth have no record and are not counted.
    return m_nUsedRecords - 1 - m_nFreeCount;
}

const XMLElementRecord* CXMLDocument::GetElementRecord(int nPos) const
{
    // The test is on the range alone: position 0 gives the document's record, and a freed position
    // gives a record with XMLELEM_FREE in its flags.
    if (nPos < 0 || nPos >= m_nUsedRecords)
        return nullptr;
    return &Rec(nPos);
}

// Parses m_strDoc into a fresh index and puts the cursor at the top. What m_strResult holds on
// entry is taken as the report of a file load and is kept in front of the parser's own message, as
// in "UTF-8 BOM + 512 bytes, No root element". Callers without such a report empty it first, or an
// old message would be carried along.
BOOL CXMLDocument::ParseDocument()
{
    CString strLoad = m_strResult;
    m_strResult.Empty();
    try {
        // m_nIndexDepth is the depth asked for, m_nIndexedDepth the depth the present index was
        // built to. They differ after a fault, when the whole text is indexed whatever was asked.
        m_nIndexedDepth = m_nIndexDepth;
        ParseText();
        // A fault is told and indexed as a whole parse finds it.
        if (m_nIndexedDepth != INT_MAX && !IsWellFormed()) {
            // Elements below the limit have no record, so a message from the first pass would give
            // their offset as -1 and error marks could not be placed on them. The second pass has
            // no limit and finds both.
            m_nIndexedDepth = INT_MAX;
            ParseText();
        }
    } catch (const std::bad_alloc&) {
        // When memory runs out the index shrinks to record 0 alone. Its error mark makes
        // IsWellFormed fail, and the text itself stays in place.
        m_nIndexedDepth = INT_MAX;
        ResetIndex(kMinRecords);
        Rec(0).m_nFlags = XMLELEM_ERROR_BELOW;
        m_strResult = std::strerror(ENOMEM);
    }
    ResetPosition();
    if (!strLoad.IsEmpty())
        m_strResult = m_strResult.IsEmpty() ? strLoad : strLoad + ", " + m_strResult;
    return IsWellFormed();
}

void CXMLDocument::ParseText()
{
    // GrowElementIndex adds at most one page per call, so a very large text starts with less than
    // the guess and grows while it is parsed.
    ResetIndex(m_strDoc.GetLength() / kBytesPerRecordGuess + kMinRecords);
    if (m_strDoc.IsEmpty()) {
        m_strResult = kEmptyDocument;
        return;
    }
    XMLToken token(m_strDoc, m_nDocFlags);
    int nFirst = ParseElement(0, token);
    Rec(0).m_nLength = m_strDoc.GetLength();
    // The elements behind an unended root are its own children moved up, not siblings: the "not ended"
    // message says more.
    const XMLElementRecord& root = Rec(Rec(0).m_nFirstChild);
    // Without a top element, root refers to record 0 itself, so nFirst has to be tested before
    // root says anything. A text such as "<a><b>" leaves b as the sibling of an unended a, and
    // there the parser's message is kept.
    if (!nFirst)
        m_strResult = kNoRootElement;
    else if (root.m_nNext && !(root.m_nFlags & XMLELEM_UNENDED))
        m_strResult = kRootHasSibling;
}

// Drops the old elements but keeps the pages for reuse. Cursor and saved positions go as well,
// since their numbers would name other elements after the next parse. m_nUsedRecords starts at 1
// because record 0 is the document.
void CXMLDocument::ResetIndex(int nRecords)
{
    Touch();
    ResetPosition();
    m_pSavedPositions.reset();
    m_nUsedRecords = 1;
    m_nFreeHead = 0;
    m_nFreeCount = 0;
    GrowElementIndex(nRecords);
    Rec(0) = XMLElementRecord{};
}

// Grows the index to nRecords, or by half the used records when nRecords is 0. Full pages stay
// where they are, but a last page with free room is replaced by a larger copy, so a reference got
// from Rec() before a call that allocates may dangle after it. Take references after allocating,
// as the callers here do.
void CXMLDocument::GrowElementIndex(int nRecords)
{
    if (nRecords == 0)
        nRecords = m_nUsedRecords + m_nUsedRecords / 2;
    if (nRecords <= m_nAllocRecords)
        return;
    int nLastPage = m_nAllocRecords > 0 ? (m_nAllocRecords - 1) >> kPageBits : -1;
    // One call adds at most one page.
    long long nLimit = static_cast<long long>(nLastPage + 2) << kPageBits;
    // From 8 records, a wish for 200000 is cut to 131072: the first page is filled up to 65536
    // slots and one more is added. A caller that needs the full number has to call again, as
    // AllocRecordsFor does in a loop.
    if (nRecords > nLimit)
        nRecords = static_cast<int>(nLimit);
    int nNewLastPage = (nRecords - 1) >> kPageBits;
    if (static_cast<int>(m_Pages.size()) <= nNewLastPage) {
        m_Pages.reserve(static_cast<size_t>(2 * nNewLastPage + 4));
        m_Pages.resize(static_cast<size_t>(nNewLastPage + 1));
    }
    // The new page is filled before it replaces the old one, and m_nAllocRecords is raised last.
    // If an allocation throws, the records in use are still there and the recorded size is not
    // larger than the real one.
    auto resized = [&](int nPage, int nHeld, int nSize) {
        auto pNew = std::make_unique_for_overwrite<XMLElementRecord[]>(static_cast<size_t>(nSize));
        if (nHeld > 0)
            std::copy_n(m_Pages[static_cast<size_t>(nPage)].get(), nHeld, pNew.get());
        m_Pages[static_cast<size_t>(nPage)] = std::move(pNew);
    };
    int nHeldOnLast = nLastPage >= 0 ? m_nAllocRecords - (nLastPage << kPageBits) : 0;
    int nNewSize = nRecords - (nNewLastPage << kPageBits);
    if (nNewLastPage > nLastPage) {
        if (nLastPage >= 0 && nHeldOnLast < kPageSize)
            resized(nLastPage, nHeldOnLast, kPageSize);
        resized(nNewLastPage, 0, nNewSize);
    } else {
        resized(nNewLastPage, nHeldOnLast, nNewSize);
    }
    m_nAllocRecords = nRecords;
}

// Hands out a freed record first, else the next unused slot. The record is reset to its defaults
// in both cases, so nothing of a former element shows through; linking it into the tree is left to
// the caller.
int CXMLDocument::AllocElementRecord()
{
    Touch();
    int nPos;
    if (m_nFreeHead) {
        nPos = m_nFreeHead;
        m_nFreeHead = Rec(nPos).m_nNext;
        --m_nFreeCount;
    } else {
        // Grows by half, but by no less than 8: from 8 records to 16, from 100 to 150. Larger
        // steps as the index grows keep the copying of the last page rare.
        if (m_nUsedRecords >= m_nAllocRecords)
            GrowElementIndex(std::max(m_nUsedRecords + m_nUsedRecords / 2, m_nUsedRecords + kMinRecords));
        nPos = m_nUsedRecords++;
    }
    Rec(nPos) = XMLElementRecord{};
    return nPos;
}

// Puts the record on the free list, which runs through m_nNext. The sibling link is lost by this
// and the neighbours are not touched, so the caller must have read the link and taken the record
// out of the tree, or be freeing its surroundings too.
void CXMLDocument::FreeElementRecord(int nPos)
{
    Touch();
    XMLElementRecord& r = Rec(nPos);
    r.m_nNext = m_nFreeHead;
    r.m_nFlags = XMLELEM_FREE;
    r.m_nLevel = 0;
    m_nFreeHead = nPos;
    ++m_nFreeCount;
}

// Leaves first, without recursion: deep nesting cannot exhaust the stack.
void CXMLDocument::FreeSubtree(int nPos)
{
    int e = nPos;
    for (;;) {
        while (Rec(e).m_nFirstChild)
            e = Rec(e).m_nFirstChild;
        for (;;) {
            // Both links are read before the record goes, since freeing overwrites m_nNext. For a
            // with children b and d, and c inside b, the order is c, b, d, a. On the way up
            // m_nFirstChild of the parent is cleared, or the walk would go down again into freed
            // records. The siblings of nPos stay, as the return comes before nNext is used.
            int nNext = Rec(e).m_nNext;
            int nParent = Rec(e).m_nParent;
            bool bRoot = e == nPos;
            FreeElementRecord(e);
            if (bRoot)
                return;
            if (nNext) {
                e = nNext;
                break;
            }
            e = nParent;
            Rec(e).m_nFirstChild = 0;
        }
    }
}

// Links nPos under nParent behind nAfter, or as the first child when nAfter is 0; nAfter must be a
// child of nParent. The rule to keep: m_nNext of the last child is 0, but m_nPrev of the first
// child points to the last one. Appending C to A and B therefore sets B's next to C, C's previous
// to B, and A's previous to C.
void CXMLDocument::LinkElement(int nParent, int nAfter, int nPos)
{
    Touch();
    XMLElementRecord& r = Rec(nPos);
    r.m_nParent = nParent;
    if (nAfter) {
        r.m_nFlags &= ~XMLELEM_FIRST_CHILD;
        int nNext = Rec(nAfter).m_nNext;
        r.m_nNext = nNext;
        if (nNext)
            Rec(nNext).m_nPrev = nPos;
        else
            Rec(Rec(nParent).m_nFirstChild).m_nPrev = nPos;
        Rec(nAfter).m_nNext = nPos;
        r.m_nPrev = nAfter;
    } else {
        r.m_nFlags |= XMLELEM_FIRST_CHILD;
        int nOld = Rec(nParent).m_nFirstChild;
        if (nOld) {
            r.m_nNext = nOld;
            // The new first child takes over the link to the last one. An only child points to
            // itself, so for a single old child B the new A gets B as its previous, which is
            // indeed the last.
            r.m_nPrev = Rec(nOld).m_nPrev;
            Rec(nOld).m_nFlags &= ~XMLELEM_FIRST_CHILD;
            Rec(nOld).m_nPrev = nPos;
        } else {
            r.m_nNext = 0;
            r.m_nPrev = nPos;
        }
        Rec(nParent).m_nFirstChild = nPos;
    }
    // The document and its top elements both have level 0, so nothing is added under record 0.
    // Levels below nPos are not touched: who links a whole subtree must have given its inner
    // records their levels before.
    if (nParent)
        r.m_nLevel = Rec(nParent).m_nLevel + 1;
}

// Takes the element out of its sibling list and frees it with all below it. Returns the previous
// sibling, or 0 when it was the first child. The text is not touched; RemoveElementText pairs this
// with the splice.
int CXMLDocument::UnlinkElement(int nPos)
{
    Touch();
    const XMLElementRecord& r = Rec(nPos);
    int nParent = r.m_nParent;
    int nFirst = Rec(nParent).m_nFirstChild;
    int nPrev = PrevSibling(nPos);
    int nNext = r.m_nNext;
    if (!nPrev) {
        Rec(nParent).m_nFirstChild = nNext;
        if (nNext) {
            Rec(nNext).m_nFlags |= XMLELEM_FIRST_CHILD;
            // The new first child inherits the link to the last child. With A and B, A's previous
            // is B; once A is gone B points to itself, as an only child must.
            Rec(nNext).m_nPrev = Rec(nFirst).m_nPrev;
        }
    } else {
        Rec(nPrev).m_nNext = nNext;
        if (nNext)
            Rec(nNext).m_nPrev = nPrev;
        else
            Rec(nFirst).m_nPrev = nPrev;
    }
    FreeSubtree(nPos);
    return nPrev;
}

// ---------------------------------------------------------------------------------------------------
// Parser

int CXMLDocument::ParseElement(int nParent, XMLToken& token)
{
    // Reads tokens in one pass and keeps the open elements on a stack, so deep nesting needs no
    // recursion. Elements go below nParent, which is record 0 for a document or a loose temporary
    // record for a fragment; offsets count from the start of the token's text, not of m_strDoc.
    // Returns the first element, or 0. A fault does not stop the pass: it is marked, the first
    // message is kept, and reading goes on.
    m_strResult.Empty();
    XMLElementStack stack(token);
    const int nBaseLevel = Rec(nParent).m_nLevel;
    int nCurrentParent = nParent;
    int nFirst = 0;
    XMLNodeInfo node;
    const char* s = token.m_pszText;
    for (;;) {
        // Text and white space are not indexed: go straight to the next markup.
        if (s[token.m_nNext] != '<' && s[token.m_nNext] != '\0') {
            const char* pOpen = std::strchr(s + token.m_nNext, '<');
            token.m_nNext =
                pOpen ? static_cast<int>(pOpen - s) : token.m_nNext + static_cast<int>(std::strlen(s + token.m_nNext));
        }
        int nType = XMLToken_NextNode(token, node);
        if (nType == XMLTOKEN_END)
            break;
        if (nType == XMLNODE_ELEMENT) {
            // Top elements of a document have level 0. With an indexed depth of 1 the root and its
            // children get records, while elements from level 2 down pass over the stack alone.
            const int nLevel = nBaseLevel + stack.GetSize();
            if (nLevel > m_nIndexedDepth) {
                // Checked against its end tag, not indexed; its parent stays the one for what follows.
                if (!(node.m_nFlags & XMLNODEINFO_EMPTY))
                    stack.Push(kUnindexed, node.m_nTextStart, node.m_nTextLength);
                continue;
            }
            int nPos = AddParsedElement(nCurrentParent, node, nLevel);
            if (!nFirst)
                nFirst = nPos;
            if (!(node.m_nFlags & XMLNODEINFO_EMPTY)) {
                stack.Push(nPos, node.m_nTextStart, node.m_nTextLength);
                nCurrentParent = nPos;
            }
        } else if (nType == XMLTOKEN_END_TAG) {
            nCurrentParent = ParseEndTag(nParent, nCurrentParent, stack, node, token.m_pszText);
        } else if (nType == XMLTOKEN_ERROR) {
            MarkParseError(nParent, stack);
            if (m_strResult.IsEmpty())
                m_strResult = node.m_strError;
        }
    }
    // What is still on the stack has no end tag. Passing entry 0 and no end tag closes it all with
    // the "not ended" message.
    CloseUnended(nParent, stack, 0, nullptr, token.m_pszText);
    return nFirst;
}

// Appends the element as the last child of nParent.
int CXMLDocument::AddParsedElement(int nParent, const XMLNodeInfo& node, int nLevel)
{
    int nPos = AllocElementRecord();
    XMLElementRecord& r = Rec(nPos);
    r.m_nStart = node.m_nStart;
    // Until an end tag is seen the element is its start tag alone. ParseEndTag extends m_nLength;
    // an empty or unended element keeps this value.
    r.m_nLength = node.m_nLength;
    r.m_nStartTagLength = node.m_nLength;
    r.m_nLevel = nLevel;
    r.m_nParent = nParent;
    int nFirstChild = Rec(nParent).m_nFirstChild;
    if (!nFirstChild) {
        r.m_nFlags = XMLELEM_FIRST_CHILD;
        r.m_nPrev = nPos;
        Rec(nParent).m_nFirstChild = nPos;
    } else {
        // The last child is found through the first one's m_nPrev, so appending costs the same
        // however many children there are.
        int nLast = Rec(nFirstChild).m_nPrev;
        Rec(nLast).m_nNext = nPos;
        r.m_nPrev = nLast;
        Rec(nFirstChild).m_nPrev = nPos;
    }
    return nPos;
}

// Returns the parent for the elements that follow.
int CXMLDocument::ParseEndTag(int nParseParent, int nCurrentParent, XMLElementStack& stack, const XMLNodeInfo& node,
                              const char* pszText)
{
    // FindMatch gives the stack entry the end tag belongs to, or a negative value. In "<a><b></a>"
    // it gives 0 for a, and entry 1, b, is closed as unended before a is ended, so that the
    // matching entry is on top for the lines below.
    int nMatch = stack.FindMatch(node.m_nTextStart, node.m_nTextLength);
    if (nMatch < 0) {
        MarkParseError(nParseParent, stack);
        if (m_strResult.IsEmpty())
            m_strResult.Format(kNoStartTag, CString(pszText + node.m_nTextStart, node.m_nTextLength).GetString(),
                               node.m_nStart);
        return nCurrentParent;
    }
    if (nMatch + 1 < stack.GetSize())
        CloseUnended(nParseParent, stack, nMatch + 1, &node, pszText);
    // An entry without a record leaves the current parent as it was, because the parent was not
    // moved when that element was pushed. What lay above it on the stack was deeper still and so
    // had no record either.
    if (stack.GetTop().m_nPos == kUnindexed) {
        stack.Pop();
        return nCurrentParent;
    }
    XMLElementRecord& r = Rec(stack.GetTop().m_nPos);
    // From the start of the start tag to the end of the end tag. In "<a><b/></a>" the end tag
    // stands at 7 with 4 bytes, so a gets length 7 + 4 - 0 = 11.
    r.m_nLength = node.m_nStart + node.m_nLength - r.m_nStart;
    r.m_nEndTagLength = node.m_nLength;
    stack.Pop();
    // The parent of the closed element, not of nCurrentParent: after unended elements were closed
    // on the way, nCurrentParent may lie deeper.
    return r.m_nParent;
}

void CXMLDocument::MarkParseError(int nParseParent, const XMLElementStack& stack)
{
    // Two marks with different readers: XMLELEM_ERROR_BELOW on the record the parse runs under is
    // what IsWellFormed and ParseFragment ask, and XMLELEM_ERROR shows the innermost open element
    // that holds the fault. An open element without a record cannot carry the second mark.
    Rec(nParseParent).m_nFlags |= XMLELEM_ERROR_BELOW;
    if (stack.IsEmpty() || stack.GetTop().m_nPos != kUnindexed)
        Rec(stack.IsEmpty() ? nParseParent : stack.GetTop().m_nPos).m_nFlags |= XMLELEM_ERROR;
}

// Closes the open elements from stack entry nFrom up: by an end tag that matched deeper (pEndTag), or
// at the end of the text. The message names the innermost one.
void CXMLDocument::CloseUnended(int nParseParent, XMLElementStack& stack, int nFrom, const XMLNodeInfo* pEndTag,
                                const char* pszText)
{
    int nTop = stack.GetSize() - 1;
    if (nTop < nFrom)
        return;
    // The first fault found names the result; later ones are marked in the records but do not
    // replace the text.
    if (m_strResult.IsEmpty()) {
        const auto& inner = stack.GetTop();
        CString strName(pszText + inner.m_nNameStart, inner.m_nNameLength);
        int nStart = inner.m_nPos == kUnindexed ? -1 : Rec(inner.m_nPos).m_nStart;
        if (pEndTag)
            m_strResult.Format(kEndTagMismatch,
                               CString(pszText + pEndTag->m_nTextStart, pEndTag->m_nTextLength).GetString(),
                               pEndTag->m_nStart + 1, strName.GetString(), nStart);
        else
            m_strResult.Format(kNotEnded, strName.GetString(), nStart);
    }
    Rec(nParseParent).m_nFlags |= XMLELEM_ERROR_BELOW;
    // Outermost first: each child then moves up only once, however deep the unended nesting.
    for (int i = nFrom; i <= nTop; ++i)
        if (stack.GetAt(i).m_nPos != kUnindexed)
            UnendElement(stack.GetAt(i).m_nPos);
    while (stack.GetSize() > nFrom)
        stack.Pop();
}

// The element keeps its start tag alone; its children follow it as siblings.
void CXMLDocument::UnendElement(int nPos)
{
    // Puts the children between the element and its next sibling. For an unended A with children X
    // and Y in parent P, the list of P becomes A, X, Y and then what followed A. If nothing
    // followed, the first child of P must now point back to Y as the last.
    Touch();
    XMLElementRecord& r = Rec(nPos);
    r.m_nLength = r.m_nStartTagLength;
    r.m_nEndTagLength = 0;
    r.m_nFlags |= XMLELEM_UNENDED;
    int nParent = r.m_nParent;
    // The faulty content now lies in the parent, so the mark goes there with it.
    if (r.m_nFlags & XMLELEM_ERROR) {
        r.m_nFlags &= ~XMLELEM_ERROR;
        Rec(nParent).m_nFlags |= XMLELEM_ERROR;
    }
    int nFirst = r.m_nFirstChild;
    if (!nFirst)
        return;
    int nLast = Rec(nFirst).m_nPrev;
    for (int c = nFirst; c; c = Rec(c).m_nNext)
        Rec(c).m_nParent = nParent;
    Rec(nFirst).m_nFlags &= ~XMLELEM_FIRST_CHILD;
    r.m_nFirstChild = 0;
    int nNext = r.m_nNext;
    r.m_nNext = nFirst;
    Rec(nFirst).m_nPrev = nPos;
    Rec(nLast).m_nNext = nNext;
    if (nNext)
        Rec(nNext).m_nPrev = nLast;
    else
        Rec(Rec(nParent).m_nFirstChild).m_nPrev = nLast;
}

// ---------------------------------------------------------------------------------------------------
// Structure helpers

int CXMLDocument::LastChild(int nPos) const
{
    int nFirst = Rec(nPos).m_nFirstChild;
    return nFirst ? Rec(nFirst).m_nPrev : 0;
}

// The first child's m_nPrev leads to the last child, so the flag has to be asked before that link
// is used. A loop over m_nPrev without it would run in a circle.
int CXMLDocument::PrevSibling(int nPos) const
{
    return (Rec(nPos).m_nFlags & XMLELEM_FIRST_CHILD) ? 0 : Rec(nPos).m_nPrev;
}

// Goes to the first child, else to the next sibling of the element or of its nearest ancestor that
// has one. The climb ends at record 0, which gives 0 as the end of the walk.
int CXMLDocument::NextInDocumentOrder(int nPos) const
{
    if (Rec(nPos).m_nFirstChild)
        return Rec(nPos).m_nFirstChild;
    while (nPos && !Rec(nPos).m_nNext)
        nPos = Rec(nPos).m_nParent;
    return nPos ? Rec(nPos).m_nNext : 0;
}

// A line break after an element belongs to it: the offset moves over white space that is followed by
// markup or by the end of the text.
int CXMLDocument::SkipSpaceToMarkup(int nOffset) const
{
    // In "<a/>\r\n<b/>" offset 4 moves to 6; in "<a/> x" it stays 4, as the space there belongs to
    // the text. The loop needs no length, since the NUL behind the text is no white space.
    const char* s = m_strDoc;
    int q = nOffset;
    while (XMLIsSpace(s[q]))
        ++q;
    return s[q] == '<' || s[q] == '\0' ? q : nOffset;
}

// Limits the scan to what lies between "<" and ">" of the start tag, so a search for attributes
// cannot run into the content.
XMLToken CXMLDocument::TagToken(int nPos) const
{
    const XMLElementRecord& r = Rec(nPos);
    return XMLToken(m_strDoc, m_nDocFlags, r.m_nStart + 1, r.m_nStart + r.m_nStartTagLength - 1);
}

// A null or empty name fits any element. The name may be a path step with more behind it: for
// "b[2]" or "b/c" just "b" is compared. The general way through the tokenizer is taken when case
// does not count.
bool CXMLDocument::NameMatches(int nPos, const char* pszName) const
{
    if (!pszName || !*pszName)
        return true;
    if (!(m_nDocFlags & XMLDOC_NO_CASE)) {
        // Byte equality needs no scan of the tag: the name in the markup must end where the wanted one ends.
        // Lookups by name run once per child and field, so this is the readers' inner loop.
        const XMLElementRecord& r = Rec(nPos);
        const char* pszTag = m_strDoc.GetString() + r.m_nStart + 1;
        auto isStepEnd = [](char ch) {
            return ch == '\0' || ch == ' ' || ch == '=' || ch == '/' || ch == '[' || ch == ']';
        };
        int n = 0;
        while (!isStepEnd(pszName[n]))
            ++n;
        // The shortest tag with an n-letter name has n + 2 bytes, so a longer name is turned away
        // before memcmp looks past the tag. For "<b>" with 3 bytes, n = 1 passes and n = 2 does
        // not.
        if (n + 1 >= r.m_nStartTagLength || std::memcmp(pszTag, pszName, static_cast<size_t>(n)) != 0)
            return false;
        // Without this look at the next byte, "item" would match "<items>".
        const char chAfter = pszTag[n];
        return chAfter == '>' || chAfter == '/' || XMLIsSpace(chAfter);
    }
    XMLToken token = TagToken(nPos);
    return XMLToken_ScanName(token) && XMLToken_Matches(token, pszName);
}

bool CXMLDocument::SameName(int nPos, int nOther) const
{
    int n = ElementNameLength(nPos);
    if (n != ElementNameLength(nOther))
        return false;
    std::string_view a(m_strDoc.GetString() + Rec(nPos).m_nStart + 1, static_cast<size_t>(n));
    std::string_view b(m_strDoc.GetString() + Rec(nOther).m_nStart + 1, static_cast<size_t>(n));
    return (m_nDocFlags & XMLDOC_NO_CASE) ? CCodePage::CompareNoCase(a, b) == 0 : a == b;
}

int CXMLDocument::ElementNameLength(int nPos) const
{
    const XMLElementRecord& r = Rec(nPos);
    return XMLStartTagNameLength(m_strDoc.GetString() + r.m_nStart, r.m_nStartTagLength);
}

// A node length of zero is the mark that the cursor stands on an element or on nothing, and a
// large part of the code branches on it. The type is taken from m_nCurrent, so the cursor must
// have its new value before this is called.
void CXMLDocument::ClearNode()
{
    m_nNodeOffset = 0;
    m_nNodeLength = 0;
    m_nNodeType = m_nCurrent ? XMLNODE_ELEMENT : XMLNODE_NONE;
}

// ---------------------------------------------------------------------------------------------------
// Cursor and moves

BOOL CXMLDocument::SetCursor(int nParent, int nCurrent, int nChild)
{
    // A cursor whose elements are not parent and child would let an insert link the index wrongly.
    auto valid = [&](int nPos, int nItsParent) {
        return nPos == 0 || (IsElement(nPos) && Rec(nPos).m_nParent == nItsParent);
    };
    if ((nParent && !IsElement(nParent)) || !valid(nCurrent, nParent) || !valid(nChild, nCurrent))
        return FALSE;
    m_nParent = nParent;
    m_nCurrent = nCurrent;
    m_nChild = nChild;
    ClearNode();
    return TRUE;
}

void CXMLDocument::ResetPosition()
{
    m_nParent = m_nCurrent = m_nChild = 0;
    ClearNode();
}

void CXMLDocument::ResetChildCursor()
{
    m_nChild = 0;
    m_nNodeOffset = 0;
    m_nNodeLength = 0;
    m_nNodeType = m_nCurrent ? XMLNODE_ELEMENT : XMLNODE_NONE;
}

// Moves to the next match behind the current element; on failure the cursor stays. A path can end
// on another level, so the parent is read from the found record.
BOOL CXMLDocument::FindNextElement(const char* pszNameOrPath)
{
    int nFound = FindElementByPath(m_nParent, m_nCurrent, pszNameOrPath);
    if (!nFound)
        return FALSE;
    m_nCurrent = nFound;
    m_nParent = Rec(nFound).m_nParent;
    m_nChild = 0;
    ClearNode();
    return TRUE;
}

// Without a current element the cursor first goes to the next one, which is the root when it
// stands at the top. With a path the match can be a grandchild; then m_nCurrent becomes its real
// parent, to keep the cursor's three positions parent and child of one another.
BOOL CXMLDocument::FindNextChildElement(const char* pszNameOrPath)
{
    if (!m_nCurrent && !FindNextElement(nullptr))
        return FALSE;
    int nFound = FindElementByPath(m_nCurrent, m_nChild, pszNameOrPath);
    if (!nFound)
        return FALSE;
    m_nChild = nFound;
    m_nCurrent = Rec(nFound).m_nParent;
    m_nParent = m_nCurrent ? Rec(m_nCurrent).m_nParent : 0;
    ClearNode();
    return TRUE;
}

// Starts at the first child whatever the child cursor was, and clears that cursor even when
// nothing is found. A plain name in a case-sensitive document is answered by the table of child
// names, or by a scan when the table cannot be used.
BOOL CXMLDocument::FindFirstChildElement(const char* pszName)
{
    const size_t nLength = pszName ? std::strlen(pszName) : 0;
    // Paths, names that end a step, case-free documents and a cursor without an element take the general way.
    if (nLength == 0 || std::strpbrk(pszName, " =/[]") || (nLength == 1 && *pszName == '*') ||
        (m_nDocFlags & XMLDOC_NO_CASE) || !m_nCurrent || !Rec(0).m_nFirstChild) {
        ResetChildCursor();
        return FindNextChildElement(pszName);
    }
    const std::string_view name(pszName, nLength);
    int nFound = FindDistinctChild(m_nCurrent, name);
    if (nFound < 0)
        nFound = FindChildNamed(m_nCurrent, name);
    ResetChildCursor();
    if (!nFound)
        return FALSE;
    m_nChild = nFound;
    m_nParent = Rec(m_nCurrent).m_nParent;
    ClearNode();
    return TRUE;
}

// NameMatches without path steps or case folding. The first byte is compared at once to turn most
// candidates away cheaply, so name must not be empty; the length test has to stay in front of
// memcmp.
bool CXMLDocument::HasName(int nPos, std::string_view name) const
{
    const XMLElementRecord& r = Rec(nPos);
    const char* pszTag = m_strDoc.GetString() + r.m_nStart + 1;
    if (pszTag[0] != name[0] || static_cast<int>(name.size()) + 1 >= r.m_nStartTagLength ||
        std::memcmp(pszTag, name.data(), name.size()) != 0)
        return false;
    const char chAfter = pszTag[name.size()];
    return chAfter == '>' || chAfter == '/' || XMLIsSpace(chAfter);
}

// NameMatches for a case-sensitive document with the name's length known.
int CXMLDocument::FindChildNamed(int nParent, std::string_view name) const
{
    for (int e = Rec(nParent).m_nFirstChild; e; e = Rec(e).m_nNext)
        if (HasName(e, name))
            return e;
    return 0;
}

// A reader looks up each of a record's fields by name, and a missing field would scan them all: a table of
// the child names, built once per element and edit, answers each lookup at once. When two children share a
// name the table is not used (-1), as the first of them must be found.
int CXMLDocument::FindDistinctChild(int nParent, std::string_view name) const
{
    SChildNameTable& table = m_childNames;
    if (table.nParent != nParent || table.nStamp != m_nEditStamp)
        BuildChildNameTable(nParent);
    if (!table.bDistinct)
        return -1;
    // The number of slots is a power of two, so the mask replaces a division. At least half the
    // slots are empty, so the probe for a missing name ends at a zero slot; record 0 is no one's
    // child and can serve as the empty mark.
    const size_t nMask = table.slots.size() - 1;
    for (size_t i = std::hash<std::string_view>{}(name)&nMask; table.slots[i]; i = (i + 1) & nMask)
        if (HasName(table.slots[i], name))
            return table.slots[i];
    return 0;
}

// Stamp and parent are noted even when the build stops at a repeated name. Further lookups under
// the same parent then see bDistinct false and scan the children, instead of building the table
// again each time. The slots hold record numbers, not names, so each hit is checked against the
// text.
void CXMLDocument::BuildChildNameTable(int nParent) const
{
    SChildNameTable& table = m_childNames;
    table.nParent = nParent;
    table.nStamp = m_nEditStamp;
    table.bDistinct = false;
    size_t nCount = 0;
    for (int e = Rec(nParent).m_nFirstChild; e; e = Rec(e).m_nNext)
        ++nCount;
    // At least twice as many slots as children: 10 children give 32, as 16 would be too few.
    size_t nSlots = 16;
    while (nSlots < 2 * nCount)
        nSlots *= 2;
    table.slots.assign(nSlots, 0);
    const char* pszDoc = m_strDoc.GetString();
    for (int e = Rec(nParent).m_nFirstChild; e; e = Rec(e).m_nNext) {
        const std::string_view name(pszDoc + Rec(e).m_nStart + 1, static_cast<size_t>(ElementNameLength(e)));
        size_t i = std::hash<std::string_view>{}(name) & (nSlots - 1);
        for (; table.slots[i]; i = (i + 1) & (nSlots - 1))
            if (HasName(table.slots[i], name))
                return;
        table.slots[i] = e;
    }
    table.bDistinct = true;
}

// Goes down one level: the child becomes the current element, or the cursor stands in front of the
// first child when there is no child. Not possible from a text, comment or other node.
// LeaveElement goes back, and the element left becomes the child again.
BOOL CXMLDocument::EnterElement()
{
    if (!m_nCurrent || m_nNodeLength)
        return FALSE;
    m_nParent = m_nCurrent;
    m_nCurrent = m_nChild;
    m_nChild = 0;
    ClearNode();
    return TRUE;
}

BOOL CXMLDocument::LeaveElement()
{
    if (!m_nParent)
        return FALSE;
    m_nChild = m_nCurrent;
    m_nCurrent = m_nParent;
    m_nParent = Rec(m_nParent).m_nParent;
    ClearNode();
    return TRUE;
}

// Walks the nodes of m_nParent in text order and returns the type found, or 0 with the cursor
// unmoved. For such a node m_nCurrent is the element before it. In the content of "<a>x<b/>y</a>"
// the calls give the text at 3 with no current element, then b, then the text at 8 with b still
// current.
int CXMLDocument::FindNextNode(int nTypeMask)
{
    int nScan;
    if (m_nNodeLength)
        nScan = m_nNodeOffset + m_nNodeLength;
    else if (m_nCurrent)
        nScan = End(m_nCurrent);
    else if (m_nParent && IsEmptyElement(m_nParent))
        return 0;
    else
        nScan = ContentStart(m_nParent);
    const int nEnd = ContentEnd(m_nParent);
    // The elements on both sides of the scan position; a node may have been put before the current one.
    int nNextElement = m_nCurrent ? m_nCurrent : Rec(m_nParent).m_nFirstChild;
    while (nNextElement && Rec(nNextElement).m_nStart < nScan)
        nNextElement = Rec(nNextElement).m_nNext;
    int nPrevElement = nNextElement ? PrevSibling(nNextElement) : LastChild(m_nParent);
    XMLToken token(m_strDoc, m_nDocFlags, nScan);
    XMLNodeInfo node;
    while (token.m_nNext < nEnd) {
        int nType = ToNodeType(XMLToken_NextNode(token, node));
        if (nType == XMLTOKEN_END)
            return 0;
        if (nType == XMLNODE_ELEMENT) {
            // The markup reads as an element but the index has no further record on this level, so
            // there is nothing the cursor could stand on.
            if (!nNextElement)
                return 0;
            if (nTypeMask == 0 || (nTypeMask & XMLNODE_ELEMENT)) {
                m_nCurrent = nNextElement;
                m_nChild = 0;
                ClearNode();
                return XMLNODE_ELEMENT;
            }
            // The token stands behind the start tag; the jump to the element's end keeps the walk
            // on this level.
            token.m_nNext = std::max(token.m_nNext, End(nNextElement));
            nPrevElement = nNextElement;
            nNextElement = Rec(nNextElement).m_nNext;
            continue;
        }
        if (nTypeMask && !(nTypeMask & nType))
            continue;
        m_nCurrent = nPrevElement;
        m_nChild = 0;
        m_nNodeType = nType;
        m_nNodeOffset = node.m_nStart;
        m_nNodeLength = node.m_nLength;
        return nType;
    }
    return 0;
}

void CXMLDocument::SelectInsertedElement(int nPos, int nFlags)
{
    if (nFlags & XMLINS_CHILD) {
        m_nChild = nPos;
    } else {
        m_nCurrent = nPos;
        m_nChild = 0;
    }
}

// With nBefore 0 the search begins at the last child, so repeated calls from a cleared cursor run
// through the elements backwards.
int CXMLDocument::FindPrevElementByName(int nParent, int nBefore, const char* pszName) const
{
    int e = nBefore ? PrevSibling(nBefore) : LastChild(nParent);
    while (e && !NameMatches(e, pszName))
        e = PrevSibling(e);
    return e;
}

BOOL CXMLDocument::FindPrevSiblingElement(const char* pszName)
{
    const int nFound = FindPrevElementByName(m_nParent, m_nCurrent, pszName);
    if (!nFound)
        return FALSE;
    m_nCurrent = nFound;
    m_nChild = 0;
    ClearNode();
    return TRUE;
}

BOOL CXMLDocument::FindPrevChildElement(const char* pszName)
{
    if (!m_nCurrent)
        return FALSE;
    const int nFound = FindPrevElementByName(m_nCurrent, m_nChild, pszName);
    if (!nFound)
        return FALSE;
    m_nChild = nFound;
    ClearNode();
    return TRUE;
}

// One record is enough: the deepest element of the cursor is saved, the flags tell which place it
// had, and RestorePosition finds the rest through the parent links. The offset of a text or
// comment node is not kept; restoring leads to the element before it.
BOOL CXMLDocument::SavePosition(const char* pszName)
{
    if (!pszName)
        return FALSE;
    if (!m_pSavedPositions)
        m_pSavedPositions = std::make_unique<CXMLSavedPositions>();
    if (m_nChild)
        m_pSavedPositions->Save(pszName, m_nChild, XMLSAVED_CURRENT | XMLSAVED_CHILD);
    else if (m_nCurrent)
        m_pSavedPositions->Save(pszName, m_nCurrent, XMLSAVED_CURRENT);
    else
        m_pSavedPositions->Save(pszName, m_nParent, 0);
    return TRUE;
}

BOOL CXMLDocument::RestorePosition(const char* pszName)
{
    if (!pszName || !m_pSavedPositions)
        return FALSE;
    const XMLSavedPosition* pSaved = m_pSavedPositions->Find(pszName);
    if (!pSaved || (pSaved->m_nPos && !IsElement(pSaved->m_nPos)))
        return FALSE;
    int nPos = pSaved->m_nPos;
    if (pSaved->m_nFlags & XMLSAVED_CHILD) {
        m_nChild = nPos;
        m_nCurrent = Rec(nPos).m_nParent;
        m_nParent = m_nCurrent ? Rec(m_nCurrent).m_nParent : 0;
    } else if (pSaved->m_nFlags & XMLSAVED_CURRENT) {
        m_nChild = 0;
        m_nCurrent = nPos;
        m_nParent = Rec(nPos).m_nParent;
    } else {
        m_nChild = m_nCurrent = 0;
        m_nParent = nPos;
    }
    ClearNode();
    return TRUE;
}

// Has to run after records are freed and before new ones are allocated. A freed number is handed
// out again, and a name saved for the old element would then lead to an unrelated one.
void CXMLDocument::CompactSavedPositions()
{
    if (m_pSavedPositions)
        m_pSavedPositions->RemoveIf([this](int nPos) { return nPos != 0 && !IsElement(nPos); });
}

// ---------------------------------------------------------------------------------------------------
// Path lookup

int CXMLDocument::FindElementByPath(int nParent, int nAfter, const char* pszPath) const
{
    // Finds the element a path leads to, or 0. "//b" looks through the whole document behind
    // nAfter, "/a/b" starts at the top, and "b/c" starts with the siblings behind nAfter, or with
    // the children of nParent when nAfter is 0. The cursor is not touched.
    if (!Rec(0).m_nFirstChild || (nAfter && !IsElement(nAfter)) || (nParent && !IsElement(nParent)))
        return 0;
    if (!pszPath)  // any element: the next one
        return nAfter ? Rec(nAfter).m_nNext : Rec(nParent).m_nFirstChild;
    bool bDeep = pszPath[0] == '/' && pszPath[1] == '/';
    bool bAbsolute = pszPath[0] == '/';
    int nCandidate;
    if (bDeep)
        nCandidate = nAfter ? NextInDocumentOrder(nAfter) : Rec(0).m_nFirstChild;
    else if (bAbsolute)
        nCandidate = Rec(0).m_nFirstChild;
    else
        nCandidate = nAfter ? Rec(nAfter).m_nNext : Rec(nParent).m_nFirstChild;
    const char* p = pszPath + (bDeep ? 2 : bAbsolute ? 1 : 0);
    if (!*p)
        return nCandidate;
    for (;;) {
        const char* pszRest = nullptr;
        int nMatch = MatchStep(nCandidate, p, bDeep, pszRest);
        if (!nMatch || !*pszRest)
            return nMatch;
        // Under "//" a single step only; and no going back to other matches of an earlier step.
        if (*pszRest != '/' || bDeep)
            return 0;
        // The first match of a step is final. For "a/b" over "<a/><a><b/></a>" the first a is
        // taken, has no b, and the result is 0.
        p = pszRest + 1;
        nCandidate = Rec(nMatch).m_nFirstChild;
    }
}

// Tries one step on the candidates from nCandidate on; pszRest is set behind the step.
int CXMLDocument::MatchStep(int nCandidate, const char* pszStep, bool bDeep, const char*& pszRest) const
{
    const char* pEnd = SkipToAny(pszStep, "/[");
    bool bAny = pEnd - pszStep == 1 && *pszStep == '*';
    const char* pszPredicate = *pEnd == '[' ? pEnd + 1 : nullptr;
    pszRest = pEnd;
    // NameMatches takes an empty name as a match, so an empty step is ruled out here. That is why
    // "a/" finds nothing rather than the first child of a.
    auto nameFits = [&](int e) { return bAny || (pEnd > pszStep && NameMatches(e, pszStep)); };
    for (int e = nCandidate; e; e = bDeep ? NextInDocumentOrder(e) : Rec(e).m_nNext) {
        if (!nameFits(e))
            continue;
        if (!pszPredicate)
            return e;
        const char* pPredEnd = pszPredicate;
        // The limit on n stops the digits before the multiplication can overflow an int.
        if (*pszPredicate >= '1' && *pszPredicate <= '9') {
            int n = 0;
            for (pPredEnd = pszPredicate; *pPredEnd >= '0' && *pPredEnd <= '9' && n < INT_MAX / 10; ++pPredEnd)
                n = n * 10 + (*pPredEnd - '0');
            pszRest = *pPredEnd ? pPredEnd + 1 : pPredEnd;
            // The n-th match counting the candidate as the first; too few ends the whole lookup.
            int nFound = e;
            // Counts along the siblings, and other names do not count: for "b[3]" over b, c, b, b
            // the result is the fourth sibling. Counting starts at the first fitting candidate, so
            // in a search that goes on behind an element the numbers start there too.
            for (int nCount = 1; nCount < n && nFound;) {
                nFound = Rec(nFound).m_nNext;
                if (nFound && nameFits(nFound))
                    ++nCount;
            }
            return nFound;
        }
        if (PredicateHolds(e, pszPredicate, pPredEnd)) {
            pszRest = *pPredEnd ? pPredEnd + 1 : pPredEnd;
            return e;
        }
    }
    return 0;
}

// "@name", "@name=value" (bare or quoted) or a child's name; pszEnd is set behind the predicate.
bool CXMLDocument::PredicateHolds(int nCandidate, const char* pszPredicate, const char*& pszEnd) const
{
    // The name of a child: "a[b]" holds for an a that has a direct child b, whatever b contains.
    if (*pszPredicate != '@') {
        pszEnd = SkipToAny(pszPredicate, "]");
        for (int c = Rec(nCandidate).m_nFirstChild; c; c = Rec(c).m_nNext)
            if (pszEnd > pszPredicate && NameMatches(c, pszPredicate))
                return true;
        return false;
    }
    const char* pszAttr = pszPredicate + 1;
    const char* p = SkipToAny(pszAttr, "=]");
    pszEnd = p;
    XMLToken token = TagToken(nCandidate);
    bool bHas = p > pszAttr && XMLToken_FindAttribute(token, pszAttr, 0);
    if (*p != '=')
        return bHas;
    const char* pszValue = p + 1;
    const char* pValueEnd;
    // A quoted value may contain "]", as in [@id="x]y"]; a bare one ends at the first "]".
    if (*pszValue == '"' || *pszValue == '\'') {
        pValueEnd = std::strchr(pszValue + 1, *pszValue);
        if (!pValueEnd)
            pValueEnd = pszValue + std::strlen(pszValue);
        pszEnd = *pValueEnd ? pValueEnd + 1 : pValueEnd;
        ++pszValue;
    } else {
        pValueEnd = SkipToAny(pszValue, "]");
        pszEnd = pValueEnd;
    }
    if (!bHas)
        return false;
    // Both sides are compared with their references resolved, so a value written as "a&amp;b" in
    // the path equals one written as "a&#38;b" in the document.
    CString strWanted = UnescapeText(pszValue, static_cast<int>(pValueEnd - pszValue));
    return UnescapeText(m_strDoc.GetString() + token.m_nValueStart, token.m_nValueLength) == strWanted;
}

// ---------------------------------------------------------------------------------------------------
// Reading

namespace {

// The inside of a node without its delimiters; other nodes are their whole text.
void NodeInnerSpan(int nType, int nOffset, int nLength, int& nInner, int& nInnerLength)
{
    int nHead = 0;
    int nTail = 0;
    switch (nType) {
    case XMLNODE_COMMENT:
        nHead = 4, nTail = 3;
        break;
    case XMLNODE_PI:
        nHead = 2, nTail = 2;
        break;
    case XMLNODE_CDATA:
        nHead = 9, nTail = 3;
        break;
    case XMLNODE_LONE_END_TAG:
        nHead = 2, nTail = 1;
        break;
    default:
        break;
    }
    // A comment "<!--x-->" of 8 bytes at offset 10 gives offset 14 and length 1. A broken node can
    // be shorter than its marks; the limits keep the length from going below zero and the offset
    // inside the node.
    nHead = std::min(nHead, nLength);
    nInner = nOffset + nHead;
    nInnerLength = std::max(0, nLength - nHead - nTail);
}

}  // namespace

// References are resolved in text alone. In comments, CDATA sections and processing instructions
// "&amp;" is five literal characters.
CString CXMLDocument::NodeText() const
{
    int nInner = 0;
    int nInnerLength = 0;
    NodeInnerSpan(m_nNodeType, m_nNodeOffset, m_nNodeLength, nInner, nInnerLength);
    const char* s = m_strDoc.GetString() + nInner;
    return m_nNodeType == XMLNODE_TEXT ? UnescapeText(s, nInnerLength) : CString(s, nInnerLength);
}

CString CXMLDocument::GetCurrentName() const
{
    if (!m_nNodeLength)
        return GetElementName(m_nCurrent);
    switch (m_nNodeType) {
    case XMLNODE_TEXT:
    case XMLNODE_WHITESPACE:
        return "#text";
    case XMLNODE_CDATA:
        return "#cdata-section";
    case XMLNODE_COMMENT:
        return "#comment";
    case XMLNODE_PI:
    case XMLNODE_LONE_END_TAG: {
        XMLToken token(m_strDoc, m_nDocFlags, m_nNodeOffset);
        XMLNodeInfo node;
        XMLToken_NextNode(token, node);
        return CString(m_strDoc.GetString() + node.m_nTextStart, node.m_nTextLength);
    }
    case XMLNODE_DOCTYPE: {
        const char* s = m_strDoc.GetString();
        int nEnd = m_nNodeOffset + m_nNodeLength;
        // Steps over "<!" and the keyword, then over white space, to the name: in "<!DOCTYPE
        // html>" that is offset 9, then 10, and the name ends at 14.
        int q = m_nNodeOffset + 2;
        while (q < nEnd && !XMLIsSpace(s[q]) && s[q] != '>' && s[q] != '[')
            ++q;
        while (q < nEnd && XMLIsSpace(s[q]))
            ++q;
        int nName = q;
        while (q < nEnd && !XMLIsSpace(s[q]) && s[q] != '>' && s[q] != '[')
            q += XMLLeadByteTable()[static_cast<unsigned char>(s[q])] && q + 1 < nEnd ? 2 : 1;
        return CString(s + nName, std::min(q, nEnd) - nName);
    }
    default:
        return CString();
    }
}

CString CXMLDocument::GetElementName(int nPos) const
{
    if (!IsElement(nPos))
        return CString();
    return CString(m_strDoc.GetString() + Rec(nPos).m_nStart + 1, ElementNameLength(nPos));
}

// The text of the element, or of the current node when the cursor stands on one. An element with
// child elements gives an empty string, as its text would be broken up by them. Pieces of text and
// CDATA are joined and other nodes skipped: "a<!--x-->b<![CDATA[<c>]]>" gives "ab<c>".
CString CXMLDocument::GetElementData(int nPos) const
{
    if (nPos == m_nCurrent && m_nNodeLength)
        return NodeText();
    if (!IsElement(nPos) || IsEmptyElement(nPos) || Rec(nPos).m_nFirstChild)
        return CString();
    const char* s = m_strDoc.GetString();
    const int nStart = ContentStart(nPos);
    const int nEnd = ContentEnd(nPos);
    // Without a "<" the content is plain text in one piece, and the tokenizer is not needed.
    if (!std::memchr(s + nStart, '<', static_cast<size_t>(nEnd - nStart)))
        return UnescapeText(s + nStart, nEnd - nStart);
    CString strData;
    XMLToken token(s, m_nDocFlags, nStart);
    XMLNodeInfo node;
    while (token.m_nNext < nEnd) {
        int nType = XMLToken_NextNode(token, node);
        if (nType == XMLTOKEN_END)
            break;
        int nLength = std::min(node.m_nLength, nEnd - node.m_nStart);
        if (nType == XMLNODE_TEXT) {
            strData += UnescapeText(s + node.m_nStart, nLength);
        } else if (nType == XMLNODE_CDATA) {
            int nInner = 0;
            int nInnerLength = 0;
            NodeInnerSpan(nType, node.m_nStart, nLength, nInner, nInnerLength);
            strData.Append(s + nInner, nInnerLength);
        }
    }
    return strData;
}

// The start tag whose attributes the cursor allows: an element's while the cursor stands on an
// element, or the current processing instruction's. nAnchor: the element that encloses that tag.
bool CXMLDocument::FindTagOfCursor(int nPos, XMLToken& token, int& nAnchor) const
{
    // The two marks "<?" and "?>" are cut off, and what is left is read like a start tag. The
    // anchor is the parent, because an edit here makes the instruction longer and not the start
    // tag of any element; for an element the anchor is the element itself.
    if (m_nNodeLength && m_nNodeType == XMLNODE_PI && nPos == m_nCurrent) {
        token = XMLToken(m_strDoc, m_nDocFlags, m_nNodeOffset + 2, m_nNodeOffset + m_nNodeLength - 2);
        nAnchor = m_nParent;
        return true;
    }
    if (m_nNodeType != XMLNODE_ELEMENT || m_nNodeLength || !IsElement(nPos))
        return false;
    token = TagToken(nPos);
    nAnchor = nPos;
    return true;
}

CString CXMLDocument::GetAttributeAt(int nPos, const char* pszName) const
{
    XMLToken token(m_strDoc, m_nDocFlags);
    int nAnchor = 0;
    if (!pszName || !FindTagOfCursor(nPos, token, nAnchor) || !XMLToken_FindAttribute(token, pszName, 0))
        return CString();
    return UnescapeText(m_strDoc.GetString() + token.m_nValueStart, token.m_nValueLength);
}

CString CXMLDocument::GetAttributeName(int nIndex) const
{
    XMLToken token(m_strDoc, m_nDocFlags);
    int nAnchor = 0;
    if (nIndex < 0 || !FindTagOfCursor(m_nCurrent, token, nAnchor) || !XMLToken_FindAttribute(token, nullptr, nIndex))
        return CString();
    return CString(token.Name(), token.NameLength());
}

CString CXMLDocument::GetElementMarkup(int nPos) const
{
    if (!IsElement(nPos))
        return CString();
    int nStart = Rec(nPos).m_nStart;
    return m_strDoc.Mid(nStart, SkipSpaceToMarkup(End(nPos)) - nStart);
}

CString CXMLDocument::GetElementInnerMarkup(int nPos) const
{
    if (!IsElement(nPos))
        return CString();
    return m_strDoc.Mid(ContentStart(nPos), ContentEnd(nPos) - ContentStart(nPos));
}

CString CXMLDocument::FindElementData(const char* pszName)
{
    return FindNextElement(pszName) ? GetElementData(m_nCurrent) : CString();
}

// Builds the path from the element upwards. The rank counts earlier siblings of the same name and
// is written from 2 on, since a step without a number finds the first: the third b below a gives
// "/a/b[3]". FindElementByPath counts the same way, from the first child. The cost grows with the
// number of siblings in front.
CString CXMLDocument::GetElementPath(int nPos) const
{
    if (!IsElement(nPos))
        return CString();
    CString strPath;
    for (int e = nPos; e; e = Rec(e).m_nParent) {
        int nRank = 1;
        for (int s = PrevSibling(e); s; s = PrevSibling(s))
            if (SameName(s, e))
                ++nRank;
        CString strStep = "/" + GetElementName(e);
        if (nRank > 1)
            strStep.AppendFormat("[%d]", nRank);
        strPath = strStep + strPath;
    }
    return strPath;
}

BOOL CXMLDocument::GetAttributeSpan(const char* pszName, int& nOffset, int& nLength) const
{
    XMLToken token(m_strDoc, m_nDocFlags);
    int nAnchor = 0;
    if (!pszName || !FindTagOfCursor(m_nCurrent, token, nAnchor) || !XMLToken_FindAttribute(token, pszName, 0))
        return FALSE;
    nOffset = token.m_nValueStart;
    nLength = token.m_nValueLength;
    return TRUE;
}

BOOL CXMLDocument::GetCurrentNodeSpan(int& nOffset, int& nLength, int& nInnerOffset, int& nInnerLength) const
{
    if (m_nNodeLength) {
        nOffset = m_nNodeOffset;
        nLength = m_nNodeLength;
        NodeInnerSpan(m_nNodeType, m_nNodeOffset, m_nNodeLength, nInnerOffset, nInnerLength);
        return TRUE;
    }
    if (!IsElement(m_nCurrent))
        return FALSE;
    nOffset = Rec(m_nCurrent).m_nStart;
    nLength = Rec(m_nCurrent).m_nLength;
    nInnerOffset = ContentStart(m_nCurrent);
    nInnerLength = ContentEnd(m_nCurrent) - nInnerOffset;
    return TRUE;
}

// ---------------------------------------------------------------------------------------------------
// Editing: placing and splicing

bool CXMLDocument::PrepareInsert(int nFlags, XMLInsertRequest& req) const
{
    // Works out parent, offset and the sibling to link behind, and changes nothing in the
    // document. An m_nAfter of 0 means first child. Without a reference element, XMLINS_BEFORE
    // places at the start of the parent's content, and without that flag at its end behind the
    // last child.
    const bool bChild = nFlags & XMLINS_CHILD;
    const bool bBefore = nFlags & XMLINS_BEFORE;
    if (bChild && !m_nCurrent)
        return false;
    req.m_nFlags = nFlags;
    req.m_nParent = bChild ? m_nCurrent : m_nParent;
    req.m_nNodeLength = 0;
    if (!bChild && m_nNodeLength) {
        // The current element is the one before the node.
        req.m_nNodeLength = m_nNodeLength;
        // Text order differs before and behind the node, but the order of elements does not: in
        // both cases the new element follows m_nCurrent.
        req.m_nOffset = bBefore ? m_nNodeOffset : m_nNodeOffset + m_nNodeLength;
        req.m_nAfter = m_nCurrent;
        return true;
    }
    int nRef = bChild ? m_nChild : m_nCurrent;
    if (nRef) {
        req.m_nOffset = bBefore ? Rec(nRef).m_nStart : End(nRef);
        req.m_nAfter = bBefore ? PrevSibling(nRef) : nRef;
    } else if (bBefore) {
        req.m_nOffset = ContentStart(req.m_nParent);
        req.m_nAfter = 0;
    } else {
        req.m_nOffset = ContentEnd(req.m_nParent);
        req.m_nAfter = LastChild(req.m_nParent);
    }
    return true;
}

bool CXMLDocument::InsertNodeText(XMLInsertRequest& req)
{
    // Splices the markup into the text and moves the offsets, but makes no record; the caller does
    // that at req.m_nMarkupOffset. On failure nothing has changed.
    const int nParent = req.m_nParent;
    const bool bNoNewline = req.m_nFlags & XMLINS_NO_NEWLINE;
    const std::string_view newline = bNoNewline ? "" : "\r\n";
    if (nParent && IsEmptyElement(nParent))
        return OpenAndInsert(req, req.m_strMarkup + CString(newline.data()));
    int nOffset = req.m_nOffset;
    int nRemove = 0;
    std::string_view lead;
    // The old content is removed as text only. Its elements must have no records any more:
    // SetElementData refuses an element with children, and SetChildrenMarkup frees them first.
    if (req.m_nFlags & XMLINS_REPLACE_CONTENT) {
        nOffset = ContentStart(nParent);
        nRemove = ContentEnd(nParent) - nOffset;
    } else if (nParent && ContentStart(nParent) == ContentEnd(nParent)) {
        // '<p></p>': the new line goes onto a line of its own.
        nOffset = ContentStart(nParent);
        lead = newline;
    } else if (!bNoNewline) {
        nOffset = SkipSpaceToMarkup(nOffset);
    }
    const std::string_view markup = req.m_strMarkup.Str();
    if (!ReplaceText(nOffset, nRemove, {lead, markup, newline}))
        return false;
    // For "<p></p>" at offset 0 and the markup "<c/>": text goes in at 3, with 2 bytes of line
    // break in front and 2 behind. The offsets move by 8, p grows from 7 to 15, and c starts at 5,
    // behind the leading break.
    AdjustOffsets(nParent, nOffset, static_cast<int>(lead.size() + markup.size() + newline.size()) - nRemove);
    req.m_nMarkupOffset = nOffset + static_cast<int>(lead.size());
    return true;
}

// '<p/>' (its "/" replaced) or the start-tag-only '<p>' (before its ">") receives content and end tag.
bool CXMLDocument::OpenAndInsert(XMLInsertRequest& req, const CString& strText)
{
    const int nParent = req.m_nParent;
    const bool bUnended = Rec(nParent).m_nFlags & XMLELEM_UNENDED;
    const int nNameLength = ElementNameLength(nParent);
    CString strOpen = ">";
    if (!(req.m_nFlags & XMLINS_NO_NEWLINE))
        strOpen += "\r\n";
    const int nLead = strOpen.GetLength();
    strOpen += strText;
    strOpen += "</";
    strOpen += GetElementName(nParent);
    const XMLElementRecord& r = Rec(nParent);
    // The old ">" is not removed; it ends up closing the new end tag. For "<p/>" the "/" at offset
    // 2 is replaced by ">\r\n", the markup and "</p", and the old ">" follows. For an unended
    // "<p>" the same text goes in at offset 2 and nothing is removed.
    int nOffset = r.m_nStart + r.m_nStartTagLength - (bUnended ? 1 : 2);
    int nRemove = bUnended ? 0 : 1;
    if (!ReplaceText(nOffset, nRemove, strOpen))
        return false;
    AdjustOffsets(nParent, nOffset, strOpen.GetLength() - nRemove);
    XMLElementRecord& parent = Rec(nParent);
    // "<p/>" had 4 bytes and is now "<p>" with 3. An unended tag keeps its length. The end tag is
    // "</", the name and ">", hence the name's length plus 3.
    if (!bUnended)
        parent.m_nStartTagLength -= 1;
    parent.m_nFlags &= ~XMLELEM_UNENDED;
    parent.m_nEndTagLength = nNameLength + 3;
    req.m_nMarkupOffset = nOffset + nLead;
    return true;
}

bool CXMLDocument::CanReplace(int nRemove, int nInsert) const
{
    // Added up in long long, as the sum of two large ints could overflow before it is compared.
    return static_cast<long long>(m_strDoc.GetLength()) - nRemove + nInsert <= kMaxTextLength;
}

bool CXMLDocument::ReplaceText(int nOffset, int nRemove, const CString& strText)
{
    return ReplaceText(nOffset, nRemove, {std::string_view(strText.Str())});
}

// The tail moves once, however many pieces go in: an append moves only the end tags behind it.
bool CXMLDocument::ReplaceText(int nOffset, int nRemove, std::initializer_list<std::string_view> pieces)
{
    // The basic splice that the other edits go through. It changes the text, the modified flag and
    // the offset of a current node behind the change; the element offsets are left to
    // AdjustOffsets. The pieces must not point into m_strDoc, whose buffer can move when it grows.
    size_t nInsert = 0;
    for (std::string_view piece : pieces)
        nInsert += piece.size();
    if (!CanReplace(nRemove, static_cast<int>(std::min<size_t>(nInsert, INT_MAX))))
        return false;
    std::string& str = m_strDoc.Str();
    const size_t nAt = static_cast<size_t>(nOffset);
    const size_t nTail = str.size() - nAt - static_cast<size_t>(nRemove);
    const size_t nNewLength = str.size() - static_cast<size_t>(nRemove) + nInsert;
    try {
        // Growing is the step that can fail, so it comes before a byte is moved: on false the text
        // is as it was. The reserve adds half and 128 bytes, so a new length of 1000 gets room for
        // 1628, and a run of appends does not reallocate each time.
        if (nNewLength > str.capacity())
            str.reserve(
                static_cast<size_t>(std::min(static_cast<long long>(nNewLength) * 3 / 2 + 128, kMaxTextLength)));
        if (nNewLength > str.size())
            str.resize(nNewLength);
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    char* p = str.data();
    size_t nPut = 0;
    // When the text grows it already has its new length here; when it shrinks it still has the old
    // one and is cut afterwards. Cutting it first would lose the end of the tail.
    std::memmove(p + nAt + nInsert, p + nAt + static_cast<size_t>(nRemove), nTail);
    str.resize(nNewLength);
    for (std::string_view piece : pieces) {
        if (!piece.empty())
            std::memcpy(p + nAt + nPut, piece.data(), piece.size());
        nPut += piece.size();
    }
    m_nDocFlags |= XMLDOC_MODIFIED;
    Touch();
    // A current node behind the change moves with the text.
    if (m_nNodeLength && m_nNodeOffset >= nOffset + nRemove)
        m_nNodeOffset += static_cast<int>(nInsert) - nRemove;
    return true;
}

// nAnchor is the innermost element that encloses the change. Elements behind it move; the anchor and
// its ancestors grow. Only the elements that follow are visited: appending costs the depth.
void CXMLDocument::AdjustOffsets(int nAnchor, int nOffset, int nDelta)
{
    if (nDelta == 0)
        return;
    int nFirst = Rec(nAnchor).m_nFirstChild;
    // The records still hold the offsets from before the splice, so they are compared with nOffset
    // as it was. Going backwards from the last child, the loop stops at the first one in front of
    // the change.
    for (int c = nFirst ? Rec(nFirst).m_nPrev : 0; c && Rec(c).m_nStart >= nOffset; c = PrevSibling(c))
        ShiftSubtree(c, nDelta);
    for (int e = nAnchor;; e = Rec(e).m_nParent) {
        // The climb ends at record 0, whose length is that of the whole text. On each level the
        // later siblings of the ancestor lie behind the change and move too.
        Rec(e).m_nLength += nDelta;
        if (e == 0)
            break;
        for (int s = Rec(e).m_nNext; s; s = Rec(s).m_nNext)
            ShiftSubtree(s, nDelta);
    }
}

// Moves the starts of nPos and all below it, and nothing beside it. Lengths are counted from the
// start and stay. The walk climbs by the parent links instead of recursing.
void CXMLDocument::ShiftSubtree(int nPos, int nDelta)
{
    int e = nPos;
    for (;;) {
        Rec(e).m_nStart += nDelta;
        if (Rec(e).m_nFirstChild) {
            e = Rec(e).m_nFirstChild;
            continue;
        }
        while (e != nPos && !Rec(e).m_nNext)
            e = Rec(e).m_nParent;
        if (e == nPos)
            return;
        e = Rec(e).m_nNext;
    }
}

// ---------------------------------------------------------------------------------------------------
// Editing: elements and nodes

BOOL CXMLDocument::InsertElement(const char* pszName, const char* pszText, int nFlags)
{
    const bool bText = pszText && *pszText;
    // A start tag without an end tag cannot enclose a text, so that combination is refused before
    // anything is written.
    if (!IsValidName(pszName) || (bText && (nFlags & XMLINS_START_TAG_ONLY)))
        return FALSE;
    XMLInsertRequest req;
    if (!PrepareInsert(nFlags, req))
        return FALSE;
    const std::string_view name(pszName);
    const int n = static_cast<int>(name.size());
    int nStartTag = n + 2;
    int nEndTag = 0;
    int nElementFlags = 0;
    // Built in one string: the writers of a project file insert a million of these.
    std::string& markup = req.m_strMarkup.Str();
    // The name twice and the five characters of "<></>", plus the text with a little room for
    // references: "<b>x</b>" needs 2 + 5 + 1.
    markup.reserve(2 * name.size() + 5 + (bText ? std::strlen(pszText) + 8 : 0));
    markup += '<';
    markup += name;
    if (bText) {
        markup += '>';
        if (nFlags & XMLINS_CDATA)
            markup += CDataMarkup(pszText).Str();
        else
            AppendEscaped(markup, pszText, nFlags);
        markup += "</";
        markup += name;
        markup += '>';
        nEndTag = n + 3;
    } else if (nFlags & XMLINS_START_TAG_ONLY) {
        markup += '>';
        nElementFlags = XMLELEM_UNENDED;
    } else {
        markup += (nFlags & XMLINS_SPACE_BEFORE_SLASH) ? " />" : "/>";
        nStartTag = static_cast<int>(markup.size());
    }
    if (!InsertNodeText(req))
        return FALSE;
    // The record is made and linked after the offsets were adjusted. It already has its final
    // start, and had it been in the tree earlier, AdjustOffsets would have moved it once more.
    int nPos = AllocElementRecord();
    XMLElementRecord& r = Rec(nPos);
    r.m_nStart = req.m_nMarkupOffset;
    r.m_nLength = req.m_strMarkup.GetLength();
    r.m_nStartTagLength = nStartTag;
    r.m_nEndTagLength = nEndTag;
    r.m_nFlags = nElementFlags;
    LinkElement(req.m_nParent, req.m_nAfter, nPos);
    SelectInsertedElement(nPos, nFlags);
    ClearNode();
    return TRUE;
}

BOOL CXMLDocument::InsertElementInt(const char* pszName, int nValue, int nFlags)
{
    return InsertElement(pszName, IntText(nValue), nFlags);
}

// Markup that would end the node early is refused, so the text and the index cannot drift apart.
bool CXMLDocument::BuildNodeMarkup(int nType, const char* pszText, CString& strMarkup) const
{
    const char* psz = pszText ? pszText : "";
    switch (nType) {
    case XMLNODE_ELEMENT:
        if (!IsValidName(psz))
            return false;
        strMarkup = "<" + CString(psz) + "/>";
        return true;
    case XMLNODE_TEXT:
    case XMLNODE_WHITESPACE:
        strMarkup = EscapeText(psz, 0);
        return true;
    case XMLNODE_CDATA:
        return WrapNodeText(psz, "<![CDATA[", "]]>", strMarkup);
    case XMLNODE_PI:
        return WrapNodeText(psz, "<?", "?>", strMarkup);
    case XMLNODE_COMMENT:
        return WrapNodeText(psz, "<!--", "-->", strMarkup);
    case XMLNODE_DOCTYPE:
        strMarkup = psz;
        return true;
    default:
        return false;
    }
}

BOOL CXMLDocument::InsertNode(int nType, const char* pszText, int nFlags)
{
    XMLInsertRequest req;
    if (!BuildNodeMarkup(nType, pszText, req.m_strMarkup) || req.m_strMarkup.IsEmpty())
        return FALSE;
    // A line break put behind text or CDATA would become part of the element's data, so none is
    // added there. An element inserted as a node gets none either.
    if (nType != XMLNODE_PI && nType != XMLNODE_COMMENT && nType != XMLNODE_DOCTYPE)
        nFlags |= XMLINS_NO_NEWLINE;
    if (!PrepareInsert(nFlags, req) || !InsertNodeText(req))
        return FALSE;
    if (nType == XMLNODE_ELEMENT) {
        int nPos = AllocElementRecord();
        XMLElementRecord& r = Rec(nPos);
        r.m_nStart = req.m_nMarkupOffset;
        r.m_nLength = r.m_nStartTagLength = req.m_strMarkup.GetLength();
        LinkElement(req.m_nParent, req.m_nAfter, nPos);
        SelectInsertedElement(nPos, nFlags);
        ClearNode();
        return TRUE;
    }
    if (nFlags & XMLINS_CHILD) {
        // The node lies inside the current element: the cursor goes down to its level.
        m_nParent = m_nCurrent;
        // The element in front of the node becomes the current one, the same rule FindNextNode
        // follows.
        m_nCurrent = req.m_nAfter;
    }
    m_nChild = 0;
    m_nNodeType = nType;
    m_nNodeOffset = req.m_nMarkupOffset;
    m_nNodeLength = req.m_strMarkup.GetLength();
    return TRUE;
}

// ---------------------------------------------------------------------------------------------------
// Editing: attributes and text

BOOL CXMLDocument::SetAttributeAt(int nPos, const char* pszName, const char* pszValue)
{
    XMLToken token(m_strDoc, m_nDocFlags);
    int nAnchor = 0;
    if (!IsValidName(pszName) || !FindTagOfCursor(nPos, token, nAnchor))
        return FALSE;
    const char* s = m_strDoc;
    CString strQuoted = "\"" + EscapeText(pszValue ? pszValue : "", XMLINS_ESCAPE_QUOTES) + "\"";
    int nOffset;
    int nRemove = 0;
    CString strText;
    // Three forms of an existing attribute are told apart. In <a b="1"> the value starts at 6, so
    // 3 bytes from offset 5 go, quotes included. In <a b=1> just the value is replaced and gets
    // quotes. In <a b>, which has no value, an equals sign and the value are put behind the name.
    if (XMLToken_FindAttribute(token, pszName, 0)) {
        int nAfterName = token.m_nNameEnd + 1;
        int q = nAfterName;
        while (XMLIsSpace(s[q]) && q < token.m_nValueStart)
            ++q;
        if (token.m_nFlags & XMLTOKEN_QUOTED) {
            // The old value with its quotes (the closing one may be missing in a broken tag).
            nOffset = token.m_nValueStart - 1;
            int nEnd = token.m_nValueStart + token.m_nValueLength;
            nRemove = nEnd - nOffset + (s[nEnd] == s[nOffset] ? 1 : 0);
            strText = strQuoted;
        } else if (s[q] == '=') {
            nOffset = token.m_nValueStart;
            nRemove = token.m_nValueLength;
            strText = strQuoted;
        } else {
            nOffset = nAfterName;
            strText = "=" + strQuoted;
        }
    } else {
        // The failed search has stopped where a further attribute would stand. Going back over the
        // white space puts the new one directly behind what is there, and the old space stays
        // behind it.
        nOffset = token.m_nNext;
        while (nOffset > 0 && XMLIsSpace(s[nOffset - 1]))
            --nOffset;
        strText = " " + CString(pszName) + "=" + strQuoted;
    }
    return EditTag(nPos, nAnchor, nOffset, nRemove, strText);
}

// Splices an attribute edit into the tag of an element (or the current instruction). An element's
// tag must still read as one start tag of the same kind: in '<a b/>' or '<a x[/>' the "/" does not
// make the element empty, and an edit in front of it would.
BOOL CXMLDocument::EditTag(int nPos, int nAnchor, int nOffset, int nRemove, const CString& strText)
{
    // Tries the edit on a copy of the tag first, so a refused edit leaves the document untouched.
    // The tag must come out as one element token over its full length and be empty or not as
    // before. A processing instruction is not checked this way.
    if (!m_nNodeLength) {
        const XMLElementRecord& r = Rec(nPos);
        CString strTag = m_strDoc.Mid(r.m_nStart, r.m_nStartTagLength);
        strTag.Str().replace(static_cast<size_t>(nOffset - r.m_nStart), static_cast<size_t>(nRemove), strText.Str());
        XMLToken token(strTag, m_nDocFlags);
        XMLNodeInfo node;
        // IsEmptyElement also holds for an element that has lost its end tag, but its tag has no
        // "/", so it must not be expected to read as empty.
        bool bWasEmpty = IsEmptyElement(nPos) && !(r.m_nFlags & XMLELEM_UNENDED);
        if (XMLToken_NextNode(token, node) != XMLNODE_ELEMENT || node.m_nLength != strTag.GetLength() ||
            ((node.m_nFlags & XMLNODEINFO_EMPTY) != 0) != bWasEmpty)
            return FALSE;
    }
    if (!ReplaceText(nOffset, nRemove, strText))
        return FALSE;
    int nDelta = strText.GetLength() - nRemove;
    AdjustOffsets(nAnchor, nOffset, nDelta);
    // With the element as anchor its children and its full length have been adjusted already; the
    // length of the start tag is not known there and is added here. For an instruction the length
    // of the node grows instead.
    if (m_nNodeLength)
        m_nNodeLength += nDelta;
    else
        Rec(nPos).m_nStartTagLength += nDelta;
    return TRUE;
}

BOOL CXMLDocument::SetAttributeIntAt(int nPos, const char* pszName, int nValue)
{
    return SetAttributeAt(nPos, pszName, IntText(nValue));
}

BOOL CXMLDocument::RemoveAttributeAt(int nPos, const char* pszName)
{
    XMLToken token(m_strDoc, m_nDocFlags);
    int nAnchor = 0;
    if (!IsValidName(pszName) || !FindTagOfCursor(nPos, token, nAnchor) || !XMLToken_FindAttribute(token, pszName, 0))
        return FALSE;
    const char* s = m_strDoc;
    int nStart = token.m_nNameStart;
    // The white space in front of the name goes with the attribute: removing b from <a b="1"
    // c="2"/> leaves <a c="2"/>.
    while (XMLIsSpace(s[nStart - 1]))
        --nStart;
    int nEnd = token.m_nNext;  // behind the value, its closing quote included
    return EditTag(nPos, nAnchor, nStart, nEnd - nStart, CString());
}

BOOL CXMLDocument::SetElementData(int nPos, const char* pszText, int nFlags)
{
    if (nPos == m_nCurrent && m_nNodeLength) {
        CString strMarkup;
        // An empty result is refused, because a node of length zero is how the cursor says that it
        // stands on no node.
        if (!BuildNodeMarkup(m_nNodeType, pszText, strMarkup) || strMarkup.IsEmpty())
            return FALSE;
        int nOffset = m_nNodeOffset;
        int nOld = m_nNodeLength;
        if (!ReplaceText(nOffset, nOld, strMarkup))
            return FALSE;
        AdjustOffsets(m_nParent, nOffset, strMarkup.GetLength() - nOld);
        m_nNodeLength = strMarkup.GetLength();
        return TRUE;
    }
    // Replacing the content would remove the text of the child elements while their records stayed
    // behind. SetChildrenMarkup is the way for such elements.
    if (!IsElement(nPos) || Rec(nPos).m_nFirstChild)
        return FALSE;
    XMLInsertRequest req;
    req.m_nParent = nPos;
    req.m_nFlags = XMLINS_REPLACE_CONTENT | XMLINS_NO_NEWLINE;
    // A null or empty text empties the element; "<p/>" becomes "<p></p>" by this, as
    // InsertNodeText opens an empty parent first.
    req.m_strMarkup = (nFlags & XMLINS_CDATA) ? CDataMarkup(pszText) : EscapeText(pszText, nFlags);
    if (!InsertNodeText(req))
        return FALSE;
    Rec(nPos).m_nFlags &= ~XMLELEM_ERROR;
    return TRUE;
}

BOOL CXMLDocument::SetElementDataInt(int nPos, int nValue)
{
    return SetElementData(nPos, IntText(nValue), 0);
}

// ---------------------------------------------------------------------------------------------------
// Editing: removal

// Removes the element's text (with the line break behind it) and its records; returns the previous
// sibling.
int CXMLDocument::RemoveElementText(int nPos, bool bWithSpace)
{
    // Range and parent are read first, since the record is gone afterwards. The element must be
    // unlinked before the offsets are adjusted, or it would be moved along with the elements
    // behind it. For "<a/>\r\n<b/>" the removal of a takes 6 bytes and b moves from 6 to 0.
    int nStart = Rec(nPos).m_nStart;
    int nEnd = bWithSpace ? SkipSpaceToMarkup(End(nPos)) : End(nPos);
    int nParent = Rec(nPos).m_nParent;
    (void)ReplaceText(nStart, nEnd - nStart, CString());  // a removal never grows the text
    int nPrev = UnlinkElement(nPos);
    CompactSavedPositions();
    AdjustOffsets(nParent, nStart, nStart - nEnd);
    return nPrev;
}

BOOL CXMLDocument::RemoveCurrentElement()
{
    if (!m_nCurrent || m_nNodeLength)
        return FALSE;
    // The cursor goes back to the previous sibling, or to none. A following FindNextElement thus
    // finds the element that came behind the removed one, so a loop that finds and removes skips
    // nothing.
    m_nCurrent = RemoveElementText(m_nCurrent, true);
    m_nChild = 0;
    ClearNode();
    return TRUE;
}

BOOL CXMLDocument::RemoveChildElement()
{
    if (!m_nChild)
        return FALSE;
    m_nChild = RemoveElementText(m_nChild, true);
    ClearNode();
    return TRUE;
}

BOOL CXMLDocument::RemoveCurrentNode()
{
    if (!m_nCurrent && !m_nNodeLength)
        return FALSE;
    int nOffset;
    int nPrevElement;
    bool bLoneEndTag = false;
    if (m_nNodeLength) {
        nOffset = m_nNodeOffset;
        bLoneEndTag = m_nNodeType == XMLNODE_LONE_END_TAG;
        int nLength = m_nNodeLength;
        m_nNodeLength = 0;
        (void)ReplaceText(nOffset, nLength, CString());
        AdjustOffsets(m_nParent, nOffset, -nLength);
        nPrevElement = m_nCurrent;
    } else {
        nOffset = Rec(m_nCurrent).m_nStart;
        // White space behind the element is kept here, because in a walk over nodes it is a node
        // of its own.
        nPrevElement = RemoveElementText(m_nCurrent, false);
    }
    SelectNodeBefore(nPrevElement, nOffset);
    // The lone end tag may have been the one fault in the parent. The mark is taken off when a new
    // scan finds no other.
    if (bLoneEndTag && ContentScansCleanly(m_nParent))
        Rec(m_nParent).m_nFlags &= ~XMLELEM_ERROR;
    return TRUE;
}

// The cursor goes to the last node between nPrevElement (or the start of the parent's content) and
// nOffset, or onto nPrevElement when there is none.
void CXMLDocument::SelectNodeBefore(int nPrevElement, int nOffset)
{
    m_nCurrent = nPrevElement;
    m_nChild = 0;
    ClearNode();
    XMLToken token(m_strDoc, m_nDocFlags, nPrevElement ? End(nPrevElement) : ContentStart(m_nParent));
    XMLNodeInfo node;
    while (token.m_nNext < nOffset) {
        // A node that reaches over nOffset is not taken. When the comment is removed from
        // "x<!--c-->y" the text reads as one node "xy", which lies on both sides, so the cursor
        // stays on the element before it.
        int nType = ToNodeType(XMLToken_NextNode(token, node));
        if (nType == XMLTOKEN_END || nType == XMLNODE_ELEMENT || node.m_nStart + node.m_nLength > nOffset)
            break;
        m_nNodeType = nType;
        m_nNodeOffset = node.m_nStart;
        m_nNodeLength = node.m_nLength;
    }
}

// No lone end tag and no broken markup among the element's own nodes.
bool CXMLDocument::ContentScansCleanly(int nPos) const
{
    if (nPos && IsEmptyElement(nPos))
        return true;
    const int nEnd = ContentEnd(nPos);
    int nChild = Rec(nPos).m_nFirstChild;
    XMLToken token(m_strDoc, m_nDocFlags, ContentStart(nPos));
    XMLNodeInfo node;
    while (token.m_nNext < nEnd) {
        int nType = XMLToken_NextNode(token, node);
        if (nType == XMLTOKEN_END)
            break;
        if (nType == XMLTOKEN_END_TAG || nType == XMLTOKEN_ERROR)
            return false;
        // An indexed child is stepped over as a whole: faults inside it are marked on its own
        // record and do not count for nPos.
        if (nType == XMLNODE_ELEMENT && nChild) {
            token.m_nNext = std::max(token.m_nNext, End(nChild));
            nChild = Rec(nChild).m_nNext;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Editing: paths and fragments

BOOL CXMLDocument::SetDataByPath(const char* pszPath, const char* pszText, int nFlags)
{
    if (!pszPath)
        return FALSE;
    // Just a path from the root can create what is missing. A relative path or "//name" has to
    // find an existing element.
    if (pszPath[0] == '/' && pszPath[1] != '/')
        return SetDataByAbsolutePath(pszPath + 1, pszText, nFlags);
    return FindNextElement(pszPath) && SetElementData(m_nCurrent, pszText, nFlags);
}

bool CXMLDocument::SetDataByAbsolutePath(const char* pszSteps, const char* pszText, int nFlags)
{
    // Follows the path one step at a time and keeps the deepest element found. For "/a/b/c" with
    // just a present, the rest "b/c" is handed to CreatePath below a. An empty path, a trailing
    // "/" and an empty step in the middle are refused.
    size_t nLength = std::strlen(pszSteps);
    if (nLength == 0 || pszSteps[nLength - 1] == '/')
        return false;
    int nParent = 0;
    for (const char* p = pszSteps; *p;) {
        const char* pEnd = SkipToAny(p, "/");
        if (pEnd == p)
            return false;
        int nFound = FindElementByPath(nParent, 0, CString(p, static_cast<int>(pEnd - p)));
        if (!nFound)
            return CreatePath(nParent, p, pszText, nFlags);
        nParent = nFound;
        p = *pEnd ? pEnd + 1 : pEnd;
    }
    if (!nParent || !SetCursor(Rec(nParent).m_nParent, nParent, 0))
        return false;
    return SetElementData(nParent, pszText, nFlags);
}

// Creates the missing steps as nested last children, the last one with the text; every name is
// checked before anything is written.
bool CXMLDocument::CreatePath(int nParent, const char* pszSteps, const char* pszText, int nFlags)
{
    // A missing step with a predicate cannot be created: a name alone does not tell which number
    // or attribute the new element would need.
    if (std::strchr(pszSteps, '['))
        return false;
    std::vector<CString> names;
    for (const char* p = pszSteps; *p;) {
        const char* pEnd = SkipToAny(p, "/");
        names.emplace_back(p, static_cast<int>(pEnd - p));
        if (!IsValidName(names.back()))
            return false;
        p = *pEnd ? pEnd + 1 : pEnd;
    }
    // Passes on the flags that shape the text. Those for the place are dropped, because each step
    // sets its own place below; the steps before the last are written with default flags.
    const int nTextFlags = nFlags &
        (XMLINS_CDATA | XMLINS_NO_NEWLINE | XMLINS_SPACE_BEFORE_SLASH | XMLINS_KEEP_REFERENCES | XMLINS_ESCAPE_QUOTES);
    int nAt = nParent;
    for (size_t i = 0; i < names.size(); ++i) {
        bool bLast = i + 1 == names.size();
        const char* psz = bLast ? pszText : nullptr;
        int nInsertFlags = bLast ? nTextFlags : 0;
        if (nAt == 0) {
            // The cursor is put on the last top element, or on the last child of nAt, so that
            // InsertElement appends behind it. The new element is then found in m_nCurrent or
            // m_nChild, by the same choice.
            m_nParent = 0;
            m_nCurrent = LastChild(0);
        } else {
            m_nParent = Rec(nAt).m_nParent;
            m_nCurrent = nAt;
            m_nChild = LastChild(nAt);
            nInsertFlags |= XMLINS_CHILD;
        }
        ClearNode();
        if (!InsertElement(names[i], psz, nInsertFlags))
            return false;
        nAt = nAt == 0 ? m_nCurrent : m_nChild;
    }
    return SetCursor(Rec(nAt).m_nParent, nAt, 0);
}

// Parses a fragment under a temporary record of the given level; the document's result text stays.
bool CXMLDocument::ParseFragment(const CString& strFragment, int nLevel, int& nTemp)
{
    // The records get offsets within the fragment and hang below a temporary record that is not
    // linked into the tree, so an edit of the document does not move them. The caller must pass
    // nTemp on to AdoptFragment or free it. The result text is saved because ParseElement empties
    // it.
    CString strResult = m_strResult;
    nTemp = AllocElementRecord();
    Rec(nTemp).m_nLevel = nLevel;
    Rec(nTemp).m_nLength = strFragment.GetLength();
    XMLToken token(strFragment, m_nDocFlags);
    ParseElement(nTemp, token);
    m_strResult = strResult;
    return !(Rec(nTemp).m_nFlags & XMLELEM_ERROR_BELOW);
}

// Moves the fragment's top elements, shifted into the text, behind nAfter under nParent.
void CXMLDocument::AdoptFragment(int nTemp, int nParent, int nAfter, int nShift)
{
    for (int c = Rec(nTemp).m_nFirstChild; c;) {
        // LinkElement overwrites the sibling link, so the next one is read first. nShift turns
        // offsets of the fragment into offsets of the document.
        int nNext = Rec(c).m_nNext;
        ShiftSubtree(c, nShift);
        LinkElement(nParent, nAfter, c);
        nAfter = c;
        c = nNext;
    }
    // Without this the freed temporary record would still point to children that now have another
    // parent.
    Rec(nTemp).m_nFirstChild = 0;
    FreeElementRecord(nTemp);
}

BOOL CXMLDocument::AppendChildrenOf(const CXMLDocument& part)
{
    const int nParent = m_nCurrent;
    const int nPartParent = part.m_nCurrent;
    if (!nParent || m_nNodeLength || !nPartParent)
        return FALSE;
    const int nPartFirst = part.Rec(nPartParent).m_nFirstChild;
    if (!nPartFirst)
        return TRUE;
    // One insert of all the children's markup, white space between them included, places and spaces them
    // as inserting each behind the one before does.
    const int nPartFrom = part.Rec(nPartFirst).m_nStart;
    // With the child cursor on the last child, PrepareInsert places the markup behind it.
    m_nChild = LastChild(nParent);
    XMLInsertRequest req;
    if (!PrepareInsert(XMLINS_CHILD, req))
        return FALSE;
    req.m_strMarkup = CString(std::string_view(part.m_strDoc.GetString() + nPartFrom,
                                               static_cast<size_t>(part.End(part.LastChild(nPartParent)) - nPartFrom)));
    if (!InsertNodeText(req))
        return FALSE;
    // The shift is the same for all records, as their markup went in as one piece: first child at
    // 20 in the part and at 105 here means 85 for each of them.
    CopyPartRecords(part, nPartParent, nParent, req.m_nMarkupOffset - nPartFrom);
    m_nChild = LastChild(nParent);
    ClearNode();
    return TRUE;
}

// The part's records below nPartParent become new records here: links renumbered,
// offsets shifted into this text, levels those of their new place; the top ones go behind nParent's last.
void CXMLDocument::CopyPartRecords(const CXMLDocument& part, int nPartParent, int nParent, int nShift)
{
    // The map leads from a record of the part to its new number here and gives 0 for records that
    // are not copied. All numbers are handed out before the first record is written, as links may
    // point to records that come later in the list, and growing the index would make the reference
    // held below dangle.
    const std::vector<int> order = part.SubtreeRecords(nPartParent);
    std::vector<int> map(static_cast<size_t>(part.m_nUsedRecords), 0);
    AllocRecordsFor(order, map);
    auto renumbered = [&](int nPos) { return map[static_cast<size_t>(nPos)]; };  // the part's parent: 0
    const int nLevelShift = Rec(nParent).m_nLevel - part.Rec(nPartParent).m_nLevel;
    for (int e : order) {
        const XMLElementRecord& from = part.Rec(e);
        XMLElementRecord& to = Rec(renumbered(e));
        to = from;
        to.m_nStart += nShift;
        to.m_nLevel += nLevelShift;
        to.m_nFirstChild = renumbered(from.m_nFirstChild);
        to.m_nParent = renumbered(from.m_nParent);
        to.m_nNext = renumbered(from.m_nNext);
        to.m_nPrev = renumbered(from.m_nPrev);
    }
    int nAfter = LastChild(nParent);
    // The copied top elements still have 0 as parent and links among themselves. LinkElement sets
    // them anew, one behind the other, after the children that are already there.
    for (int c = part.Rec(nPartParent).m_nFirstChild; c; c = part.Rec(c).m_nNext) {
        LinkElement(nParent, nAfter, renumbered(c));
        nAfter = renumbered(c);
    }
}

std::vector<int> CXMLDocument::SubtreeRecords(int nPos) const
{
    std::vector<int> order;
    // The one top element of a document without free records holds every record behind its own.
    if (nPos == 1 && m_nFreeCount == 0 && Rec(0).m_nFirstChild == 1 && !Rec(1).m_nNext) {
        // With 5 used records these are 2, 3 and 4. The numbers need not be in document order,
        // since the copy uses the list just to number and fill the records.
        order.resize(static_cast<size_t>(m_nUsedRecords - 2));
        std::iota(order.begin(), order.end(), 2);
        return order;
    }
    for (int e = Rec(nPos).m_nFirstChild; e && e != nPos;) {
        order.push_back(e);
        if (Rec(e).m_nFirstChild) {
            e = Rec(e).m_nFirstChild;
            continue;
        }
        while (e != nPos && !Rec(e).m_nNext)
            e = Rec(e).m_nParent;
        if (e != nPos)
            e = Rec(e).m_nNext;
    }
    return order;
}

// A record for each of the part's: without free records here they come as one run behind the used ones,
// which spares a run of thousands the free-list and growth checks of each.
void CXMLDocument::AllocRecordsFor(const std::vector<int>& order, std::vector<int>& map)
{
    if (m_nFreeCount != 0) {
        for (int e : order)
            map[static_cast<size_t>(e)] = AllocElementRecord();
        return;
    }
    const int nNeeded = m_nUsedRecords + static_cast<int>(order.size());
    // One call adds at most one page, so a large need takes several rounds.
    while (m_nAllocRecords < nNeeded)
        GrowElementIndex(nNeeded);
    Touch();
    // These numbers are given out without resetting the records, so the caller must write each one
    // in full, as CopyPartRecords does.
    for (int e : order)
        map[static_cast<size_t>(e)] = m_nUsedRecords++;
}

BOOL CXMLDocument::SetChildrenMarkup(const char* pszMarkup)
{
    if (!m_nCurrent || m_nNodeLength)
        return FALSE;
    const int nPos = m_nCurrent;
    const CString strFragment(pszMarkup ? pszMarkup : "");
    // Checked before the old children are freed, so that a fragment too long for the text is
    // refused with the element still whole.
    if (!CanReplace(ContentEnd(nPos) - ContentStart(nPos), strFragment.GetLength() + 3))
        return FALSE;
    for (int c = Rec(nPos).m_nFirstChild; c;) {
        int nNext = Rec(c).m_nNext;
        FreeSubtree(c);
        c = nNext;
    }
    Rec(nPos).m_nFirstChild = 0;
    // Directly after freeing, as the parse below reuses the freed numbers.
    CompactSavedPositions();
    int nTemp = 0;
    bool bClean = ParseFragment(strFragment, Rec(nPos).m_nLevel + 1, nTemp);
    XMLInsertRequest req;
    req.m_nParent = nPos;
    req.m_nFlags = XMLINS_REPLACE_CONTENT | XMLINS_NO_NEWLINE;
    req.m_strMarkup = strFragment;
    if (!InsertNodeText(req)) {
        FreeSubtree(nTemp);
        return FALSE;
    }
    // The fragment goes in from its first byte, so its offsets move by exactly the place where it
    // landed.
    AdoptFragment(nTemp, nPos, 0, req.m_nMarkupOffset);
    // A faulty fragment is put in as well; FALSE and the mark on the element tell of it. A clean
    // one replaces the whole content, so an older mark no longer applies.
    if (bClean)
        Rec(nPos).m_nFlags &= ~XMLELEM_ERROR;
    else
        Rec(nPos).m_nFlags |= XMLELEM_ERROR;
    m_nChild = 0;
    ClearNode();
    return bClean;
}

BOOL CXMLDocument::InsertMarkup(const char* pszMarkup, int nFlags)
{
    XMLInsertRequest req;
    if (!pszMarkup || !PrepareInsert(nFlags & ~XMLINS_REPLACE_CONTENT, req))
        return FALSE;
    const int nParent = req.m_nParent;
    const CString strFragment(pszMarkup);
    int nTemp = 0;
    bool bClean = ParseFragment(strFragment, nParent ? Rec(nParent).m_nLevel + 1 : 0, nTemp);
    const int nFirst = Rec(nTemp).m_nFirstChild;
    int nShift = 0;
    bool bResult = false;
    if (bClean && nFirst) {
        // Just the span from the first to the last element is inserted, without text around it.
        // For "  <b/> " that starts at 2, so the shift begins with -2; with the markup landing at
        // 50 it is 48, and b starts at 50. TRUE is given for exactly one top element; several go
        // in too, with FALSE.
        int nLast = LastChild(nTemp);
        int nFrom = Rec(nFirst).m_nStart;
        req.m_strMarkup = strFragment.Mid(nFrom, End(nLast) - nFrom);
        nShift = -nFrom;
        bResult = nFirst == nLast;
    } else if (bClean) {
        // A clean fragment without elements inserts nothing. The temporary record has no children
        // and is freed alone.
        FreeElementRecord(nTemp);
        return FALSE;
    } else {
        // A faulty fragment goes in byte for byte, as its offsets then need no shift of their own.
        req.m_strMarkup = strFragment;
        req.m_nFlags |= XMLINS_NO_NEWLINE;
    }
    if (req.m_strMarkup.IsEmpty() || !InsertNodeText(req)) {
        FreeSubtree(nTemp);
        return FALSE;
    }
    AdoptFragment(nTemp, nParent, req.m_nAfter, nShift + req.m_nMarkupOffset);
    if (!bClean)
        Rec(nParent).m_nFlags |= XMLELEM_ERROR;
    if (nFirst)
        SelectInsertedElement(nFirst, nFlags);
    ClearNode();
    return bResult;
}

// ---------------------------------------------------------------------------------------------------
// Files and encodings

namespace {

// "utf8" without the hyphen is no registered name, but files in the wild declare it and mean UTF-8.
bool DeclaresUtf8OrNothing(const CString& strEncoding)
{
    return strEncoding.IsEmpty() || strEncoding.Left(5).CompareNoCase("UTF-8") == 0 ||
        strEncoding.CompareNoCase("UTF8") == 0;
}

CString UnconvertedNote(int nUnconverted)
{
    CString str;
    if (nUnconverted > 0)
        str.Format(kUnconverted, nUnconverted);
    return str;
}

}  // namespace

// Reads into local variables first: when the file cannot be read, the old document, its flags and
// its index stay, and just the result text changes. ParseDocument joins the report set here with
// its own message.
BOOL CXMLDocument::LoadFile(const char* pszPath)
{
    CString strText;
    CString strResult;
    int nFlags = m_nDocFlags;
    int nUnconverted = 0;
    if (!ReadFileText(pszPath, strText, &strResult, &nFlags, &nUnconverted)) {
        m_strResult = strResult;
        return FALSE;
    }
    m_strDoc = std::move(strText);
    m_nDocFlags = nFlags;
    m_nUnconverted = nUnconverted;
    m_strResult = strResult;
    return ParseDocument();
}

BOOL CXMLDocument::SaveFile(const char* pszPath)
{
    // The flags remember which byte order mark the loaded file had, so it is written back in the
    // same form.
    int nFlags = m_nDocFlags;
    return WriteFileText(pszPath, m_strDoc, &m_strResult, &nFlags);
}

BOOL CXMLDocument::ReadFileText(const char* pszPath, CString& strText, CString* pstrResult, int* pnFlags,
                                int* pnUnconverted)
{
    auto fail = [&] {
        if (pstrResult)
            *pstrResult = GetFileErrorText();
        return FALSE;
    };
    std::string bytes;
    if (!CRegularFileReader::ReadFile(pszPath, bytes, static_cast<size_t>(kMaxTextLength)))
        return fail();
    int nFlags = pnFlags ? *pnFlags : 0;
    int nUnconverted = 0;
    CString strResult;
    auto b = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    // The mark FF FE decides for UTF-16 with the low byte first. Units are put together byte by
    // byte, so the machine's own order does not matter: 41 00 gives 0x0041. An odd last byte is
    // dropped, so 7 bytes hold 2 units.
    if (bytes.size() >= 2 && b(0) == 0xFF && b(1) == 0xFE) {
        nFlags = (nFlags | XMLDOC_UTF16LE) & ~XMLDOC_UTF8_BOM;
        std::u16string wide((bytes.size() - 2) / 2, u'\0');
        for (size_t i = 0; i < wide.size(); ++i)
            wide[i] = static_cast<char16_t>(b(2 + 2 * i) | (b(3 + 2 * i) << 8));
        strText = CString(CCodePage::FromUtf16(wide, &nUnconverted));
        strResult.Format(kWideRead, kUtf16Mark, static_cast<int>(wide.size()), strText.GetLength());
    } else {
        bool bMark = bytes.size() >= 3 && b(0) == 0xEF && b(1) == 0xBB && b(2) == 0xBF;
        // Clears both marks, as the flags passed in may come from a file loaded before.
        nFlags &= ~(XMLDOC_UTF16LE | XMLDOC_UTF8_BOM);
        if (bMark) {
            nFlags |= XMLDOC_UTF8_BOM;
            bytes.erase(0, 3);
        }
        CString strBytes(std::move(bytes));
        const int nBytes = strBytes.GetLength();
        // Without a declared encoding the bytes are taken as UTF-8, the default of XML. With
        // another name they are taken as code-page text and left as they are.
        if (DeclaresUtf8OrNothing(GetDeclaredEncoding(strBytes)))
            strText = XMLUtf8ToCodePage(strBytes, &nUnconverted);
        else
            strText = std::move(strBytes);
        strResult.Format(kBytesRead, bMark ? kUtf8Mark : "", nBytes);
    }
    nUnconverted += CountUnholdableReferences(strText);
    strResult += UnconvertedNote(nUnconverted);
    if (pstrResult)
        *pstrResult = strResult;
    if (pnFlags)
        *pnFlags = nFlags;
    if (pnUnconverted)
        *pnUnconverted = nUnconverted;
    return TRUE;
}

BOOL CXMLDocument::WriteFileText(const char* pszPath, const CString& strText, CString* pstrResult, int* pnFlags)
{
    const int nFlags = pnFlags ? *pnFlags : 0;
    std::string bytes;
    std::string_view mark;
    std::string_view body;
    CString strResult;
    if (nFlags & XMLDOC_UTF16LE) {
        std::u16string wide = CCodePage::ToUtf16(strText.Str());
        bytes.reserve(2 + 2 * wide.size());
        bytes += "\xFF\xFE";
        for (char16_t ch : wide) {
            bytes += static_cast<char>(ch & 0xFF);
            bytes += static_cast<char>(ch >> 8);
        }
        // body and mark are views, so the buffers behind them must not change before the file is
        // written. For UTF-16 the mark is already part of bytes and mark stays empty.
        body = bytes;
        strResult.Format(kWideWritten, strText.GetLength(), kUtf16Mark, static_cast<int>(wide.size()));
    } else {
        const bool bMark = nFlags & XMLDOC_UTF8_BOM;
        if (bMark)
            mark = "\xEF\xBB\xBF";
        // A code-page text goes out as it is, with no copy of a file's worth of bytes.
        if (DeclaresUtf8OrNothing(GetDeclaredEncoding(strText))) {
            bytes = std::move(XMLCodePageToUtf8(strText).Str());
            body = bytes;
        } else {
            body = strText.Str();
        }
        strResult.Format(kBytesRead, bMark ? kUtf8Mark : "", static_cast<int>(body.size()));
    }
    CAtomicFileWriter writer(pszPath ? pszPath : "");
    if (!pszPath || !writer.Open() || !writer.Write(mark.data(), mark.size()) ||
        !writer.Write(body.data(), body.size()) || !writer.Commit()) {
        // GetFileErrorText reads errno, so the writer's error is put there. A null path is
        // reported as a missing file.
        errno = pszPath ? writer.GetErrno() : ENOENT;
        if (pstrResult)
            *pstrResult = GetFileErrorText();
        return FALSE;
    }
    if (pstrResult)
        *pstrResult = strResult;
    return TRUE;
}

// Cuts out a declaration that opens the text's first markup and parses it as a tiny document of
// its own, to read the attribute with the usual code. That parse fails for want of a root element,
// which does not matter here. Without a declaration, or with an unclosed one, the result is empty.
CString CXMLDocument::GetDeclaredEncoding(const char* pszText)
{
    const char* pOpen = pszText ? std::strchr(pszText, '<') : nullptr;
    if (!pOpen || pOpen[1] != '?')
        return CString();
    const char* pClose = std::strstr(pOpen, "?>");
    if (!pClose)
        return CString();
    CXMLDocument decl;
    decl.m_strDoc = CString(pOpen, static_cast<int>(pClose + 2 - pOpen));
    (void)decl.ParseDocument();
    if (decl.FindNextNode(0) != XMLNODE_PI)
        return CString();
    return decl.GetAttribute("encoding");
}

CString CXMLDocument::GetFileErrorText()
{
    CString str(std::strerror(errno));
    int nBreak = str.FindOneOf("\r\n");
    if (nBreak >= 0)
        str.Truncate(nBreak);
    return str;
}

// ---------------------------------------------------------------------------------------------------
// Escaping and Base64

namespace {

// "&" followed by a name start (or "#") and name characters up to ";".
bool BeginsReference(const char* p)
{
    // Accepts by form, not by a list of known names: "&nbsp;" and "&#38;" count, while "a & b"
    // does not, since a space is no name start. The NUL is no name byte, so the scan ends there at
    // the latest.
    auto b = static_cast<unsigned char>(p[1]);
    if (!(IsAsciiLetter(b) || b == '#' || b == '_' || b == ':' || b >= 0x80))
        return false;
    for (const char* q = p + 2;; ++q) {
        auto c = static_cast<unsigned char>(*q);
        if (c == ';')
            return true;
        if (!(IsNameByte(c)))
            return false;
    }
}

// A character reference's number as a code-page character; false when the page has no such character.
bool AppendCodePoint(unsigned long nCode, std::string& out)
{
    if (nCode < 0x80) {
        out += static_cast<char>(nCode);
        return true;
    }
    std::u16string wide;
    // Characters above 0xFFFF take two units of UTF-16: 0x1F600 less 0x10000 is 0xF600, whose
    // upper bits give 0xD83D and lower ten bits 0xDE00.
    if (nCode >= 0x10000) {
        wide += static_cast<char16_t>(0xD800 + ((nCode - 0x10000) >> 10));
        wide += static_cast<char16_t>(0xDC00 + ((nCode - 0x10000) & 0x3FF));
    } else {
        wide += static_cast<char16_t>(nCode);
    }
    int nBad = 0;
    std::string bytes = CCodePage::FromUtf16(wide, &nBad);
    if (nBad)
        return false;
    out += bytes;
    return true;
}

// The length of a reference at p ("&#N;" or "&#xH;") that names a character, with its number; else 0.
int ParseCharReference(const char* p, int nLeft, unsigned long& nCode)
{
    // Seven characters are enough for "x10FFFF", and nCode cannot overflow with so few. "&#x41;"
    // gives 65 and the length 6. Zero, surrogates and numbers above 0x10FFFF name no character;
    // the result 0 makes the caller keep the "&" as text.
    constexpr int kMaxDigits = 7;  // characters between "&#" and ";"
    if (nLeft < 2 || p[1] != '#')
        return 0;
    bool bHex = nLeft > 2 && p[2] == 'x';
    int i = bHex ? 3 : 2;
    nCode = 0;
    int nDigits = 0;
    for (; i < nLeft && i - 2 < kMaxDigits; ++i, ++nDigits) {
        char c = p[i];
        int d = c >= '0' && c <= '9'       ? c - '0'
            : bHex && c >= 'a' && c <= 'f' ? c - 'a' + 10
            : bHex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
        if (d < 0)
            break;
        nCode = nCode * (bHex ? 16 : 10) + static_cast<unsigned long>(d);
    }
    if (nDigits == 0 || i >= nLeft || p[i] != ';')
        return 0;
    if (nCode == 0 || nCode > 0x10FFFF || (nCode >= 0xD800 && nCode <= 0xDFFF))
        return 0;
    return i + 1;
}

// The length of a character reference at p appended to out, or 0. A character the code page lacks becomes
// "?", as the same character does in a UTF-8 file.
int DecodeCharReference(const char* p, int nLeft, std::string& out)
{
    unsigned long nCode = 0;
    const int nUsed = ParseCharReference(p, nLeft, nCode);
    if (nUsed != 0 && !AppendCodePoint(nCode, out))
        out += '?';
    return nUsed;
}

// The end of a comment, CDATA section or processing instruction opened at nAt (whose references are
// text, not references); nAt itself for other markup.
size_t SkipLiteralMarkup(const std::string& text, size_t nAt)
{
    static constexpr struct {
        std::string_view open;
        std::string_view close;
    } kLiteral[] = {{"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}};
    for (const auto& literal : kLiteral) {
        // compare also copes with a text that ends within the opening mark; it is then unequal. A
        // section without its closing mark runs to the end of the text.
        if (text.compare(nAt, literal.open.size(), literal.open) != 0)
            continue;
        const size_t nClose = text.find(literal.close, nAt + literal.open.size());
        return nClose == std::string::npos ? text.size() : nClose + literal.close.size();
    }
    return nAt;
}

}  // namespace

// Tells in advance how many numeric references UnescapeText will turn into "?", so that a load can
// report them. Comments, CDATA sections and instructions are skipped, as their "&#" is plain text.
// A text without "&#" is done after one search.
int CXMLDocument::CountUnholdableReferences(const CString& strText)
{
    const std::string& text = strText.Str();
    if (text.find("&#") == std::string::npos)
        return 0;
    int nCount = 0;
    std::string scratch;
    for (size_t i = text.find_first_of("<&"); i != std::string::npos; i = text.find_first_of("<&", i)) {
        if (text[i] == '<') {
            const size_t nEnd = SkipLiteralMarkup(text, i);
            i = nEnd == i ? i + 1 : nEnd;
            continue;
        }
        unsigned long nCode = 0;
        const int nUsed = ParseCharReference(text.data() + i, static_cast<int>(text.size() - i), nCode);
        scratch.clear();
        if (nUsed != 0 && !AppendCodePoint(nCode, scratch))
            ++nCount;  // UnescapeText makes it "?"
        i += nUsed != 0 ? static_cast<size_t>(nUsed) : 1;
    }
    return nCount;
}

namespace {

int DecodeNamedReference(const char* p, int nLeft, std::string& out)
{
    static constexpr struct {
        const char* pszName;
        char ch;
    } kEntities[] = {{"&lt;", '<'}, {"&amp;", '&'}, {"&gt;", '>'}, {"&apos;", '\''}, {"&quot;", '"'}};
    // The five names XML defines itself. Another one, such as "&nbsp;", gives 0, and UnescapeText
    // leaves it in the text as it stands.
    for (const auto& entity : kEntities) {
        int n = static_cast<int>(std::strlen(entity.pszName));
        if (n <= nLeft && std::memcmp(p, entity.pszName, static_cast<size_t>(n)) == 0) {
            out += entity.ch;
            return n;
        }
    }
    return 0;
}

void AppendEscaped(std::string& out, const char* pszText, int nFlags)
{
    // Quotes need a reference just inside attribute values, which SetAttributeAt writes in double
    // quotes. In element text they stay readable.
    const char* pszSpecial = (nFlags & XMLINS_ESCAPE_QUOTES) ? "<>&'\"" : "<>&";
    for (const char* p = pszText; *p;) {
        size_t nPlain = std::strcspn(p, pszSpecial);
        out.append(p, nPlain);
        p += nPlain;
        switch (*p) {
        case '\0':
            continue;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '\'':
            out += "&apos;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:  // "&"
            // With XMLINS_KEEP_REFERENCES "&lt; & x" becomes "&lt; &amp; x": what reads as a
            // reference is left, a bare "&" is escaped. Without the flag both are escaped.
            out += (nFlags & XMLINS_KEEP_REFERENCES) && BeginsReference(p) ? "&" : "&amp;";
            break;
        }
        ++p;
    }
}

}  // namespace

CString CXMLDocument::EscapeText(const char* pszText, int nFlags)
{
    if (!pszText)
        return CString();
    const size_t n = std::strlen(pszText);
    std::string out;
    out.reserve(n + n / 10 + 7);
    AppendEscaped(out, pszText, nFlags);
    return CString(std::move(out));
}

CString CXMLDocument::UnescapeText(const char* pszText, int nLength)
{
    if (!pszText)
        return CString();
    // A negative length means up to the NUL. Text without "&" is copied as it is.
    const int n = nLength < 0 ? static_cast<int>(std::strlen(pszText)) : nLength;
    if (!std::memchr(pszText, '&', static_cast<size_t>(n)))
        return CString(pszText, n);
    std::string out;
    out.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n;) {
        const void* pAmp = std::memchr(pszText + i, '&', static_cast<size_t>(n - i));
        int nAmp = pAmp ? static_cast<int>(static_cast<const char*>(pAmp) - pszText) : n;
        out.append(pszText + i, static_cast<size_t>(nAmp - i));
        i = nAmp;
        if (i >= n)
            break;
        const char* p = pszText + i;
        int nLeft = n - i;
        // One pass from left to right, and what has been decoded is not read again: "&amp;lt;"
        // gives "&lt;", not "<".
        int nUsed = nLeft > 1 && p[1] == '#' ? DecodeCharReference(p, nLeft, out) : DecodeNamedReference(p, nLeft, out);
        if (nUsed == 0) {
            out += '&';
            nUsed = 1;
        }
        i += nUsed;
    }
    return CString(std::move(out));
}

namespace {

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// 16 groups of 4 symbols make lines of 64 symbols, which stand for 48 bytes.
constexpr int kGroupsPerLine = 16;

int Base64Value(char ch)
{
    // NUL is tested first, as strchr would find the end of the alphabet and give 64, which does
    // not fit into six bits.
    const char* p = ch ? std::strchr(kBase64Alphabet, ch) : nullptr;
    return p ? static_cast<int>(p - kBase64Alphabet) : 0;  // other symbols count as zero
}

}  // namespace

// The result starts with a line break, also when there are no data. Three bytes become four
// symbols of six bits; a short last group is filled up with "=". The bytes 4D 61 give "TWE=".
CString CXMLDocument::Base64Encode(const BYTE* pData, int nLength)
{
    std::string out = "\r\n";
    if (!pData || nLength <= 0)
        return CString(std::move(out));
    // Besides the symbols this counts two bytes of line break per 48 bytes of data, which is
    // nLength / 24, and 8 for the first break, a short last group and its break.
    out.reserve(static_cast<size_t>(nLength) / 3 * 4 + static_cast<size_t>(nLength) / 24 + 8);
    int nGroup = 0;
    for (int i = 0; i < nLength; i += 3, ++nGroup) {
        int nHave = std::min(3, nLength - i);
        unsigned v = static_cast<unsigned>(pData[i]) << 16;
        if (nHave > 1)
            v |= static_cast<unsigned>(pData[i + 1]) << 8;
        if (nHave > 2)
            v |= pData[i + 2];
        out += kBase64Alphabet[(v >> 18) & 0x3F];
        out += kBase64Alphabet[(v >> 12) & 0x3F];
        out += nHave > 1 ? kBase64Alphabet[(v >> 6) & 0x3F] : '=';
        out += nHave > 2 ? kBase64Alphabet[v & 0x3F] : '=';
        // A break follows a full line and a short group. 50 bytes give one line of 64 symbols,
        // then one group for the last two bytes and a break.
        if (nGroup % kGroupsPerLine == kGroupsPerLine - 1 || nHave < 3)
            out += "\r\n";
    }
    return CString(std::move(out));
}

int CXMLDocument::Base64Decode(const CString& strText, BYTE* pBuffer, int nBufferLength)
{
    // A buffer length of 0 asks for a size that is enough in every case, not the exact one: line
    // breaks and padding are counted as symbols, so 10 characters give 2 * 3 + 3 = 9.
    if (nBufferLength == 0)
        return strText.GetLength() / 4 * 3 + 3;
    std::string symbols;
    symbols.reserve(static_cast<size_t>(strText.GetLength()));
    for (char ch : strText.Str())
        if (ch != '\r' && ch != '\n')
            symbols += ch;
    const size_t nGroups = symbols.size() / 4;  // an incomplete last group is dropped
    size_t nTotal = 0;
    // The exact size is added up before a byte is written, with one byte less for each "=". A
    // buffer that is too small therefore gets nothing at all, and the result is 0, the same as for
    // a text without a full group.
    for (size_t g = 0; g < nGroups; ++g)
        nTotal += 3 -
            static_cast<size_t>(std::count(symbols.begin() + static_cast<long>(4 * g),
                                           symbols.begin() + static_cast<long>(4 * g + 4), '='));
    if (!pBuffer || nBufferLength < 0 || nTotal > static_cast<size_t>(nBufferLength))
        return 0;
    size_t nOut = 0;
    for (size_t g = 0; g < nGroups; ++g) {
        const char* p = symbols.data() + 4 * g;
        unsigned v = (static_cast<unsigned>(Base64Value(p[0])) << 18) |
            (static_cast<unsigned>(Base64Value(p[1])) << 12) | (static_cast<unsigned>(Base64Value(p[2])) << 6) |
            static_cast<unsigned>(Base64Value(p[3]));
        // Padding counts as zero bits in v, and the bytes made of it are cut off here: "TWE="
        // gives 4D 61 and drops the third byte.
        size_t nBytes = 3 - static_cast<size_t>(std::count(p, p + 4, '='));
        const BYTE bytes[3] = {static_cast<BYTE>(v >> 16), static_cast<BYTE>(v >> 8), static_cast<BYTE>(v)};
        for (size_t k = 0; k < nBytes; ++k)
            pBuffer[nOut++] = bytes[k];
    }
    return static_cast<int>(nOut);
}
