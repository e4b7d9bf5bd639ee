#pragma once
// One user-interface message of an INI-style language file: its number (1 when loaded from a file), its id
// (the INI key), the section it belongs to and its text.
//
// Binary form (schema 0): int32 number; id; section; text (archive strings).

#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

#include <cstdint>

class CMsgData : public CObject {
    DECLARE_SERIAL(CMsgData)
public:
    CMsgData() = default;

    void Serialize(CArchive& ar) override;

    std::int32_t m_nNumber = 0;
    CString m_strMsgID;
    CString m_strSection = "Notice";
    CString m_strText;
};
