/*
 * Saves and loads one font record; both branches must keep the same field order, and int32_t fixes
 * the stored weight at 32 bits.
 */
#include "common/VLTTFInfo.h"

#include "platform/mfc/Archive.h"

IMPLEMENT_SERIAL(CVLTTFInfo, CObject, VERSIONABLE_SCHEMA | 1)

void CVLTTFInfo::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<int32_t>(m_nWeight) << m_nItalic << m_nCharSet << m_strFaceName;
    } else {
        int32_t nWeight = 0;
        ar >> nWeight >> m_nItalic >> m_nCharSet >> m_strFaceName;
        m_nWeight = nWeight;
    }
    m_FontData.Serialize(ar);
}
