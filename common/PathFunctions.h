#pragma once
// Checks and edits of folder and file paths, free space of a drive, and the replacement of a leading system
// folder by its session-variable constant. Destination folders of the installed system ("%AppFolder%\Sub",
// "C:\Temp") keep Windows' form with "\"; paths of this machine go through the shared path helpers.

#include "platform/mfc/String.h"

enum EFolderPathCheck : int {
    FOLDERPATH_VALID = 0,
    FOLDERPATH_TRAILING_BACKSLASH = 1,  // longer than three characters and ends in "\"
    FOLDERPATH_TOO_SHORT = 2,  // empty or shorter than three characters
    FOLDERPATH_NOT_FULL = 3,  // not a full folder path, or a bare drive root where roots are refused
};

enum EFilePathCheck : int {
    FILEPATH_VALID = 0,
    FILEPATH_EMPTY = 1,
    FILEPATH_TOO_SHORT = 2,
    FILEPATH_NOT_FULL = 3,  // not rooted (or "%Name%" with variables allowed), no folder, or ends in a separator
    FILEPATH_MISSING = 4,  // asked to exist and not accessible
    FILEPATH_BAD_CHAR = 5,  // holds * ? " < > |
};

/// Checks the form of a destination folder typed by the user ("C:\Temp", "\\server\share", "%AppFolder%\Sub"
/// with variables allowed); never touches the disk.
int ValidateFolderPath(const char* pszPath, BOOL bAllowVariables, BOOL bRefuseRoots);
/// Checks a file path: rooted ("/", "C:", "\\server") or, with variables allowed, beginning with "%".
int CheckFilePath(const char* pszPath, BOOL bAllowVariables, BOOL bMustExist);

/// Creates every missing folder of an absolute path; TRUE when every folder existed or was created.
/// Relative and UNC paths give FALSE and create nothing. The current folder is not changed.
BOOL CreateFolderPath(const char* pszPath);
/// The text before the last separator; "" without one.
CString GetFolderFromPath(const char* pszPath);
/// The text after the last separator ("" when the path ends in one); the whole path without one.
CString GetFileNameFromPath(const char* pszPath);
BOOL IsFileReadOnly(const char* pszPath);

/// A path below the Windows, System, Fonts or Common Files folder as "%WindowsFolder%\rest",
/// "%SystemFolder%\rest", "%FontsFolder%\rest" or "%CommonFilesFolder%\rest" (the deepest folder wins; the
/// folders compared with regard to case); the fall-back text for a path below none of them.
CString ReplaceFolderConstants(const char* pszPath, const char* pszFallback);

/// TRUE when the path cannot be written in 8.3 form.
BOOL NeedsLongFileNames(const char* pszPath);
/// TRUE when a rooted folder path is free of "*", "?" and ";" and, unless long names are allowed, each
/// folder fits 8.3.
BOOL IsValidShortFolderPath(const char* pszPath, BOOL bAllowLongNames);

/// Removes the character from the end (start) for as long as it is the last (first) one.
void TrimTrailingChar(CString& strText, char ch);
void TrimLeadingChar(CString& strText, char ch);

/// The free bytes of the file system that holds the path (all of them, not only the caller's share);
/// 0 on success, 1 with nBytes 0 on failure.
int GetDiskFreeBytes(const char* pszRoot, ULONGLONG& nBytes);
/// The capacity of that file system; 0 on success, 1 with nBytes 0 on failure.
int GetDiskTotalBytes(const char* pszRoot, ULONGLONG& nBytes);
