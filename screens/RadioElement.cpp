#include "screens/RadioElement.h"

#include "screens/KindControls.h"

#include "common/XmlValueFunctions.h"

IMPLEMENT_SERIAL(CRadioElement, CObject, VERSIONABLE_SCHEMA | 1)

void CRadioElement::Serialize(CArchive& ar)
{
    SerializeKindVersion(ar);
    if (ar.IsStoring())
        ar << m_ID << m_Enabled << m_Visible << m_Caption;
    else
        ar >> m_ID >> m_Enabled >> m_Visible >> m_Caption;
}

BOOL CRadioElement::WriteXML(CXMLDocument& doc) const
{
    if (!XmlAddAndEnterElem(doc, kElement))
        return FALSE;
    XmlAddIntElem(doc, "ID", m_ID);
    XmlAddByteElem(doc, "Enabled", m_Enabled);
    XmlAddByteElem(doc, "Visible", m_Visible);
    XmlAddStringElem(doc, "Caption", m_Caption);
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL CRadioElement::ReadXML(CXMLDocument& doc)
{
    if (!XmlEnterOrStayElem(doc, kElement))
        return FALSE;
    XmlReadInt32Elem(doc, "ID", m_ID);
    XmlReadByteElem(doc, "Enabled", m_Enabled);
    XmlReadByteElem(doc, "Visible", m_Visible);
    XmlReadStringElem(doc, "Caption", m_Caption);
    XmlLeaveElem(doc);
    return TRUE;
}
