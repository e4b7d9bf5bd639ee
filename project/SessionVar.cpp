#include "project/SessionVar.h"

#include "platform/mfc/Archive.h"

IMPLEMENT_SERIAL(CSessionVar, CObject, VERSIONABLE_SCHEMA | 1)

void CSessionVar::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<DWORD>(1) << m_Name << m_Value << static_cast<std::int32_t>(m_Type);
    } else {
        DWORD nVersion = 0;
        std::int32_t nType = 0;
        ar >> nVersion >> m_Name >> m_Value >> nType;
        m_Type = nType;
    }
}
