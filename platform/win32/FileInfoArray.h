#pragma once
// The folder search by file mask: the files of a folder whose names match a mask, optionally those of every
// subfolder too and the subfolders themselves. A folder's entries are listed in name order (without regard to
// case, then by bytes), its files before its subfolders, and a subfolder's own entry just before its
// contents, so every run over the same tree yields the same list. Links to folders are listed, never entered.

#include "platform/win32/FileInfo.h"

#include <vector>

class CFileInfoArray {
public:
    /// Adds the files of the folder whose names match the mask ("*" and "?", without regard to case;
    /// "*.*" matches every name), with bRecurse those of all subfolders, with bAddFolders every subfolder
    /// as an entry as well. Stops early once *pnCancel is non-zero. Folders that cannot be read add nothing.
    /// Returns the number of entries added.
    int AddDir(const CString& strFolder, const CString& strMask, bool bRecurse, bool bAddFolders,
               const int* pnCancel = nullptr);
    /// Adds the one file or folder; false when nothing is there.
    bool AddFile(const CString& strPath);

    int GetSize() const { return static_cast<int>(m_entries.size()); }
    bool IsEmpty() const { return m_entries.empty(); }
    const CFileInfo& GetAt(int nIndex) const { return m_entries[static_cast<size_t>(nIndex)]; }
    const CFileInfo& operator[](int nIndex) const { return GetAt(nIndex); }
    void RemoveAll() { m_entries.clear(); }

    /// Whether the search lets waiting user-interface events through after each folder (default on).
    void SetProcessMessages(bool bProcess) { m_bProcessMessages = bProcess; }

    /// Windows' file-mask match of a name: "*" any run, "?" one character, without regard to case.
    static bool MatchMask(const CString& strName, const CString& strMask);

private:
    void AddFolder(const CString& strFolder, const CString& strMask, bool bRecurse, bool bAddFolders,
                   const int* pnCancel);

    std::vector<CFileInfo> m_entries;
    bool m_bProcessMessages = true;
};
