#include "project/GlobalIncludeLuaFile.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "project/ArchiveFields.h"
#include "project/BuildConfigList.h"
#include "project/SessionVariableManager.h"

IMPLEMENT_SERIAL(CGlobalIncludeLuaFile, CObject, VERSIONABLE_SCHEMA | 1)

CGlobalIncludeLuaFile::CGlobalIncludeLuaFile()
{
    BuildConfigList_SetAll(m_BuildConfigs);
}

void CGlobalIncludeLuaFile::Serialize(CArchive& ar)
{
    ArchiveVersion(ar);
    ArchiveFields(ar, m_VLReq, m_Filename, m_ScriptText, m_BuildConfigs);
}

BOOL CGlobalIncludeLuaFile::WriteXML(CXMLDocument& doc) const
{
    if (!XmlAddAndEnterElem(doc, "GlobalIncludeScriptFile"))
        return FALSE;
    XmlAddStringElem(doc, "Filename", m_Filename);
    XmlAddIntElem(doc, "VLReq", m_VLReq);
    XmlWriteStringList(doc, "BuildConfigs", "Cfg", m_BuildConfigs);
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL CGlobalIncludeLuaFile::ReadXML(CXMLDocument& doc)
{
    if (!XmlFindElem(doc, "GlobalIncludeScriptFile") || !doc.EnterElement())
        return FALSE;
    XmlReadStringElem(doc, "Filename", m_Filename);
    XmlReadInt32Elem(doc, "VLReq", m_VLReq);
    XmlReadStringListElem(doc, "BuildConfigs", "Cfg", m_BuildConfigs);
    XmlLeaveElem(doc);
    return TRUE;
}

void CGlobalIncludeLuaFile::ExpandSessionVariables(const CSessionVariableManager& vars)
{
    m_Filename = vars.ExpandVariables(m_Filename);
}
