#pragma once
// One language: its name, Windows language ids, reading order, stock message file and default flag. The
// same record describes a known language of the language map, a project language and the language of a
// message table.
//
// Binary form (versionable schema 1): int32 version 1 (ignored when loading); Name; MsgFile (archive
//   strings); int32 RTL; int32 Default; int32 Primary; Secondary as a byte array (count, then the bytes).
// XML form: "Language" with "Name", "RTL" (only when set), "Default", "Primary", "Secondary" (one "ID" per
//   secondary id). "MsgFile" is read when present but never written.

#include "platform/mfc/ByteArray.h"
#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

#include <cstdint>

class CXMLDocument;

class CTSYLanguageMap : public CObject {
    DECLARE_SERIAL(CTSYLanguageMap)
public:
    CTSYLanguageMap() = default;
    CTSYLanguageMap(const CTSYLanguageMap& other);
    /// Copies the six fields; assigning an entry to itself does nothing.
    CTSYLanguageMap& operator=(const CTSYLanguageMap& other);

    void Serialize(CArchive& ar) override;
    /// Appends "Language" as a child of the current element; false when a child could not be written.
    BOOL WriteXML(CXMLDocument& doc) const;
    /// Reads the "Language" at the child cursor, or the current element when that is "Language"; the
    /// children are found by name. False when there is none or "Name" or "Primary" is missing: the entry
    /// and the cursor stay as they were. Otherwise the element is left (the child cursor stands on it).
    [[nodiscard]] BOOL ReadXML(CXMLDocument& doc);

    /// Whether the first's language is the second's: both entries, equal Primary, and every secondary id of
    /// the first in the second's list (a first without secondary ids matches every variant).
    static BOOL IsSameLanguage(const CObject* pFirst, const CObject* pSecond);
    /// Copies the six fields when both are language entries; otherwise does nothing.
    static void CopyLanguage(const CObject* pSource, CObject* pTarget);
    /// Whether the id is one of the secondary ids.
    bool HasSecondary(BYTE nID) const;
    /// Whether every id of the list is one of the secondary ids (true for an empty list).
    bool HasSecondaryIds(const CByteArray& ids) const;

    CString m_Name;
    std::int32_t m_Primary = -1;
    CByteArray m_Secondary;
    BOOL m_RTL = FALSE;
    CString m_MsgFile;
    BOOL m_Default = FALSE;
};
