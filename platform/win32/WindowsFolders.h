#pragma once
// The build machine's Windows folders. On Linux they lie in a Wine prefix ($WINEPREFIX, else ~/.wine): its
// drive_c is the C: drive. Without a prefix they lie below a folder the preferences name (set with
// SetWindowsDriveFallback); without either there is no Windows drive and every folder here is "".
// The folders are those a 32-bit program sees: "Program Files (x86)" and "syswow64" where they exist.
// All results are native paths without a trailing separator.

#include "platform/mfc/String.h"

/// The shell's special folder numbers (CSIDL) that the Windows drive maps.
enum ECSIDL : int {
    CSIDL_DESKTOP = 0x00,
    CSIDL_PROGRAMS = 0x02,
    CSIDL_PERSONAL = 0x05,
    CSIDL_STARTUP = 0x07,
    CSIDL_STARTMENU = 0x0B,
    CSIDL_MYMUSIC = 0x0D,
    CSIDL_MYVIDEO = 0x0E,
    CSIDL_DESKTOPDIRECTORY = 0x10,
    CSIDL_FONTS = 0x14,
    CSIDL_COMMON_STARTMENU = 0x16,
    CSIDL_COMMON_PROGRAMS = 0x17,
    CSIDL_COMMON_STARTUP = 0x18,
    CSIDL_COMMON_DESKTOPDIRECTORY = 0x19,
    CSIDL_APPDATA = 0x1A,
    CSIDL_LOCAL_APPDATA = 0x1C,
    CSIDL_WINDOWS = 0x24,
    CSIDL_SYSTEM = 0x25,
    CSIDL_COMMON_APPDATA = 0x23,
    CSIDL_PROGRAM_FILES = 0x26,
    CSIDL_MYPICTURES = 0x27,
    CSIDL_PROFILE = 0x28,
    CSIDL_PROGRAM_FILES_COMMON = 0x2B,
    CSIDL_COMMON_DOCUMENTS = 0x2E,
    CSIDL_COMMON_MUSIC = 0x35,
    CSIDL_COMMON_PICTURES = 0x36,
    CSIDL_COMMON_VIDEO = 0x37,
};

/// The Wine prefix ($WINEPREFIX, else ~/.wine) when that folder exists, else "".
CString GetWinePrefixFolder();
/// The folder that stands for the C: drive, or "" when there is none.
CString GetWindowsDriveFolder();
/// The folder used when there is no Wine prefix (a preference); "" forgets it.
void SetWindowsDriveFallback(const CString& strFolder);

/// drive/windows, or "" without a drive.
CString GetWindowsFolderPath();
/// drive/windows/syswow64 where it exists, else drive/windows/system32; "" without a drive.
CString GetSystemFolderPath();
/// The special folder's path, or "" for a number the drive does not map or without a drive.
CString GetWindowsSpecialFolder(int nCSIDL);

/// The native path of a drive-letter path as Wine maps it ("C:\Program Files" in the C: drive folder, other
/// letters through the prefix's dosdevices links); "" for another form or a drive that is not mapped.
CString MapWindowsDrivePath(const CString& strWindowsPath);
