#pragma once
// One message of a language table: its id (a valid XML element name such as "IDS_HEADER_TEXT") and its
// text in the table's language.
//
// Binary form (versionable schema 1): int32 version 1 (ignored when loading); id; text (archive strings).

#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

class CTSYMessageID : public CObject {
    DECLARE_SERIAL(CTSYMessageID)
public:
    CTSYMessageID() = default;
    CTSYMessageID(const CString& strID, const CString& strText) : m_ID(strID), m_Text(strText) {}

    void Serialize(CArchive& ar) override;

    CString m_ID;
    CString m_Text;
};
