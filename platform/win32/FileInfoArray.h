#pragma once
// The folder search by file mask: the files of a folder whose names match a mask, optionally those of every
// subfolder too and the subfolders themselves. A folder's entries are listed in name order (without regard to
// case, then by bytes), its files before its subfolders, and a subfolder's own entry just before its
// contents, so every run over the same tree yields the same list. Links to folders are listed, never entered.
//
// What the search sees but cannot list is kept apart, never dropped in silence: a name the code page cannot
// hold exactly (a path with "?" in its place, or a "\" read as a separator, would name another file), and a
// folder or entry that cannot be read.

#include "platform/win32/FileInfo.h"

#include <string>
#include <vector>

class CFileInfoArray {
public:
    /// An entry that matched but could not be listed.
    struct SUnlisted {
        enum EReason { NAME_NOT_HELD, NOT_READABLE };
        std::string strNativePath;  // the file system's own bytes
        CString strPath;  // in the code page, each character it lacks as "?"
        EReason nReason;
        int nErrno;  // why it could not be read; 0 for a name
        bool bFolder;
    };

    /// Adds the files of the folder whose names match the mask ("*" and "?", without regard to case;
    /// "*.*" matches every name), with bRecurse those of all subfolders, with bAddFolders every subfolder
    /// as an entry as well. Stops early once *pnCancel is non-zero. A folder that cannot be read adds
    /// nothing and is kept in GetUnlisted, as is every matching entry that cannot be listed.
    /// Returns the number of entries added.
    int AddDir(const CString& strFolder, const CString& strMask, bool bRecurse, bool bAddFolders,
               const int* pnCancel = nullptr);
    /// Adds the one file or folder; false when nothing is there.
    bool AddFile(const CString& strPath);

    int GetSize() const { return static_cast<int>(m_entries.size()); }
    bool IsEmpty() const { return m_entries.empty(); }
    const CFileInfo& GetAt(int nIndex) const { return m_entries[static_cast<size_t>(nIndex)]; }
    const CFileInfo& operator[](int nIndex) const { return GetAt(nIndex); }
    /// The entries the searches saw and could not list, in the order met.
    const std::vector<SUnlisted>& GetUnlisted() const { return m_unlisted; }
    void RemoveAll()
    {
        m_entries.clear();
        m_unlisted.clear();
    }

    /// Whether the search lets waiting user-interface events through after each folder (default on).
    void SetProcessMessages(bool bProcess) { m_bProcessMessages = bProcess; }

    /// Windows' file-mask match of a name: "*" any run, "?" one character, without regard to case.
    static bool MatchMask(const CString& strName, const CString& strMask);

private:
    struct SFolder {
        std::string strNative;
        CString strPath;
        bool bHeld;  // strPath names the folder exactly
    };
    struct SSearch {
        const CString& strMask;
        bool bRecurse;
        bool bAddFolders;
        const int* pnCancel;
    };

    void AddFolder(const SFolder& folder, const SSearch& search);
    /// Adds the entry when its path is held exactly and it can be read; keeps it in the unlisted otherwise.
    void AddOrKeepApart(const SFolder& entry, bool bFolder);

    std::vector<CFileInfo> m_entries;
    std::vector<SUnlisted> m_unlisted;
    bool m_bProcessMessages = true;
};
