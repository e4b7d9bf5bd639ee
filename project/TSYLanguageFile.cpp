#include "project/TSYLanguageFile.h"

#include "project/TSYMessageID.h"

#include "common/XmlValueFunctions.h"

#include "common/ObjectListFunctions.h"
#include "common/XMLDocument.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/win32/FileSystem.h"

#include <cstdint>

IMPLEMENT_SERIAL(CTSYLanguageFile, CObject, VERSIONABLE_SCHEMA | 1)

CTSYLanguageFile::~CTSYLanguageFile()
{
    RemoveAllMessages();
}

void CTSYLanguageFile::Serialize(CArchive& ar)
{
    std::int32_t nVersion = 1;
    if (ar.IsStoring()) {
        ar << nVersion;
        m_Language.Serialize(ar);
        m_Messages.Serialize(ar);
        return;
    }
    ar >> nVersion;
    m_Language.Serialize(ar);
    RemoveAllMessages();
    // The object-list form, read with a class check so that only messages enter the list.
    for (DWORD_PTR nCount = ar.ReadCount(); nCount > 0; --nCount)
        if (CObject* pMessage = ar.ReadObject(RUNTIME_CLASS(CTSYMessageID)))
            m_Messages.AddTail(pMessage);
}

BOOL CTSYLanguageFile::WriteXML(CXMLDocument& doc, BOOL bAsRoot) const
{
    if (bAsRoot) {
        if (doc.GetElementCount() > 0)
            return FALSE;  // a second root would make the document malformed
        doc.ResetPosition();
        if (!doc.InsertElement("TSY70Messages"))
            return FALSE;
    } else if (!XmlAddAndEnterElem(doc, "TSY70Messages")) {
        return FALSE;
    }
    BOOL bAll = m_Language.WriteXML(doc);
    if (XmlAddAndEnterElem(doc, "Messages")) {
        for (const auto* pMessage : ObjectsOf<const CTSYMessageID>(m_Messages)) {
            bAll &= XmlAddStringElem(doc, pMessage->m_ID, pMessage->m_Text);
        }
        XmlLeaveElem(doc);
    } else {
        bAll = FALSE;
    }
    if (!bAsRoot)
        XmlLeaveElem(doc);
    return bAll;
}

BOOL CTSYLanguageFile::ReadXML(CXMLDocument& doc)
{
    const SXmlCursor start = XmlGetCursor(doc);
    if (!XmlEnterOrStayElem(doc, "TSY70Messages"))
        return FALSE;
    // Read into a copy first: a table whose element fails keeps its language and its messages.
    CTSYLanguageMap language(m_Language);
    if (!XmlFindElem(doc, "Language") || !language.ReadXML(doc) || !XmlFindElem(doc, "Messages") ||
        !doc.EnterElement()) {
        XmlSetCursor(doc, start);
        return FALSE;
    }
    m_Language = language;
    RemoveAllMessages();
    while (doc.FindNextChildElement(nullptr))
        AddMessage(doc.GetChildName(), doc.GetChildData());
    XmlLeaveElem(doc);  // "Messages"
    XmlLeaveElem(doc);  // "TSY70Messages"
    return TRUE;
}

BOOL CTSYLanguageFile::ReadFromFile(const CString& strPath, CTSYLanguageFile* pTable, int* pnUnconverted)
{
    if (!pTable)
        return FALSE;
    const DWORD dwAttributes = GetFileAttributesA(strPath);
    if (dwAttributes == INVALID_FILE_ATTRIBUTES || (dwAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return FALSE;
    CXMLDocument doc;
    const BOOL bLoaded = doc.LoadFile(strPath);
    if (pnUnconverted)
        *pnUnconverted = doc.GetUnconvertedCount();
    if (!bLoaded || !doc.FindNextElement("TSY70Messages"))
        return FALSE;
    return pTable->ReadXML(doc);
}

CTSYMessageID* CTSYLanguageFile::FindMessage(const CString& strID) const
{
    for (auto* pMessage : ObjectsOf<CTSYMessageID>(m_Messages)) {
        if (pMessage && pMessage->m_ID == strID)
            return pMessage;
    }
    return nullptr;
}

CTSYMessageID* CTSYLanguageFile::AddMessage(const CString& strID, const CString& strText)
{
    auto* pMessage = new CTSYMessageID(strID, strText);
    m_Messages.AddTail(pMessage);
    return pMessage;
}

void CTSYLanguageFile::RemoveAllMessages()
{
    DeleteAllObjects(m_Messages);
}
