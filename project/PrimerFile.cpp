/*
 * Stores one primer-file record either in a binary archive or as an XML element. Serialize uses a
 * single field list for loading and storing, while WriteXML and ReadXML must keep their element
 * names in step.
 */
#include "project/PrimerFile.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "project/ArchiveFields.h"
#include "project/BuildConfigList.h"

IMPLEMENT_SERIAL(CPrimerFile, CObject, VERSIONABLE_SCHEMA | 1)

CPrimerFile::CPrimerFile()
{
    BuildConfigList_SetAll(m_BuildConfigs);
}

void CPrimerFile::Serialize(CArchive& ar)
{
    ArchiveVersion(ar);
    // The argument order is the archive layout, so swapping fields would break reading of stored
    // data.
    ArchiveFields(ar, m_SourcePath, m_DeleteOnExit, m_NeededByUninstall, m_BuildConfigs);
}

BOOL CPrimerFile::WriteXML(CXMLDocument& doc) const
{
    if (!XmlAddAndEnterElem(doc, "PrimerFile"))
        return FALSE;
    XmlAddStringElem(doc, "SourcePath", m_SourcePath);
    XmlAddDwordElem(doc, "DeleteOnExit", m_DeleteOnExit);
    XmlAddDwordElem(doc, "NeededByUninstall", m_NeededByUninstall);
    XmlWriteStringList(doc, "BuildConfigs", "Cfg", m_BuildConfigs);
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL CPrimerFile::ReadXML(CXMLDocument& doc)
{
    // Fields are touched only after the element is entered, so FALSE leaves them unchanged.
    if (!XmlFindElem(doc, "PrimerFile") || !doc.EnterElement())
        return FALSE;
    XmlReadStringElem(doc, "SourcePath", m_SourcePath);
    XmlReadUIntElem(doc, "DeleteOnExit", m_DeleteOnExit);
    XmlReadUIntElem(doc, "NeededByUninstall", m_NeededByUninstall);
    XmlReadStringListElem(doc, "BuildConfigs", "Cfg", m_BuildConfigs);
    XmlLeaveElem(doc);
    return TRUE;
}
