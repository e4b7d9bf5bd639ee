/*
 * Writes a theme to XML and moves it to and from a binary archive; the theme's file and folder
 * paths go into the archive only.
 */
#include "screens/TSYThemeData.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "project/ArchiveFields.h"

IMPLEMENT_SERIAL(CTSYThemeData, CObject, VERSIONABLE_SCHEMA | 1)

void CTSYThemeData::Serialize(CArchive& ar)
{
    ArchiveVersion(ar);
    ArchiveFields(ar, m_IsDefault, m_Name, m_strThemeFile, m_strThemeFolder);
    m_Style.Serialize(ar);
}

BOOL CTSYThemeData::WriteXML(CXMLDocument& doc) const
{
    XmlAddStringElem(doc, "Name", m_Name);
    XmlAddIntElem(doc, "IsDefault", m_IsDefault);
    m_Style.WriteXML(doc);
    return TRUE;
}
