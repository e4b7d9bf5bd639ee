#include "platform/win32/FileInfoArray.h"

#include "platform/base/CodePage.h"
#include "platform/mfc/NativePath.h"
#include "platform/ui/UserInterface.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <string_view>

namespace {

// The text cut into whole characters of the code page.
std::vector<std::string_view> Characters(const CString& str)
{
    std::vector<std::string_view> chars;
    const char* p = str.GetString();
    for (int i = 0; i < str.GetLength();) {
        int n = std::max(1, CCodePage::CharLength(p + i));
        chars.emplace_back(p + i, static_cast<size_t>(n));
        i += n;
    }
    return chars;
}

bool SameCharacter(std::string_view a, std::string_view b)
{
    if (a.size() == 1 && b.size() == 1)
        return CCodePage::ToUpper(a[0]) == CCodePage::ToUpper(b[0]);
    return a == b;
}

struct SFolderEntry {
    CString strName;
    bool bFolder;   // a real folder, searched when recursing
    bool bLinkToFolder;
};

bool NameOrder(const SFolderEntry& a, const SFolderEntry& b)
{
    int n = CCodePage::CompareNoCase(a.strName.Str(), b.strName.Str());
    return n != 0 ? n < 0 : a.strName < b.strName;
}

std::vector<SFolderEntry> ReadFolder(const CString& strFolder)
{
    std::vector<SFolderEntry> entries;
    std::string native = ToNativePath(strFolder.Str());
    DIR* pDir = opendir(native.c_str());
    if (!pDir)
        return entries;
    while (const dirent* pEntry = readdir(pDir)) {
        std::string_view name(pEntry->d_name);
        if (name == "." || name == "..")
            continue;
        std::string full = native + "/" + pEntry->d_name;
        struct stat st;
        bool bLink = lstat(full.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
        bool bDir = !bLink && S_ISDIR(st.st_mode);
        bool bLinkToDir = bLink && stat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        entries.push_back({FromNativePath(name), bDir, bLinkToDir});
    }
    closedir(pDir);
    std::sort(entries.begin(), entries.end(), NameOrder);
    return entries;
}

bool IsCancelled(const int* pnCancel)
{
    return pnCancel && *pnCancel != 0;
}

}  // namespace

bool CFileInfoArray::MatchMask(const CString& strName, const CString& strMask)
{
    if (strMask == "*.*")
        return true;
    const auto name = Characters(strName);
    const auto mask = Characters(strMask);
    size_t n = 0, m = 0;
    size_t nStarMask = std::string_view::npos, nStarName = 0;
    while (n < name.size()) {
        if (m < mask.size() && mask[m] == "*") {
            nStarMask = m++;
            nStarName = n;
        } else if (m < mask.size() && (mask[m] == "?" || SameCharacter(mask[m], name[n]))) {
            ++m;
            ++n;
        } else if (nStarMask != std::string_view::npos) {
            m = nStarMask + 1;
            n = ++nStarName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == "*")
        ++m;
    return m == mask.size();
}

bool CFileInfoArray::AddFile(const CString& strPath)
{
    CFileInfo info;
    if (!info.Create(strPath))
        return false;
    m_entries.push_back(info);
    return true;
}

int CFileInfoArray::AddDir(const CString& strFolder, const CString& strMask, bool bRecurse, bool bAddFolders,
                           const int* pnCancel)
{
    const int nBefore = GetSize();
    CString strBase = strFolder;
    while (strBase.GetLength() > 1 && strBase.Right(1) == "/")
        strBase.Truncate(strBase.GetLength() - 1);
    AddFolder(strBase, strMask, bRecurse, bAddFolders, pnCancel);
    return GetSize() - nBefore;
}

void CFileInfoArray::AddFolder(const CString& strFolder, const CString& strMask, bool bRecurse, bool bAddFolders,
                               const int* pnCancel)
{
    const std::vector<SFolderEntry> entries = ReadFolder(strFolder);
    const CString strPrefix = strFolder == "/" ? strFolder : strFolder + "/";
    if (m_bProcessMessages)
        GetUserInterface().PumpMessages();
    for (const SFolderEntry& entry : entries) {
        if (IsCancelled(pnCancel))
            return;
        if (!entry.bFolder && !entry.bLinkToFolder && MatchMask(entry.strName, strMask))
            AddFile(strPrefix + entry.strName);
    }
    for (const SFolderEntry& entry : entries) {
        if (IsCancelled(pnCancel))
            return;
        if (!entry.bFolder && !entry.bLinkToFolder)
            continue;
        if (bAddFolders)
            AddFile(strPrefix + entry.strName);
        if (bRecurse && entry.bFolder)
            AddFolder(strPrefix + entry.strName, strMask, bRecurse, bAddFolders, pnCancel);
    }
}
