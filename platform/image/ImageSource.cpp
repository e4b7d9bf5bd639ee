#include "platform/image/ImageSource.h"

#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <new>

UINT CImageSource::OpenFile(const char* pszPath)
{
    m_Owned.clear();
    m_pData = nullptr;
    m_nSize = 0;
    if (!pszPath || !*pszPath)
        return IMGERR_FILE_OPEN;
    std::unique_ptr<FILE, int (*)(FILE*)> pFile(std::fopen(pszPath, "rb"), &std::fclose);
    struct stat status {};
    // A folder opens as a stream whose end lies at the largest offset: it is no file to read.
    if (!pFile || ::fstat(::fileno(pFile.get()), &status) != 0 || !S_ISREG(status.st_mode))
        return IMGERR_FILE_OPEN;
    if (std::fseek(pFile.get(), 0, SEEK_END) != 0)
        return IMGERR_FILE_READ;
    const long nLength = std::ftell(pFile.get());
    if (nLength < 0 || std::fseek(pFile.get(), 0, SEEK_SET) != 0)
        return IMGERR_FILE_READ;
    try {
        m_Owned.resize(static_cast<size_t>(nLength));
    } catch (const std::bad_alloc&) {
        return IMGERR_NO_MEMORY;
    }
    if (nLength > 0 && std::fread(m_Owned.data(), 1, m_Owned.size(), pFile.get()) != m_Owned.size())
        return IMGERR_FILE_READ;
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
