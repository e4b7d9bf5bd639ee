#include "project/DependencyFile.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "project/ArchiveFields.h"
#include "project/SessionVariableManager.h"

IMPLEMENT_SERIAL(CDependencyFile, CObject, VERSIONABLE_SCHEMA | 1)

void CDependencyFile::Serialize(CArchive& ar)
{
    ArchiveVersion(ar);
    ArchiveFields(ar, m_SourcePath, m_Size, m_StoredSize, m_ArchiveDataPath);
}

BOOL CDependencyFile::WriteXML(CXMLDocument& doc) const
{
    XmlAddStringElem(doc, "File", m_SourcePath);
    return TRUE;
}

BOOL CDependencyFile::ReadXML(CXMLDocument& doc)
{
    if (doc.GetChildName() == "File")
        m_SourcePath = doc.GetChildData();
    return TRUE;
}

void CDependencyFile::ExpandSessionVariables(const CSessionVariableManager& vars)
{
    m_SourcePath = vars.ExpandVariables(m_SourcePath);
}
