#include "screens/CustomCtrlInfo.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/Archive.h"

IMPLEMENT_SERIAL(CCustomCtrlInfo, CObject, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr std::int32_t kVersion = 1;
constexpr const char* kElement = "CustomCtrlInfo";
}  // namespace

void CCustomCtrlInfo::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kVersion << static_cast<std::int32_t>(m_nID) << m_Rect.left << m_Rect.top << m_Rect.right
           << m_Rect.bottom;
    } else {
        std::int32_t nVersion = 0, nID = 0;
        ar >> nVersion >> nID >> m_Rect.left >> m_Rect.top >> m_Rect.right >> m_Rect.bottom;
        m_nID = nID;
    }
    m_PackageTree.Serialize(ar);
}

BOOL CCustomCtrlInfo::WriteXML(CXMLDocument& doc) const
{
    if (!doc.InsertElement(kElement, nullptr, XMLINS_CHILD))
        return FALSE;
    const int nPos = doc.GetChildPos();
    (void)doc.SetAttributeIntAt(nPos, "Left", m_Rect.left);
    (void)doc.SetAttributeIntAt(nPos, "Top", m_Rect.top);
    (void)doc.SetAttributeIntAt(nPos, "Width", m_Rect.Width());
    (void)doc.SetAttributeIntAt(nPos, "Height", m_Rect.Height());
    (void)doc.SetAttributeIntAt(nPos, "ID", m_nID);
    if (!doc.EnterElement())
        return FALSE;
    m_PackageTree.WriteXML(doc);
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL CCustomCtrlInfo::ReadXML(CXMLDocument& doc)
{
    if (doc.GetChildName() != CString(kElement) && !doc.FindNextChildElement(kElement))
        return FALSE;
    const int nLeft = XmlTextToInt(doc.GetChildAttribute("Left"));
    const int nTop = XmlTextToInt(doc.GetChildAttribute("Top"));
    m_Rect.SetRect(nLeft, nTop, nLeft + XmlTextToInt(doc.GetChildAttribute("Width")),
                   nTop + XmlTextToInt(doc.GetChildAttribute("Height")));
    m_nID = XmlTextToInt(doc.GetChildAttribute("ID"));
    if (!doc.EnterElement())
        return FALSE;
    m_PackageTree.ReadXML(doc);
    XmlLeaveElem(doc);
    return TRUE;
}
