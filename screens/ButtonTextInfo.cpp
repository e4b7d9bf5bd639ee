#include "screens/ButtonTextInfo.h"

#include "screens/KindControls.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"

IMPLEMENT_SERIAL(CButtonTextInfo, CObject, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr const char* kElement = "ButtonText";
}

void CButtonTextInfo::Serialize(CArchive& ar)
{
    SerializeKindVersion(ar);
    if (ar.IsStoring())
        ar << m_ID << m_ButtonText << m_StaticText << m_Enabled << m_Visible;
    else
        ar >> m_ID >> m_ButtonText >> m_StaticText >> m_Enabled >> m_Visible;
}

BOOL CButtonTextInfo::WriteXML(CXMLDocument& doc) const
{
    if (!XmlAddAndEnterElem(doc, kElement))
        return FALSE;
    XmlAddIntElem(doc, "ID", m_ID);
    XmlAddStringElem(doc, "ButtonText", m_ButtonText);
    XmlAddStringElem(doc, "StaticText", m_StaticText);
    XmlAddIntElem(doc, "Enabled", m_Enabled);
    XmlAddIntElem(doc, "Visible", m_Visible);
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL CButtonTextInfo::ReadXML(CXMLDocument& doc)
{
    if (doc.GetChildName() != CString(kElement) || !doc.EnterElement())
        return TRUE;
    XmlReadInt32Elem(doc, "ID", m_ID);
    XmlReadStringElem(doc, "ButtonText", m_ButtonText);
    XmlReadStringElem(doc, "StaticText", m_StaticText);
    XmlReadIntElem(doc, "Enabled", m_Enabled);
    XmlReadIntElem(doc, "Visible", m_Visible);
    XmlLeaveElem(doc);
    return TRUE;
}
