#pragma once
// The shell's special folders on Linux. The user's own folders are those of the desktop: the XDG user
// folders (desktop, documents, music, pictures, videos: their variable, else user-dirs.dirs, else
// ~/Desktop for the desktop and the home folder for the rest), $XDG_CONFIG_HOME for the
// application data and $XDG_DATA_HOME for the local application data, $HOME for the profile. Every other
// folder (Windows, System, Fonts, Program Files, the common and start-menu folders) is the build machine's,
// in the Wine prefix (WindowsFolders.h). Results are native paths without a trailing separator.

#include "platform/mfc/String.h"

/// The folder's path, or "" when there is none (no home folder, no Windows drive, a number not mapped).
CString GetShellFolderPath(int nCSIDL);
/// The desktop's documents folder as a place to keep files in: XDG_DOCUMENTS_DIR, else the line of
/// user-dirs.dirs, else ~/Documents (never the home folder itself); "" without a home folder.
CString GetDocumentsFolderPath();
