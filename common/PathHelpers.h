#pragma once
// Paths of the authoring machine: native Linux paths that may still hold "\" from texts written on Windows.
// Parts are split at both "/" and "\" (never at a double-byte trail byte), joined with "/", and "/" is the
// root of an absolute path; drive letters ("C:\") and UNC names ("\\server\share") are still recognised.
// Paths of the installed system ("%AppFolder%\Docs") keep their "\" and do not go through these helpers.

#include "platform/mfc/String.h"

constexpr char kPathSeparator = '/';

bool IsPathSeparator(char ch);
/// Byte index of the last "/" or "\", or -1.
int FindLastPathSeparator(const CString& strPath);
bool EndsWithPathSeparator(const CString& strPath);

/// Something is at the path (links followed); false for "".
bool IsExistingPath(const CString& strPath);
/// A folder is at the path (links followed).
bool IsExistingFolder(const CString& strPath);
/// Something that is not a folder is at the path (links followed).
bool IsExistingFile(const CString& strPath);
/// The path, with "..", "." and links resolved, lies below the folder (resolved the same way); a path that
/// names the folder itself does not. False for an empty path or folder.
bool IsInsideFolder(const CString& strPath, const CString& strFolder);

/// "C:" or "C:\..." (a letter and a colon).
bool HasDriveLetter(const CString& strPath);
/// "\\server..." (two backslashes).
bool IsUncPath(const CString& strPath);
/// Rooted at "/" (or "\"), at a drive letter or at a UNC name.
bool IsAbsolutePath(const CString& strPath);
/// Rooted at "/" (or "\") but not a UNC name: a path this machine's file system can open as given.
bool IsNativeAbsolutePath(const CString& strPath);
/// A relative path joined to the current folder, its "." parts left out and each ".." before its first name
/// taken out of the current folder; any other path as it is, and so is a relative one when the code page
/// cannot name the current folder.
CString GetAbsolutePath(const CString& strPath);
/// Length of the root: 1 for "/", 3 for "C:\", 2 for "C:", the length of "\\server\share"; 0 when relative.
int GetRootLength(const CString& strPath);

/// The text after the last separator ("" for "folder/").
CString GetNamePart(const CString& strPath);
/// One name that stays inside the folder it is joined to: not empty, no "/" or "\", not "." or "..".
bool IsPlainFileName(const CString& strName);
/// The text before the last separator without trailing separators; the root stays ("/x" gives "/",
/// "C:\x" gives "C:\"); "" when there is no separator.
CString GetFolderPart(const CString& strPath);
/// The text after the last dot of the name part, without the dot; "" when the name has no dot.
CString GetExtension(const CString& strPath);
/// The name part without its last dot and what follows ("App.ty8" gives "App", "archive" stays).
CString GetNameWithoutExtension(const CString& strPath);

/// Splits at the last separator into the folder part (as GetFolderPart) and the name after it; both empty
/// when there is no separator.
void SplitFolderAndName(const CString& strPath, CString& strFolder, CString& strName);

/// The path without trailing separators; a root keeps its own ("/", "C:\").
CString TrimTrailingSeparators(const CString& strPath);
/// Every "\" turned into "/".
CString ToNativeSeparators(const CString& strPath);
/// The folder and the relative name with one "/" between them; the name's leading separators are dropped
/// and its "\" become "/". An empty folder gives the name, an empty name the folder.
CString JoinPath(const CString& strFolder, const CString& strName);

/// A path shortened for display to nMaxLength characters by putting "\...\" (with the path's own separator)
/// for the folders nearest the file: "C:\a\b\c\file.txt" becomes "C:\a\b\...\file.txt", "/home/u/a/b/f.txt"
/// becomes "/home/u/.../f.txt". The root and the file name always stay, so the result may still be longer.
CString CompactPath(const CString& strPath, int nMaxLength);

/// The relative name inside the folder, each part matched without regard to case when no part of that exact
/// spelling exists ("\Data\upx.exe" finds "data/UPX.EXE"); parts that exist in no spelling are appended as
/// given, so the result can also name a file to create. Among several spellings the first in byte order wins.
CString FindPathNoCase(const CString& strFolder, const CString& strRelative);
