#include "common/VLEvent.h"

#include "common/XMLDocument.h"
#include "platform/mfc/Archive.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

IMPLEMENT_SERIAL(CVLEvent, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

bool ReadChildText(CXMLDocument& doc, const char* pszName, CString& strText)
{
    doc.ResetChildCursor();
    if (!doc.FindNextChildElement(pszName))
        return false;
    strText = doc.GetChildData();
    return true;
}

// The line numbers as the bytes of 32-bit little-endian integers.
CString BookMarkBytes(const CDWordArray& bookMarks)
{
    CString strBytes;
    for (INT_PTR i = 0; i < bookMarks.GetSize(); ++i) {
        const DWORD nLine = bookMarks[i];
        for (int nShift = 0; nShift < 32; nShift += 8)
            strBytes.AppendChar(static_cast<char>((nLine >> nShift) & 0xFF));
    }
    return strBytes;
}

void ReadBookMarks(CXMLDocument& doc, CDWordArray& bookMarks)
{
    doc.ResetChildCursor();
    if (!doc.FindNextChildElement("BookMarks"))
        return;
    const long nCount = std::strtol(doc.GetChildAttribute("count"), nullptr, 10);
    const CString strText = doc.GetChildData();
    // The text bounds the array: a count larger than its data would only add empty entries.
    std::vector<BYTE> bytes(static_cast<size_t>(CXMLDocument::Base64Decode(strText, nullptr, 0)));
    const int nDecoded = bytes.empty() ? 0 : CXMLDocument::Base64Decode(strText, bytes.data(), static_cast<int>(bytes.size()));
    const INT_PTR nLines = std::min<INT_PTR>(std::max<long>(nCount, 0), nDecoded / 4);
    bookMarks.SetSize(nLines);
    if (nLines > 0)
        std::memcpy(bookMarks.GetData(), bytes.data(), static_cast<size_t>(nLines) * 4);
}

}  // namespace

void CVLEvent::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<DWORD>(1) << m_Args << m_Name << m_Script;
    } else {
        DWORD nVersion = 0;
        ar >> nVersion >> m_Args >> m_Name >> m_Script;
    }
}

BOOL CVLEvent::WriteXML(CXMLDocument& doc) const
{
    if (!doc.InsertElement("Event", nullptr, XMLINS_CHILD) || !doc.EnterElement())
        return FALSE;
    (void)doc.InsertElement("Name", m_Name, XMLINS_CHILD);
    (void)doc.InsertElement("Args", m_Args, XMLINS_CHILD);
    (void)doc.InsertElement("Script", m_Script, XMLINS_CHILD);
    const CString strBytes = BookMarkBytes(m_BookMarks);
    const CString strText = CXMLDocument::Base64Encode(reinterpret_cast<const BYTE*>(strBytes.GetString()),
                                                       strBytes.GetLength());
    if (doc.InsertElement("BookMarks", strText, XMLINS_CHILD))
        (void)doc.SetAttributeIntAt(doc.GetChildPos(), "count", static_cast<int>(m_BookMarks.GetSize()));
    (void)doc.LeaveElement();
    return TRUE;
}

BOOL CVLEvent::ReadXML(CXMLDocument& doc)
{
    const bool bEntered = doc.GetChildName() == "Event";
    if (bEntered) {
        if (!doc.EnterElement())
            return FALSE;
    } else if (doc.GetCurrentName() != "Event") {
        return FALSE;
    }
    CString strName;
    CString strScript;
    const bool bRead = ReadChildText(doc, "Name", strName) && ReadChildText(doc, "Script", strScript);
    if (bRead) {
        m_Name = strName;
        m_Script = strScript;
        ReadChildText(doc, "Args", m_Args);
        ReadBookMarks(doc, m_BookMarks);
    }
    if (bEntered)
        (void)doc.LeaveElement();
    return bRead ? TRUE : FALSE;
}
