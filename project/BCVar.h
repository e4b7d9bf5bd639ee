#pragma once
// One design-time constant of a build configuration: the exact text replaced wherever it occurs in the
// project's texts at build time ("#OUTDIR#"), and its replacement. Names are compared with regard to case.
// A name that begins with "#ASC" stands for one character whose decimal code is the value.

#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

class CXMLDocument;

class CBCVar : public CObject {
    DECLARE_SERIAL(CBCVar)
public:
    CBCVar() = default;
    CBCVar(const CString& strName, const CString& strValue) : m_Name(strName), m_Value(strValue) {}

    /// A version word 1, the name and the value; loading ignores the version.
    void Serialize(CArchive& ar) override;
    /// Adds a "BCVar" element with "Name" and "Value" as a child of the current element.
    [[nodiscard]] bool WriteXML(CXMLDocument& doc) const;
    /// Reads the "BCVar" element at the child cursor (or the first one); true when both children were there.
    [[nodiscard]] bool ReadXML(CXMLDocument& doc);

    CString m_Name;
    CString m_Value;
};
