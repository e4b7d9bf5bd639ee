#include "screens/DuringInstallingScreenData.h"

#include "common/ObjectListFunctions.h"
#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/ObjectsOf.h"
#include "project/ArchiveFields.h"
#include "screens/TSYScreenBase.h"
#include "screens/XmlScreenLists.h"

IMPLEMENT_SERIAL(CDuringInstallingScreenData, CObject, VERSIONABLE_SCHEMA | 1)

CDuringInstallingScreenData::CDuringInstallingScreenData()
{
    Reset();
}

CDuringInstallingScreenData::~CDuringInstallingScreenData()
{
    DeleteAllObjects(m_Screens);
}

void CDuringInstallingScreenData::Reset()
{
    m_ShowProgress = 1;
    DeleteAllObjects(m_Screens);
}

void CDuringInstallingScreenData::Serialize(CArchive& ar)
{
    ArchiveVersion(ar);
    ArchiveFields(ar, m_ShowProgress);
    if (ar.IsLoading())
        DeleteAllObjects(m_Screens);
    m_Screens.Serialize(ar);
}

BOOL CDuringInstallingScreenData::WriteXML(CXMLDocument& doc) const
{
    if (!XmlAddAndEnterElem(doc, "DuringInstScreenData"))
        return FALSE;
    XmlAddIntElem(doc, "ShowProgress", m_ShowProgress);
    XmlWriteScreenList(doc, m_Screens, "Screens");
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL CDuringInstallingScreenData::ReadXML(CXMLDocument& doc)
{
    if (!XmlFindElem(doc, "DuringInstScreenData") || !doc.EnterElement())
        return TRUE;
    XmlReadInt32Elem(doc, "ShowProgress", m_ShowProgress);
    if (XmlFindElem(doc, "Screens"))
        XmlReadScreenList(doc, m_Screens, "Screens");
    XmlLeaveElem(doc);
    return TRUE;
}

void CDuringInstallingScreenData::ExpandSessionVariables(const CSessionVariableManager& table)
{
    for (auto* pScreen : ObjectsOf<CTSYScreenBase>(m_Screens))
        pScreen->ExpandConstants(table);
}
