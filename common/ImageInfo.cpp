#include "common/ImageInfo.h"

#include "common/PathHelpers.h"

IMPLEMENT_SERIAL(CImageInfo, CObject, 0)

void CImageInfo::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strSourcePath << m_strConvertedPath << static_cast<LONG>(m_nUseCode);
        return;
    }
    LONG nUseCode = 0;
    ar >> m_strSourcePath >> m_strConvertedPath >> nUseCode;
    m_nUseCode = nUseCode;
}

CString CImageInfo::GetFileName() const
{
    const int nSeparator = FindLastPathSeparator(m_strConvertedPath);
    if (nSeparator < 0 || nSeparator == m_strConvertedPath.GetLength() - 1)
        return m_strConvertedPath;
    return m_strConvertedPath.Mid(nSeparator + 1);
}
