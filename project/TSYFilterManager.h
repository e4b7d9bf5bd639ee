#pragma once
// The set of file-list filters, kept in a filter file (top element "TSYListFilters", one "Filter" per
// filter). Names are unique without regard to case. A user's set starts as a copy of the program's default
// set.

#include "platform/mfc/ObList.h"
#include "platform/mfc/String.h"

class CTSYFilesFilter;

class CTSYFilterManager {
public:
    CTSYFilterManager() = default;
    CTSYFilterManager(const CTSYFilterManager&) = delete;
    CTSYFilterManager& operator=(const CTSYFilterManager&) = delete;
    /// Deletes every filter.
    virtual ~CTSYFilterManager();

    /// The first filter of that name, compared without regard to case; null when none.
    CTSYFilesFilter* Find(const CString& strName) const;
    /// Appends a new filter; false (nothing added) when one of that name exists.
    bool AddFilter(const CString& strName, std::int32_t nProperty, std::int32_t nRule, const CString& strCriteria);
    /// Deletes the filter that Find gives.
    void Remove(const CString& strName);
    void RemoveAll();

    /// Replaces the set from the file (the first of two filters of one name wins) and remembers the path;
    /// false, the set unchanged, when the file is missing, unreadable or no filter file.
    [[nodiscard]] bool LoadFile(const CString& strPath);
    /// Writes the set to the path (the remembered one when empty) through a temporary file renamed into
    /// place, and remembers it; false when there is no path or the file cannot be written.
    [[nodiscard]] bool SaveFile(const CString& strPath);
    /// The set the program starts with: the user's file, or, when it is missing or unreadable, the default
    /// file, which then becomes the user's file. Failures are shown through the user interface.
    void LoadStartupFilters(const CString& strUserFile, const CString& strDefaultFile);

    const CObList& GetList() const { return m_Filters; }
    const CString& GetPath() const { return m_strPath; }

private:
    void SaveUserCopy(const CString& strUserFile);

    CObList m_Filters;  // of CTSYFilesFilter, owned, in file order
    CString m_strPath;
};
