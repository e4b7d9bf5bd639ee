/*
 * Implements file access over one POSIX descriptor, m_hFile, which is hFileNull while closed. Open
 * picks a route by access mode: reading goes through CRegularFileReader, writing through
 * OpenForWriting. Open reports failure through its result, while the other operations pass errno
 * to ThrowErrno, which adds the path kept since Open.
 */
#include "platform/mfc/File.h"

#include "platform/mfc/NativePath.h"
#include "platform/mfc/RegularFileReader.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

CFile::~CFile()
{
    // The qualified name states that this class's version runs; a derived override is out of reach
    // during destruction.
    CFile::Abort();
}

namespace {

// The descriptor of a file opened for writing; -1 with errno set. A folder is not a file, as on Windows.
int OpenForWriting(const std::string& strNative, int nFlags)
{
    const int hFile = ::open(strNative.c_str(), nFlags, 0666);
    struct stat st {};
    if (hFile >= 0 && ::fstat(hFile, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(hFile);
        // Set after close, which may itself change errno.
        errno = EISDIR;
        return -1;
    }
    return hFile;
}

}  // namespace

bool CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    // Reopening drops the earlier descriptor first, so a failed Open leaves the file closed.
    Abort();
    int nFlags = O_CLOEXEC;
    // The low two bits hold the access mode; share and create bits are masked off.
    switch (nOpenFlags & 3) {
    case modeWrite:
        nFlags |= O_WRONLY;
        break;
    case modeReadWrite:
        nFlags |= O_RDWR;
        break;
    default:
        nFlags |= O_RDONLY;
        break;
    }
    if (nOpenFlags & modeCreate)
        nFlags |= O_CREAT | ((nOpenFlags & modeNoTruncate) ? 0 : O_TRUNC);

    int hFile = -1;
    if (!lpszFileName || !*lpszFileName) {
        // Set by hand because no system call has run to report the error.
        errno = ENOENT;
    } else if ((nFlags & O_ACCMODE) == O_RDONLY) {
        // A device still takes writes; to a reader only a regular file is a file.
        CRegularFileReader reader;
        // Detach passes the descriptor on, so this object closes it from here.
        if (reader.Open(ToNativePath(lpszFileName).c_str(), (nOpenFlags & modeCreate) != 0))
            hFile = reader.Detach();
    } else {
        hFile = OpenForWriting(ToNativePath(lpszFileName), nFlags);
    }
    if (hFile < 0) {
        // Saved at once, since later calls may overwrite errno.
        const int nErrno = errno;
        if (pError)
            *pError = CFileException(CFileException::ErrnoToCause(nErrno), nErrno, lpszFileName);
        return false;
    }
    m_hFile = hFile;
    m_strFileName = lpszFileName;
    return true;
}

UINT CFile::Read(void* lpBuf, UINT nCount)
{
    auto* p = static_cast<char*>(lpBuf);
    UINT nDone = 0;
    // One read may return less than asked, as on a pipe: 100 wanted, 60 received, so the next asks
    // for 40 at offset 60.
    while (nDone < nCount) {
        ssize_t n = ::read(m_hFile, p + nDone, nCount - nDone);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ThrowErrno(errno);
        // Zero bytes means end of file; the short count tells the caller.
        if (n == 0)
            break;
        nDone += static_cast<UINT>(n);
    }
    return nDone;
}

void CFile::Write(const void* lpBuf, UINT nCount)
{
    const auto* p = static_cast<const char*>(lpBuf);
    UINT nDone = 0;
    while (nDone < nCount) {
        ssize_t n = ::write(m_hFile, p + nDone, nCount - nDone);
        if (n < 0 && errno == EINTR)
            continue;
        // A write of zero bytes counts as a full disk; retrying it could loop forever.
        if (n <= 0)
            ThrowErrno(n < 0 ? errno : ENOSPC);
        nDone += static_cast<UINT>(n);
    }
}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom)
{
    // Any value other than current or end seeks from the start.
    int nWhence = nFrom == current ? SEEK_CUR : nFrom == end ? SEEK_END : SEEK_SET;
    off_t nPos = ::lseek(m_hFile, lOff, nWhence);
    if (nPos < 0)
        ThrowErrno(errno);
    return static_cast<ULONGLONG>(nPos);
}

ULONGLONG CFile::GetPosition() const
{
    // Moving by 0 from the current place reports the position without changing it.
    off_t nPos = ::lseek(m_hFile, 0, SEEK_CUR);
    if (nPos < 0)
        ThrowErrno(errno);
    return static_cast<ULONGLONG>(nPos);
}

ULONGLONG CFile::GetLength() const
{
    struct stat st {};
    if (::fstat(m_hFile, &st) != 0)
        ThrowErrno(errno);
    return static_cast<ULONGLONG>(st.st_size);
}

void CFile::SetLength(ULONGLONG dwNewLen)
{
    if (::ftruncate(m_hFile, static_cast<off_t>(dwNewLen)) != 0)
        ThrowErrno(errno);
}

void CFile::Flush()
{
    // Pipes and some special files cannot be synced; there is nothing of ours left to write.
    if (::fsync(m_hFile) != 0 && errno != EINVAL && errno != EROFS)
        ThrowErrno(errno);
}

void CFile::Close()
{
    int hFile = m_hFile;
    // Cleared before closing, so even when Close throws, the destructor won't close the same
    // number again, which may by then belong to another file.
    m_hFile = hFileNull;
    if (hFile == hFileNull)
        return;
    // On Linux an interrupted close has already released the descriptor, so EINTR is no failure
    // and must not be retried.
    if (::close(hFile) != 0 && errno != EINTR)
        ThrowErrno(errno);
}

void CFile::Abort()
{
    if (m_hFile != hFileNull)
        ::close(m_hFile);
    m_hFile = hFileNull;
}

CString CFile::GetFileName() const
{
    CString strPath = GetFilePath();
    // For "dir/a.txt" the slash is at 3, so the name starts at 4.
    return strPath.Mid(strPath.ReverseFind('/') + 1);
}

void CFile::ThrowErrno(int nErrno) const
{
    throw CFileException(CFileException::ErrnoToCause(nErrno), nErrno, m_strFileName);
}
