#pragma once
// The members of a zip archive that a member list names. A member list holds member names or
// patterns ("*", "?", "[a-z]"), each in double quotes and separated by blanks; "*.*" names every member.
// A pattern without a folder matches members at the top only, or with the option value set the name part
// of a member in any folder.

#include "common/VLZipEntryInfo.h"
#include "platform/mfc/ObList.h"

class CVLZipDir {
public:
    CVLZipDir() = default;
    ~CVLZipDir();
    CVLZipDir(const CVLZipDir&) = delete;
    CVLZipDir& operator=(const CVLZipDir&) = delete;

    /// Lists the matching members in archive order; 0 or an EZipResult code (the list is then empty).
    int ReadDirectory(const char* pszArchive, const char* pszMembers, int nOption);
    /// The first entry whose name equals the name without regard to case, or null.
    CVLZipEntryInfo* FindEntry(const char* pszName) const;
    /// The first entry whose name matches the pattern, or null.
    CVLZipEntryInfo* FindEntryMatching(const char* pszPattern) const;
    /// The first matching member as a new entry that the caller owns; null when there is none.
    static CVLZipEntryInfo* GetEntryInfo(const char* pszArchive, const char* pszMembers, int nOption);
    void Clear();
    const CObList& GetEntries() const { return m_Entries; }

    /// The patterns of a member list, quotes taken off.
    static std::vector<CString> SplitMemberPatterns(const char* pszMembers);
    static bool Matches(const CString& strName, const std::vector<CString>& patterns, int nOption);

private:
    CObList m_Entries;
};
