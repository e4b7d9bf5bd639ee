/*
 * Opens a file, records its size and maps its bytes read-only. MapView needs the descriptor and
 * size that OpenFile stores, so Open runs the two in that order and releases everything when
 * either fails. The descriptor stays open beside the view until Close.
 */
#include "platform/win32/FileMapping.h"

#include "platform/mfc/NativePath.h"
#include "platform/mfc/RegularFileReader.h"

#include <cerrno>
#include <sys/mman.h>
#include <unistd.h>

ESystemError CFileMapping::OpenFile(const char* pszPath)
{
    Close();
    if (!pszPath || !*pszPath)
        return ERROR_PATH_NOT_FOUND;
    CRegularFileReader reader;
    if (!reader.Open(ToNativePath(pszPath).c_str()))
        return PEErrorFromRead(errno);
    m_nFileSize = static_cast<size_t>(reader.GetSize());
    m_fd = reader.Detach();
    return ERROR_SUCCESS;
}

ESystemError CFileMapping::MapView()
{
    if (m_fd < 0)
        return ERROR_INVALID_HANDLE;
    // mmap refuses a length of zero, so an empty file gets its own error first.
    if (m_nFileSize == 0)
        return ERROR_FILE_INVALID;
    void* p = ::mmap(nullptr, m_nFileSize, PROT_READ, MAP_PRIVATE, m_fd, 0);
    if (p == MAP_FAILED)
        return PEErrorFromErrno(errno, ERROR_READ_FAULT);
    m_pView = static_cast<const BYTE*>(p);
    return ERROR_SUCCESS;
}

ESystemError CFileMapping::Open(const char* pszPath)
{
    ESystemError nError = OpenFile(pszPath);
    if (nError == ERROR_SUCCESS)
        nError = MapView();
    if (nError != ERROR_SUCCESS)
        Close();
    return nError;
}

void CFileMapping::Close()
{
    // Unmapping needs the length that was mapped, so the size is reset only afterwards.
    if (m_pView)
        ::munmap(const_cast<BYTE*>(m_pView), m_nFileSize);
    if (m_fd >= 0)
        ::close(m_fd);
    m_pView = nullptr;
    m_fd = -1;
    m_nFileSize = 0;
}
