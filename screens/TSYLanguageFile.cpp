/*
 * Stores a language together with its messages and moves both through archives and XML. The
 * messages are heap objects owned by the list, so clearing goes through RemoveAllMessages, which
 * the destructor, Serialize and ReadXML share.
 */
#include "screens/TSYLanguageFile.h"

#include "common/ObjectListFunctions.h"
#include "common/XMLDocument.h"
#include "project/ArchiveFields.h"
#include "project/XmlValueFunctions.h"
#include "screens/TSYMessageID.h"

IMPLEMENT_SERIAL(CTSYLanguageFile, CObject, VERSIONABLE_SCHEMA | 1)

CTSYLanguageFile::~CTSYLanguageFile()
{
    RemoveAllMessages();
}

void CTSYLanguageFile::RemoveAllMessages()
{
    DeleteAllObjects(m_Messages);
}

void CTSYLanguageFile::Serialize(CArchive& ar)
{
    ArchiveVersion(ar);
    m_Language.Serialize(ar);
    // CObList appends when loading, so without this the old messages would stay in front of the
    // loaded ones.
    if (ar.IsLoading())
        RemoveAllMessages();
    m_Messages.Serialize(ar);
}

BOOL CTSYLanguageFile::WriteXML(CXMLDocument& doc, BOOL bAsRoot) const
{
    if (!doc.InsertElement("TSY70Messages", nullptr, bAsRoot ? 0 : XMLINS_CHILD))
        return FALSE;
    // As root the new element is already the current one; only a child has to be entered here and
    // left at the end.
    if (!bAsRoot && !doc.EnterElement())
        return FALSE;
    m_Language.WriteXML(doc);
    BOOL bAll = XmlAddAndEnterElem(doc, "Messages");
    if (bAll) {
        for (POSITION pos = m_Messages.GetHeadPosition(); pos;) {
            const auto* pMessage = static_cast<const CTSYMessageID*>(m_Messages.GetNext(pos));
            // The write stands left of && so that it still runs after a failure: one failed
            // message makes the result FALSE but the rest are written.
            bAll = XmlAddStringElem(doc, pMessage->m_ID, pMessage->m_Text) && bAll;
        }
        XmlLeaveElem(doc);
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
    // Read into a local so that a failure further on leaves m_Language untouched.
    CTSYLanguageMap language;
    doc.ResetChildCursor();
    if (!doc.FindNextChildElement("Language") || !language.ReadXML(doc) || !XmlEnterChildElem(doc, "Messages")) {
        XmlSetCursor(doc, start);
        return FALSE;
    }
    m_Language = language;
    RemoveAllMessages();
    // A null name accepts any child, since each element is named after its message id.
    while (doc.FindNextChildElement(nullptr))
        m_Messages.AddTail(new CTSYMessageID(doc.GetChildName(), doc.GetChildData()));
    XmlLeaveElem(doc);
    XmlLeaveElem(doc);
    return TRUE;
}
