/*
 * Names, lists and thins out the autosave copies of a folder, relying on name order being time
 * order.
 */
#include "document/AutoSaveCopies.h"

#include "common/PathHelpers.h"
#include "common/TextFunctions.h"
#include "platform/mfc/NativePath.h"
#include "platform/win32/FileSystem.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

constexpr const char* kCopyPattern = "autosave_*.ty8";

}  // namespace

CString MakeAutoSaveName(std::time_t tWhen)
{
    std::tm local{};
    char szName[64] = {};
    // An unconvertible time or a text too long for the buffer gives an empty name.
    if (!localtime_r(&tWhen, &local) ||
        std::strftime(szName, sizeof(szName), "autosave_%Y-%m-%d_%H-%M-%S.ty8", &local) == 0)
        return CString();
    return szName;
}

std::vector<CString> ListAutoSaveCopies(const CString& strFolder)
{
    std::vector<CString> copies;
    std::error_code ec;
    // An unreadable or missing folder sets the error code and yields no copies instead of
    // throwing.
    for (const auto& item : std::filesystem::directory_iterator(ToNativePath(strFolder.Str()), ec)) {
        if (!item.is_regular_file(ec))
            continue;
        const CString strName = FromNativePath(item.path().filename().string());
        if (WildcardMatch(strName, kCopyPattern))
            copies.push_back(JoinPath(strFolder, strName));
    }
    std::sort(copies.begin(), copies.end());
    return copies;
}

void PurgeAutoSaveCopies(const CString& strFolder, const CString& strKeep, int nKeep)
{
    std::vector<CString> copies = ListAutoSaveCopies(strFolder);
    // Taken out first, so the copy to keep cannot be among those deleted, whatever its place in
    // the order.
    std::erase(copies, strKeep);
    // The copy just written counts as one of those kept.
    const size_t nOldKept = static_cast<size_t>(std::max(nKeep - 1, 0));
    if (copies.size() <= nOldKept)
        return;
    // With nKeep 3 and five older copies, two stay and the first three, the oldest, go.
    for (size_t i = 0; i < copies.size() - nOldKept; ++i) {
        (void)SetFileAttributesA(copies[i], FILE_ATTRIBUTE_NORMAL);
        (void)DeleteFileA(copies[i]);
    }
}
