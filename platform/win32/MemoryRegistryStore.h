#pragma once
// A registry held in memory: what tests install. Each of the five roots is a tree of its own.

#include "platform/win32/RegistryKey.h"

class CMemoryRegistryStore : public IRegistryStore {
public:
    /// Creates the key (and no value).
    void AddKey(int nRoot, const CString& strKey);
    /// Creates the key when needed and sets a REG_SZ value.
    void SetString(int nRoot, const CString& strKey, const CString& strName, const CString& strValue);
    /// Creates the key when needed and sets the value.
    void SetValue(int nRoot, const CString& strKey, const CString& strName, const SRegistryValue& value);

    bool KeyExists(int nRoot, const CString& strKey) const override;
    bool ReadValue(int nRoot, const CString& strKey, const CString& strName, SRegistryValue& value) const override;
    bool ListSubkeys(int nRoot, const CString& strKey, std::vector<CString>& names) const override;
    bool ListValues(int nRoot, const CString& strKey, std::vector<CString>& names) const override;
    [[nodiscard]] bool CreateKey(int nRoot, const CString& strKey) override;
    [[nodiscard]] bool WriteValue(int nRoot, const CString& strKey, const CString& strName,
                                  const SRegistryValue& value) override;
    [[nodiscard]] bool DeleteValue(int nRoot, const CString& strKey, const CString& strName) override;
    [[nodiscard]] bool DeleteKey(int nRoot, const CString& strKey) override;

private:
    CRegistryKey* FindKey(int nRoot, const CString& strKey) const;

    mutable CRegistryKey m_Roots[kRegistryRootCount];
};
