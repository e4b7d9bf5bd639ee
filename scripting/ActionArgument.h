#pragma once
// One typed argument of an action template, read from an "Arg" element of a template file.

#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

class CXMLDocument;

class CActionArgument : public CObject {
    DECLARE_DYNCREATE(CActionArgument)
public:
    /// Reads the "Arg" element at the child cursor (entered and left again) or the current element when it
    /// is itself "Arg". False when there is none or it has no "Name".
    [[nodiscard]] bool ReadXML(CXMLDocument& doc);

    /// Checks a value typed for the argument by its data type: "string" and "multiline" by length,
    /// "number" by range, any other type passes. On failure the error text is set.
    [[nodiscard]] bool Validate(const CString& strValue, CString& strError) const;

    CString m_strName = "arg";  // also the caption of its grid row
    CString m_strDescription;
    CString m_strType = "string";  // "string" makes an empty value an empty string literal in call texts
    CString m_strDefault;  // the documented default
    BOOL m_bRequired = TRUE;  // shown in reports; validation does not consult it
    CString m_strEasyDefault;  // the value a new action starts with
    CString m_strDataType = "string";
    CString m_strConstraints = "none";  // "min,max" ("*" open) or the choices of a "combo"

private:
    void ReadEasyMode(CXMLDocument& doc);
    [[nodiscard]] bool CheckLength(const CString& strValue, CString& strError) const;
    [[nodiscard]] bool CheckNumber(const CString& strValue, CString& strError) const;
};

/// Checks a Lua variable name (the result variable of an action): empty is valid; the first character a
/// letter or "_", the others letters, digits or ". _ [ ]". On failure the error text is set.
[[nodiscard]] bool CheckVariableName(const CString& strName, CString& strError);
