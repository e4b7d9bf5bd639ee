#include "common/ManifestInjection.h"

#include "platform/mfc/File.h"
#include "platform/win32/ResourceUpdater.h"

#include <vector>

namespace {

constexpr WORD kManifestName = 1;
constexpr WORD kManifestLanguage = 1033;

EPEError ErrorOf(const CFileException& e)
{
    switch (e.m_cause) {
    case CFileException::fileNotFound:
        return PE_FILE_NOT_FOUND;
    case CFileException::badPath:
        return PE_PATH_NOT_FOUND;
    case CFileException::accessDenied:
        return PE_ACCESS_DENIED;
    default:
        return PE_READ_FAULT;
    }
}

EPEError ReadManifest(const char* pszPath, std::vector<BYTE>& bytes)
{
    CFile file;
    CFileException error;
    if (!file.Open(pszPath, CFile::modeRead | CFile::shareExclusive | CFile::typeBinary, &error))
        return ErrorOf(error);
    try {
        ULONGLONG nLength = file.GetLength();
        if (nLength > 0xFFFFFFFF)
            return PE_FILE_TOO_LARGE;
        bytes.resize(static_cast<size_t>(nLength));
        if (file.Read(bytes.data(), static_cast<UINT>(bytes.size())) != bytes.size())
            return PE_READ_FAULT;
        if (bytes.empty())
            return PE_INVALID_DATA;  // an empty manifest would keep the program from starting
    } catch (const CFileException& e) {
        return ErrorOf(e);
    } catch (const std::bad_alloc&) {
        return PE_OUT_OF_MEMORY;
    }
    return PE_OK;
}

EPEError Inject(const char* pszExecutable, const std::vector<BYTE>& manifest)
{
    CResourceUpdater updater;
    if (EPEError nError = updater.Begin(pszExecutable, false); nError != PE_OK)
        return nError;
    EPEError nError = updater.Update(RT_MANIFEST, kManifestName, kManifestLanguage, manifest.data(),
                                     static_cast<DWORD>(manifest.size()));
    if (nError != PE_OK) {
        (void)updater.End(true);
        return nError;
    }
    return updater.End(false);
}

}  // namespace

BOOL CManifestInjection::WriteManifest(const char* pszExecutable, const char* pszManifest)
{
    std::vector<BYTE> manifest;
    EPEError nError = ReadManifest(pszManifest, manifest);
    if (nError == PE_OK)
        nError = Inject(pszExecutable, manifest);
    m_dwLastError = nError;
    return nError == PE_OK ? TRUE : FALSE;
}
