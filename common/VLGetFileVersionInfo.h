#pragma once
// Reads the version resource of a file. Every failure (no file, no version resource, no such item)
// gives the empty string.

#include "platform/mfc/String.h"

class CVLGetFileVersionInfo {
public:
    virtual ~CVLGetFileVersionInfo() = default;

    /// The fixed file version as "%d.%d.%d.%d".
    CString GetFileVersion(const char* pszPath) const;
    /// "ProductVersion" of the first translation; the fixed product version when that string is missing
    /// or empty; empty when the resource has no translation table.
    CString GetProductVersion(const char* pszPath) const;
    /// "PrivateBuild" of the first translation.
    CString GetPrivateBuild(const char* pszPath) const;
};
