#include "project/FontManagerInfo.h"

#include "platform/mfc/Archive.h"

IMPLEMENT_SERIAL(CFontManagerInfo, CObject, VERSIONABLE_SCHEMA | 1)

CFontManagerInfo::CFontManagerInfo(const CString& strFace, const CString& strPath, const CString& strDataFile)
    : m_Face(strFace),
      m_Path(strPath),
      m_DataFile(strDataFile)
{}

void CFontManagerInfo::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_Face << m_Path << m_DataFile;
    else
        ar >> m_Face >> m_Path >> m_DataFile;
}
