#pragma once
// A control's numeric fields listed once, by element name, in the order of both its forms, followed in
// both by its Variable.

#include "common/XmlValueFunctions.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/String.h"

#include <cstddef>
#include <cstdint>

class CXMLDocument;

template <typename TCtrl>
struct SCtrlIntField {
    const char* pszName;
    std::int32_t TCtrl::*pMember;
};

template <typename TCtrl, std::size_t N>
void SerializeCtrlFields(CArchive& ar, TCtrl& ctrl, const SCtrlIntField<TCtrl> (&fields)[N], CString& strVariable)
{
    for (const SCtrlIntField<TCtrl>& field : fields) {
        if (ar.IsStoring())
            ar << ctrl.*field.pMember;
        else
            ar >> ctrl.*field.pMember;
    }
    if (ar.IsStoring())
        ar << strVariable;
    else
        ar >> strVariable;
}

template <typename TCtrl, std::size_t N>
void ReadCtrlFieldsXML(CXMLDocument& doc, TCtrl& ctrl, const SCtrlIntField<TCtrl> (&fields)[N], CString& strVariable)
{
    for (const SCtrlIntField<TCtrl>& field : fields)
        XmlReadIntElem(doc, field.pszName, ctrl.*field.pMember);
    XmlReadStringElem(doc, "Variable", strVariable);
}

template <typename TCtrl, std::size_t N>
void WriteCtrlFieldsXML(CXMLDocument& doc, const TCtrl& ctrl, const SCtrlIntField<TCtrl> (&fields)[N],
                        const CString& strVariable)
{
    for (const SCtrlIntField<TCtrl>& field : fields)
        XmlAddIntElem(doc, field.pszName, ctrl.*field.pMember);
    XmlAddStringElem(doc, "Variable", strVariable);
}
