#include "project/SetupDependency.h"

#include "common/ObjectListFunctions.h"
#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/mfc/Time.h"
#include "project/ArchiveFields.h"
#include "project/DependencyFile.h"
#include "project/SessionVariableManager.h"

IMPLEMENT_SERIAL(CSetupDependency, CObject, VERSIONABLE_SCHEMA | 1)

CSetupDependency::CSetupDependency() : m_RevisionDate(CTime::GetCurrentTime().Format("%A, %B %d, %Y")) {}

CSetupDependency::~CSetupDependency()
{
    RemoveAllSupportFiles();
}

void CSetupDependency::RemoveAllSupportFiles()
{
    DeleteAllObjects(m_SupportFiles);
}

void CSetupDependency::ReplaceSupportFiles(const std::vector<CString>& paths)
{
    RemoveAllSupportFiles();
    for (const CString& strPath : paths)
        m_SupportFiles.AddTail(new CDependencyFile(strPath));
}

void CSetupDependency::Serialize(CArchive& ar)
{
    ArchiveVersion(ar);
    ArchiveFields(ar, m_Name, m_RuntimeTempFolder, m_RevisionDate, m_Description, m_DetectScript, m_DetectFunction,
                  m_InstallScript);
    if (ar.IsLoading())
        RemoveAllSupportFiles();
    m_SupportFiles.Serialize(ar);
}

BOOL CSetupDependency::WriteXML(CXMLDocument& doc) const
{
    if (!XmlAddAndEnterElem(doc, "Dependency"))
        return FALSE;
    XmlAddStringElem(doc, "Name", m_Name);
    XmlAddStringElem(doc, "RuntimeTempFolder", m_RuntimeTempFolder);
    XmlAddStringElem(doc, "RevisionDate", m_RevisionDate);
    XmlAddStringElem(doc, "Description", m_Description);
    XmlAddStringElem(doc, "DetectScript", m_DetectScript);
    XmlAddStringElem(doc, "DetectFunction", m_DetectFunction);
    XmlAddStringElem(doc, "InstallScript", m_InstallScript);
    if (XmlAddAndEnterElem(doc, "SupportFiles")) {
        for (const auto* pFile : ObjectsOf<const CDependencyFile>(m_SupportFiles))
            pFile->WriteXML(doc);
        XmlLeaveElem(doc);
    }
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL CSetupDependency::ReadXML(CXMLDocument& doc)
{
    if (!XmlFindElem(doc, "Dependency") || !doc.EnterElement())
        return FALSE;
    XmlReadStringElem(doc, "Name", m_Name);
    XmlReadStringElem(doc, "RevisionDate", m_RevisionDate);
    XmlReadStringElem(doc, "RuntimeTempFolder", m_RuntimeTempFolder);
    XmlReadStringElem(doc, "Description", m_Description);
    XmlReadStringElem(doc, "DetectScript", m_DetectScript);
    XmlReadStringElem(doc, "DetectFunction", m_DetectFunction);
    XmlReadStringElem(doc, "InstallScript", m_InstallScript);
    RemoveAllSupportFiles();
    if (XmlEnterChildElem(doc, "SupportFiles")) {
        while (doc.FindNextChildElement("File")) {
            auto* pFile = new CDependencyFile;
            pFile->ReadXML(doc);
            m_SupportFiles.AddTail(pFile);
        }
        XmlLeaveElem(doc);
    }
    XmlLeaveElem(doc);
    return TRUE;
}

void CSetupDependency::ExpandSessionVariables(const CSessionVariableManager& vars)
{
    for (CString* pText : {&m_Name, &m_RevisionDate, &m_RuntimeTempFolder, &m_Description, &m_DetectScript,
                           &m_DetectFunction, &m_InstallScript})
        *pText = vars.ExpandVariables(*pText);
    for (auto* pDependencyFile : ObjectsOf<CDependencyFile>(m_SupportFiles))
        pDependencyFile->ExpandSessionVariables(vars);
}
