#include "platform/win32/MemoryRegistryStore.h"

namespace {

// "Software\X\" and "Software\X" name one key.
CString KeyPath(const CString& strKey)
{
    CString strPath = strKey;
    strPath.TrimRight('\\');
    return strPath;
}

}  // namespace

void CMemoryRegistryStore::AddKey(int nRoot, const CString& strKey)
{
    if (KeyIndex(nRoot, strKey) < 0)
        m_Keys.push_back({nRoot, KeyPath(strKey), {}});
}

void CMemoryRegistryStore::SetString(int nRoot, const CString& strKey, const CString& strName,
                                     const CString& strValue)
{
    AddKey(nRoot, strKey);
    SKey& key = m_Keys[static_cast<size_t>(KeyIndex(nRoot, strKey))];
    for (SValue& value : key.values) {
        if (value.strName.CompareNoCase(strName) == 0) {
            value.strValue = strValue;
            return;
        }
    }
    key.values.push_back({strName, strValue});
}

bool CMemoryRegistryStore::KeyExists(int nRoot, const CString& strKey) const
{
    return FindKey(nRoot, strKey) != nullptr;
}

bool CMemoryRegistryStore::ReadString(int nRoot, const CString& strKey, const CString& strName,
                                      CString& strValue) const
{
    const SKey* pKey = FindKey(nRoot, strKey);
    if (!pKey)
        return false;
    for (const SValue& value : pKey->values) {
        if (value.strName.CompareNoCase(strName) == 0) {
            strValue = value.strValue;
            return true;
        }
    }
    return false;
}

int CMemoryRegistryStore::KeyIndex(int nRoot, const CString& strKey) const
{
    const CString strPath = KeyPath(strKey);
    for (size_t i = 0; i < m_Keys.size(); ++i)
        if (m_Keys[i].nRoot == nRoot && m_Keys[i].strPath.CompareNoCase(strPath) == 0)
            return static_cast<int>(i);
    return -1;
}

const CMemoryRegistryStore::SKey* CMemoryRegistryStore::FindKey(int nRoot, const CString& strKey) const
{
    const int nIndex = KeyIndex(nRoot, strKey);
    return nIndex < 0 ? nullptr : &m_Keys[static_cast<size_t>(nIndex)];
}
