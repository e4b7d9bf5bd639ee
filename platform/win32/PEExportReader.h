#pragma once
// The names a PE image (DLL, OCX, EXE) exports, read from its export table without loading it: no code
// of the file ever runs. Both 32- and 64-bit images are read.

#include "platform/mfc/String.h"

#include <string>
#include <vector>

class CPEExportReader {
public:
    /// Reads the export names; 0, ERROR_MOD_NOT_FOUND for a missing file, ERROR_BAD_EXE_FORMAT for a file
    /// that is not a PE image or whose export table lies outside it, or another system error number.
    [[nodiscard]] DWORD Open(const CString& strPath);
    /// True when a function of that exact name is exported.
    bool HasExport(const char* pszName) const;
    const std::vector<std::string>& GetExportNames() const { return m_names; }

private:
    std::vector<std::string> m_names;
};
