/*
 * Translates error numbers through two constant tables: errno to Windows number, and Windows
 * number to text. The text table is keyed by Windows numbers, so an errno value has to pass
 * through FromErrno before it is given to either text method. GetText and GetPEText share the row
 * lookup, but each reads its own column and has its own fallback.
 */
#include "platform/win32/SystemError.h"

#include <cerrno>
#include <utility>

namespace {

// Several errno values fold into one number, so the mapping cannot be reversed: EACCES, EPERM,
// EISDIR and EROFS all become ERROR_ACCESS_DENIED.
constexpr std::pair<int, DWORD> kErrnoMap[] = {
    {ENOENT, ERROR_FILE_NOT_FOUND},      {ENOTDIR, ERROR_PATH_NOT_FOUND},
    {EMFILE, ERROR_TOO_MANY_OPEN_FILES}, {ENFILE, ERROR_TOO_MANY_OPEN_FILES},
    {EACCES, ERROR_ACCESS_DENIED},       {EPERM, ERROR_ACCESS_DENIED},
    {EISDIR, ERROR_ACCESS_DENIED},       {EROFS, ERROR_ACCESS_DENIED},
    {EBADF, ERROR_INVALID_HANDLE},       {ENOMEM, ERROR_NOT_ENOUGH_MEMORY},
    {ENOEXEC, ERROR_BAD_EXE_FORMAT},     {ETXTBSY, ERROR_SHARING_VIOLATION},
    {EINVAL, ERROR_INVALID_PARAMETER},   {E2BIG, ERROR_INVALID_PARAMETER},
    {EPIPE, ERROR_BROKEN_PIPE},          {ENAMETOOLONG, ERROR_FILENAME_EXCED_RANGE},
    {ELOOP, ERROR_FILENAME_EXCED_RANGE}, {EIO, ERROR_READ_FAULT},
    {ENOSYS, ERROR_NOT_SUPPORTED},       {EOPNOTSUPP, ERROR_NOT_SUPPORTED},
};

// Each number once, with the system's sentence and the PE layer's sentence (nullptr where that reporter
// has none). Both wordings reach logs, so both stay as they are.
struct SErrorText {
    DWORD dwCode;
    const char* pszSystem;
    const char* pszPE;
};

// The two columns can say quite different things for one number: ERROR_INSUFFICIENT_BUFFER is a
// small data area to the system but a full header to the PE layer. The text must therefore be
// fetched by the method that fits the reporter. Should a number appear twice, the lookup would see
// just the first row.
constexpr SErrorText kTexts[] = {
    {ERROR_SUCCESS, "The operation completed successfully.", "No error"},
    {ERROR_FILE_NOT_FOUND, "The system cannot find the file specified.", "The file was not found."},
    {ERROR_PATH_NOT_FOUND, "The system cannot find the path specified.", "The path was not found."},
    {ERROR_TOO_MANY_OPEN_FILES, "The system cannot open the file.", nullptr},
    {ERROR_ACCESS_DENIED, "Access is denied.", "Access to the file was denied."},
    {ERROR_INVALID_HANDLE, "The handle is invalid.", "No resource update is in progress."},
    {ERROR_NOT_ENOUGH_MEMORY, "Not enough memory resources are available to process this command.",
     "Not enough memory."},
    {ERROR_BAD_FORMAT, "An attempt was made to load a program with an incorrect format.", nullptr},
    {ERROR_INVALID_DATA, nullptr, "The resource data is damaged."},
    {ERROR_WRITE_FAULT, "The system cannot write to the specified device.", "The file could not be written."},
    {ERROR_READ_FAULT, "The system cannot read from the specified device.", "The file could not be read."},
    {ERROR_GEN_FAILURE, "A device attached to the system is not functioning.", nullptr},
    {ERROR_SHARING_VIOLATION, "The process cannot access the file because it is being used by another process.",
     nullptr},
    {ERROR_NOT_SUPPORTED, "The request is not supported on Linux.", nullptr},
    {ERROR_INVALID_PARAMETER, "The parameter is incorrect.", "Invalid parameter."},
    {ERROR_BROKEN_PIPE, "The pipe has been ended.", nullptr},
    {ERROR_DISK_FULL, nullptr, "There is not enough space on the disk."},
    {ERROR_INSUFFICIENT_BUFFER, "The data area passed to a system call is too small.",
     "There is no room in the PE header for another section."},
    {ERROR_MOD_NOT_FOUND, "The specified module could not be found.", nullptr},
    {ERROR_PROC_NOT_FOUND, "The specified procedure could not be found.", nullptr},
    {ERROR_BAD_EXE_FORMAT, "The file is not a valid Win32 application.", "The file is not a valid PE image."},
    {ERROR_FILENAME_EXCED_RANGE, "The filename or extension is too long.", nullptr},
    {ERROR_FILE_TOO_LARGE, nullptr, "The file is too large."},
    {ERROR_DIRECTORY, "The directory name is invalid.", nullptr},
    {ERROR_FILE_INVALID, nullptr, "The file is empty."},
    {ERROR_CANCELLED, "The operation was canceled by the user.", nullptr},
    {ERROR_RESOURCE_DATA_NOT_FOUND, nullptr, "The image has no resources."},
    {ERROR_RESOURCE_TYPE_NOT_FOUND, nullptr, "The resource type was not found."},
    {ERROR_RESOURCE_NAME_NOT_FOUND, nullptr, "The resource name was not found."},
    {ERROR_RESOURCE_LANG_NOT_FOUND, nullptr, "The resource language was not found."},
};

// Returns a pointer into the constant table, or null when the number has no row. A row that is
// found may still lack the wanted column, so callers test both.
const SErrorText* FindTexts(DWORD dwError)
{
    for (const SErrorText& row : kTexts)
        if (row.dwCode == dwError)
            return &row;
    return nullptr;
}

}  // namespace

// An errno of 0 has no entry either and gives ERROR_GEN_FAILURE, not ERROR_SUCCESS; call this only
// once a call has failed.
DWORD CSystemError::FromErrno(int nErrno)
{
    for (const auto& [nFrom, dwTo] : kErrnoMap)
        if (nFrom == nErrno)
            return dwTo;
    return ERROR_GEN_FAILURE;
}

CString CSystemError::GetText(DWORD dwError)
{
    // Unwraps a COM result that carries a system error: 0x80070005 becomes 5 and reads "Access is
    // denied." Other COM results keep all their bits, so 0x80004005 ends as "Unknown error
    // 2147500037."
    if ((dwError & 0xFFFF0000) == 0x80070000)
        dwError &= 0xFFFF;
    // A row with PE text alone counts as unknown here: ERROR_DISK_FULL gives "Unknown error 112."
    if (const SErrorText* pRow = FindTexts(dwError); pRow && pRow->pszSystem)
        return pRow->pszSystem;
    CString strText;
    strText.Format("Unknown error %u.", static_cast<unsigned>(dwError));
    return strText;
}

// Unlike GetText this does not unwrap COM results, so 0x80070002 gives "Unknown error". The result
// is a string literal: it stays valid and must not be freed.
const char* CSystemError::GetPEText(DWORD dwError)
{
    const SErrorText* pRow = FindTexts(dwError);
    return pRow && pRow->pszPE ? pRow->pszPE : "Unknown error";
}
