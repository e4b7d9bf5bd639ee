#pragma once
// Names the author types that become a folder: a new theme's and a gallery screen's. Besides the nine
// characters the boxes name, control characters and the names "." and ".." are refused, since they would
// name the folder above or a folder no shell can type.

#include "platform/mfc/String.h"

class CFolderNameRules {
public:
    /// The characters the boxes list, in their order.
    static constexpr const char* kForbiddenChars = "\\/:*?\"<>|";

    enum ECheck { NAME_FREE, NAME_EXISTS, NAME_REFUSED };

    /// True when the name holds a forbidden or control character, or is "." or "..".
    static bool IsRefusedName(const CString& strName);
    /// True when the folder (trailing separators ignored) holds an entry of that name; an empty name names
    /// the folder itself.
    static bool FolderHolds(const CString& strFolder, const CString& strName);
    /// A new theme's name: taken when either themes folder holds it, checked before the characters.
    static ECheck CheckNewThemeName(const CString& strName, const CString& strProgramThemes,
                                    const CString& strUserThemes);
    /// A gallery screen's name: the characters are checked before the user's screens folder is looked at.
    static ECheck CheckGalleryName(const CString& strName, const CString& strUserScreens);
};
