#include "platform/win32/PEError.h"

#include <cerrno>
#include <utility>

namespace {

constexpr std::pair<EPEError, const char*> kTexts[] = {
    {PE_OK, "No error"},
    {PE_FILE_NOT_FOUND, "The file was not found."},
    {PE_PATH_NOT_FOUND, "The path was not found."},
    {PE_ACCESS_DENIED, "Access to the file was denied."},
    {PE_NOT_BEGUN, "No resource update is in progress."},
    {PE_OUT_OF_MEMORY, "Not enough memory."},
    {PE_INVALID_DATA, "The resource data is damaged."},
    {PE_WRITE_FAULT, "The file could not be written."},
    {PE_READ_FAULT, "The file could not be read."},
    {PE_INVALID_PARAMETER, "Invalid parameter."},
    {PE_DISK_FULL, "There is not enough space on the disk."},
    {PE_NO_HEADER_ROOM, "There is no room in the PE header for another section."},
    {PE_BAD_EXE_FORMAT, "The file is not a valid PE image."},
    {PE_FILE_TOO_LARGE, "The file is too large."},
    {PE_FILE_EMPTY, "The file is empty."},
    {PE_NO_RESOURCES, "The image has no resources."},
    {PE_TYPE_NOT_FOUND, "The resource type was not found."},
    {PE_NAME_NOT_FOUND, "The resource name was not found."},
    {PE_LANG_NOT_FOUND, "The resource language was not found."},
};

}  // namespace

const char* GetPEErrorText(DWORD nError)
{
    for (const auto& [nCode, pszText] : kTexts)
        if (nCode == nError)
            return pszText;
    return "Unknown error";
}

EPEError PEErrorFromErrno(int nErrno, EPEError nDefault)
{
    switch (nErrno) {
    case ENOENT:
        return PE_FILE_NOT_FOUND;
    case ENOTDIR:
    case ENAMETOOLONG:
        return PE_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return PE_ACCESS_DENIED;
    case ENOMEM:
        return PE_OUT_OF_MEMORY;
    case ENOSPC:
    case EDQUOT:
        return PE_DISK_FULL;
    case EFBIG:
        return PE_FILE_TOO_LARGE;
    default:
        return nDefault;
    }
}
