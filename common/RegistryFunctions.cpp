#include "common/RegistryFunctions.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* kRootNames[kRegistryRootCount] = {
    "HKEY_CLASSES_ROOT", "HKEY_CURRENT_CONFIG", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE", "HKEY_USERS",
};
constexpr char kKeyExistsName[] = "**keyexists**";
constexpr char kKeyExistsAnswer[] = "TRUE";

// Copies the value when it fits; the buffer was zeroed before.
bool ReadInto(int nRoot, const char* pszSubKey, const char* pszValueName, void* pBuffer, DWORD nBufferSize,
              DWORD* pdwType)
{
    SRegistryValue value;
    const IRegistryStore* pStore = GetRegistryStore();
    if (!pStore || !pStore->ReadValue(nRoot, pszSubKey, pszValueName ? pszValueName : "", value) ||
        value.data.size() > nBufferSize)
        return false;
    if (!value.data.empty())
        std::memcpy(pBuffer, value.data.data(), value.data.size());
    if (pdwType)
        *pdwType = value.dwType;
    return true;
}

void ZeroBuffer(void* pBuffer, DWORD nBufferSize)
{
    if (pBuffer && nBufferSize > 0)
        std::memset(pBuffer, 0, nBufferSize);
}

bool KeyExists(int nRoot, const char* pszSubKey)
{
    const IRegistryStore* pStore = GetRegistryStore();
    return nRoot >= 0 && pStore && pStore->KeyExists(nRoot, pszSubKey ? pszSubKey : "");
}

}  // namespace

BOOL GetRegistryValue(HKEY hRoot, const char* pszSubKey, const char* pszValueName, void* pBuffer, DWORD nBufferSize)
{
    ZeroBuffer(pBuffer, nBufferSize);
    const int nRoot = RegistryRootOfKey(hRoot);
    if (!KeyExists(nRoot, pszSubKey))
        return FALSE;
    if (pBuffer)
        (void)ReadInto(nRoot, pszSubKey ? pszSubKey : "", pszValueName, pBuffer, nBufferSize, nullptr);
    return TRUE;
}

BOOL GetRegistryValueByRoot(int nRootIndex, const char* pszSubKey, const char* pszValueName, void* pBuffer,
                            DWORD nBufferSize, DWORD* pdwType)
{
    const int nRoot = nRootIndex >= 0 && nRootIndex < kRegistryRootCount ? nRootIndex : REG_ROOT_CURRENT_USER;
    ZeroBuffer(pBuffer, nBufferSize);
    if (!KeyExists(nRoot, pszSubKey))
        return FALSE;
    if (pszValueName && std::strcmp(pszValueName, kKeyExistsName) == 0) {
        if (pdwType)
            *pdwType = REG_SZ;
        if (pBuffer && nBufferSize > 0)
            std::memcpy(pBuffer, kKeyExistsAnswer, std::min<size_t>(nBufferSize - 1, sizeof kKeyExistsAnswer - 1));
        return TRUE;
    }
    return pBuffer && ReadInto(nRoot, pszSubKey ? pszSubKey : "", pszValueName, pBuffer, nBufferSize, pdwType);
}

CString GetRegistryRootName(int nRootIndex)
{
    return nRootIndex >= 0 && nRootIndex < kRegistryRootCount ? CString(kRootNames[nRootIndex]) : CString();
}
