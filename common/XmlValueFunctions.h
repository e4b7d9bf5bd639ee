#pragma once
// Field-level XML helpers of the project records. A record's own element is the document's current
// element; each field is a child element whose text is the value, written in decimal unless named
// otherwise. Readers rewind the child cursor and take the first child of that name, so child order does not
// matter; a missing child returns FALSE and leaves the target unchanged. Writers append the child after the
// child cursor (it becomes the child cursor) and return the insertion's result.

#include "platform/mfc/String.h"

class CXMLDocument;
class CStringList;
class CWordArray;
class CDWordArray;

BOOL XmlReadStringElem(CXMLDocument& doc, const char* pszName, CString& strValue);
BOOL XmlReadIntElem(CXMLDocument& doc, const char* pszName, int& nValue);
BOOL XmlReadInt32Elem(CXMLDocument& doc, const char* pszName, std::int32_t& nValue);
BOOL XmlReadLongElem(CXMLDocument& doc, const char* pszName, LONG& nValue);
BOOL XmlReadUIntElem(CXMLDocument& doc, const char* pszName, DWORD& nValue);
/// The decimal 32-bit value in the low half; the high half becomes 0.
BOOL XmlReadUIntAs64Elem(CXMLDocument& doc, const char* pszName, ULONGLONG& nValue);
BOOL XmlReadUInt64Elem(CXMLDocument& doc, const char* pszName, ULONGLONG& nValue);
/// Read as an unsigned 64-bit number, so "-1" gives the bits of -1.
BOOL XmlReadInt64Elem(CXMLDocument& doc, const char* pszName, LONGLONG& nValue);
/// The low 16 bits of the number, as the word writer's "%u" gives them back.
BOOL XmlReadWordElem(CXMLDocument& doc, const char* pszName, WORD& nValue);
BOOL XmlReadByteElem(CXMLDocument& doc, const char* pszName, BYTE& nValue);
BOOL XmlReadDoubleElem(CXMLDocument& doc, const char* pszName, double& dValue);
/// Accepts the attribute "format" = "hex" (RRGGBB) and the decimal COLORREF.
BOOL XmlReadColorElem(CXMLDocument& doc, const char* pszName, COLORREF& color);
/// The decoded bytes, NUL bytes included.
BOOL XmlReadBase64Elem(CXMLDocument& doc, const char* pszName, CString& strBytes);
/// Empties the array and appends every "array_item" as a 16-bit word; FALSE (array kept) when missing.
BOOL XmlReadWordArrayElem(CXMLDocument& doc, const char* pszName, CWordArray& array);

BOOL XmlAddStringElem(CXMLDocument& doc, const char* pszName, const char* pszValue);
BOOL XmlAddIntElem(CXMLDocument& doc, const char* pszName, int nValue);
BOOL XmlAddLongElem(CXMLDocument& doc, const char* pszName, LONG nValue);
BOOL XmlAddUIntElem(CXMLDocument& doc, const char* pszName, UINT nValue);
BOOL XmlAddDwordElem(CXMLDocument& doc, const char* pszName, DWORD nValue);
BOOL XmlAddWordElem(CXMLDocument& doc, const char* pszName, WORD nValue);
BOOL XmlAddByteElem(CXMLDocument& doc, const char* pszName, BYTE nValue);
BOOL XmlAddUInt64Elem(CXMLDocument& doc, const char* pszName, ULONGLONG nValue);
/// A negative value is written as its unsigned equivalent.
BOOL XmlAddInt64Elem(CXMLDocument& doc, const char* pszName, LONGLONG nValue);
/// "%d" of the low 32 bits.
BOOL XmlAddInt64LowElem(CXMLDocument& doc, const char* pszName, LONGLONG nValue);
BOOL XmlAddFloatElem(CXMLDocument& doc, const char* pszName, float fValue);
/// Mode 'h': six lower-case hex digits RRGGBB and "format" = "hex"; any other mode: "%u", "format" = "dec".
BOOL XmlAddColorElem(CXMLDocument& doc, const char* pszName, COLORREF color, char chMode);
/// Every byte of the string (NUL bytes included) as Base64 text.
BOOL XmlAddBase64Elem(CXMLDocument& doc, const char* pszName, const CString& strBytes);
/// The list element with one "array_item" ("%d") per element; FALSE when an item could not be added.
BOOL XmlAddIntArrayElem(CXMLDocument& doc, const char* pszName, const CDWordArray& array);

/// Appends an element without text as a child of the current element and enters it; FALSE (nothing
/// entered) when it could not be added.
[[nodiscard]] BOOL XmlAddAndEnterElem(CXMLDocument& doc, const char* pszName);
/// Rewinds the child cursor and enters the first child of that name; FALSE when there is none.
[[nodiscard]] BOOL XmlEnterChildElem(CXMLDocument& doc, const char* pszName);
/// The start of a reader that accepts its element at the child cursor (entered) or as the current element
/// (read in place); FALSE when neither has the name. Such a reader leaves the element at its end either way.
[[nodiscard]] BOOL XmlEnterOrStayElem(CXMLDocument& doc, const char* pszName);
/// Leaves the element a reader or writer entered (it always leaves what it entered).
void XmlLeaveElem(CXMLDocument& doc);

/// Puts the child cursor on the child of that name: TRUE at once when it stands on one, else the first one
/// after a rewind; FALSE when there is none.
BOOL XmlFindElem(CXMLDocument& doc, const char* pszName);
/// The list element with one item element per string, in list order.
BOOL XmlWriteStringList(CXMLDocument& doc, const char* pszListName, const char* pszItemName, const CStringList& list);
/// Empties the list, then appends the text of every item child of the list element; FALSE (list empty)
/// when the list element is missing.
BOOL XmlReadStringListElem(CXMLDocument& doc, const char* pszListName, const char* pszItemName, CStringList& list);

/// The document's cursor, for readers that put it back where they found it when they fail.
struct SXmlCursor {
    int nParent = 0;
    int nCurrent = 0;
    int nChild = 0;
};
SXmlCursor XmlGetCursor(const CXMLDocument& doc);
void XmlSetCursor(CXMLDocument& doc, const SXmlCursor& cursor);

/// The leading decimal number of a text as the C library's atoi reads it, clamped to the int range.
int XmlTextToInt(const char* pszText);
/// As strtoul with a 32-bit result: a negative number wraps, an overflow gives 0xFFFFFFFF.
DWORD XmlTextToUInt32(const char* pszText);
