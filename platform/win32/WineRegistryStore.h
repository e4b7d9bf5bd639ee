#pragma once
// The registry of the build machine: the hive files of a Wine prefix, with a hive file of our own over them.
// Reads see our own keys and values over Wine's. Every change goes to our own file, never into Wine's, and
// is kept only once the file was written (through a temporary file beside it); what only Wine holds cannot
// be deleted. HKEY_CLASSES_ROOT is HKEY_LOCAL_MACHINE\Software\Classes, HKEY_CURRENT_CONFIG the current
// hardware profile, and HKEY_USERS holds the prefix's user (HKEY_CURRENT_USER) under its SID and the
// default user as ".Default". Wine's link keys are followed, and HKEY_LOCAL_MACHINE\System\CurrentControlSet,
// where the files do not hold it, is the control set that System\Select names.
// Wine's files are read by Load, not watched: a change that Wine makes later is seen after the next Load.

#include "platform/win32/RegistryHiveFile.h"

#include <mutex>

class CWineRegistryStore : public IRegistryStore {
public:
    /// The prefix folder ("" for none) and the path of our own hive file.
    CWineRegistryStore(const CString& strPrefix, const CString& strOwnHive);

    /// Reads "system.reg", "user.reg" and "userdef.reg" of the prefix and our own file, each missing file
    /// counting as an empty one. HIVE_OK, or the first failure (the other files are still read).
    [[nodiscard]] EHiveResult Load();
    /// What the last Load or change that failed reported, with the file's path; "" while nothing failed.
    CString GetError() const;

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
    enum ETree : int { TREE_MACHINE = 0, TREE_USER = 1, TREE_USERS = 2, TREE_COUNT = 3 };
    // A key as a tree and a path in it, links resolved; nTree -1 when the key cannot exist.
    struct SPlace {
        int nTree = -1;
        std::vector<CString> parts;
    };

    SPlace Locate(int nRoot, const CString& strKey) const;
    void Resolve(SPlace& place) const;
    bool ParseLinkTarget(const CRegistryKey& link, SPlace& target) const;
    bool HasStoredControlSet() const;
    DWORD CurrentControlSet() const;
    const CRegistryKey* FindWine(const SPlace& place) const;
    CRegistryKey* FindOwn(const SPlace& place) const;
    CRegistryKey& OwnTree(int nTree);
    EHiveResult LoadFile(const CString& strPath, CRegistryKey& root, SHiveInfo* pInfo);
    bool Fail(const CString& strError);
    bool SaveOwn();

    CString m_strPrefix;
    CString m_strOwnHive;
    CString m_strUserSid;
    CString m_strError;
    CRegistryKey m_Wine[TREE_COUNT];
    // Children "HKEY_LOCAL_MACHINE", "HKEY_CURRENT_USER" and "HKEY_USERS", one per tree.
    mutable CRegistryKey m_Own;
    mutable std::mutex m_Mutex;
};
