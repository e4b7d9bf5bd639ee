/*
 * Stores one message in an archive as version, id and text.
 */
#include "screens/TSYMessageID.h"

#include "project/ArchiveFields.h"

IMPLEMENT_SERIAL(CTSYMessageID, CObject, VERSIONABLE_SCHEMA | 1)

void CTSYMessageID::Serialize(CArchive& ar)
{
    ArchiveVersion(ar);
    ArchiveFields(ar, m_ID, m_Text);
}
