#pragma once
// The recently used projects, newest first, kept in the profile section "Recent File List" as "File1" to
// "File16".

#include "platform/mfc/String.h"

#include <functional>
#include <vector>

class CAppProfile;

class CRecentFileList {
public:
    static constexpr int kMaxEntries = 16;
    static constexpr const char* kSection = "Recent File List";

    explicit CRecentFileList(CAppProfile& profile);

    /// Reads the entries from the profile (empty keys are skipped).
    void Load();
    /// Puts the path in front (an entry of the same path, compared without regard to case, moves there),
    /// drops the oldest beyond the limit and writes the list back. A relative path is taken from the current
    /// folder. Add and Remove change the list as it is in the profile at that moment, under the profile's
    /// lock, so programs that run at once neither lose nor double each other's entries.
    void Add(const CString& strPath);
    void Remove(const CString& strPath);
    const std::vector<CString>& GetEntries() const { return m_entries; }

private:
    void Change(const std::function<void()>& edit);
    void Save();

    CAppProfile& m_Profile;
    std::vector<CString> m_entries;
};
