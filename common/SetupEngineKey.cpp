#include "common/SetupEngineKey.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// A whole unsigned number (decimal, or hexadecimal after "0x"); false for anything else.
bool ParseWhole(const char* pszValue, unsigned long long& nValue)
{
    if (!*pszValue || *pszValue == '-' || *pszValue == '+' || *pszValue == ' ')
        return false;
    char* pszEnd = nullptr;
    errno = 0;
    nValue = std::strtoull(pszValue, &pszEnd, 0);
    return errno == 0 && *pszEnd == '\0';
}

}  // namespace

bool CSetupEngineKey::FromSettings(CSetupEngineKey& key, CString& strError)
{
    key = CSetupEngineKey();
    if (const char* psz = std::getenv(kKeySetting); psz && !key.ApplyKey(psz, strError))
        return false;
    if (const char* psz = std::getenv(kScrambleByteSetting); psz && !key.ApplyScrambleByte(psz, strError))
        return false;
    if (const char* psz = std::getenv(kScrambleLengthSetting); psz && !key.ApplyScrambleLength(psz, strError))
        return false;
    return true;
}

bool CSetupEngineKey::ApplyKey(const char* pszValue, CString& strError)
{
    size_t nLength = std::strlen(pszValue);
    if (nLength == 0 || nLength > kMaxKeyLength) {
        strError.Format("%s must hold 1 to %d characters", kKeySetting, kMaxKeyLength);
        return false;
    }
    m_strKey = pszValue;
    return true;
}

bool CSetupEngineKey::ApplyScrambleByte(const char* pszValue, CString& strError)
{
    unsigned long long nValue = 0;
    if (!ParseWhole(pszValue, nValue) || nValue > 0xFF) {
        strError.Format("%s must be a number from 0 to 255: \"%s\"", kScrambleByteSetting, pszValue);
        return false;
    }
    m_nScrambleByte = static_cast<BYTE>(nValue);
    return true;
}

bool CSetupEngineKey::ApplyScrambleLength(const char* pszValue, CString& strError)
{
    unsigned long long nValue = 0;
    if (!ParseWhole(pszValue, nValue) || nValue > kMaxScrambleLength) {
        strError.Format("%s must be a number of bytes from 0 to %d: \"%s\"", kScrambleLengthSetting, kMaxScrambleLength,
                        pszValue);
        return false;
    }
    m_nScrambleLength = static_cast<int>(nValue);
    return true;
}
