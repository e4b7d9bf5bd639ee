/*
 * Walks a folder tree depth first and sorts what it finds into entries and unlisted leftovers.
 * AddDir trims the starting path and hands it to AddFolder, which reads and sorts one whole
 * folder, adds its matching files, then handles its subfolders, calling itself for the real ones.
 * Two spellings of a path travel together: the native bytes open folders, the code page text is
 * matched and stored, and bHeld says whether both name the same entry.
 */
#include "platform/win32/FileInfoArray.h"

#include "platform/base/CodePage.h"
#include "platform/mfc/NativePath.h"
#include "platform/ui/UserInterface.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

namespace {

// The text cut into whole characters of the code page.
std::vector<std::string_view> Characters(const CString& str)
{
    // The views point into str, which must outlive them unchanged.
    std::vector<std::string_view> chars;
    const char* p = str.GetString();
    for (int i = 0; i < str.GetLength();) {
        // At least one byte per step, so a length of 0 cannot stall the loop.
        int n = std::max(1, CCodePage::CharLength(p + i));
        chars.emplace_back(p + i, static_cast<size_t>(n));
        i += n;
    }
    return chars;
}

bool SameCharacter(std::string_view a, std::string_view b)
{
    // Only single bytes are folded; longer characters must agree byte for byte.
    if (a.size() == 1 && b.size() == 1)
        return CCodePage::ToUpper(a[0]) == CCodePage::ToUpper(b[0]);
    return a == b;
}

struct SFolderEntry {
    std::string strNative;  // the name as the file system holds it
    CString strName;  // in the code page, each character it lacks as "?"
    bool bHeld;  // strName names the entry exactly
    bool bFolder;  // a real folder, searched when recursing
    bool bLinkToFolder;
};

bool NameOrder(const SFolderEntry& a, const SFolderEntry& b)
{
    int n = CCodePage::CompareNoCase(a.strName.Str(), b.strName.Str());
    if (n != 0)
        return n < 0;
    // Names equal but for case, or different native names that became the same "?" text, still
    // need a fixed order, as readdir promises none.
    return a.strName != b.strName ? a.strName < b.strName : a.strNative < b.strNative;
}

// False with errno set when the folder cannot be opened.
bool ReadFolder(const std::string& strNative, std::vector<SFolderEntry>& entries)
{
    DIR* pDir = opendir(strNative.c_str());
    if (!pDir)
        return false;
    while (const dirent* pEntry = readdir(pDir)) {
        std::string_view name(pEntry->d_name);
        if (name == "." || name == "..")
            continue;
        std::string full = strNative + "/" + pEntry->d_name;
        struct stat st {};
        // A failed lstat leaves st zeroed, so the entry counts as a file and AddFile decides
        // later. bDir must be taken before stat overwrites st with the link's target; a dangling
        // link also counts as a file.
        bool bLink = lstat(full.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
        bool bDir = !bLink && S_ISDIR(st.st_mode);
        bool bLinkToDir = bLink && stat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        SFolderEntry entry{std::string(name), CString(), false, bDir, bLinkToDir};
        entry.bHeld = TryFromNativePath(name, entry.strName);
        entries.push_back(std::move(entry));
    }
    closedir(pDir);
    std::sort(entries.begin(), entries.end(), NameOrder);
    return true;
}

bool IsCancelled(const int* pnCancel)
{
    return pnCancel && *pnCancel != 0;
}

}  // namespace

bool CFileInfoArray::MatchMask(const CString& strName, const CString& strMask)
{
    // Matched literally, this mask would refuse names without a dot.
    if (strMask == "*.*")
        return true;
    const auto name = Characters(strName);
    const auto mask = Characters(strMask);
    size_t n = 0, m = 0;
    // Where to resume after a mismatch: the latest star takes one more character and the rest of
    // the mask is retried. With "*b" on "abcb" the first b matches at 1, c forces a retry from 2,
    // and the b at 3 completes the match.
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
    // Stars left over match an empty run.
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
    // Keeps child paths free of doubled slashes; "/" itself stays.
    while (strBase.GetLength() > 1 && strBase.Right(1) == "/")
        strBase.Truncate(strBase.GetLength() - 1);
    AddFolder({ToNativePath(strBase.Str()), strBase, true}, {strMask, bRecurse, bAddFolders, pnCancel});
    return GetSize() - nBefore;
}

void CFileInfoArray::AddFolder(const SFolder& folder, const SSearch& search)
{
    // The folder is read and closed before any recursion, so depth holds no directories open.
    std::vector<SFolderEntry> entries;
    if (!ReadFolder(folder.strNative, entries)) {
        m_unlisted.push_back({folder.strNative, folder.strPath, SUnlisted::NOT_READABLE, errno, true});
        return;
    }
    const bool bRoot = folder.strNative == "/";
    // Under "/" the prefix is dropped, giving "/etc" rather than "//etc". One inexact name makes
    // bHeld false for everything below it.
    const auto child = [&](const SFolderEntry& entry) {
        return SFolder{(bRoot ? "" : folder.strNative) + "/" + entry.strNative,
                       (bRoot ? CString() : folder.strPath) + "/" + entry.strName, folder.bHeld && entry.bHeld};
    };
    if (m_bProcessMessages)
        GetUserInterface().PumpMessages();
    for (const SFolderEntry& entry : entries) {
        if (IsCancelled(search.pnCancel))
            return;
        if (!entry.bFolder && !entry.bLinkToFolder && MatchMask(entry.strName, search.strMask))
            AddOrKeepApart(child(entry), false);
    }
    for (const SFolderEntry& entry : entries) {
        if (IsCancelled(search.pnCancel))
            return;
        if (!entry.bFolder && !entry.bLinkToFolder)
            continue;
        // The mask is not applied to subfolders.
        if (search.bAddFolders)
            AddOrKeepApart(child(entry), true);
        if (search.bRecurse && entry.bFolder)
            AddFolder(child(entry), search);
    }
}

void CFileInfoArray::AddOrKeepApart(const SFolder& entry, bool bFolder)
{
    if (!entry.bHeld) {
        m_unlisted.push_back({entry.strNative, entry.strPath, SUnlisted::NAME_NOT_HELD, 0, bFolder});
        return;
    }
    // Keeps a stale error number from being recorded if the failure sets none.
    errno = 0;
    if (!AddFile(entry.strPath))
        m_unlisted.push_back({entry.strNative, entry.strPath, SUnlisted::NOT_READABLE, errno, bFolder});
}
