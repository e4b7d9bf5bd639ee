#include "project/TSYMessageID.h"

#include "platform/mfc/Archive.h"

#include <cstdint>

IMPLEMENT_SERIAL(CTSYMessageID, CObject, VERSIONABLE_SCHEMA | 1)

void CTSYMessageID::Serialize(CArchive& ar)
{
    std::int32_t nVersion = 1;
    if (ar.IsStoring()) {
        ar << nVersion << m_ID << m_Text;
        return;
    }
    ar >> nVersion >> m_ID >> m_Text;
}
