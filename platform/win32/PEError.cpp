#include "platform/win32/PEError.h"

#include <cerrno>

ESystemError PEErrorFromErrno(int nErrno, ESystemError nDefault)
{
    switch (nErrno) {
    case ENOENT:
        return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
    case ENAMETOOLONG:
        return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return ERROR_ACCESS_DENIED;
    case ENOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    case ENOSPC:
    case EDQUOT:
        return ERROR_DISK_FULL;
    case EFBIG:
        return ERROR_FILE_TOO_LARGE;
    default:
        return nDefault;
    }
}

ESystemError PEErrorFromRead(int nErrno)
{
    return nErrno == EINVAL ? ERROR_ACCESS_DENIED : PEErrorFromErrno(nErrno, ERROR_READ_FAULT);
}
