#include "shell/RecentFileList.h"

#include "common/PathHelpers.h"
#include "shell/AppProfile.h"
#include "shell/ProfileLock.h"

#include <algorithm>
#include <functional>

namespace {

CString EntryKey(int nIndex)
{
    CString strKey;
    strKey.Format("File%d", nIndex + 1);
    return strKey;
}

}  // namespace

CRecentFileList::CRecentFileList(CAppProfile& profile) : m_Profile(profile) {}

void CRecentFileList::Load()
{
    m_entries.clear();
    for (int i = 0; i < kMaxEntries; ++i) {
        CString strPath = m_Profile.GetProfileString(kSection, EntryKey(i), "");
        if (!strPath.IsEmpty())
            m_entries.push_back(strPath);
    }
}

void CRecentFileList::Add(const CString& strPath)
{
    if (strPath.IsEmpty())
        return;
    const CString strEntry = GetAbsolutePath(strPath);
    Change([&] {
        std::erase_if(m_entries, [&](const CString& str) { return str.CompareNoCase(strEntry) == 0; });
        m_entries.insert(m_entries.begin(), strEntry);
        if (m_entries.size() > static_cast<size_t>(kMaxEntries))
            m_entries.resize(kMaxEntries);
    });
}

void CRecentFileList::Remove(const CString& strPath)
{
    Change([&] { std::erase_if(m_entries, [&](const CString& str) { return str.CompareNoCase(strPath) == 0; }); });
}

// Another program may have changed the list since it was read: it is read again and changed under the lock.
void CRecentFileList::Change(const std::function<void()>& edit)
{
    CProfileLock lock(m_Profile);
    Load();
    edit();
    Save();
}

// A profile that cannot be written keeps the list in memory for this session.
void CRecentFileList::Save()
{
    for (int i = 0; i < kMaxEntries; ++i) {
        const char* pszValue =
            i < static_cast<int>(m_entries.size()) ? m_entries[static_cast<size_t>(i)].GetString() : nullptr;
        if (!m_Profile.WriteProfileString(kSection, EntryKey(i), pszValue))
            return;
    }
}
