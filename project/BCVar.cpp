#include "project/BCVar.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "project/ArchiveFields.h"

IMPLEMENT_SERIAL(CBCVar, CObject, VERSIONABLE_SCHEMA | 1)

void CBCVar::Serialize(CArchive& ar)
{
    ArchiveVersion(ar);
    ArchiveFields(ar, m_Name, m_Value);
}

bool CBCVar::WriteXML(CXMLDocument& doc) const
{
    if (!XmlAddAndEnterElem(doc, "BCVar"))
        return false;
    const bool bWritten = XmlAddStringElem(doc, "Name", m_Name) && XmlAddStringElem(doc, "Value", m_Value);
    XmlLeaveElem(doc);
    return bWritten;
}

bool CBCVar::ReadXML(CXMLDocument& doc)
{
    if (!XmlFindElem(doc, "BCVar") || !doc.EnterElement())
        return false;
    const bool bName = XmlReadStringElem(doc, "Name", m_Name);
    const bool bValue = XmlReadStringElem(doc, "Value", m_Value);
    XmlLeaveElem(doc);
    return bName && bValue;
}
