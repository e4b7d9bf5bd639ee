/*
 * Wraps a read-only file descriptor that one object owns at a time: Open fills it, moving hands it
 * over and leaves -1 behind, and Close can run repeatedly because -1 means nothing is open. ReadAt
 * checks ranges against the size taken once in Open and reads by offset, so no call depends on a
 * file position left by an earlier one.
 */
#include "tools/setup-inspect/InputFile.h"

#include "platform/mfc/NativePath.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

CInputFile::CInputFile(CInputFile&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)),
      m_nSize(other.m_nSize),
      m_strPath(other.m_strPath)
{}

CInputFile& CInputFile::operator=(CInputFile&& other) noexcept
{
    if (this != &other) {
        Close();
        m_fd = std::exchange(other.m_fd, -1);
        m_nSize = other.m_nSize;
        m_strPath = other.m_strPath;
    }
    return *this;
}

CInputFile::~CInputFile()
{
    Close();
}

void CInputFile::Close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool CInputFile::Open(const char* pszPath, CString& strError)
{
    Close();
    m_strPath = pszPath;
    m_fd = ::open(pszPath, O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0) {
        strError.Format("cannot open %s: %s", FromNativePath(pszPath).GetString(), std::strerror(errno));
        Close();
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        strError.Format("%s is not a regular file", FromNativePath(pszPath).GetString());
        Close();
        return false;
    }
    m_nSize = static_cast<ULONGLONG>(st.st_size);
    return true;
}

bool CInputFile::ReadAt(ULONGLONG nOffset, void* pBuffer, size_t nSize) const
{
    // Testing nOffset first keeps the subtraction from wrapping. In a file of 100 bytes, reading
    // 20 from offset 90 fails because 20 > 10.
    if (m_fd < 0 || nOffset > m_nSize || nSize > m_nSize - nOffset)
        return false;
    auto* p = static_cast<char*>(pBuffer);
    while (nSize > 0) {
        ssize_t n = ::pread(m_fd, p, nSize, static_cast<off_t>(nOffset));
        if (n < 0 && errno == EINTR)
            continue;
        // 0 means that the file has become shorter since Open.
        if (n <= 0)
            return false;
        p += n;
        nSize -= static_cast<size_t>(n);
        nOffset += static_cast<ULONGLONG>(n);
    }
    return true;
}
