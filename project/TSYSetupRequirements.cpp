#include "project/TSYSetupRequirements.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "project/ArchiveFields.h"

IMPLEMENT_SERIAL(CTSYSetupRequirements, CObject, VERSIONABLE_SCHEMA | 1)

CTSYSetupRequirements::CTSYSetupRequirements()
{
    SetDefaults();
}

void CTSYSetupRequirements::SetDefaults()
{
    OSCondition_SetSize(m_OSCond, kOSConditionWords);
    OSCondition_SetAll(m_OSCond);
    m_ScreenWidth = 0;
    m_ScreenHeight = 0;
    m_ColorDepth = 0;
    m_RAM = 0;
    m_AdminReq = 1;
    m_Action = REQUIREMENT_WARN_AND_CONTINUE;
}

void CTSYSetupRequirements::Serialize(CArchive& ar)
{
    ArchiveVersion(ar);
    ArchiveFields(ar, m_OSCond);
    if (ar.IsLoading())
        OSCondition_SetSize(m_OSCond, kOSConditionWords);
    ArchiveFields(ar, m_ScreenWidth, m_ScreenHeight, m_ColorDepth, m_RAM, m_AdminReq, m_Action);
}

BOOL CTSYSetupRequirements::WriteXML(CXMLDocument& doc) const
{
    if (!XmlAddAndEnterElem(doc, "SetupRequirements"))
        return FALSE;
    OSCondition_WriteXML(doc, m_OSCond);
    XmlAddIntElem(doc, "ScreenWidth", m_ScreenWidth);
    XmlAddIntElem(doc, "ScreenHeight", m_ScreenHeight);
    XmlAddIntElem(doc, "ColorDepth", m_ColorDepth);
    XmlAddIntElem(doc, "RAM", m_RAM);
    XmlAddIntElem(doc, "AdminReq", m_AdminReq);
    XmlAddIntElem(doc, "Action", m_Action);
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL CTSYSetupRequirements::ReadXML(CXMLDocument& doc)
{
    if (!XmlFindElem(doc, "SetupRequirements") || !doc.EnterElement())
        return FALSE;
    OSCondition_ReadXML(doc, m_OSCond);
    XmlReadInt32Elem(doc, "ScreenWidth", m_ScreenWidth);
    XmlReadInt32Elem(doc, "ScreenHeight", m_ScreenHeight);
    XmlReadInt32Elem(doc, "ColorDepth", m_ColorDepth);
    XmlReadInt32Elem(doc, "RAM", m_RAM);
    XmlReadInt32Elem(doc, "AdminReq", m_AdminReq);
    XmlReadInt32Elem(doc, "Action", m_Action);
    XmlLeaveElem(doc);
    return TRUE;
}
