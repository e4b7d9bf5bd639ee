#pragma once
// Replaces each folder reference of a file list by one entry per file it matches, in the place where the
// reference stood. A reference names a folder, a list of masks and whether subfolders count; its files
// take its destination (keeping their subfolder below it) and its install options. Links to folders are
// never entered, so a link that loops back cannot make the search run away. A file the search finds but
// cannot carry (a name the code page cannot hold, a folder that cannot be read) is an error of its list,
// each named, and the expansion fails once every reference has been searched.

#include "platform/base/WinTypes.h"
#include "platform/mfc/String.h"

#include <string>
#include <unordered_map>
#include <vector>

class CFileInfoArray;
class CFileMask;
class CObList;
class CSetupBuilderBase;
class CSetupFileData;

class CBuildTimeFolderRefExpander {
public:
    CBuildTimeFolderRefExpander() = default;
    virtual ~CBuildTimeFolderRefExpander() = default;

    /// Expands every folder reference of the list; 0, 1000 after a cancel, 1010 without list or builder,
    /// 2051 (the archive list) or 2052 (the external list) when a file found could not be carried.
    [[nodiscard]] int Expand(CObList* pList, CSetupBuilderBase* pBuilder);
    /// A new entry for one found file, filled from the file and the reference.
    CSetupFileData* GetNewFileEntry(const CString& strFoundFile, const CSetupFileData& reference);

private:
    /// The files the reference matches, in the order found; empty after a cancel. Reports each match that
    /// cannot be carried; bUncarried is set then.
    std::vector<CString> FindFiles(const CSetupFileData& reference, bool& bCancelled, bool& bUncarried);
    /// Reports each entry the search could not list, but for files whose names match an excluding mask.
    void ReportUncarried(const CFileInfoArray& found, const CFileMask* pExcluded, bool& bUncarried);
    /// Adds the found files where the reference stood; false after a cancel.
    bool AddFoundFiles(CObList& list, POSITION posNext, const CSetupFileData& reference,
                       const std::vector<CString>& files);
    void CountName(const CString& strFullName, int nDelta);
    bool IsListed(const CString& strFullName) const;

    CSetupBuilderBase* m_pBuilder = nullptr;  // not owned
    bool m_bExternal = false;  // the list is the builder's external file list
    std::unordered_map<std::string, int> m_ListedNames;  // full names in the list, upper case
};
