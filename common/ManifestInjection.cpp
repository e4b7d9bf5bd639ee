#include "common/ManifestInjection.h"

#include "platform/mfc/File.h"
#include "platform/win32/ResourceUpdater.h"

#include <vector>

namespace {

constexpr WORD kManifestName = 1;
constexpr WORD kManifestLanguage = 1033;

ESystemError ErrorOf(const CFileException& e)
{
    switch (e.m_cause) {
    case CFileException::fileNotFound:
        return ERROR_FILE_NOT_FOUND;
    case CFileException::badPath:
        return ERROR_PATH_NOT_FOUND;
    case CFileException::accessDenied:
        return ERROR_ACCESS_DENIED;
    default:
        return ERROR_READ_FAULT;
    }
}

ESystemError ReadManifest(const char* pszPath, std::vector<BYTE>& bytes)
{
    CFile file;
    CFileException error;
    if (!file.Open(pszPath, CFile::modeRead | CFile::shareExclusive | CFile::typeBinary, &error))
        return ErrorOf(error);
    try {
        ULONGLONG nLength = file.GetLength();
        if (nLength > 0xFFFFFFFF)
            return ERROR_FILE_TOO_LARGE;
        bytes.resize(static_cast<size_t>(nLength));
        if (file.Read(bytes.data(), static_cast<UINT>(bytes.size())) != bytes.size())
            return ERROR_READ_FAULT;
        if (bytes.empty())
            return ERROR_INVALID_DATA;  // an empty manifest would keep the program from starting
    } catch (const CFileException& e) {
        return ErrorOf(e);
    } catch (const std::bad_alloc&) {
        return ERROR_NOT_ENOUGH_MEMORY;
    }
    return ERROR_SUCCESS;
}

ESystemError Inject(const char* pszExecutable, const std::vector<BYTE>& manifest)
{
    CResourceUpdater updater;
    if (ESystemError nError = updater.Begin(pszExecutable, false); nError != ERROR_SUCCESS)
        return nError;
    ESystemError nError = updater.Update(RT_MANIFEST, kManifestName, kManifestLanguage, manifest.data(),
                                         static_cast<DWORD>(manifest.size()));
    if (nError != ERROR_SUCCESS) {
        (void)updater.End(true);
        return nError;
    }
    return updater.End(false);
}

}  // namespace

BOOL CManifestInjection::WriteManifest(const char* pszExecutable, const char* pszManifest)
{
    std::vector<BYTE> manifest;
    ESystemError nError = ReadManifest(pszManifest, manifest);
    if (nError == ERROR_SUCCESS)
        nError = Inject(pszExecutable, manifest);
    m_dwLastError = nError;
    return nError == ERROR_SUCCESS ? TRUE : FALSE;
}
