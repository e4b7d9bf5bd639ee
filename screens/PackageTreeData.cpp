#include "screens/PackageTreeData.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/Archive.h"

IMPLEMENT_DYNAMIC(CPackageTreeData, CObject)

namespace {
constexpr std::int32_t kVersion = 1;
}

void CPackageTreeData::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kVersion << m_type << m_nCtrlID << m_CtrlID << m_Install << m_Enabled << m_Expanded;
        return;
    }
    std::int32_t nVersion = 0;
    ar >> nVersion >> m_type >> m_nCtrlID >> m_CtrlID >> m_Install >> m_Enabled >> m_Expanded;
}

BOOL CPackageTreeData::WriteXML(CXMLDocument& doc) const
{
    if (!XmlAddAndEnterElem(doc, "pck_data"))
        return FALSE;
    XmlAddIntElem(doc, "type", m_type);
    XmlAddIntElem(doc, "nCtrlID", m_nCtrlID);
    XmlAddStringElem(doc, "CtrlID", m_CtrlID);
    XmlAddIntElem(doc, "Install", m_Install);
    XmlAddIntElem(doc, "Enabled", m_Enabled);
    XmlAddIntElem(doc, "Expanded", m_Expanded);
    return doc.LeaveElement();
}

BOOL CPackageTreeData::ReadXML(CXMLDocument& doc)
{
    if (!XmlEnterChildElem(doc, "pck_data"))
        return FALSE;
    XmlReadIntElem(doc, "type", m_type);
    XmlReadIntElem(doc, "nCtrlID", m_nCtrlID);
    XmlReadStringElem(doc, "CtrlID", m_CtrlID);
    XmlReadIntElem(doc, "Install", m_Install);
    XmlReadIntElem(doc, "Enabled", m_Enabled);
    XmlReadIntElem(doc, "Expanded", m_Expanded);
    return doc.LeaveElement();
}
