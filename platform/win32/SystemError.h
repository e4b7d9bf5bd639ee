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
    ERROR_INVALID_HANDLE = 6,
    ERROR_NOT_ENOUGH_MEMORY = 8,
    ERROR_BAD_FORMAT = 11,
    ERROR_WRITE_FAULT = 29,
    ERROR_READ_FAULT = 30,
    ERROR_GEN_FAILURE = 31,
    ERROR_SHARING_VIOLATION = 32,
    ERROR_NOT_SUPPORTED = 50,
    ERROR_INVALID_PARAMETER = 87,
    ERROR_BROKEN_PIPE = 109,
    ERROR_INSUFFICIENT_BUFFER = 122,
    ERROR_MOD_NOT_FOUND = 126,
    ERROR_PROC_NOT_FOUND = 127,
    ERROR_BAD_EXE_FORMAT = 193,
    ERROR_FILENAME_EXCED_RANGE = 206,
    ERROR_DIRECTORY = 267,
    ERROR_CANCELLED = 1223,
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
};
