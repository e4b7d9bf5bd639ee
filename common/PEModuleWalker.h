#pragma once
// The modules a PE file needs: the file itself, every module its import table names that the module
// search finds, and theirs in turn. The search looks in the scanned file's folder first, then in the
// system folders of the Wine prefix ($WINEPREFIX, else ~/.wine: "syswow64" when the prefix has one,
// else "system32", then "windows"), each name matched without regard to case. Nothing is loaded or run.

#include "platform/mfc/String.h"

#include <memory>
#include <vector>

struct PEModuleEntry {
    explicit PEModuleEntry(const CString& strPath);
    /// Puts a name the module search did not find at the front of the missing names.
    void AddMissing(const CString& strName);

    std::unique_ptr<PEModuleEntry> m_pNext;
    std::vector<CString> m_missing;
    CString m_strName;  // the text after the last separator (the whole path when there is none)
    CString m_strPath;  // the path as given, kept whole
};

class CPEModuleWalker {
public:
    enum EStatus { WALK_OK = 0, WALK_FILE_NOT_FOUND = 1, WALK_NOT_PE = 2, WALK_GENERAL_FAILURE = 3 };

    /// Walks the file; the result is in GetStatus and the entries.
    explicit CPEModuleWalker(const CString& strPath);
    ~CPEModuleWalker();
    CPEModuleWalker(const CPEModuleWalker&) = delete;
    CPEModuleWalker& operator=(const CPEModuleWalker&) = delete;

    int GetStatus() const { return m_nStatus; }
    int GetCount() const { return m_nCount; }
    /// The entry after the given one; with null the first (newest); null at the end. The scanned file is last.
    const PEModuleEntry* GetNext(const PEModuleEntry* pEntry) const;
    /// The first entry from the newest whose name (or path) equals the text without regard to case.
    const PEModuleEntry* FindEntry(const CString& strText, bool bByPath) const;
    static const char* StatusText(int nStatus);
    void Clear();

private:
    int Walk(const CString& strPath);

    int m_nCount = 0;
    std::unique_ptr<PEModuleEntry> m_pFirst;
    int m_nStatus = WALK_GENERAL_FAILURE;
    CString m_strSearchFolder;  // the scanned file's folder: searched first, as the current folder would be
};
