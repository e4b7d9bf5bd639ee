#include "platform/win32/ResourceUpdater.h"

#include "platform/mfc/NativePath.h"
#include "platform/mfc/RegularFileReader.h"
#include "platform/win32/AtomicFileWriter.h"
#include "platform/win32/PEResourceWriter.h"

#include <cerrno>
#include <unistd.h>

namespace {

constexpr unsigned long long kMaxImageSize = 0xFFFFFFFFULL;

ESystemError ReadWholeFile(const char* pszPath, std::vector<BYTE>& bytes)
{
    if (!CRegularFileReader::ReadFile(ToNativePath(pszPath).c_str(), bytes, kMaxImageSize))
        return PEErrorFromRead(errno);
    return ERROR_SUCCESS;
}

// The system's update refuses a file it may not write; the replacement itself only needs the folder.
ESystemError ReplaceFile(const std::string& strPath, const std::vector<BYTE>& bytes)
{
    if (::access(ToNativePath(strPath).c_str(), W_OK) != 0)
        return PEErrorFromErrno(errno, ERROR_ACCESS_DENIED);
    CAtomicFileWriter writer(strPath.c_str());
    if (writer.Open() && writer.Write(bytes.data(), bytes.size()) && writer.Commit())
        return ERROR_SUCCESS;
    return PEErrorFromErrno(errno, ERROR_WRITE_FAULT);  // a failing writer leaves the failed call's errno
}

}  // namespace

ESystemError CResourceUpdater::Begin(const char* pszPath, bool bDeleteExisting)
{
    Reset();
    if (!pszPath || !*pszPath)
        return ERROR_INVALID_PARAMETER;
    ESystemError nError = ERROR_SUCCESS;
    try {
        nError = ReadWholeFile(pszPath, m_image);
    } catch (const std::bad_alloc&) {
        nError = ERROR_NOT_ENOUGH_MEMORY;
    }
    if (nError == ERROR_SUCCESS)
        nError = m_pe.Parse(m_image);
    if (nError == ERROR_SUCCESS && !bDeleteExisting)
        nError = m_resources.Parse(m_pe);
    if (nError != ERROR_SUCCESS) {
        Reset();
        return nError;
    }
    m_strPath = pszPath;
    m_bBegun = true;
    return ERROR_SUCCESS;
}

ESystemError CResourceUpdater::Update(const CResId& type, const CResId& name, WORD nLanguage, const void* pData,
                                      DWORD nSize)
{
    if (!m_bBegun)
        return ERROR_INVALID_HANDLE;
    if (!pData && nSize == 0)
        return m_resources.Remove(type, name, nLanguage);
    if (!pData)
        return ERROR_INVALID_PARAMETER;
    try {
        const BYTE* p = static_cast<const BYTE*>(pData);
        const std::vector<BYTE>& copy = m_data.emplace_back(p, p + nSize);
        m_resources.Set(type, name, nLanguage, {copy, 0});
    } catch (const std::bad_alloc&) {
        return ERROR_NOT_ENOUGH_MEMORY;
    }
    return ERROR_SUCCESS;
}

ESystemError CResourceUpdater::End(bool bDiscard)
{
    if (!m_bBegun)
        return ERROR_INVALID_HANDLE;
    ESystemError nError = ERROR_SUCCESS;
    if (!bDiscard) {
        std::vector<BYTE> image;
        nError = CPEResourceWriter::Write(m_pe, m_resources, image);
        if (nError == ERROR_SUCCESS)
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
