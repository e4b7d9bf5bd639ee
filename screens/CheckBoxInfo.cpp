#include "screens/CheckBoxInfo.h"

#include "screens/KindControls.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"

IMPLEMENT_SERIAL(CCheckBoxInfo, CObject, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr const char* kElement = "CheckBox";
}

void CCheckBoxInfo::Serialize(CArchive& ar)
{
    SerializeKindVersion(ar);
    if (ar.IsStoring())
        ar << m_ID << m_LocCaption << m_Variable << m_Enabled << m_Visible << m_Checked;
    else
        ar >> m_ID >> m_LocCaption >> m_Variable >> m_Enabled >> m_Visible >> m_Checked;
}

BOOL CCheckBoxInfo::WriteXML(CXMLDocument& doc) const
{
    if (!XmlAddAndEnterElem(doc, kElement))
        return FALSE;
    XmlAddIntElem(doc, "ID", m_ID);
    XmlAddStringElem(doc, "LocCaption", m_LocCaption);
    XmlAddStringElem(doc, "Variable", m_Variable);
    XmlAddIntElem(doc, "Enabled", m_Enabled);
    XmlAddIntElem(doc, "Visible", m_Visible);
    XmlAddIntElem(doc, "Checked", m_Checked);
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL CCheckBoxInfo::ReadXML(CXMLDocument& doc)
{
    if (doc.GetChildName() != CString(kElement) || !doc.EnterElement())
        return TRUE;
    XmlReadInt32Elem(doc, "ID", m_ID);
    XmlReadStringElem(doc, "LocCaption", m_LocCaption);
    XmlReadStringElem(doc, "Variable", m_Variable);
    XmlReadIntElem(doc, "Enabled", m_Enabled);
    XmlReadIntElem(doc, "Visible", m_Visible);
    XmlReadInt32Elem(doc, "Checked", m_Checked);
    XmlLeaveElem(doc);
    return TRUE;
}
