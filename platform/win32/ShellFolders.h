#pragma once
// The shell's special folders on Linux. The user's own folders are those of the desktop: the XDG user
// folders (desktop, documents, music, pictures, videos from user-dirs.dirs), $XDG_CONFIG_HOME for the
// application data and $XDG_DATA_HOME for the local application data, $HOME for the profile. Every other
// folder (Windows, System, Fonts, Program Files, the common and start-menu folders) is the build machine's,
// in the Wine prefix (WindowsFolders.h). Results are native paths without a trailing separator.

#include "platform/mfc/String.h"

/// The folder's path, or "" when there is none (no home folder, no Windows drive, a number not mapped).
CString GetShellFolderPath(int nCSIDL);
