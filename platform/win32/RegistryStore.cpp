/*
 * Gives access to one shared registry store through g_pStore, and builds values in the byte form
 * that the store and the trees hold. Reading a string goes through ReadRegistryString, which
 * checks the store and the key before it asks for the value.
 */
#include "platform/win32/RegistryStore.h"

#include "platform/base/CodePage.h"

#include <algorithm>

namespace {

// Not owned: nothing here deletes it, so whoever sets a store must keep it alive until it is
// replaced.
IRegistryStore* g_pStore = nullptr;

}  // namespace

int RegistryRootOfKey(HKEY hKey)
{
    switch (hKey) {
    case HKEY_CLASSES_ROOT:
        return REG_ROOT_CLASSES_ROOT;
    case HKEY_CURRENT_CONFIG:
        return REG_ROOT_CURRENT_CONFIG;
    case HKEY_CURRENT_USER:
        return REG_ROOT_CURRENT_USER;
    case HKEY_LOCAL_MACHINE:
        return REG_ROOT_LOCAL_MACHINE;
    case HKEY_USERS:
        return REG_ROOT_USERS;
    }
    return -1;
}

bool IsRegistryTextType(DWORD dwType)
{
    return dwType == REG_SZ || dwType == REG_EXPAND_SZ || dwType == REG_MULTI_SZ;
}

SRegistryValue SRegistryValue::Text(const CString& strText, DWORD dwType)
{
    SRegistryValue value{dwType, {}};
    value.data.assign(strText.Str().begin(), strText.Str().end());
    value.data.push_back(0);
    return value;
}

SRegistryValue SRegistryValue::Dword(DWORD dwValue)
{
    return {REG_DWORD,
            {static_cast<BYTE>(dwValue), static_cast<BYTE>(dwValue >> 8), static_cast<BYTE>(dwValue >> 16),
             static_cast<BYTE>(dwValue >> 24)}};
}

// Empty parts are dropped, so "\Software\\Wine\" gives Software and Wine.
std::vector<CString> SplitRegistryPath(const CString& strKey)
{
    std::vector<CString> parts;
    const char* p = strKey.GetString();
    const char* pEnd = p + strKey.GetLength();
    const char* pStart = p;
    while (p < pEnd) {
        if (*p == '\\') {
            if (p > pStart)
                parts.emplace_back(pStart, static_cast<int>(p - pStart));
            pStart = ++p;
            continue;
        }
        // Steps over whole characters, because in some double-byte code pages the second byte can
        // equal a backslash. The minimum of 1 keeps the loop moving.
        p += std::max(1, CCodePage::CharLength(p));
    }
    if (pEnd > pStart)
        parts.emplace_back(pStart, static_cast<int>(pEnd - pStart));
    return parts;
}

bool IRegistryStore::ReadString(int nRoot, const CString& strKey, const CString& strName, CString& strValue) const
{
    SRegistryValue value;
    if (!ReadValue(nRoot, strKey, strName, value) || (value.dwType != REG_SZ && value.dwType != REG_EXPAND_SZ))
        return false;
    // The text ends at the first zero, or at the end of the data when there is none.
    const auto itEnd = std::find(value.data.begin(), value.data.end(), BYTE(0));
    strValue = CString(std::string(value.data.begin(), itEnd));
    return true;
}

IRegistryStore* GetRegistryStore()
{
    return g_pStore;
}

void SetRegistryStore(IRegistryStore* pStore)
{
    g_pStore = pStore;
}

ERegistryRead ReadRegistryString(int nRoot, const CString& strKey, const CString& strName, CString& strValue)
{
    // Emptied first so that no earlier text remains when there is no store or no key.
    strValue.Empty();
    if (!g_pStore || !g_pStore->KeyExists(nRoot, strKey))
        return REGREAD_NO_KEY;
    return g_pStore->ReadString(nRoot, strKey, strName, strValue) ? REGREAD_OK : REGREAD_NO_VALUE;
}
