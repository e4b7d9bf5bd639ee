/*
 * Opens a path without blocking, admits only a regular file and then reads it up to a bound. Open
 * leaves the descriptor, size and mode in the members; ReadAll takes that size as its first buffer
 * and draws the bytes through Read, which hides interrupted and short reads. The static ReadFile
 * pair runs both steps on a local reader, whose destructor closes the descriptor. A failure
 * travels through errno, so nothing between the failing call and the return may overwrite it.
 */
#include "platform/mfc/RegularFileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>

namespace {

// 65536 bytes: the first buffer for a file whose recorded size is 0, and the least growth step.
constexpr size_t kChunk = size_t{1} << 16;

}  // namespace

CRegularFileReader::~CRegularFileReader()
{
    Close();
}

void CRegularFileReader::Close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_nSize = 0;
    m_nMode = 0;
}

bool CRegularFileReader::Open(const char* pszNativePath, bool bCreate)
{
    // An earlier file goes first, so a failed Open leaves the reader closed.
    Close();
    if (!pszNativePath || !*pszNativePath) {
        errno = ENOENT;
        return false;
    }
    // Without O_NONBLOCK the open of a FIFO waits for a writer before the check below can refuse it.
    const int fd = ::open(pszNativePath, O_RDONLY | O_CLOEXEC | O_NONBLOCK | (bCreate ? O_CREAT : 0), 0666);
    if (fd < 0)
        return false;
    struct stat st {};
    int nError = 0;
    // The type is asked of the open descriptor, not of the path, so it describes the very file
    // that will be read. Only a regular file gets as far as fcntl, which takes O_NONBLOCK off
    // again.
    if (::fstat(fd, &st) != 0)
        nError = errno;
    else if (S_ISDIR(st.st_mode))
        nError = EISDIR;
    else if (!S_ISREG(st.st_mode))
        nError = EINVAL;
    else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        nError = errno;
    if (nError != 0) {
        ::close(fd);
        // Set after close, which may change errno itself.
        errno = nError;
        return false;
    }
    m_fd = fd;
    m_nSize = static_cast<unsigned long long>(st.st_size);
    // Drops the file type bits: 0100644 becomes 0644.
    m_nMode = st.st_mode & 07777;
    return true;
}

int CRegularFileReader::Detach()
{
    const int fd = m_fd;
    // Forgotten without a close, so the destructor leaves the caller's descriptor open.
    m_fd = -1;
    m_nSize = 0;
    m_nMode = 0;
    return fd;
}

long long CRegularFileReader::Read(void* pBuffer, size_t nCount)
{
    auto* p = static_cast<char*>(pBuffer);
    size_t nDone = 0;
    while (nDone < nCount) {
        const ssize_t n = ::read(m_fd, p + nDone, nCount - nDone);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        nDone += static_cast<size_t>(n);
    }
    return static_cast<long long>(nDone);
}

template <typename TBytes>
bool CRegularFileReader::ReadRest(TBytes& bytes, size_t nMaxBytes)
{
    bytes.clear();
    if (m_nSize > nMaxBytes) {
        errno = EFBIG;
        return false;
    }
    try {
        // The size at the open gives one buffer; a file that grew since is read on up to the bound.
        bytes.resize(m_nSize > 0 ? static_cast<size_t>(m_nSize) : std::min(kChunk, nMaxBytes));
        size_t nDone = 0;
        for (;;) {
            // The buffer is full but the bound is not reached. With 100 bytes read and a bound of
            // 1000, a probe that gives 0 ends the loop without growth; one that gives 10 grows the
            // buffer to min(1000, 100 + 65536) = 1000 and puts the 10 bytes at offset 100.
            if (nDone == bytes.size() && nDone < nMaxBytes) {
                // A small read finds the end before the buffer grows: a grown buffer takes twice the file.
                char more[4096];
                const long long n = Read(more, std::min(sizeof more, nMaxBytes - nDone));
                if (n < 0) {
                    bytes.clear();
                    return false;
                }
                if (n == 0)
                    break;
                bytes.resize(std::min(nMaxBytes, nDone + std::max(kChunk, nDone / 2)));
                std::copy_n(more, n, bytes.begin() + static_cast<std::ptrdiff_t>(nDone));
                nDone += static_cast<size_t>(n);
                continue;
            }
            // One byte more tells a file of exactly nMaxBytes from a longer one.
            if (nDone == nMaxBytes) {
                char chMore = 0;
                const long long nMore = Read(&chMore, 1);
                if (nMore != 0) {
                    errno = nMore > 0 ? EFBIG : errno;
                    bytes.clear();
                    return false;
                }
                break;
            }
            const long long n = Read(bytes.data() + nDone, bytes.size() - nDone);
            if (n < 0) {
                bytes.clear();
                return false;
            }
            if (n == 0)
                break;
            nDone += static_cast<size_t>(n);
        }
        // Cuts the unfilled tail when the file ended before the buffer did.
        bytes.resize(nDone);
        return true;
    } catch (const std::bad_alloc&) {
        bytes.clear();
        errno = ENOMEM;
        return false;
    }
}

bool CRegularFileReader::ReadAll(std::string& bytes, size_t nMaxBytes)
{
    return ReadRest(bytes, nMaxBytes);
}

bool CRegularFileReader::ReadAll(std::vector<BYTE>& bytes, size_t nMaxBytes)
{
    return ReadRest(bytes, nMaxBytes);
}

bool CRegularFileReader::ReadFile(const char* pszNativePath, std::string& bytes, size_t nMaxBytes)
{
    // Cleared before Open, so a failed open leaves no old bytes either.
    bytes.clear();
    CRegularFileReader reader;
    return reader.Open(pszNativePath) && reader.ReadAll(bytes, nMaxBytes);
}

bool CRegularFileReader::ReadFile(const char* pszNativePath, std::vector<BYTE>& bytes, size_t nMaxBytes)
{
    bytes.clear();
    CRegularFileReader reader;
    return reader.Open(pszNativePath) && reader.ReadAll(bytes, nMaxBytes);
}
