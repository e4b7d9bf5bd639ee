#include "platform/win32/MemoryRegistryStore.h"

namespace {

bool IsRoot(int nRoot)
{
    return nRoot >= 0 && nRoot < kRegistryRootCount;
}

}  // namespace

void CMemoryRegistryStore::AddKey(int nRoot, const CString& strKey)
{
    (void)CreateKey(nRoot, strKey);
}

void CMemoryRegistryStore::SetString(int nRoot, const CString& strKey, const CString& strName, const CString& strValue)
{
    SetValue(nRoot, strKey, strName, SRegistryValue::Text(strValue));
}

void CMemoryRegistryStore::SetValue(int nRoot, const CString& strKey, const CString& strName,
                                    const SRegistryValue& value)
{
    (void)WriteValue(nRoot, strKey, strName, value);
}

CRegistryKey* CMemoryRegistryStore::FindKey(int nRoot, const CString& strKey) const
{
    return IsRoot(nRoot) ? m_Roots[nRoot].FindPath(SplitRegistryPath(strKey)) : nullptr;
}

bool CMemoryRegistryStore::KeyExists(int nRoot, const CString& strKey) const
{
    return FindKey(nRoot, strKey) != nullptr;
}

bool CMemoryRegistryStore::ReadValue(int nRoot, const CString& strKey, const CString& strName,
                                     SRegistryValue& value) const
{
    const CRegistryKey* pKey = FindKey(nRoot, strKey);
    const SRegistryValue* pValue = pKey ? pKey->FindValue(strName) : nullptr;
    if (!pValue)
        return false;
    value = *pValue;
    return true;
}

bool CMemoryRegistryStore::ListSubkeys(int nRoot, const CString& strKey, std::vector<CString>& names) const
{
    names.clear();
    const CRegistryKey* pKey = FindKey(nRoot, strKey);
    if (!pKey)
        return false;
    for (const auto& [strIndex, pSubkey] : pKey->GetSubkeys())
        names.push_back(pSubkey->GetName());
    return true;
}

bool CMemoryRegistryStore::ListValues(int nRoot, const CString& strKey, std::vector<CString>& names) const
{
    names.clear();
    const CRegistryKey* pKey = FindKey(nRoot, strKey);
    if (!pKey)
        return false;
    for (const auto& [strName, value] : pKey->GetValues())
        names.push_back(strName);
    return true;
}

bool CMemoryRegistryStore::CreateKey(int nRoot, const CString& strKey)
{
    if (!IsRoot(nRoot))
        return false;
    m_Roots[nRoot].AddPath(SplitRegistryPath(strKey));
    return true;
}

bool CMemoryRegistryStore::WriteValue(int nRoot, const CString& strKey, const CString& strName,
                                      const SRegistryValue& value)
{
    if (!IsRoot(nRoot))
        return false;
    m_Roots[nRoot].AddPath(SplitRegistryPath(strKey)).SetValue(strName, value);
    return true;
}

bool CMemoryRegistryStore::DeleteValue(int nRoot, const CString& strKey, const CString& strName)
{
    CRegistryKey* pKey = FindKey(nRoot, strKey);
    return pKey && pKey->RemoveValue(strName);
}

bool CMemoryRegistryStore::DeleteKey(int nRoot, const CString& strKey)
{
    std::vector<CString> parts = SplitRegistryPath(strKey);
    if (!IsRoot(nRoot) || parts.empty())
        return false;
    const CString strLast = parts.back();
    parts.pop_back();
    CRegistryKey* pParent = m_Roots[nRoot].FindPath(parts);
    return pParent && pParent->RemoveSubkey(strLast);
}
