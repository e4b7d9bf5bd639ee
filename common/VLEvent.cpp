#include "common/VLEvent.h"

#include "common/XMLChildText.h"
#include "common/XMLDocument.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/ObjectsOf.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

IMPLEMENT_SERIAL(CVLEvent, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr int kArchiveVersion = 1;
constexpr const char* kEventElement = "Event";
constexpr const char* kBookMarksElement = "BookMarks";
constexpr const char* kCountAttribute = "count";
constexpr int kBookMarkBytes = 4;

// The array as 32-bit little-endian words.
std::vector<BYTE> BookMarkBytes(const CDWordArray& bookMarks)
{
    std::vector<BYTE> bytes;
    for (INT_PTR i = 0; i < bookMarks.GetSize(); ++i)
        for (int nShift = 0; nShift < 32; nShift += 8)
            bytes.push_back(static_cast<BYTE>(bookMarks[i] >> nShift));
    return bytes;
}

// count entries (new ones 0), filled from the Base64 text as far as it goes.
void DecodeBookMarks(const CString& strText, int nCount, CDWordArray& bookMarks)
{
    bookMarks.SetSize(nCount);
    if (nCount <= 0 || strText.IsEmpty())
        return;
    std::vector<BYTE> bytes(static_cast<size_t>(CXMLDocument::Base64Decode(strText, nullptr, 0)));
    int nDecoded = CXMLDocument::Base64Decode(strText, bytes.data(), static_cast<int>(bytes.size()));
    // A text holding more than count entries gives only the first count.
    int nUsed = std::min(nDecoded, nCount * kBookMarkBytes);
    for (int i = 0; i < nUsed; ++i)
        bookMarks[i / kBookMarkBytes] |= static_cast<DWORD>(bytes[static_cast<size_t>(i)])
            << (8 * (i % kBookMarkBytes));
}

}  // namespace

CVLEvent::CVLEvent(const CString& strName, const CString& strScript, CString strArgs)
    : m_Args(std::move(strArgs)),
      m_Name(strName),
      m_Script(strScript)
{}

void CVLEvent::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kArchiveVersion << m_Args << m_Name << m_Script;
        return;
    }
    int nVersion = 0;  // read and not checked: every stored version has this layout
    ar >> nVersion >> m_Args >> m_Name >> m_Script;
}

BOOL CVLEvent::WriteXML(CXMLDocument& doc) const
{
    if (!doc.InsertElement(kEventElement, nullptr, XMLINS_CHILD) || !doc.EnterElement())
        return FALSE;
    const std::vector<BYTE> bytes = BookMarkBytes(m_BookMarks);
    const bool bWritten = doc.InsertElement("Name", m_Name, XMLINS_CHILD) &&
        doc.InsertElement("Args", m_Args, XMLINS_CHILD) && doc.InsertElement("Script", m_Script, XMLINS_CHILD) &&
        doc.InsertElement(kBookMarksElement, CXMLDocument::Base64Encode(bytes.data(), static_cast<int>(bytes.size())),
                          XMLINS_CHILD) &&
        doc.SetAttributeIntAt(doc.GetChildPos(), kCountAttribute, static_cast<int>(m_BookMarks.GetSize()));
    return doc.LeaveElement() && bWritten;
}

BOOL CVLEvent::ReadXML(CXMLDocument& doc)
{
    const bool bEnter = doc.GetChildName() == kEventElement;
    if (!bEnter && doc.GetElementName(doc.GetCurrentPos()) != kEventElement)
        return FALSE;
    if (bEnter && !doc.EnterElement())
        return FALSE;
    CString strName, strArgs = m_Args, strScript, strBookMarks;
    bool bRead = ReadChildText(doc, "Name", strName) && ReadChildText(doc, "Script", strScript);
    ReadChildText(doc, "Args", strArgs);
    const bool bBookMarks = bRead && ReadChildText(doc, kBookMarksElement, strBookMarks);
    // Each bookmark is a line of its own: a count beyond the script's lines comes from a damaged file and
    // must not make the array take all memory.
    const int nCount =
        bBookMarks ? std::clamp(std::atoi(doc.GetChildAttribute(kCountAttribute)), 0, strScript.GetLength() + 1) : 0;
    if (bEnter && !doc.LeaveElement())
        return FALSE;
    if (!bRead)
        return FALSE;
    m_Name = strName;
    m_Args = strArgs;
    m_Script = strScript;
    if (bBookMarks)
        DecodeBookMarks(strBookMarks, nCount, m_BookMarks);
    return TRUE;
}

CVLEvent* FindEventByName(const CObList& events, const CString& strName)
{
    for (auto* pEvent : ObjectsOf<CVLEvent>(events)) {
        if (pEvent && pEvent->m_Name.CompareNoCase(strName) == 0)
            return pEvent;
    }
    return nullptr;
}
