#pragma once
// Result codes of the PE image, resource and version-information layer. The numbers are the system error
// codes that callers keep and log (0 = success); each has one text.

#include "platform/mfc/WinTypes.h"

enum EPEError : DWORD {
    PE_OK = 0,
    PE_FILE_NOT_FOUND = 2,
    PE_PATH_NOT_FOUND = 3,
    PE_ACCESS_DENIED = 5,
    PE_NOT_BEGUN = 6,            // an update call without a successful begin
    PE_OUT_OF_MEMORY = 8,
    PE_INVALID_DATA = 13,        // a resource directory or version block that does not hold together
    PE_WRITE_FAULT = 29,
    PE_READ_FAULT = 30,
    PE_INVALID_PARAMETER = 87,
    PE_DISK_FULL = 112,
    PE_NO_HEADER_ROOM = 122,     // no room for another section header
    PE_BAD_EXE_FORMAT = 193,
    PE_FILE_TOO_LARGE = 223,
    PE_FILE_EMPTY = 1006,
    PE_NO_RESOURCES = 1812,
    PE_TYPE_NOT_FOUND = 1813,
    PE_NAME_NOT_FOUND = 1814,
    PE_LANG_NOT_FOUND = 1815,
};

/// The text of a code; "Unknown error" for a number outside the enum.
const char* GetPEErrorText(DWORD nError);

/// The code for an errno value of a failed file operation (ENOENT, EACCES, ENOSPC, ...).
EPEError PEErrorFromErrno(int nErrno, EPEError nDefault);
