#pragma once
// The registry as the program sees it: keys under the five roots and their typed values. One store is
// installed for the process; without one there is no registry: every key is missing and every write fails,
// so readers take their fall-backs. Keys and value names are compared without regard to case; the key path
// "" names the root itself and the value name "" the key's default value. Values travel in the form the ANSI
// registry calls hand them out: texts in the process code page with their terminating zero.

#include "platform/mfc/String.h"

#include <vector>

/// The roots, numbered as the program's registry functions number them.
enum ERegistryRoot : int {
    REG_ROOT_CLASSES_ROOT = 0,
    REG_ROOT_CURRENT_CONFIG = 1,
    REG_ROOT_CURRENT_USER = 2,
    REG_ROOT_LOCAL_MACHINE = 3,
    REG_ROOT_USERS = 4,
};
constexpr int kRegistryRootCount = 5;

/// The predefined root keys, with Windows' handle values.
enum HKEY : DWORD {
    HKEY_CLASSES_ROOT = 0x80000000,
    HKEY_CURRENT_USER = 0x80000001,
    HKEY_LOCAL_MACHINE = 0x80000002,
    HKEY_USERS = 0x80000003,
    HKEY_CURRENT_CONFIG = 0x80000005,
};

/// The root index of a predefined key, or -1.
int RegistryRootOfKey(HKEY hKey);

/// Value types with Windows' numbers.
enum ERegistryType : DWORD {
    REG_NONE = 0,
    REG_SZ = 1,
    REG_EXPAND_SZ = 2,
    REG_BINARY = 3,
    REG_DWORD = 4,
    REG_DWORD_BIG_ENDIAN = 5,
    REG_LINK = 6,
    REG_MULTI_SZ = 7,
    REG_RESOURCE_LIST = 8,
    REG_FULL_RESOURCE_DESCRIPTOR = 9,
    REG_RESOURCE_REQUIREMENTS_LIST = 10,
    REG_QWORD = 11,
};

/// The types whose data is text (converted between UTF-16 and the code page at the store's edge).
bool IsRegistryTextType(DWORD dwType);

struct SRegistryValue {
    DWORD dwType = REG_NONE;
    std::vector<BYTE> data;

    /// A text value: the text's bytes and a terminating zero.
    static SRegistryValue Text(const CString& strText, DWORD dwType = REG_SZ);
    /// Four bytes, little-endian.
    static SRegistryValue Dword(DWORD dwValue);
    friend bool operator==(const SRegistryValue&, const SRegistryValue&) = default;
};

/// The parts of a key path between its "\" (never a double-byte trail byte); empty parts are dropped, so
/// "Software\X\" and "\Software\X" name "Software\X".
std::vector<CString> SplitRegistryPath(const CString& strKey);

class IRegistryStore {
public:
    virtual ~IRegistryStore() = default;

    /// TRUE when the key ("Software\Microsoft\...") exists under the root.
    virtual bool KeyExists(int nRoot, const CString& strKey) const = 0;
    /// The value's type and data; false when the key or the value is missing.
    virtual bool ReadValue(int nRoot, const CString& strKey, const CString& strName, SRegistryValue& value) const = 0;
    /// The names of the key's subkeys, sorted without regard to case; false when the key is missing.
    virtual bool ListSubkeys(int nRoot, const CString& strKey, std::vector<CString>& names) const = 0;
    /// The names of the key's values in their stored order; false when the key is missing.
    virtual bool ListValues(int nRoot, const CString& strKey, std::vector<CString>& names) const = 0;

    /// Creates the key and its missing parents (an existing key is fine).
    [[nodiscard]] virtual bool CreateKey(int nRoot, const CString& strKey) = 0;
    /// Creates the key when needed and sets the value.
    [[nodiscard]] virtual bool WriteValue(int nRoot, const CString& strKey, const CString& strName,
                                          const SRegistryValue& value) = 0;
    /// False when the value is missing or cannot be deleted.
    [[nodiscard]] virtual bool DeleteValue(int nRoot, const CString& strKey, const CString& strName) = 0;
    /// Deletes the key with everything below it; false, with nothing deleted, when the key is missing or
    /// some part of it cannot be deleted. A root itself cannot be deleted.
    [[nodiscard]] virtual bool DeleteKey(int nRoot, const CString& strKey) = 0;

    /// The value as text (REG_SZ or REG_EXPAND_SZ, up to its first zero); false when the key or the value is
    /// missing or is of another type.
    bool ReadString(int nRoot, const CString& strKey, const CString& strName, CString& strValue) const;
};

/// The installed store, or null.
IRegistryStore* GetRegistryStore();
/// Installs a store (null removes it); the caller keeps ownership.
void SetRegistryStore(IRegistryStore* pStore);

enum ERegistryRead : int {
    REGREAD_OK = 0,
    REGREAD_NO_KEY = 1,  // the key cannot be opened
    REGREAD_NO_VALUE = 2,  // the key opened, the value cannot be read (strValue is then "")
};

/// Reads one string value through the installed store.
ERegistryRead ReadRegistryString(int nRoot, const CString& strKey, const CString& strName, CString& strValue);
