#include "platform/win32/ResourceUpdater.h"

#include "platform/win32/PEResourceWriter.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr unsigned long long kMaxImageSize = 0xFFFFFFFFULL;

EPEError ReadWholeFile(const char* pszPath, std::vector<BYTE>& bytes)
{
    int fd = ::open(pszPath, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return PEErrorFromErrno(errno, PE_READ_FAULT);
    struct stat st {};
    EPEError nError = PE_OK;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        nError = PE_ACCESS_DENIED;
    else if (static_cast<unsigned long long>(st.st_size) > kMaxImageSize)
        nError = PE_FILE_TOO_LARGE;
    if (nError == PE_OK) {
        bytes.resize(static_cast<size_t>(st.st_size));
        size_t nDone = 0;
        while (nDone < bytes.size()) {
            ssize_t n = ::read(fd, bytes.data() + nDone, bytes.size() - nDone);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                nError = PE_READ_FAULT;
                break;
            }
            nDone += static_cast<size_t>(n);
        }
    }
    ::close(fd);
    return nError;
}

EPEError WriteAll(int fd, const std::vector<BYTE>& bytes)
{
    size_t nDone = 0;
    while (nDone < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + nDone, bytes.size() - nDone);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return PEErrorFromErrno(errno, PE_WRITE_FAULT);
        nDone += static_cast<size_t>(n);
    }
    return ::fsync(fd) == 0 ? PE_OK : PEErrorFromErrno(errno, PE_WRITE_FAULT);
}

// A temporary file beside the real target (a link is followed), renamed over it after the flush.
EPEError ReplaceFile(const std::string& strPath, const std::vector<BYTE>& bytes)
{
    char szReal[PATH_MAX];
    if (!::realpath(strPath.c_str(), szReal))
        return PEErrorFromErrno(errno, PE_WRITE_FAULT);
    struct stat st {};
    if (::stat(szReal, &st) != 0)
        return PEErrorFromErrno(errno, PE_WRITE_FAULT);
    if (::access(szReal, W_OK) != 0)
        return PEErrorFromErrno(errno, PE_ACCESS_DENIED);
    std::string strTemp = std::string(szReal) + ".XXXXXX";
    int fd = ::mkstemp(strTemp.data());
    if (fd < 0)
        return PEErrorFromErrno(errno, PE_WRITE_FAULT);
    EPEError nError = WriteAll(fd, bytes);
    if (nError == PE_OK && ::fchmod(fd, st.st_mode & 07777) != 0)
        nError = PEErrorFromErrno(errno, PE_WRITE_FAULT);
    if (::close(fd) != 0 && nError == PE_OK)
        nError = PEErrorFromErrno(errno, PE_WRITE_FAULT);
    if (nError == PE_OK && ::rename(strTemp.c_str(), szReal) != 0)
        nError = PEErrorFromErrno(errno, PE_WRITE_FAULT);
    if (nError != PE_OK)
        ::unlink(strTemp.c_str());
    return nError;
}

}  // namespace

EPEError CResourceUpdater::Begin(const char* pszPath, bool bDeleteExisting)
{
    Reset();
    if (!pszPath || !*pszPath)
        return PE_INVALID_PARAMETER;
    EPEError nError = PE_OK;
    try {
        nError = ReadWholeFile(pszPath, m_image);
    } catch (const std::bad_alloc&) {
        nError = PE_OUT_OF_MEMORY;
    }
    if (nError == PE_OK)
        nError = m_pe.Parse(m_image);
    if (nError == PE_OK && !bDeleteExisting)
        nError = m_resources.Parse(m_pe);
    if (nError != PE_OK) {
        Reset();
        return nError;
    }
    m_strPath = pszPath;
    m_bBegun = true;
    return PE_OK;
}

EPEError CResourceUpdater::Update(const CResId& type, const CResId& name, WORD nLanguage, const void* pData,
                                  DWORD nSize)
{
    if (!m_bBegun)
        return PE_NOT_BEGUN;
    if (!pData && nSize == 0)
        return m_resources.Remove(type, name, nLanguage);
    if (!pData)
        return PE_INVALID_PARAMETER;
    try {
        const BYTE* p = static_cast<const BYTE*>(pData);
        const std::vector<BYTE>& copy = m_data.emplace_back(p, p + nSize);
        m_resources.Set(type, name, nLanguage, {copy, 0});
    } catch (const std::bad_alloc&) {
        return PE_OUT_OF_MEMORY;
    }
    return PE_OK;
}

EPEError CResourceUpdater::End(bool bDiscard)
{
    if (!m_bBegun)
        return PE_NOT_BEGUN;
    EPEError nError = PE_OK;
    if (!bDiscard) {
        std::vector<BYTE> image;
        nError = CPEResourceWriter::Write(m_pe, m_resources, image);
        if (nError == PE_OK)
            nError = ReplaceFile(m_strPath, image);
    }
    Reset();
    return nError;
}

void CResourceUpdater::Reset()
{
    m_bBegun = false;
    m_strPath.clear();
    m_resources.Clear();
    m_pe = CPEFile();
    m_data.clear();
    m_image.clear();
}
