#include "platform/win32/RegistryStore.h"

namespace {

const IRegistryStore* g_pStore = nullptr;

}  // namespace

const IRegistryStore* GetRegistryStore()
{
    return g_pStore;
}

void SetRegistryStore(const IRegistryStore* pStore)
{
    g_pStore = pStore;
}

ERegistryRead ReadRegistryString(int nRoot, const CString& strKey, const CString& strName, CString& strValue)
{
    strValue.Empty();
    if (!g_pStore || !g_pStore->KeyExists(nRoot, strKey))
        return REGREAD_NO_KEY;
    return g_pStore->ReadString(nRoot, strKey, strName, strValue) ? REGREAD_OK : REGREAD_NO_VALUE;
}
