/*
 * Takes one attribute snapshot per path and derives the name and length from it without reading
 * again.
 */
#include "platform/win32/FileInfo.h"

bool CFileInfo::Create(const CString& strPath)
{
    m_strPath = strPath;
    if (GetFileAttributesExA(strPath, &m_data))
        return true;
    m_strPath.Empty();
    m_data = WIN32_FILE_ATTRIBUTE_DATA{};
    return false;
}

CString CFileInfo::GetFileName() const
{
    int nSlash = m_strPath.ReverseFind('/');
    // Without a slash nSlash is -1, so Mid(0) returns the whole path.
    return m_strPath.Mid(nSlash + 1);
}

ULONGLONG CFileInfo::GetLength() const
{
    return (static_cast<ULONGLONG>(m_data.nFileSizeHigh) << 32) | m_data.nFileSizeLow;
}
