#pragma once
// One session variable: a name with its delimiters ("%AppFolder%"), its value and its category.

#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

class CXMLDocument;

enum SessionVarType : int {
    SESSIONVAR_BUILTIN = 0,  // set by the program itself; never written to XML
    SESSIONVAR_PRODUCT = 1,
    SESSIONVAR_FOLDER = 2,
    SESSIONVAR_CUSTOM = 10,
};

class CSessionVar : public CObject {
    DECLARE_SERIAL(CSessionVar)
public:
    CSessionVar() = default;
    CSessionVar(const CString& strName, const CString& strValue, int nType)
        : m_Name(strName),
          m_Value(strValue),
          m_Type(nType)
    {}

    /// A 32-bit 1 (read and not checked), Name, Value, Type; the setup runtime reads this layout.
    void Serialize(CArchive& ar) override;
    /// Appends "SessionVar" with "Name", "Value" and "Type" as a child of the current element.
    BOOL WriteXML(CXMLDocument& doc) const;
    /// Reads the "SessionVar" at the child cursor, else the first of the current element; FALSE when there
    /// is none. Missing children keep their values; a "Type" that is no number reads as 0.
    [[nodiscard]] BOOL ReadXML(CXMLDocument& doc);

    CString m_Name;
    CString m_Value;
    int m_Type = SESSIONVAR_CUSTOM;
};
