/*
 * Judges a typed name by its characters and by what the given folders already hold; the two checks
 * differ in which test wins when both apply.
 */
#include "screendesign/FolderNameRules.h"

#include "common/PathHelpers.h"

#include <cstring>
#include <filesystem>

bool CFolderNameRules::IsRefusedName(const CString& strName)
{
    if (strName == "." || strName == "..")
        return true;
    for (int i = 0; i < strName.GetLength(); ++i) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and be
        // refused as control characters.
        const auto ch = static_cast<unsigned char>(strName[i]);
        if (ch < 0x20 || ch == 0x7F || std::strchr(kForbiddenChars, ch))
            return true;
    }
    return false;
}

bool CFolderNameRules::FolderHolds(const CString& strFolder, const CString& strName)
{
    const CString strPath = JoinPath(TrimTrailingSeparators(strFolder), strName);
    // With an error code passed in, exists reports a failed query through it instead of throwing,
    // and the answer is then false.
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::path(strPath.GetString()), ec);
}

CFolderNameRules::ECheck CFolderNameRules::CheckNewThemeName(const CString& strName, const CString& strProgramThemes,
                                                             const CString& strUserThemes)
{
    if (FolderHolds(strProgramThemes, strName) || FolderHolds(strUserThemes, strName))
        return NAME_EXISTS;
    return IsRefusedName(strName) ? NAME_REFUSED : NAME_FREE;
}

CFolderNameRules::ECheck CFolderNameRules::CheckGalleryName(const CString& strName, const CString& strUserScreens)
{
    if (IsRefusedName(strName))
        return NAME_REFUSED;
    return FolderHolds(strUserScreens, strName) ? NAME_EXISTS : NAME_FREE;
}
