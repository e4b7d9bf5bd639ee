#pragma once
// One language: its name, Windows primary and sub-language ids, right-to-left flag, stock message file and
// default flag. Serves the known languages, the project's language list and the header of every table.

#include "platform/mfc/ByteArray.h"
#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

class CXMLDocument;

class CTSYLanguageMap : public CObject {
    DECLARE_SERIAL(CTSYLanguageMap)
public:
    CTSYLanguageMap() = default;
    CTSYLanguageMap(const CTSYLanguageMap& other) : CObject() { *this = other; }
    /// Copies the six fields; assigning an object to itself does nothing.
    CTSYLanguageMap& operator=(const CTSYLanguageMap& other);

    /// Copies every field when both are languages; otherwise nothing.
    static void CopyLanguage(const CObject* pSource, CObject* pTarget);
    /// True when the language lists every given secondary id (compared as 8-bit values).
    bool HasSecondaryIds(const CByteArray& secondary) const;

    /// Version 1, Name, MsgFile, RTL, Default, Primary, Secondary (count, bytes).
    void Serialize(CArchive& ar) override;
    /// Appends "Language" as a child of the current element; "RTL" only when set, "MsgFile" never.
    BOOL WriteXML(CXMLDocument& doc) const;
    /// Reads the "Language" at the child cursor or the current element; FALSE (cursor as it was) when there
    /// is none or "Name" or "Primary" is missing.
    [[nodiscard]] BOOL ReadXML(CXMLDocument& doc);

    CString m_Name;
    std::int32_t m_Primary = -1;  // -1 = none
    CByteArray m_Secondary;
    BOOL m_RTL = FALSE;
    CString m_MsgFile;  // empty = no stock texts
    BOOL m_Default = FALSE;
};
