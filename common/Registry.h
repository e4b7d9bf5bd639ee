#pragma once
// Object-style access to the registry below one root key, through the installed registry store: typed
// reads and writes under a subkey path, deletion of a value or a whole key tree, counts, and a walk over a
// key tree that reports each value and subkey to OnValue and OnKey. Every operation reports failure by
// FALSE only.

#include "common/RegistryData.h"

class CRegistry {
public:
    static constexpr DWORD kEnumValues = 1;
    static constexpr DWORD kEnumKeys = 2;

    explicit CRegistry(HKEY hRoot = HKEY_CURRENT_USER) : m_hRoot(hRoot) {}
    CRegistry(const CRegistry& other) = default;
    CRegistry& operator=(const CRegistry& other) = default;
    virtual ~CRegistry() = default;

    /// Replaces the root; returns the previous one.
    HKEY SetRoot(HKEY hRoot);
    HKEY GetRoot() const { return m_hRoot; }
    /// The predefined root of a computer: no name (or "") is this computer's, whose root becomes the root.
    /// There is no remote registry service to reach here, so another computer's name fails and the root
    /// stays as it was.
    BOOL Connect(const char* pszMachine, HKEY hRoot);

    /// Creates the subkey when needed and stores the record's bytes with its type.
    BOOL WriteValue(const char* pszSubKey, const char* pszName, const CRegistryData& data);
    /// The value's bytes and type into the record; the record is emptied when the value cannot be read.
    BOOL ReadValue(const char* pszSubKey, const char* pszName, CRegistryData& data) const;

    BOOL ReadDWORD(const char* pszSubKey, const char* pszName, DWORD& dwValue) const;
    BOOL ReadString(const char* pszSubKey, const char* pszName, CString& strValue) const;
    /// Only when the value holds exactly nSize bytes.
    BOOL ReadBinary(const char* pszSubKey, const char* pszName, void* pDestination, DWORD nSize) const;
    BOOL ReadMultiString(const char* pszSubKey, const char* pszName, CStringArray& values) const;

    BOOL WriteDWORD(const char* pszSubKey, const char* pszName, DWORD dwValue);
    /// As REG_SZ.
    BOOL WriteString(const char* pszSubKey, const char* pszName, const char* pszValue);
    BOOL WriteBinary(const char* pszSubKey, const char* pszName, const void* pData, DWORD nSize);
    BOOL WriteMultiString(const char* pszSubKey, const char* pszName, const CStringArray& values);

    /// With a value name deletes that value; without one deletes the subkey with all below it.
    BOOL DeleteKey(const char* pszSubKey, const char* pszName = nullptr);
    /// The numbers of subkeys and values (either pointer may be null; both zeroed first); TRUE only when the
    /// key has at least one of either.
    BOOL GetKeyInfo(const char* pszSubKey, DWORD* pnSubkeys, DWORD* pnValues) const;
    /// Walks the tree below the subkey at depth 0: with kEnumValues each value goes to OnValue, with kEnumKeys
    /// each subkey to OnKey before it is walked (path + "\" + name, depth + 1). A FALSE from either stops
    /// the walk and is the result. Without a subkey the root is walked and child paths have no prefix.
    BOOL Enumerate(const char* pszSubKey, DWORD dwFlags);

protected:
    virtual BOOL OnValue(const char* pszKeyPath, const char* pszName, const CRegistryData& data, int nDepth);
    virtual BOOL OnKey(const char* pszKeyPath, const char* pszName, int nDepth);

private:
    int Root() const;
    BOOL Walk(const CString& strPath, DWORD dwFlags, int nDepth);

    HKEY m_hRoot;
};
