#pragma once
// CXMLDocument: the one XML class of both programs. The document is one markup text in the process
// code page plus an index of its elements (position, lengths and links, no tree of objects); names,
// attributes and text are cut from the markup on demand. Edits change the text in place and repair
// the index; every element written is followed by CR LF and nothing is indented.

#include "common/XMLToken.h"
#include "platform/mfc/String.h"

#include <climits>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

class CXMLSavedPositions;
class XMLElementStack;

/// `XMLElementRecord::m_nFlags`.
enum XMLElementFlags : int {
    XMLELEM_FREE = 0x20000,  // on the free list
    XMLELEM_FIRST_CHILD = 0x80000,  // first child of its parent
    XMLELEM_UNENDED = 0x100000,  // start tag only; Length covers the start tag alone
    XMLELEM_ERROR = 0x200000,  // a parse error was found inside this element
    XMLELEM_ERROR_BELOW = 0x800000,  // a parse error below the parse's start; on record 0: not well formed
};

/// Flags of the insert operations.
enum XMLInsertFlags : int {
    XMLINS_CDATA = 1,  // the text goes into a CDATA section
    XMLINS_NO_NEWLINE = 2,  // no CR LF after the node; an empty parent opens without a line break
    XMLINS_SPACE_BEFORE_SLASH = 4,  // "<name />" instead of "<name/>"
    XMLINS_KEEP_REFERENCES = 8,  // an "&" that begins a well-formed reference is kept when escaping
    XMLINS_START_TAG_ONLY = 0x10,  // "<name>" without end tag; it gets one with its first child
    XMLINS_ESCAPE_QUOTES = 0x100,  // apostrophes and double quotes are escaped too
    XMLINS_REPLACE_CONTENT = 0x1000,  // internal: the parent's whole content is replaced
    XMLINS_BEFORE = 0x2000,  // before the element or node it is placed by
    XMLINS_CHILD = 0x4000,  // into the current element, by the child cursor
};

/// One element of the index. The end-tag length and the level have fields of their own, so that long
/// names and deep nesting cannot overflow a packed word.
struct XMLElementRecord {
    int m_nStart;  // offset of the "<"
    int m_nLength;  // "<" of the start tag to ">" of the end tag (the start tag alone when empty or unended)
    int m_nStartTagLength;
    int m_nEndTagLength;  // 0 for an empty or unended element
    int m_nFlags;  // XMLElementFlags
    int m_nLevel;  // 0 for a top-level element
    int m_nParent;  // 0 for a top-level element
    int m_nFirstChild;
    int m_nNext;  // 0 for the last child
    int m_nPrev;  // for the first child: the last child
};

/// Where a new node goes (in) and where its markup landed (out).
struct XMLInsertRequest {
    int m_nOffset = 0;  // behind or before the reference, before the white-space rule
    int m_nNodeLength = 0;  // length of the reference node; 0 when placed by an element
    int m_nFlags = 0;
    CString m_strMarkup;
    int m_nParent = 0;  // element the node goes into (0 = the document)
    int m_nAfter = 0;  // element it follows in the index (0 = first)
    int m_nMarkupOffset = 0;
};

class CXMLDocument {
public:
    /// An empty document ("Empty document").
    CXMLDocument();
    /// Sets and parses pszText.
    explicit CXMLDocument(const char* pszText);
    CXMLDocument(const CXMLDocument& other);
    CXMLDocument& operator=(const CXMLDocument& other);
    ~CXMLDocument();

    /// Copies text, result text, cursor, flags, index and saved positions.
    void CopyFrom(const CXMLDocument& other);

    // Text and index
    /// Replaces the text, empties the result text and parses; TRUE when well formed.
    [[nodiscard]] BOOL SetDocumentText(const CString& strText);
    [[nodiscard]] BOOL SetDocumentText(CString&& strText);
    /// The same for a C string; null is an empty text.
    [[nodiscard]] BOOL SetDocumentTextSz(const char* pszText);
    /// Rebuilds the whole index; a result text set before (a load's description) is kept in front.
    [[nodiscard]] BOOL ParseDocument();
    /// Parses elements from the token's position to the end of its text and hangs them under nParent;
    /// returns the first element created (0 = none).
    int ParseElement(int nParent, XMLToken& token);
    BOOL IsWellFormed() const;
    const CString& GetDocumentText() const { return m_strDoc; }
    /// The parses that follow index the elements down to that level (0 = the top level) and only check
    /// the ones below it, which the cursor, the readers and the edits then do not see: for a reader that
    /// takes the deep parts from copies of their text. A text that is not well formed is indexed whole.
    void SetIndexDepth(int nLevel) { m_nIndexDepth = nLevel; }
    /// Whether the children of the element (0 = the document) are in the index.
    bool IndexesChildrenOf(int nPos) const { return nPos == 0 || Rec(nPos).m_nLevel < m_nIndexedDepth; }
    /// Whether every element of the text is in the index.
    bool IsIndexedWhole() const { return m_nIndexedDepth == INT_MAX; }
    /// Room for a text of that many bytes, so that appends do not move it; only a hint, it never fails.
    void ReserveText(size_t nBytes);
    const CString& GetResultText() const { return m_strResult; }
    int GetElementCount() const;
    int GetDocFlags() const { return m_nDocFlags; }
    /// XMLDocFlags; the caller sets XMLDOC_NO_CASE and may clear XMLDOC_MODIFIED.
    void SetDocFlags(int nFlags) { m_nDocFlags = nFlags; }
    /// The record at pos (0 = the document), or null when pos is not a used record; for inspection.
    const XMLElementRecord* GetElementRecord(int nPos) const;

    // Cursor
    int GetParentPos() const { return m_nParent; }
    int GetCurrentPos() const { return m_nCurrent; }
    int GetChildPos() const { return m_nChild; }
    /// XMLNodeType of the current node; 1 on an element, 0 with no current element.
    int GetNodeType() const { return m_nNodeType; }
    /// FALSE (cursor unchanged) unless current is 0 or a child of parent, and child 0 or a child of current.
    [[nodiscard]] BOOL SetCursor(int nParent, int nCurrent, int nChild);
    void ResetPosition();
    void ResetChildCursor();
    [[nodiscard]] BOOL FindNextElement(const char* pszNameOrPath);
    [[nodiscard]] BOOL FindNextChildElement(const char* pszNameOrPath);
    /// What ResetChildCursor and FindNextChildElement find for a plain name (no path), found the fast way:
    /// the record readers look up every field of every record with it.
    [[nodiscard]] BOOL FindFirstChildElement(const char* pszName);
    [[nodiscard]] BOOL EnterElement();
    [[nodiscard]] BOOL LeaveElement();
    /// The type of the next node at the current level that is in nTypeMask (0 = any); 0 at the end.
    int FindNextNode(int nTypeMask);
    [[nodiscard]] BOOL FindPrevSiblingElement(const char* pszName);
    [[nodiscard]] BOOL FindPrevChildElement(const char* pszName);
    [[nodiscard]] BOOL SavePosition(const char* pszName);
    [[nodiscard]] BOOL RestorePosition(const char* pszName);
    /// The element the path names, searched from (nParent, nAfter); 0 when none.
    int FindElementByPath(int nParent, int nAfter, const char* pszPath) const;

    // Reading
    CString GetCurrentName() const;
    CString GetElementName(int nPos) const;
    CString GetChildName() const { return GetElementName(m_nChild); }
    CString GetElementData(int nPos) const;
    CString GetChildData() const { return GetElementData(m_nChild); }
    CString GetAttributeAt(int nPos, const char* pszName) const;
    CString GetAttribute(const char* pszName) const { return GetAttributeAt(m_nCurrent, pszName); }
    CString GetChildAttribute(const char* pszName) const { return GetAttributeAt(m_nChild, pszName); }
    CString GetAttributeName(int nIndex) const;
    /// The element's markup, with the white space behind it when markup or the end of the text follows.
    CString GetElementMarkup(int nPos) const;
    CString GetElementInnerMarkup(int nPos) const;
    CString FindElementData(const char* pszName);
    CString GetElementPath(int nPos) const;
    /// Offset and length of a value of the current element (or processing instruction).
    [[nodiscard]] BOOL GetAttributeSpan(const char* pszName, int& nOffset, int& nLength) const;
    /// Offset and length of the current node or element, and of its inner content.
    [[nodiscard]] BOOL GetCurrentNodeSpan(int& nOffset, int& nLength, int& nInnerOffset, int& nInnerLength) const;

    // Editing. Names must be valid XML names; otherwise nothing is written and the result is FALSE.
    [[nodiscard]] BOOL InsertElement(const char* pszName, const char* pszText = nullptr, int nFlags = 0);
    [[nodiscard]] BOOL InsertElementInt(const char* pszName, int nValue, int nFlags = 0);
    [[nodiscard]] BOOL InsertNode(int nType, const char* pszText, int nFlags = 0);
    [[nodiscard]] BOOL SetAttributeAt(int nPos, const char* pszName, const char* pszValue);
    [[nodiscard]] BOOL SetAttributeIntAt(int nPos, const char* pszName, int nValue);
    [[nodiscard]] BOOL RemoveAttributeAt(int nPos, const char* pszName);
    [[nodiscard]] BOOL SetElementData(int nPos, const char* pszText, int nFlags = 0);
    [[nodiscard]] BOOL SetElementDataInt(int nPos, int nValue);
    [[nodiscard]] BOOL SetDataByPath(const char* pszPath, const char* pszText, int nFlags = 0);
    [[nodiscard]] BOOL RemoveCurrentElement();
    [[nodiscard]] BOOL RemoveChildElement();
    [[nodiscard]] BOOL RemoveCurrentNode();
    [[nodiscard]] BOOL SetChildrenMarkup(const char* pszMarkup);
    [[nodiscard]] BOOL InsertMarkup(const char* pszMarkup, int nFlags = 0);
    /// Appends the child elements of the part's current element, text and index, behind the last child of
    /// the current element, as inserting them one by one behind it would have placed them; the part's text
    /// between its children comes as it is. The child cursor goes to the last one appended. FALSE, with
    /// nothing changed, when either document has no current element or the text would grow too long.
    [[nodiscard]] BOOL AppendChildrenOf(const CXMLDocument& part);

    // Files
    /// Reads and parses a file; TRUE when it was read and is well formed.
    [[nodiscard]] BOOL LoadFile(const char* pszPath);
    /// Writes the text through a temporary file; the old file stays untouched when anything fails.
    [[nodiscard]] BOOL SaveFile(const char* pszPath);
    /// Characters of the last load that did not convert to the code page and became "?".
    int GetUnconvertedCount() const { return m_nUnconverted; }
    [[nodiscard]] static BOOL ReadFileText(const char* pszPath, CString& strText, CString* pstrResult, int* pnFlags,
                                           int* pnUnconverted = nullptr);
    [[nodiscard]] static BOOL WriteFileText(const char* pszPath, const CString& strText, CString* pstrResult,
                                            int* pnFlags);
    static CString GetDeclaredEncoding(const char* pszText);
    static CString GetFileErrorText();

    // Escaping and Base64
    static CString EscapeText(const char* pszText, int nFlags);
    /// Decodes nLength bytes (-1 = up to the NUL). A character reference whose character the code page
    /// lacks becomes "?", as that character does when a UTF-8 file is read.
    static CString UnescapeText(const char* pszText, int nLength = -1);
    static CString Base64Encode(const BYTE* pData, int nLength);
    /// The bytes decoded; with nBufferLength 0 the size to reserve; 0 when the buffer is too small.
    static int Base64Decode(const CString& strText, BYTE* pBuffer, int nBufferLength);

private:
    /// The character references outside comments, CDATA sections and processing instructions whose
    /// characters the code page lacks: a load counts them with the characters that became "?".
    static int CountUnholdableReferences(const CString& strText);

    // Index
    XMLElementRecord& Rec(int nPos) { return m_Pages[static_cast<size_t>(nPos >> 16)][nPos & 0xFFFF]; }
    const XMLElementRecord& Rec(int nPos) const { return m_Pages[static_cast<size_t>(nPos >> 16)][nPos & 0xFFFF]; }
    void GrowElementIndex(int nRecords);
    int AllocElementRecord();
    void FreeElementRecord(int nPos);
    void FreeSubtree(int nPos);
    void LinkElement(int nParent, int nAfter, int nPos);
    int UnlinkElement(int nPos);
    void ResetIndex(int nRecords);

    // Parser
    void ParseText();
    int AddParsedElement(int nParent, const XMLNodeInfo& node, int nLevel);
    int ParseEndTag(int nParseParent, int nCurrentParent, XMLElementStack& stack, const XMLNodeInfo& node,
                    const char* pszText);
    void MarkParseError(int nParseParent, const XMLElementStack& stack);
    void CloseUnended(int nParseParent, XMLElementStack& stack, int nFrom, const XMLNodeInfo* pEndTag,
                      const char* pszText);
    void UnendElement(int nPos);

    // Structure helpers
    bool IsElement(int nPos) const { return nPos > 0 && nPos < m_nUsedRecords && !(Rec(nPos).m_nFlags & XMLELEM_FREE); }
    bool IsEmptyElement(int nPos) const { return Rec(nPos).m_nStartTagLength == Rec(nPos).m_nLength; }
    int End(int nPos) const { return Rec(nPos).m_nStart + Rec(nPos).m_nLength; }
    int ContentStart(int nPos) const { return Rec(nPos).m_nStart + Rec(nPos).m_nStartTagLength; }
    int ContentEnd(int nPos) const { return End(nPos) - Rec(nPos).m_nEndTagLength; }
    int LastChild(int nPos) const;
    int PrevSibling(int nPos) const;
    /// The last child of nParent before nBefore (0: from the end) with the name; 0 when none.
    int FindPrevElementByName(int nParent, int nBefore, const char* pszName) const;
    /// The cursor goes to an inserted element: as the child with XMLINS_CHILD, else as the current one.
    void SelectInsertedElement(int nPos, int nFlags);
    int NextInDocumentOrder(int nPos) const;
    int SkipSpaceToMarkup(int nOffset) const;
    bool NameMatches(int nPos, const char* pszName) const;
    bool HasName(int nPos, std::string_view name) const;
    int FindChildNamed(int nParent, std::string_view name) const;
    int FindDistinctChild(int nParent, std::string_view name) const;
    void BuildChildNameTable(int nParent) const;
    /// Every change of the text or of the index's links moves the stamp, so no kept answer outlives it.
    void Touch() { ++m_nEditStamp; }
    bool SameName(int nPos, int nOther) const;
    int ElementNameLength(int nPos) const;
    XMLToken TagToken(int nPos) const;
    bool FindTagOfCursor(int nPos, XMLToken& token, int& nAnchor) const;
    void ClearNode();
    CString NodeText() const;

    // Path lookup
    int MatchStep(int nCandidate, const char* pszStep, bool bDeep, const char*& pszRest) const;
    bool PredicateHolds(int nCandidate, const char* pszPredicate, const char*& pszEnd) const;

    // Editing
    bool PrepareInsert(int nFlags, XMLInsertRequest& req) const;
    bool InsertNodeText(XMLInsertRequest& req);
    bool OpenAndInsert(XMLInsertRequest& req, const CString& strText);
    bool ReplaceText(int nOffset, int nRemove, const CString& strText);
    /// The pieces, one after another, in place of nRemove bytes at nOffset.
    bool ReplaceText(int nOffset, int nRemove, std::initializer_list<std::string_view> pieces);
    bool CanReplace(int nRemove, int nInsert) const;
    BOOL EditTag(int nPos, int nAnchor, int nOffset, int nRemove, const CString& strText);
    void AdjustOffsets(int nAnchor, int nOffset, int nDelta);
    void ShiftSubtree(int nPos, int nDelta);
    void CompactSavedPositions();
    bool BuildNodeMarkup(int nType, const char* pszText, CString& strMarkup) const;
    int RemoveElementText(int nPos, bool bWithSpace);
    void SelectNodeBefore(int nPrevElement, int nOffset);
    bool ContentScansCleanly(int nPos) const;
    bool SetDataByAbsolutePath(const char* pszSteps, const char* pszText, int nFlags);
    bool CreatePath(int nParent, const char* pszSteps, const char* pszText, int nFlags);
    bool ParseFragment(const CString& strFragment, int nLevel, int& nTemp);
    void AdoptFragment(int nTemp, int nParent, int nAfter, int nShift);
    void CopyPartRecords(const CXMLDocument& part, int nPartParent, int nParent, int nShift);
    /// The records of the elements below nPos, in no particular order.
    std::vector<int> SubtreeRecords(int nPos) const;
    void AllocRecordsFor(const std::vector<int>& order, std::vector<int>& map);

    CString m_strDoc;
    CString m_strResult;
    int m_nParent = 0;
    int m_nCurrent = 0;
    int m_nChild = 0;
    int m_nUsedRecords = 0;
    int m_nFreeHead = 0;
    int m_nFreeCount = 0;
    int m_nNodeType = XMLNODE_NONE;
    int m_nNodeOffset = 0;
    int m_nNodeLength = 0;  // 0: the cursor stands on the current element, not on a node
    int m_nDocFlags = 0;
    int m_nUnconverted = 0;
    int m_nIndexDepth = INT_MAX;  // asked for the next parse
    int m_nIndexedDepth = INT_MAX;  // of the index there is: the elements below it are not in it
    std::unique_ptr<CXMLSavedPositions> m_pSavedPositions;
    std::vector<std::unique_ptr<XMLElementRecord[]>> m_Pages;  // 65536 records a page
    int m_nAllocRecords = 0;
    unsigned m_nEditStamp = 0;
    struct SChildNameTable {
        int nParent = -1;
        unsigned nStamp = 0;
        bool bDistinct = false;
        std::vector<int> slots;  // children by the hash of their names, open addressing; 0 = free
    };
    mutable SChildNameTable m_childNames;
};
