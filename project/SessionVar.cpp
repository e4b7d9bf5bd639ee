#include "project/SessionVar.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/Archive.h"

IMPLEMENT_SERIAL(CSessionVar, CObject, VERSIONABLE_SCHEMA | 1)

void CSessionVar::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<DWORD>(1) << m_Name << m_Value << static_cast<std::int32_t>(m_Type);
    } else {
        DWORD nVersion = 0;
        std::int32_t nType = 0;
        ar >> nVersion >> m_Name >> m_Value >> nType;
        m_Type = nType;
    }
}

BOOL CSessionVar::WriteXML(CXMLDocument& doc) const
{
    if (!XmlAddAndEnterElem(doc, "SessionVar"))
        return FALSE;
    XmlAddStringElem(doc, "Name", m_Name);
    XmlAddStringElem(doc, "Value", m_Value);
    XmlAddIntElem(doc, "Type", m_Type);
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL CSessionVar::ReadXML(CXMLDocument& doc)
{
    if (!XmlFindElem(doc, "SessionVar") || !doc.EnterElement())
        return FALSE;
    XmlReadStringElem(doc, "Name", m_Name);
    XmlReadStringElem(doc, "Value", m_Value);
    XmlReadIntElem(doc, "Type", m_Type);
    XmlLeaveElem(doc);
    return TRUE;
}
