#include "common/Registry.h"

namespace {

CString Text(const char* psz)
{
    return psz ? CString(psz) : CString();
}

IRegistryStore* Store()
{
    return GetRegistryStore();
}

}  // namespace

int CRegistry::Root() const
{
    return RegistryRootOfKey(m_hRoot);
}

HKEY CRegistry::SetRoot(HKEY hRoot)
{
    const HKEY hPrevious = m_hRoot;
    m_hRoot = hRoot;
    return hPrevious;
}

BOOL CRegistry::Connect(const char* pszMachine, HKEY hRoot)
{
    if ((pszMachine && *pszMachine) || RegistryRootOfKey(hRoot) < 0)
        return FALSE;
    m_hRoot = hRoot;
    return TRUE;
}

BOOL CRegistry::WriteValue(const char* pszSubKey, const char* pszName, const CRegistryData& data)
{
    IRegistryStore* pStore = Store();
    return pStore && Root() >= 0 &&
        pStore->WriteValue(Root(), Text(pszSubKey), Text(pszName), {data.GetType(), data.GetBytes()});
}

BOOL CRegistry::ReadValue(const char* pszSubKey, const char* pszName, CRegistryData& data) const
{
    SRegistryValue value;
    const IRegistryStore* pStore = Store();
    if (!pStore || Root() < 0 || !pStore->ReadValue(Root(), Text(pszSubKey), Text(pszName), value)) {
        data.Free();
        return FALSE;
    }
    data.SetValue(value.dwType, value.data);
    return TRUE;
}

BOOL CRegistry::ReadDWORD(const char* pszSubKey, const char* pszName, DWORD& dwValue) const
{
    CRegistryData data;
    return ReadValue(pszSubKey, pszName, data) && data.GetDWORD(dwValue);
}

BOOL CRegistry::ReadString(const char* pszSubKey, const char* pszName, CString& strValue) const
{
    CRegistryData data;
    return ReadValue(pszSubKey, pszName, data) && data.GetString(strValue);
}

BOOL CRegistry::ReadBinary(const char* pszSubKey, const char* pszName, void* pDestination, DWORD nSize) const
{
    CRegistryData data;
    return ReadValue(pszSubKey, pszName, data) && data.GetBinary(pDestination, nSize);
}

BOOL CRegistry::ReadMultiString(const char* pszSubKey, const char* pszName, CStringArray& values) const
{
    CRegistryData data;
    return ReadValue(pszSubKey, pszName, data) && data.GetStringArray(values);
}

BOOL CRegistry::WriteDWORD(const char* pszSubKey, const char* pszName, DWORD dwValue)
{
    CRegistryData data;
    data.SetDWORD(dwValue);
    return WriteValue(pszSubKey, pszName, data);
}

BOOL CRegistry::WriteString(const char* pszSubKey, const char* pszName, const char* pszValue)
{
    CRegistryData data;
    data.SetString(pszValue, FALSE);
    return WriteValue(pszSubKey, pszName, data);
}

BOOL CRegistry::WriteBinary(const char* pszSubKey, const char* pszName, const void* pData, DWORD nSize)
{
    CRegistryData data;
    data.SetBinary(pData, nSize);
    return WriteValue(pszSubKey, pszName, data);
}

BOOL CRegistry::WriteMultiString(const char* pszSubKey, const char* pszName, const CStringArray& values)
{
    CRegistryData data;
    data.SetStringArray(values);
    return WriteValue(pszSubKey, pszName, data);
}

BOOL CRegistry::DeleteKey(const char* pszSubKey, const char* pszName)
{
    IRegistryStore* pStore = Store();
    if (!pStore || Root() < 0)
        return FALSE;
    return pszName ? pStore->DeleteValue(Root(), Text(pszSubKey), pszName) : pStore->DeleteKey(Root(), Text(pszSubKey));
}

BOOL CRegistry::GetKeyInfo(const char* pszSubKey, DWORD* pnSubkeys, DWORD* pnValues) const
{
    for (DWORD* pnCount : {pnSubkeys, pnValues})
        if (pnCount)
            *pnCount = 0;
    const IRegistryStore* pStore = Store();
    std::vector<CString> subkeys, values;
    if (!pStore || Root() < 0 || !pStore->ListSubkeys(Root(), Text(pszSubKey), subkeys) ||
        !pStore->ListValues(Root(), Text(pszSubKey), values))
        return FALSE;
    if (pnSubkeys)
        *pnSubkeys = static_cast<DWORD>(subkeys.size());
    if (pnValues)
        *pnValues = static_cast<DWORD>(values.size());
    return !subkeys.empty() || !values.empty();
}

BOOL CRegistry::Enumerate(const char* pszSubKey, DWORD dwFlags)
{
    const IRegistryStore* pStore = Store();
    if (!pStore || Root() < 0 || !pStore->KeyExists(Root(), Text(pszSubKey)))
        return FALSE;
    return Walk(Text(pszSubKey), dwFlags, 0);
}

BOOL CRegistry::Walk(const CString& strPath, DWORD dwFlags, int nDepth)
{
    const IRegistryStore* pStore = Store();
    std::vector<CString> names;
    if ((dwFlags & kEnumValues) && pStore->ListValues(Root(), strPath, names)) {
        for (const CString& strName : names) {
            SRegistryValue value;
            if (!pStore->ReadValue(Root(), strPath, strName, value))
                continue;
            CRegistryData data;
            data.SetValue(value.dwType, value.data);
            if (!OnValue(strPath, strName, data, nDepth))
                return FALSE;
        }
    }
    if (!pStore->ListSubkeys(Root(), strPath, names))
        return TRUE;
    for (const CString& strName : names) {
        if ((dwFlags & kEnumKeys) && !OnKey(strPath, strName, nDepth))
            return FALSE;
        const CString strChild = strPath.IsEmpty() ? strName : strPath + "\\" + strName;
        if (pStore->KeyExists(Root(), strChild) && !Walk(strChild, dwFlags, nDepth + 1))
            return FALSE;
    }
    return TRUE;
}

BOOL CRegistry::OnValue(const char*, const char*, const CRegistryData&, int)
{
    return FALSE;
}

BOOL CRegistry::OnKey(const char*, const char*, int)
{
    return FALSE;
}
