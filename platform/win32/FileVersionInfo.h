#pragma once
// A file's version information (the VS_VERSIONINFO block of its version resource), queried by block
// path as the system's version-query call does: "\" gives the fixed part, "\VarFileInfo\Translation"
// the language and code-page pairs, "\StringFileInfo\040904b0\ProductVersion" one string. Path parts
// are compared without regard to case. Every length in the block is checked against the block.

#include "platform/mfc/String.h"
#include "platform/win32/PEError.h"

#include <memory>
#include <span>
#include <vector>

struct VS_FIXEDFILEINFO {
    DWORD dwSignature = 0;  // 0xFEEF04BD
    DWORD dwStrucVersion = 0;
    DWORD dwFileVersionMS = 0;
    DWORD dwFileVersionLS = 0;
    DWORD dwProductVersionMS = 0;
    DWORD dwProductVersionLS = 0;
    DWORD dwFileFlagsMask = 0;
    DWORD dwFileFlags = 0;
    DWORD dwFileOS = 0;
    DWORD dwFileType = 0;
    DWORD dwFileSubtype = 0;
    DWORD dwFileDateMS = 0;
    DWORD dwFileDateLS = 0;
};

class CFileVersionInfo {
public:
    CFileVersionInfo();
    ~CFileVersionInfo();

    /// Reads the version resource of a PE file (type 16, name 1 or else the first, its first language).
    /// ERROR_RESOURCE_DATA_NOT_FOUND when it has none; the file's own error when it cannot be read or is no
    /// PE image.
    [[nodiscard]] ESystemError LoadFile(const char* pszPath);
    /// Parses a version block (copied); ERROR_INVALID_DATA when its outer block does not hold together.
    [[nodiscard]] ESystemError LoadBlock(std::span<const BYTE> block);
    bool IsLoaded() const { return m_pRoot != nullptr; }

    /// The value bytes of the block at the path; false when there is none or it is empty.
    bool QueryValue(const char* pszSubBlock, std::vector<BYTE>& value) const;
    /// A text value, converted to the code page and cut at its first NUL; false when absent or not text.
    bool QueryString(const char* pszSubBlock, CString& str) const;
    /// The fixed part; false when the root holds none or its signature is wrong.
    bool GetFixedFileInfo(VS_FIXEDFILEINFO& info) const;

    struct CBlock;

private:
    const CBlock* Find(const char* pszSubBlock) const;

    std::vector<BYTE> m_bytes;
    std::unique_ptr<CBlock> m_pRoot;
};
