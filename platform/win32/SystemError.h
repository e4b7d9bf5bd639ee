#pragma once
// The Windows system error numbers that the platform layer reports, their texts, and how POSIX errno
// values map onto them. Callers keep comparing against the numbers Windows uses.

#include "platform/mfc/String.h"

enum ESystemError : DWORD {
    ERROR_SUCCESS = 0,
    ERROR_FILE_NOT_FOUND = 2,
    ERROR_PATH_NOT_FOUND = 3,
    ERROR_TOO_MANY_OPEN_FILES = 4,
    ERROR_ACCESS_DENIED = 5,
    ERROR_INVALID_HANDLE = 6,  // also: a resource update call without a successful begin
    ERROR_NOT_ENOUGH_MEMORY = 8,
    ERROR_BAD_FORMAT = 11,
    ERROR_INVALID_DATA = 13,  // a resource directory or version block that does not hold together
    ERROR_WRITE_FAULT = 29,
    ERROR_READ_FAULT = 30,
    ERROR_GEN_FAILURE = 31,
    ERROR_SHARING_VIOLATION = 32,
    ERROR_NOT_SUPPORTED = 50,
    ERROR_INVALID_PARAMETER = 87,
    ERROR_BROKEN_PIPE = 109,
    ERROR_DISK_FULL = 112,
    ERROR_INSUFFICIENT_BUFFER = 122,  // also: no room in a PE header for another section header
    ERROR_MOD_NOT_FOUND = 126,
    ERROR_PROC_NOT_FOUND = 127,
    ERROR_BAD_EXE_FORMAT = 193,
    ERROR_FILENAME_EXCED_RANGE = 206,
    ERROR_FILE_TOO_LARGE = 223,
    ERROR_DIRECTORY = 267,
    ERROR_FILE_INVALID = 1006,  // the PE layer reports an empty file with it
    ERROR_CANCELLED = 1223,
    ERROR_RESOURCE_DATA_NOT_FOUND = 1812,
    ERROR_RESOURCE_TYPE_NOT_FOUND = 1813,
    ERROR_RESOURCE_NAME_NOT_FOUND = 1814,
    ERROR_RESOURCE_LANG_NOT_FOUND = 1815,
};

/// The COM result that carries a system error number, as library registration reports it.
constexpr DWORD HResultFromWin32(DWORD dwError)
{
    return dwError == ERROR_SUCCESS ? 0 : (dwError & 0xFFFF) | 0x80070000;
}

class CSystemError {
public:
    /// The Windows number for a POSIX errno value (ERROR_GEN_FAILURE for one without a match).
    static DWORD FromErrno(int nErrno);
    /// The sentence for a number (or a COM result that carries one), as the system's message table words
    /// it; "Unknown error %u." otherwise.
    static CString GetText(DWORD dwError);
    /// The shorter sentence the PE image, resource and version-information layer gives a number it
    /// reports; "Unknown error" for one it does not report.
    static const char* GetPEText(DWORD dwError);
};
