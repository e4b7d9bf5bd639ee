#pragma once
// One message of a language table: an id such as "IDS_HEADER_TEXT" (a valid XML element name) and its text.

#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

class CTSYMessageID : public CObject {
    DECLARE_SERIAL(CTSYMessageID)
public:
    CTSYMessageID() = default;
    CTSYMessageID(const CString& strID, const CString& strText) : m_ID(strID), m_Text(strText) {}

    /// A 32-bit 1 (read and not checked), the id, the text.
    void Serialize(CArchive& ar) override;

    CString m_ID;
    CString m_Text;
};
