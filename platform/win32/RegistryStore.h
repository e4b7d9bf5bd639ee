#pragma once
// The registry as the program reads it: keys under the five roots, and string values. One store is
// installed for the process; without one there is no registry and every key is missing, so readers take
// their fall-backs. Keys and value names are compared without regard to case, as the registry does.

#include "platform/mfc/String.h"

/// The roots, numbered as the program's registry functions number them.
enum ERegistryRoot : int {
    REG_ROOT_CLASSES_ROOT = 0,
    REG_ROOT_CURRENT_CONFIG = 1,
    REG_ROOT_CURRENT_USER = 2,
    REG_ROOT_LOCAL_MACHINE = 3,
    REG_ROOT_USERS = 4,
};

class IRegistryStore {
public:
    virtual ~IRegistryStore() = default;
    /// TRUE when the key ("Software\Microsoft\...") exists under the root.
    virtual bool KeyExists(int nRoot, const CString& strKey) const = 0;
    /// The value as text; false when the key or the value is missing or is no string.
    virtual bool ReadString(int nRoot, const CString& strKey, const CString& strName, CString& strValue) const = 0;
};

/// The installed store, or null.
const IRegistryStore* GetRegistryStore();
/// Installs a store (null removes it); the caller keeps ownership.
void SetRegistryStore(const IRegistryStore* pStore);

enum ERegistryRead : int {
    REGREAD_OK = 0,
    REGREAD_NO_KEY = 1,    // the key cannot be opened
    REGREAD_NO_VALUE = 2,  // the key opened, the value cannot be read (strValue is then "")
};

/// Reads one string value through the installed store.
ERegistryRead ReadRegistryString(int nRoot, const CString& strKey, const CString& strName, CString& strValue);
