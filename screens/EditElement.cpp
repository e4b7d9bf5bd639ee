#include "screens/EditElement.h"

#include "screens/KindControls.h"

#include "common/XmlValueFunctions.h"

IMPLEMENT_SERIAL(CEditElement, CObject, VERSIONABLE_SCHEMA | 1)

void CEditElement::Serialize(CArchive& ar)
{
    SerializeKindVersion(ar);
    if (ar.IsStoring())
        ar << m_ID << m_Enabled << m_ShowButton << m_ButtonText << m_Visible << m_DefaultText << m_LabelText << m_Mask
           << m_Placeholder << m_Variable << m_InputStyle << m_Alignment << m_StartNewRow << m_Columns;
    else
        ar >> m_ID >> m_Enabled >> m_ShowButton >> m_ButtonText >> m_Visible >> m_DefaultText >> m_LabelText >>
            m_Mask >> m_Placeholder >> m_Variable >> m_InputStyle >> m_Alignment >> m_StartNewRow >> m_Columns;
}

BOOL CEditElement::WriteXML(CXMLDocument& doc) const
{
    if (!XmlAddAndEnterElem(doc, kElement))
        return FALSE;
    XmlAddIntElem(doc, "ID", m_ID);
    XmlAddByteElem(doc, "Enabled", m_Enabled);
    XmlAddByteElem(doc, "ShowButton", m_ShowButton);
    XmlAddStringElem(doc, "ButtonText", m_ButtonText);
    XmlAddByteElem(doc, "Visible", m_Visible);
    XmlAddStringElem(doc, "DefaultText", m_DefaultText);
    XmlAddStringElem(doc, "LabelText", m_LabelText);
    XmlAddStringElem(doc, "Mask", m_Mask);
    XmlAddStringElem(doc, "Placeholder", m_Placeholder);
    XmlAddStringElem(doc, "Variable", m_Variable);
    XmlAddIntElem(doc, "InputStyle", m_InputStyle);
    XmlAddIntElem(doc, "Alignment", m_Alignment);
    XmlAddByteElem(doc, "StartNewRow", m_StartNewRow);
    XmlAddIntElem(doc, "Columns", m_Columns);
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL CEditElement::ReadXML(CXMLDocument& doc)
{
    if (!XmlEnterOrStayElem(doc, kElement))
        return FALSE;
    XmlReadInt32Elem(doc, "ID", m_ID);
    XmlReadByteElem(doc, "Enabled", m_Enabled);
    XmlReadByteElem(doc, "ShowButton", m_ShowButton);
    XmlReadStringElem(doc, "ButtonText", m_ButtonText);
    XmlReadByteElem(doc, "Visible", m_Visible);
    XmlReadStringElem(doc, "DefaultText", m_DefaultText);
    XmlReadStringElem(doc, "LabelText", m_LabelText);
    XmlReadStringElem(doc, "Mask", m_Mask);
    XmlReadStringElem(doc, "Placeholder", m_Placeholder);
    XmlReadStringElem(doc, "Variable", m_Variable);
    XmlReadInt32Elem(doc, "InputStyle", m_InputStyle);
    XmlReadInt32Elem(doc, "Alignment", m_Alignment);
    XmlReadByteElem(doc, "StartNewRow", m_StartNewRow);
    XmlReadInt32Elem(doc, "Columns", m_Columns);
    XmlLeaveElem(doc);
    return TRUE;
}
