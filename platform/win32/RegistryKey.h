#pragma once
// One key of a registry tree held in memory: its subkeys (found without regard to case, kept sorted that
// way, as the registry lists them) and its values (in the order they were first set). A link key stands for
// the key its "SymbolicLinkValue" names, as Wine's hive files mark some keys.

#include "platform/win32/RegistryStore.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CRegistryKey {
public:
    using CSubkeyMap = std::map<std::string, std::unique_ptr<CRegistryKey>>;  // by the upper-case name
    using CValueList = std::vector<std::pair<CString, SRegistryValue>>;

    explicit CRegistryKey(CString strName = CString()) : m_strName(std::move(strName)) {}
    CRegistryKey(const CRegistryKey&) = delete;
    CRegistryKey& operator=(const CRegistryKey&) = delete;

    const CString& GetName() const { return m_strName; }

    CRegistryKey* FindSubkey(const CString& strName) const;
    /// The subkey of that name, created when missing (an existing one keeps its spelling).
    CRegistryKey& AddSubkey(const CString& strName);
    bool RemoveSubkey(const CString& strName);
    const CSubkeyMap& GetSubkeys() const { return m_Subkeys; }

    /// The key at the path below this one, or null when a part is missing (links are not followed).
    CRegistryKey* FindPath(const std::vector<CString>& parts);
    const CRegistryKey* FindPath(const std::vector<CString>& parts) const;
    /// The key at the path below this one, created with its missing parents.
    CRegistryKey& AddPath(const std::vector<CString>& parts);

    const SRegistryValue* FindValue(const CString& strName) const;
    void SetValue(const CString& strName, SRegistryValue value);
    bool RemoveValue(const CString& strName);
    const CValueList& GetValues() const { return m_Values; }

    bool IsLink() const { return m_bLink; }
    void SetLink(bool bLink) { m_bLink = bLink; }

    void Clear();
    /// Same names, values, link marks and subkeys all the way down.
    bool SameTree(const CRegistryKey& other) const;

private:
    static std::string IndexOf(const CString& strName);

    CString m_strName;
    CSubkeyMap m_Subkeys;
    CValueList m_Values;
    bool m_bLink = false;
};
