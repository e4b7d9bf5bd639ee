#include "platform/win32/PEExportReader.h"

#include "platform/win32/NativePath.h"
#include "platform/win32/SystemError.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr DWORD kDosLfanewOffset = 0x3C;
constexpr DWORD kCoffHeaderSize = 20;
constexpr WORD kMagicPE32 = 0x10B;
constexpr WORD kMagicPE32Plus = 0x20B;
constexpr DWORD kSectionHeaderSize = 40;
constexpr DWORD kMaxNameLength = 1024;

// Little-endian reads at absolute file offsets; every read is checked against the file's end.
class CImageFile {
public:
    explicit CImageFile(const std::string& strPath) : m_fd(open(strPath.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~CImageFile()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    CImageFile(const CImageFile&) = delete;
    CImageFile& operator=(const CImageFile&) = delete;

    DWORD OpenError() const
    {
        if (m_fd >= 0)
            return ERROR_SUCCESS;
        return errno == ENOENT || errno == ENOTDIR ? ERROR_MOD_NOT_FOUND : CSystemError::FromErrno(errno);
    }

    bool Read(ULONGLONG nOffset, void* pBuffer, size_t nSize) const
    {
        return pread(m_fd, pBuffer, nSize, static_cast<off_t>(nOffset)) == static_cast<ssize_t>(nSize);
    }
    bool Word(ULONGLONG nOffset, WORD& w) const
    {
        BYTE b[2];
        if (!Read(nOffset, b, sizeof b))
            return false;
        w = static_cast<WORD>(b[0] | (b[1] << 8));
        return true;
    }
    bool Dword(ULONGLONG nOffset, DWORD& dw) const
    {
        BYTE b[4];
        if (!Read(nOffset, b, sizeof b))
            return false;
        dw = static_cast<DWORD>(b[0]) | (static_cast<DWORD>(b[1]) << 8) | (static_cast<DWORD>(b[2]) << 16) |
             (static_cast<DWORD>(b[3]) << 24);
        return true;
    }
    bool String(ULONGLONG nOffset, std::string& str) const
    {
        char buffer[kMaxNameLength];
        ssize_t nRead = pread(m_fd, buffer, sizeof buffer, static_cast<off_t>(nOffset));
        if (nRead <= 0)
            return false;
        const char* pEnd = std::find(buffer, buffer + nRead, '\0');
        if (pEnd == buffer + nRead)
            return false;
        str.assign(buffer, static_cast<size_t>(pEnd - buffer));
        return true;
    }

private:
    int m_fd;
};

struct SSection {
    DWORD dwVirtualAddress;
    DWORD dwVirtualSize;
    DWORD dwRawSize;
    DWORD dwRawOffset;
};

class CImageLayout {
public:
    explicit CImageLayout(const CImageFile& file) : m_file(file) {}

    // Reads the headers; the export directory's address (0 when the image exports nothing).
    bool ReadHeaders(DWORD& dwExportRva)
    {
        WORD wMagic = 0;
        DWORD dwPE = 0;
        DWORD dwSignature = 0;
        if (!m_file.Word(0, wMagic) || wMagic != 0x5A4D || !m_file.Dword(kDosLfanewOffset, dwPE) ||
            !m_file.Dword(dwPE, dwSignature) || dwSignature != 0x00004550)
            return false;
        const ULONGLONG nCoff = static_cast<ULONGLONG>(dwPE) + 4;
        const ULONGLONG nOptional = nCoff + kCoffHeaderSize;
        WORD wSections = 0;
        WORD wOptionalSize = 0;
        WORD wOptionalMagic = 0;
        if (!m_file.Word(nCoff + 2, wSections) || !m_file.Word(nCoff + 16, wOptionalSize) ||
            !m_file.Word(nOptional, wOptionalMagic))
            return false;
        if (wOptionalMagic != kMagicPE32 && wOptionalMagic != kMagicPE32Plus)
            return false;
        const ULONGLONG nDirectoryCount = nOptional + (wOptionalMagic == kMagicPE32 ? 92 : 108);
        DWORD dwDirectories = 0;
        if (!m_file.Dword(nDirectoryCount, dwDirectories))
            return false;
        dwExportRva = 0;
        if (dwDirectories > 0 && !m_file.Dword(nDirectoryCount + 4, dwExportRva))
            return false;
        return ReadSections(nOptional + wOptionalSize, wSections);
    }

    bool ToOffset(DWORD dwRva, ULONGLONG& nOffset) const
    {
        for (const SSection& s : m_sections) {
            const DWORD dwSpan = std::max(s.dwVirtualSize, s.dwRawSize);
            if (dwRva >= s.dwVirtualAddress && dwRva - s.dwVirtualAddress < dwSpan) {
                const DWORD dwDelta = dwRva - s.dwVirtualAddress;
                if (dwDelta >= s.dwRawSize)
                    return false;
                nOffset = static_cast<ULONGLONG>(s.dwRawOffset) + dwDelta;
                return true;
            }
        }
        return false;
    }

private:
    bool ReadSections(ULONGLONG nTable, WORD wCount)
    {
        for (WORD i = 0; i < wCount; ++i) {
            const ULONGLONG nEntry = nTable + static_cast<ULONGLONG>(i) * kSectionHeaderSize;
            SSection s{};
            if (!m_file.Dword(nEntry + 8, s.dwVirtualSize) || !m_file.Dword(nEntry + 12, s.dwVirtualAddress) ||
                !m_file.Dword(nEntry + 16, s.dwRawSize) || !m_file.Dword(nEntry + 20, s.dwRawOffset))
                return false;
            m_sections.push_back(s);
        }
        return true;
    }

    const CImageFile& m_file;
    std::vector<SSection> m_sections;
};

}  // namespace

DWORD CPEExportReader::Open(const CString& strPath)
{
    m_names.clear();
    const CImageFile file(ToNativePath(strPath.Str()));
    if (DWORD dwError = file.OpenError())
        return dwError;
    CImageLayout layout(file);
    DWORD dwExportRva = 0;
    if (!layout.ReadHeaders(dwExportRva))
        return ERROR_BAD_EXE_FORMAT;
    if (dwExportRva == 0)
        return ERROR_SUCCESS;

    ULONGLONG nDirectory = 0;
    DWORD dwNameCount = 0;
    DWORD dwNamesRva = 0;
    ULONGLONG nNames = 0;
    if (!layout.ToOffset(dwExportRva, nDirectory) || !file.Dword(nDirectory + 24, dwNameCount) ||
        !file.Dword(nDirectory + 32, dwNamesRva))
        return ERROR_BAD_EXE_FORMAT;
    if (dwNameCount == 0)
        return ERROR_SUCCESS;
    if (!layout.ToOffset(dwNamesRva, nNames))
        return ERROR_BAD_EXE_FORMAT;
    for (DWORD i = 0; i < dwNameCount; ++i) {
        DWORD dwNameRva = 0;
        ULONGLONG nName = 0;
        std::string strName;
        // A count beyond the file fails at the first entry that cannot be read.
        if (!file.Dword(nNames + 4ULL * i, dwNameRva) || !layout.ToOffset(dwNameRva, nName) ||
            !file.String(nName, strName)) {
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
