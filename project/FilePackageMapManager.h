#pragma once
// The packages dialog's working copy of the file-to-package assignments: built from both file lists when
// the dialog opens, edited as packages are renamed, removed and duplicated, written back on confirmation.

#include "platform/mfc/ObList.h"
#include "platform/mfc/String.h"

class CSetupFileData;
class CStringList;

class CFilePackageMapManager {
public:
    CFilePackageMapManager() = default;
    CFilePackageMapManager(const CFilePackageMapManager&) = delete;
    CFilePackageMapManager& operator=(const CFilePackageMapManager&) = delete;
    virtual ~CFilePackageMapManager();

    /// One entry per file entry with packages, archive files first; false when memory ran out (the
    /// entries made so far stay).
    [[nodiscard]] bool Build(const CObList& archiveFiles, const CObList& externalFiles);
    /// Removes the first occurrence of the id from every entry.
    void RemovePackage(const CString& strId);
    /// Puts the new id in the place of the old one's first occurrence.
    void RenamePackage(const CString& strOldId, const CString& strNewId);
    /// For every entry holding the source id, a new entry of the same file with its ids plus the new one at
    /// the end, appended after the existing entries; false when memory ran out.
    [[nodiscard]] bool DuplicatePackage(const CString& strSourceId, const CString& strNewId);
    /// Replaces each file entry's package ids by its entry's, in list order (the last entry of a file wins).
    void Apply();
    /// Appends an entry for the file with a copy of the ids (a snapshot being restored).
    void AddEntry(CSetupFileData* pFile, const CStringList& packages);
    void RemoveAll();

    const CObList& GetEntries() const { return m_Entries; }

private:
    CObList m_Entries;  // of CFilePackageMap, owned
};
