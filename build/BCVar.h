#pragma once
// One design-time constant of a build configuration: the exact text replaced wherever it occurs
// ("#OUTDIR#") and its replacement. A name that begins with "#ASC" stands for one character whose decimal
// code is the value.

#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

class CBCVar : public CObject {
    DECLARE_SERIAL(CBCVar)
public:
    CBCVar() = default;
    CBCVar(const CString& strName, const CString& strValue) : m_Name(strName), m_Value(strValue) {}

    /// A 32-bit version 1 (ignored when loading), Name, Value.
    void Serialize(CArchive& ar) override;

    CString m_Name;
    CString m_Value;
};
