#include "screens/ComboElement.h"

#include "screens/KindControls.h"

#include "common/XmlValueFunctions.h"

IMPLEMENT_SERIAL(CComboElement, CObject, VERSIONABLE_SCHEMA | 1)

void CComboElement::Serialize(CArchive& ar)
{
    SerializeKindVersion(ar);
    if (ar.IsStoring())
        ar << m_ID << m_Enabled << m_Visible << m_Sorted << m_Caption << m_Variable << m_DefaultText << m_Items
           << m_Lines << m_ComboType;
    else
        ar >> m_ID >> m_Enabled >> m_Visible >> m_Sorted >> m_Caption >> m_Variable >> m_DefaultText >> m_Items >>
            m_Lines >> m_ComboType;
}

BOOL CComboElement::WriteXML(CXMLDocument& doc) const
{
    if (!XmlAddAndEnterElem(doc, kElement))
        return FALSE;
    XmlAddIntElem(doc, "ID", m_ID);
    XmlAddByteElem(doc, "Enabled", m_Enabled);
    XmlAddByteElem(doc, "Visible", m_Visible);
    XmlAddByteElem(doc, "Sorted", m_Sorted);
    XmlAddStringElem(doc, "Caption", m_Caption);
    XmlAddStringElem(doc, "Variable", m_Variable);
    XmlAddStringElem(doc, "DefaultText", m_DefaultText);
    XmlAddStringElem(doc, "Items", m_Items);
    XmlAddIntElem(doc, "Lines", m_Lines);
    XmlAddIntElem(doc, "ComboType", m_ComboType);
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL CComboElement::ReadXML(CXMLDocument& doc)
{
    if (!XmlEnterOrStayElem(doc, kElement))
        return FALSE;
    XmlReadInt32Elem(doc, "ID", m_ID);
    XmlReadByteElem(doc, "Enabled", m_Enabled);
    XmlReadByteElem(doc, "Visible", m_Visible);
    XmlReadByteElem(doc, "Sorted", m_Sorted);
    XmlReadStringElem(doc, "Caption", m_Caption);
    XmlReadStringElem(doc, "Variable", m_Variable);
    XmlReadStringElem(doc, "DefaultText", m_DefaultText);
    XmlReadStringElem(doc, "Items", m_Items);
    XmlReadInt32Elem(doc, "Lines", m_Lines);
    XmlReadInt32Elem(doc, "ComboType", m_ComboType);
    XmlLeaveElem(doc);
    return TRUE;
}
