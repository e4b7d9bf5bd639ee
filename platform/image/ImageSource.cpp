/*
 * Loads a file into an owned buffer or borrows the caller's memory, exposing either through one
 * pointer and size.
 */
#include "platform/image/ImageSource.h"

#include "platform/mfc/RegularFileReader.h"

#include <cerrno>

UINT CImageSource::OpenFile(const char* pszPath)
{
    // Reset first, so a failed open leaves null and 0, not the previous image.
    m_Owned.clear();
    m_pData = nullptr;
    m_nSize = 0;
    if (!pszPath || !*pszPath)
        return IMGERR_FILE_OPEN;
    CRegularFileReader reader;
    if (!reader.Open(pszPath))
        return IMGERR_FILE_OPEN;
    if (!reader.ReadAll(m_Owned, kMaxImageFileSize))
        return errno == ENOMEM ? IMGERR_NO_MEMORY : IMGERR_FILE_READ;
    // Taken after the read, since filling the vector can move its storage.
    m_pData = m_Owned.data();
    m_nSize = m_Owned.size();
    return IMGERR_NONE;
}

UINT CImageSource::OpenMemory(const void* pData, size_t nSize)
{
    m_Owned.clear();
    m_pData = static_cast<const BYTE*>(pData);
    m_nSize = pData ? nSize : 0;
    return pData ? IMGERR_NONE : IMGERR_BAD_PARAM;
}
