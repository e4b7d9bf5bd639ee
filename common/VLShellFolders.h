#pragma once
// The shell's special folders by CSIDL number (platform/win32/ShellFolders.h maps them onto the desktop's
// folders and the Wine prefix), with registry fall-backs, and the running program's folder. Results never
// end in a separator.

#include "platform/mfc/String.h"

/// The special folder's path, or "".
CString GetSpecialFolderPath(int nCSIDL);
/// The user's documents folder; when that is shorter than three characters, the value "Personal" of
/// HKEY_CURRENT_USER's Explorer "Shell Folders" key; "C:" when that is missing or short as well.
CString GetMyDocumentsFolder();
/// The folder of the running program's file.
CString GetProgramFolder();

class CVLShellFolders {
public:
    CString GetSpecialFolder(int nCSIDL) const;
    /// The user's application data folder; when that is shorter than three characters, the value "AppData"
    /// of HKEY_CURRENT_USER's "Shell Folders" key ("" when the key is missing).
    CString GetAppDataFolder() const;
    /// The same with the all-users folder and HKEY_LOCAL_MACHINE's value "Common AppData".
    CString GetCommonAppDataFolder() const;
};
