/*
 * Stores and reads back settings as text in one INI file, with integers and byte blocks layered
 * over the string calls. A block is written as two hex digits per byte and decoded the same way.
 * GetAppProfile picks the object callers share: the one installed through SetAppProfile, or else a
 * default built on first use.
 */
#include "shell/AppProfile.h"

#include "common/PathHelpers.h"
#include "common/VLCopyFiles.h"
#include "platform/win32/Profile.h"
#include "shell/DirectoryManager.h"

namespace {

// Values longer than this are cut by the profile read; window placements and paths fit easily.
constexpr DWORD kMaxValue = 32768;

// Not owned, so an installed profile must outlive its use or be replaced by null first.
CAppProfile* g_pInstalledProfile = nullptr;

int HexDigit(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    return -1;
}

}  // namespace

CAppProfile::CAppProfile(const CString& strIniPath) : m_strPath(strIniPath) {}

CString CAppProfile::GetProfileString(const char* pszSection, const char* pszKey, const char* pszDefault) const
{
    CString strValue;
    // The returned length leaves out the terminating null, so it is exactly what ReleaseBuffer
    // needs.
    DWORD nLength =
        GetPrivateProfileStringA(pszSection, pszKey, pszDefault, strValue.GetBuffer(kMaxValue), kMaxValue, m_strPath);
    strValue.ReleaseBuffer(static_cast<int>(nLength));
    return strValue;
}

int CAppProfile::GetProfileInt(const char* pszSection, const char* pszKey, int nDefault) const
{
    return static_cast<int>(GetPrivateProfileIntA(pszSection, pszKey, nDefault, m_strPath));
}

BOOL CAppProfile::GetProfileBinary(const char* pszSection, const char* pszKey, std::vector<BYTE>& data) const
{
    data.clear();
    const CString strHex = GetProfileString(pszSection, pszKey, "");
    // An empty block is stored as empty text, so it reads back as FALSE, just like a missing key.
    if (strHex.IsEmpty() || strHex.GetLength() % 2 != 0)
        return FALSE;
    for (int i = 0; i < strHex.GetLength(); i += 2) {
        int nHigh = HexDigit(strHex[i]);
        int nLow = HexDigit(strHex[i + 1]);
        if (nHigh < 0 || nLow < 0) {
            data.clear();
            return FALSE;
        }
        // "4F" gives 4 * 16 + 15 = 79.
        data.push_back(static_cast<BYTE>(nHigh * 16 + nLow));
    }
    return TRUE;
}

BOOL CAppProfile::WriteProfileString(const char* pszSection, const char* pszKey, const char* pszValue)
{
    const CString strFolder = GetFolderPart(m_strPath);
    // A path without a folder part needs no folder made.
    if (!strFolder.IsEmpty() && !CreateDirectoryTree(strFolder))
        return FALSE;
    return WritePrivateProfileStringA(pszSection, pszKey, pszValue, m_strPath);
}

BOOL CAppProfile::WriteProfileInt(const char* pszSection, const char* pszKey, int nValue)
{
    CString strValue;
    strValue.Format("%d", nValue);
    return WriteProfileString(pszSection, pszKey, strValue);
}

BOOL CAppProfile::WriteProfileBinary(const char* pszSection, const char* pszKey, const std::vector<BYTE>& data)
{
    CString strHex;
    for (BYTE b : data)
        strHex.AppendFormat("%02X", b);
    return WriteProfileString(pszSection, pszKey, strHex);
}

CAppProfile& GetAppProfile()
{
    // Checked on every call, so installing or removing a profile takes effect at once; the default
    // keeps the path found at its first use.
    if (g_pInstalledProfile)
        return *g_pInstalledProfile;
    static CAppProfile s_profile(GetAppFile(APP_FILE_PROFILE));
    return s_profile;
}

void SetAppProfile(CAppProfile* pProfile)
{
    g_pInstalledProfile = pProfile;
}
