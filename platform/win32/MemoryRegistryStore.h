#pragma once
// A registry held in memory: what tests install, and a base for stores filled from elsewhere.

#include "platform/win32/RegistryStore.h"

#include <vector>

class CMemoryRegistryStore : public IRegistryStore {
public:
    /// Creates the key (and no value).
    void AddKey(int nRoot, const CString& strKey);
    /// Creates the key when needed and sets the value.
    void SetString(int nRoot, const CString& strKey, const CString& strName, const CString& strValue);

    bool KeyExists(int nRoot, const CString& strKey) const override;
    bool ReadString(int nRoot, const CString& strKey, const CString& strName, CString& strValue) const override;

private:
    struct SValue {
        CString strName;
        CString strValue;
    };
    struct SKey {
        int nRoot;
        CString strPath;
        std::vector<SValue> values;
    };
    int KeyIndex(int nRoot, const CString& strKey) const;
    const SKey* FindKey(int nRoot, const CString& strKey) const;

    std::vector<SKey> m_Keys;
};
