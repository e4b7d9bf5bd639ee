/*
 * Keeps a registry key's subkeys in a map sorted by upper-case name and its values in a plain list
 * searched without regard to case. A key owns its subkeys, so removing one or clearing the key
 * destroys the whole branch and leaves pointers into it dangling.
 */
#include "platform/win32/RegistryKey.h"

#include "platform/base/CodePage.h"

std::string CRegistryKey::IndexOf(const CString& strName)
{
    std::string strIndex = strName.Str();
    CCodePage::MakeUpper(strIndex);
    return strIndex;
}

CRegistryKey* CRegistryKey::FindSubkey(const CString& strName) const
{
    const auto it = m_Subkeys.find(IndexOf(strName));
    return it == m_Subkeys.end() ? nullptr : it->second.get();
}

CRegistryKey& CRegistryKey::AddSubkey(const CString& strName)
{
    // Indexing the map adds an empty pointer for a new name, filled just below. Adding "wine"
    // after "Wine" finds the same entry and returns the key still spelled "Wine".
    std::unique_ptr<CRegistryKey>& pKey = m_Subkeys[IndexOf(strName)];
    if (!pKey)
        pKey = std::make_unique<CRegistryKey>(strName);
    return *pKey;
}

bool CRegistryKey::RemoveSubkey(const CString& strName)
{
    return m_Subkeys.erase(IndexOf(strName)) > 0;
}

// An empty path gives this key itself.
CRegistryKey* CRegistryKey::FindPath(const std::vector<CString>& parts)
{
    CRegistryKey* pKey = this;
    for (size_t i = 0; pKey && i < parts.size(); ++i)
        pKey = pKey->FindSubkey(parts[i]);
    return pKey;
}

const CRegistryKey* CRegistryKey::FindPath(const std::vector<CString>& parts) const
{
    return const_cast<CRegistryKey*>(this)->FindPath(parts);
}

CRegistryKey& CRegistryKey::AddPath(const std::vector<CString>& parts)
{
    CRegistryKey* pKey = this;
    for (const CString& strPart : parts)
        pKey = &pKey->AddSubkey(strPart);
    return *pKey;
}

const SRegistryValue* CRegistryKey::FindValue(const CString& strName) const
{
    for (const auto& [strValueName, value] : m_Values)
        if (strValueName.CompareNoCase(strName) == 0)
            return &value;
    return nullptr;
}

void CRegistryKey::SetValue(const CString& strName, SRegistryValue value)
{
    // Replacing in place keeps the value's position and its first spelling, and so the order in
    // which values are listed.
    for (auto& [strValueName, stored] : m_Values) {
        if (strValueName.CompareNoCase(strName) == 0) {
            stored = std::move(value);
            return;
        }
    }
    m_Values.emplace_back(strName, std::move(value));
}

bool CRegistryKey::RemoveValue(const CString& strName)
{
    for (auto it = m_Values.begin(); it != m_Values.end(); ++it) {
        if (it->first.CompareNoCase(strName) == 0) {
            m_Values.erase(it);
            return true;
        }
    }
    return false;
}

void CRegistryKey::Clear()
{
    m_Subkeys.clear();
    m_Values.clear();
    m_bLink = false;
}

bool CRegistryKey::SameTree(const CRegistryKey& other) const
{
    if (m_strName != other.m_strName || m_bLink != other.m_bLink || m_Values != other.m_Values ||
        m_Subkeys.size() != other.m_Subkeys.size())
        return false;
    // The sizes were compared above, so itOther cannot run past its end, and both maps are sorted
    // the same way. Values, by contrast, were compared as lists, so their order counts.
    for (auto it = m_Subkeys.begin(), itOther = other.m_Subkeys.begin(); it != m_Subkeys.end(); ++it, ++itOther)
        if (it->first != itOther->first || !it->second->SameTree(*itOther->second))
            return false;
    return true;
}
