#pragma once
// The application profile: texts, integers and byte blocks kept by section and key in the settings file
// "AppData.ini" of the per-user folder (recent files, last folders, column widths, window placements).

#include "platform/mfc/String.h"

#include <vector>

class CAppProfile {
public:
    /// Over the given settings file; its folder is created on the first write.
    explicit CAppProfile(const CString& strIniPath);

    CString GetProfileString(const char* pszSection, const char* pszKey, const char* pszDefault = "") const;
    int GetProfileInt(const char* pszSection, const char* pszKey, int nDefault) const;
    /// FALSE when the key is missing or its value is not an even number of hex digits.
    [[nodiscard]] BOOL GetProfileBinary(const char* pszSection, const char* pszKey, std::vector<BYTE>& data) const;
    /// A null value removes the key. FALSE when the file cannot be written.
    [[nodiscard]] BOOL WriteProfileString(const char* pszSection, const char* pszKey, const char* pszValue);
    [[nodiscard]] BOOL WriteProfileInt(const char* pszSection, const char* pszKey, int nValue);
    /// The bytes as hex digits.
    [[nodiscard]] BOOL WriteProfileBinary(const char* pszSection, const char* pszKey, const std::vector<BYTE>& data);

    const CString& GetPath() const { return m_strPath; }

private:
    CString m_strPath;
};

/// The installed profile: the program's "AppData.ini" until a test installs its own.
CAppProfile& GetAppProfile();
/// Installs a profile (null restores the program's); the caller keeps ownership.
void SetAppProfile(CAppProfile* pProfile);
