#pragma once
// Writes a manifest file into an executable as its manifest resource (type 24, name 1, language 1033).

#include "platform/mfc/String.h"

class CManifestInjection {
public:
    virtual ~CManifestInjection() = default;

    /// TRUE when the manifest was written; FALSE with GetLastError() holding the failing step's code
    /// (the PE layer's system error numbers; ERROR_INVALID_DATA for an empty manifest). A failed update
    /// leaves the executable as it was.
    BOOL WriteManifest(const char* pszExecutable, const char* pszManifest);
    DWORD GetLastError() const { return m_dwLastError; }

private:
    DWORD m_dwLastError = 0;
};
