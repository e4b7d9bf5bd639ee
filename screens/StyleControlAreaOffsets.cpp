#include "screens/StyleControlAreaOffsets.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/Archive.h"

IMPLEMENT_SERIAL(CStyleControlAreaOffsets, CObject, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr const char* kElement = "CAOff";
}

void CStyleControlAreaOffsets::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_Left << m_Top << m_Right << m_Bottom;
    else
        ar >> m_Left >> m_Top >> m_Right >> m_Bottom;
}

BOOL CStyleControlAreaOffsets::WriteXML(CXMLDocument& doc) const
{
    if (!XmlAddAndEnterElem(doc, kElement))
        return FALSE;
    XmlAddIntElem(doc, "Left", m_Left);
    XmlAddIntElem(doc, "Top", m_Top);
    XmlAddIntElem(doc, "Right", m_Right);
    XmlAddIntElem(doc, "Bottom", m_Bottom);
    return doc.LeaveElement();
}

BOOL CStyleControlAreaOffsets::ReadXML(CXMLDocument& doc)
{
    if (doc.GetChildName() != CString(kElement) || !doc.EnterElement())
        return FALSE;
    XmlReadIntElem(doc, "Left", m_Left);
    XmlReadIntElem(doc, "Top", m_Top);
    XmlReadIntElem(doc, "Right", m_Right);
    XmlReadIntElem(doc, "Bottom", m_Bottom);
    return doc.LeaveElement();
}
