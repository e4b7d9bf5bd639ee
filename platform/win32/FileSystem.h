#pragma once
// The Win32 file calls the program relies on, with Windows' results over POSIX. Paths are code-page CStrings
// (see NativePath.h). What Linux cannot hold is mapped, not faked: "read-only" is a file without any write
// permission bit, "hidden" is a name that begins with "."; "system" never occurs; a creation time is the
// birth time when the file system keeps one, else the modification time, and it cannot be set.

#include "platform/base/WinTypes.h"

#include <ctime>

// Attribute bits with Windows' values.
enum EFileAttribute : DWORD {
    FILE_ATTRIBUTE_READONLY = 0x01,
    FILE_ATTRIBUTE_HIDDEN = 0x02,
    FILE_ATTRIBUTE_SYSTEM = 0x04,
    FILE_ATTRIBUTE_DIRECTORY = 0x10,
    FILE_ATTRIBUTE_ARCHIVE = 0x20,
    FILE_ATTRIBUTE_DEVICE = 0x40,  // a FIFO, a device or a socket: not a file to read
    FILE_ATTRIBUTE_NORMAL = 0x80,
};
constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;

struct WIN32_FILE_ATTRIBUTE_DATA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
};

/// The attributes of a file or folder (a symbolic link counts as what it points to; a dangling one as a
/// normal file); INVALID_FILE_ATTRIBUTES when nothing is there.
DWORD GetFileAttributesA(LPCSTR lpFileName);
/// Applies FILE_ATTRIBUTE_READONLY (set: every write bit off; clear: the owner's write bit on); the other
/// bits have no form here and are ignored. FALSE when the file is missing or its mode cannot change.
[[nodiscard]] BOOL SetFileAttributesA(LPCSTR lpFileName, DWORD dwFileAttributes);
/// Attributes, times and size; FALSE when nothing is there.
[[nodiscard]] BOOL GetFileAttributesExA(LPCSTR lpFileName, WIN32_FILE_ATTRIBUTE_DATA* pData);
/// Sets the access and write times (a null pointer leaves a time as it is); the creation time cannot be
/// set and is ignored. FALSE when the file is missing or the times cannot be changed.
[[nodiscard]] BOOL SetFileTimes(LPCSTR lpFileName, const FILETIME* pCreation, const FILETIME* pLastAccess,
                                const FILETIME* pLastWrite);

void GetSystemTimeAsFileTime(FILETIME* pFileTime);
FILETIME FileTimeFromTimespec(const timespec& ts);
/// Times before 1970 give negative seconds.
timespec TimespecFromFileTime(const FILETIME& fileTime);
constexpr ULONGLONG FileTimeToQuad(const FILETIME& ft)
{
    return (static_cast<ULONGLONG>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}

/// Bytes available to the caller, total bytes and free bytes of the file system that holds the folder
/// (any pointer may be null); FALSE when the folder cannot be queried.
[[nodiscard]] BOOL GetDiskFreeSpaceExA(LPCSTR lpDirectoryName, ULONGLONG* pFreeBytesAvailable,
                                       ULONGLONG* pTotalNumberOfBytes, ULONGLONG* pTotalNumberOfFreeBytes);

/// The temporary folder ($TMPDIR, else /tmp) with a final "/". Returns its length, or the size needed
/// (terminator included) when the buffer is too small, copying nothing then; 0 when the code page cannot
/// name $TMPDIR exactly (TryFromNativePath).
DWORD GetTempPathA(DWORD nBufferLength, LPSTR lpBuffer);
/// "<folder>/<up to 3 prefix characters><hex number>.TMP" into a buffer of MAX_PATH. With uUnique 0 a
/// number is chosen and the file is created empty, atomically (an existing name is never reused), and the
/// number returned; otherwise the name is only built and uUnique returned. 0 on failure (no such folder,
/// no permission, the name longer than the buffer).
UINT GetTempFileNameA(LPCSTR lpPathName, LPCSTR lpPrefixString, UINT uUnique, LPSTR lpTempFileName);

/// Removes a file (not a folder); FALSE when that fails.
[[nodiscard]] BOOL DeleteFileA(LPCSTR lpFileName);
/// Creates one folder whose parent exists; FALSE when it exists already or cannot be created.
[[nodiscard]] BOOL CreateDirectoryA(LPCSTR lpPathName);
/// Removes an empty folder; FALSE otherwise.
[[nodiscard]] BOOL RemoveDirectoryA(LPCSTR lpPathName);
