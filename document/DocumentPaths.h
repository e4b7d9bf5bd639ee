#pragma once
// Path questions the document answers beside its own members. Paths of the authoring machine are split at
// "/" and "\" alike and compared without regard to case; texts meant for the installed system (a part
// below a folder, appended to "%AppFolder%") use "\".

#include "platform/mfc/String.h"

/// Whether the path is the folder or lies below it.
bool IsSameOrSubFolder(const CString& strPath, const CString& strFolder);
/// The part of the path below the folder, beginning with "\" and separated by "\"; empty when the path
/// does not lie below the folder or is the folder.
CString GetPathBelowFolder(const CString& strPath, const CString& strFolder);
/// The file name's extension in lower case; empty when it has none.
CString GetFileExtension(const CString& strFileName);
/// The name a new shortcut to the file gets: the product name or file description of its version
/// resource, else the file name without its extension; at most 260 characters.
CString GetShortcutDescriptionForFile(const CString& strPath);
/// Opens the desktop's properties of an existing file; false when the path is empty, the file is missing
/// or the desktop has no such view.
bool ShowShellFileProperties(const CString& strPath);
/// The user's application-data folder ($XDG_CONFIG_HOME, else ~/.config), without a trailing separator.
CString GetUserAppDataFolder();
