#include "platform/win32/ResourceUpdater.h"

#include "platform/win32/AtomicFileWriter.h"
#include "platform/win32/NativePath.h"
#include "platform/win32/PEResourceWriter.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr unsigned long long kMaxImageSize = 0xFFFFFFFFULL;

EPEError ReadWholeFile(const char* pszPath, std::vector<BYTE>& bytes)
{
    int fd = ::open(ToNativePath(pszPath).c_str(), O_RDONLY | O_CLOEXEC);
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

// The system's update refuses a file it may not write; the replacement itself only needs the folder.
EPEError ReplaceFile(const std::string& strPath, const std::vector<BYTE>& bytes)
{
    if (::access(ToNativePath(strPath).c_str(), W_OK) != 0)
        return PEErrorFromErrno(errno, PE_ACCESS_DENIED);
    CAtomicFileWriter writer(strPath.c_str());
    if (writer.Open() && writer.Write(bytes.data(), bytes.size()) && writer.Commit())
        return PE_OK;
    return PEErrorFromErrno(errno, PE_WRITE_FAULT);  // a failing writer leaves the failed call's errno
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
