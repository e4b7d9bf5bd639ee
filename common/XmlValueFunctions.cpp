#include "common/XmlValueFunctions.h"

#include "common/XMLChildText.h"
#include "common/XMLDocument.h"
#include "platform/mfc/DWordArray.h"
#include "platform/mfc/StringList.h"
#include "platform/mfc/WordArray.h"

#include <charconv>
#include <climits>
#include <cstdlib>
#include <vector>

namespace {

constexpr ULONGLONG kMaxUInt32 = 0xFFFFFFFFull;

// The leading decimal number of a text: white space, an optional sign, digits (as the C library scans).
struct SDecimal {
    bool bNegative = false;
    ULONGLONG nMagnitude = 0;
    bool bOverflow = false;
};

bool IsCSpace(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}

const char* SkipSpace(const char* psz)
{
    while (IsCSpace(*psz))
        ++psz;
    return psz;
}

SDecimal ScanDecimal(const char* psz)
{
    SDecimal result;
    psz = SkipSpace(psz);
    if (*psz == '+' || *psz == '-')
        result.bNegative = *psz++ == '-';
    for (; *psz >= '0' && *psz <= '9'; ++psz) {
        const unsigned nDigit = static_cast<unsigned>(*psz - '0');
        if (result.nMagnitude > (ULLONG_MAX - nDigit) / 10)
            result.bOverflow = true;
        else
            result.nMagnitude = result.nMagnitude * 10 + nDigit;
    }
    return result;
}

ULONGLONG TextToUInt64(const char* pszText)
{
    const SDecimal dec = ScanDecimal(pszText);
    if (dec.bOverflow)
        return ULLONG_MAX;
    return dec.bNegative ? 0 - dec.nMagnitude : dec.nMagnitude;
}

double TextToDouble(const char* pszText)
{
    const char* psz = SkipSpace(pszText);
    if (*psz == '+')
        ++psz;
    double dValue = 0;
    const char* pszEnd = psz + std::char_traits<char>::length(psz);
    if (std::from_chars(psz, pszEnd, dValue).ec != std::errc())
        return 0;
    return dValue;
}

// Red and blue change places: a COLORREF holds red in the low byte, the hex form writes it first.
DWORD SwapRedBlue(DWORD nValue)
{
    return (nValue & 0xFF00FF00u) | ((nValue & 0xFFu) << 16) | ((nValue >> 16) & 0xFFu);
}

template <typename T, typename Convert>
BOOL ReadConverted(CXMLDocument& doc, const char* pszName, T& value, Convert convert)
{
    CString strText;
    if (!ReadChildText(doc, pszName, strText))
        return FALSE;
    value = static_cast<T>(convert(strText.GetString()));
    return TRUE;
}

BOOL AddFormatted(CXMLDocument& doc, const char* pszName, const CString& strText)
{
    return doc.InsertElement(pszName, strText, XMLINS_CHILD);
}

// The digits of "%d", "%u" or "%llu" without the formatter: the writers add hundreds of thousands.
template <typename T>
BOOL AddDecimal(CXMLDocument& doc, const char* pszName, T nValue)
{
    char szText[24];
    *std::to_chars(szText, szText + sizeof(szText) - 1, nValue).ptr = '\0';
    return doc.InsertElement(pszName, szText, XMLINS_CHILD);
}

}  // namespace

int XmlTextToInt(const char* pszText)
{
    const SDecimal dec = ScanDecimal(pszText);
    if (dec.bNegative)
        return dec.bOverflow || dec.nMagnitude > 0x80000000ull
            ? INT_MIN
            : static_cast<int>(0 - static_cast<LONGLONG>(dec.nMagnitude));
    return dec.bOverflow || dec.nMagnitude > INT_MAX ? INT_MAX : static_cast<int>(dec.nMagnitude);
}

DWORD XmlTextToUInt32(const char* pszText)
{
    const SDecimal dec = ScanDecimal(pszText);
    if (dec.bOverflow || dec.nMagnitude > kMaxUInt32)
        return static_cast<DWORD>(kMaxUInt32);
    const DWORD nValue = static_cast<DWORD>(dec.nMagnitude);
    return dec.bNegative ? 0u - nValue : nValue;
}

BOOL XmlReadStringElem(CXMLDocument& doc, const char* pszName, CString& strValue)
{
    return ReadChildText(doc, pszName, strValue) ? TRUE : FALSE;
}

BOOL XmlReadIntElem(CXMLDocument& doc, const char* pszName, int& nValue)
{
    return ReadConverted(doc, pszName, nValue, XmlTextToInt);
}

BOOL XmlReadInt32Elem(CXMLDocument& doc, const char* pszName, std::int32_t& nValue)
{
    return ReadConverted(doc, pszName, nValue, XmlTextToInt);
}

BOOL XmlReadLongElem(CXMLDocument& doc, const char* pszName, LONG& nValue)
{
    return ReadConverted(doc, pszName, nValue, XmlTextToInt);
}

BOOL XmlReadUIntElem(CXMLDocument& doc, const char* pszName, DWORD& nValue)
{
    return ReadConverted(doc, pszName, nValue, XmlTextToUInt32);
}

BOOL XmlReadUIntAs64Elem(CXMLDocument& doc, const char* pszName, ULONGLONG& nValue)
{
    return ReadConverted(doc, pszName, nValue, XmlTextToUInt32);
}

BOOL XmlReadUInt64Elem(CXMLDocument& doc, const char* pszName, ULONGLONG& nValue)
{
    return ReadConverted(doc, pszName, nValue, TextToUInt64);
}

BOOL XmlReadInt64Elem(CXMLDocument& doc, const char* pszName, LONGLONG& nValue)
{
    return ReadConverted(doc, pszName, nValue, TextToUInt64);
}

BOOL XmlReadWordElem(CXMLDocument& doc, const char* pszName, WORD& nValue)
{
    return ReadConverted(doc, pszName, nValue, [](const char* psz) { return static_cast<WORD>(XmlTextToInt(psz)); });
}

BOOL XmlReadByteElem(CXMLDocument& doc, const char* pszName, BYTE& nValue)
{
    return ReadConverted(doc, pszName, nValue, [](const char* psz) { return static_cast<BYTE>(XmlTextToInt(psz)); });
}

BOOL XmlReadDoubleElem(CXMLDocument& doc, const char* pszName, double& dValue)
{
    return ReadConverted(doc, pszName, dValue, TextToDouble);
}

BOOL XmlReadColorElem(CXMLDocument& doc, const char* pszName, COLORREF& color)
{
    CString strText;
    if (!ReadChildText(doc, pszName, strText))
        return FALSE;
    if (doc.GetChildAttribute("format").CompareNoCase("hex") == 0) {
        const ULONGLONG nHex = std::strtoull(strText, nullptr, 16);
        color = SwapRedBlue(static_cast<DWORD>(nHex > kMaxUInt32 ? kMaxUInt32 : nHex)) & 0xFFFFFFu;
    } else {
        color = XmlTextToUInt32(strText);
    }
    return TRUE;
}

BOOL XmlReadBase64Elem(CXMLDocument& doc, const char* pszName, CString& strBytes)
{
    CString strText;
    if (!ReadChildText(doc, pszName, strText))
        return FALSE;
    // The decoder's estimate covers every group of the text; the extra bytes keep the call safe.
    std::vector<BYTE> buffer(static_cast<size_t>(CXMLDocument::Base64Decode(strText, nullptr, 0)) + 10);
    const int nBytes = CXMLDocument::Base64Decode(strText, buffer.data(), static_cast<int>(buffer.size()));
    strBytes = CString(reinterpret_cast<const char*>(buffer.data()), nBytes);
    return TRUE;
}

BOOL XmlReadWordArrayElem(CXMLDocument& doc, const char* pszName, CWordArray& array)
{
    if (!XmlEnterChildElem(doc, pszName))
        return FALSE;
    array.RemoveAll();
    while (doc.FindNextChildElement("array_item"))
        array.Add(static_cast<WORD>(XmlTextToInt(doc.GetChildData())));
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL XmlAddStringElem(CXMLDocument& doc, const char* pszName, const char* pszValue)
{
    return doc.InsertElement(pszName, pszValue, XMLINS_CHILD);
}

BOOL XmlAddIntElem(CXMLDocument& doc, const char* pszName, int nValue)
{
    return AddDecimal(doc, pszName, nValue);
}

BOOL XmlAddLongElem(CXMLDocument& doc, const char* pszName, LONG nValue)
{
    return XmlAddIntElem(doc, pszName, nValue);
}

BOOL XmlAddUIntElem(CXMLDocument& doc, const char* pszName, UINT nValue)
{
    return AddDecimal(doc, pszName, nValue);
}

BOOL XmlAddDwordElem(CXMLDocument& doc, const char* pszName, DWORD nValue)
{
    return XmlAddUIntElem(doc, pszName, nValue);
}

BOOL XmlAddWordElem(CXMLDocument& doc, const char* pszName, WORD nValue)
{
    return XmlAddUIntElem(doc, pszName, nValue);
}

BOOL XmlAddByteElem(CXMLDocument& doc, const char* pszName, BYTE nValue)
{
    return XmlAddUIntElem(doc, pszName, nValue);
}

BOOL XmlAddUInt64Elem(CXMLDocument& doc, const char* pszName, ULONGLONG nValue)
{
    return AddDecimal(doc, pszName, nValue);
}

BOOL XmlAddInt64Elem(CXMLDocument& doc, const char* pszName, LONGLONG nValue)
{
    return XmlAddUInt64Elem(doc, pszName, static_cast<ULONGLONG>(nValue));
}

BOOL XmlAddInt64LowElem(CXMLDocument& doc, const char* pszName, LONGLONG nValue)
{
    return XmlAddIntElem(doc, pszName, static_cast<int>(static_cast<DWORD>(nValue)));
}

BOOL XmlAddFloatElem(CXMLDocument& doc, const char* pszName, float fValue)
{
    // to_chars keeps "." whatever locale the program runs in, as "%f" does in the C locale.
    char szText[400];
    const auto result =
        std::to_chars(szText, szText + sizeof(szText), static_cast<double>(fValue), std::chars_format::fixed, 6);
    return AddFormatted(doc, pszName, CString(szText, static_cast<int>(result.ptr - szText)));
}

BOOL XmlAddColorElem(CXMLDocument& doc, const char* pszName, COLORREF color, char chMode)
{
    const bool bHex = chMode == 'h';
    CString strText;
    if (bHex)
        strText.Format("%.6x", SwapRedBlue(color));
    else
        strText.Format("%u", color);
    if (!AddFormatted(doc, pszName, strText))
        return FALSE;
    return doc.SetAttributeAt(doc.GetChildPos(), "format", bHex ? "hex" : "dec");
}

BOOL XmlAddBase64Elem(CXMLDocument& doc, const char* pszName, const CString& strBytes)
{
    const CString strText =
        CXMLDocument::Base64Encode(reinterpret_cast<const BYTE*>(strBytes.GetString()), strBytes.GetLength());
    return AddFormatted(doc, pszName, strText);
}

BOOL XmlAddIntArrayElem(CXMLDocument& doc, const char* pszName, const CDWordArray& array)
{
    if (!XmlAddAndEnterElem(doc, pszName))
        return FALSE;
    BOOL bAll = TRUE;
    for (INT_PTR i = 0; i < array.GetSize() && bAll; ++i)
        bAll = XmlAddIntElem(doc, "array_item", static_cast<int>(array[i]));
    XmlLeaveElem(doc);
    return bAll;
}

BOOL XmlAddAndEnterElem(CXMLDocument& doc, const char* pszName)
{
    return doc.InsertElement(pszName, nullptr, XMLINS_CHILD) && doc.EnterElement();
}

BOOL XmlEnterChildElem(CXMLDocument& doc, const char* pszName)
{
    return doc.FindFirstChildElement(pszName) && doc.EnterElement();
}

BOOL XmlEnterOrStayElem(CXMLDocument& doc, const char* pszName)
{
    if (doc.GetChildName() == pszName)
        return doc.EnterElement();
    return doc.GetCurrentName() == pszName;
}

void XmlLeaveElem(CXMLDocument& doc)
{
    (void)doc.LeaveElement();  // fails only at the top level, where nothing was entered
}

BOOL XmlFindElem(CXMLDocument& doc, const char* pszName)
{
    if (doc.GetChildName() == pszName)
        return TRUE;
    doc.ResetChildCursor();
    return doc.FindNextChildElement(pszName);
}

BOOL XmlWriteStringList(CXMLDocument& doc, const char* pszListName, const char* pszItemName, const CStringList& list)
{
    if (!XmlAddAndEnterElem(doc, pszListName))
        return FALSE;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        XmlAddStringElem(doc, pszItemName, list.GetNext(pos));
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL XmlReadStringListElem(CXMLDocument& doc, const char* pszListName, const char* pszItemName, CStringList& list)
{
    list.RemoveAll();
    if (!XmlEnterChildElem(doc, pszListName))
        return FALSE;
    while (doc.FindNextChildElement(pszItemName))
        list.AddTail(doc.GetChildData());
    XmlLeaveElem(doc);
    return TRUE;
}

SXmlCursor XmlGetCursor(const CXMLDocument& doc)
{
    return {doc.GetParentPos(), doc.GetCurrentPos(), doc.GetChildPos()};
}

void XmlSetCursor(CXMLDocument& doc, const SXmlCursor& cursor)
{
    // The positions were taken from this document and readers do not edit it, so they are still valid.
    (void)doc.SetCursor(cursor.nParent, cursor.nCurrent, cursor.nChild);
}
