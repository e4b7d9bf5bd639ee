#pragma once
// Makes the desktop know the ".ty8" project files: a MIME type with its file-name pattern and a desktop
// entry that opens such files with the designer, installed for the user under the data folder of the
// desktop ($XDG_DATA_HOME, by default ~/.local/share) through the desktop's own tools (xdg-utils).

#include "platform/mfc/String.h"

constexpr const char* kProjectMimeType = "application/x-tessaly-project";
constexpr const char* kProjectMimeFile = "tessaly-project.xml";
constexpr const char* kDesignerDesktopFile = "tessaly-designer.desktop";
/// The desktop's own type of Lua scripts, which the script editor opens.
constexpr const char* kLuaMimeType = "text/x-lua";
/// The program's icon in the desktop's icon theme, and its picture in the program data folder.
constexpr const char* kDesignerIconName = "tessaly-designer";
constexpr const char* kDesignerIconFile = "tessaly-designer.svg";

/// The MIME package that names "*.ty8" files.
CString MakeProjectMimePackage();
/// The desktop entry that starts the program at the path with the file opened.
CString MakeDesignerDesktopEntry(const CString& strProgramPath);

/// The desktop entry that starts the script editor at the path with the Lua files opened.
CString MakeScribwellDesktopEntry(const CString& strProgramPath);

/// Installs both for the user and makes the designer the files' default program; false with the reason
/// in strError when a tool is missing or fails.
[[nodiscard]] bool RegisterDocumentType(const CString& strProgramPath, CString& strError);
