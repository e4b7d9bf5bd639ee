#include "platform/win32/PEExportReader.h"

#include "platform/win32/ByteView.h"
#include "platform/win32/FileMapping.h"
#include "platform/win32/PEFile.h"
#include "platform/win32/SystemError.h"

#include <algorithm>

namespace {

constexpr DWORD kExportDirectorySize = 40;
constexpr DWORD kNameCountField = 24;
constexpr DWORD kNameTableField = 32;

// What loading the library would have said: a missing file is a missing module, an empty one no image.
DWORD FromMappingError(ESystemError nError)
{
    switch (nError) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ERROR_MOD_NOT_FOUND;
    case ERROR_FILE_INVALID:
        return ERROR_BAD_EXE_FORMAT;
    default:
        return nError;
    }
}

// The NUL-terminated name at an RVA; false when it runs off the image.
bool ReadName(const CPEFile& pe, DWORD dwRva, std::string& strName)
{
    const DWORD dwOffset = pe.RvaToOffset(dwRva);
    if (dwOffset == CPEFile::kNoOffset)
        return false;
    const std::span<const BYTE> image = pe.GetImage();
    const auto begin = image.begin() + dwOffset;
    const auto end = std::find(begin, image.end(), BYTE{0});
    if (end == image.end())
        return false;
    strName.assign(begin, end);
    return true;
}

}  // namespace

DWORD CPEExportReader::Open(const CString& strPath)
{
    m_names.clear();
    CFileMapping mapping;
    if (ESystemError nError = mapping.Open(strPath))
        return FromMappingError(nError);
    CPEFile pe;
    if (pe.Parse(mapping.GetBytes()) != ERROR_SUCCESS)
        return ERROR_BAD_EXE_FORMAT;
    const CPEDataDirectory directory = pe.GetDataDirectory(CPEFile::DIR_EXPORT);
    if (directory.nVirtualAddress == 0)
        return ERROR_SUCCESS;

    const CByteView table = pe.GetRvaBytes(directory.nVirtualAddress, kExportDirectorySize);
    DWORD dwNameCount = 0;
    DWORD dwNameTable = 0;
    if (!table.Read32(kNameCountField, dwNameCount) || !table.Read32(kNameTableField, dwNameTable))
        return ERROR_BAD_EXE_FORMAT;
    if (dwNameCount == 0)
        return ERROR_SUCCESS;
    // A count the image cannot hold fails here, before anything is read or allocated for it.
    if (dwNameCount > mapping.GetBytes().size() / 4)
        return ERROR_BAD_EXE_FORMAT;
    const CByteView nameTable = pe.GetRvaBytes(dwNameTable, dwNameCount * 4);
    for (DWORD i = 0; i < dwNameCount; ++i) {
        DWORD dwNameRva = 0;
        std::string strName;
        if (!nameTable.Read32(4 * static_cast<size_t>(i), dwNameRva) || !ReadName(pe, dwNameRva, strName)) {
            m_names.clear();
            return ERROR_BAD_EXE_FORMAT;
        }
        m_names.push_back(std::move(strName));
    }
    return ERROR_SUCCESS;
}

bool CPEExportReader::HasExport(const char* pszName) const
{
    return std::find(m_names.begin(), m_names.end(), pszName) != m_names.end();
}
