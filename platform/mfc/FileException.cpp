/*
 * Maps errno values to the framework's file error causes and the causes to text. CFile stores both
 * the cause and the errno, so a message can give the general reason, then the path, then the
 * system's own wording.
 */
#include "platform/mfc/FileException.h"

#include <array>
#include <cerrno>
#include <cstring>

namespace {

// Indexed by Cause, so both orders must match: ENOSPC becomes diskFull, which is 13 and picks "The
// disk is full."
constexpr std::array<const char*, 15> kCauseTexts = {
    "No error occurred.",
    "An unspecified file error occurred.",
    "The file could not be found.",
    "The path is invalid.",
    "Too many files are open.",
    "Access to the file was denied.",
    "The file handle is invalid.",
    "The current folder cannot be removed.",
    "The folder is full.",
    "The file position could not be set.",
    "A hardware error occurred.",
    "The file is in use.",
    "The file region is locked.",
    "The disk is full.",
    "The end of the file was reached.",
};

}  // namespace

// Several errno values share one cause, so the mapping can't be reversed; unlisted values become
// genericException.
CFileException::Cause CFileException::ErrnoToCause(int nErrno)
{
    switch (nErrno) {
    case 0:
        return none;
    case ENOENT:
        return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return badPath;
    case EMFILE:
    case ENFILE:
        return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return accessDenied;
    case EBADF:
        return invalidFile;
    case ESPIPE:
    case EINVAL:
        return badSeek;
    case EIO:
        return hardIO;
    case EBUSY:
    case ETXTBSY:
        return sharingViolation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return diskFull;
    default:
        return genericException;
    }
}

const char* CFileException::what() const noexcept
{
    size_t nCause = static_cast<size_t>(m_cause);
    // The cast turns a negative cause into a huge index, so this one check covers both ends.
    return nCause < kCauseTexts.size() ? kCauseTexts[nCause] : kCauseTexts[genericException];
}

CString CFileException::GetErrorMessage() const
{
    CString str(what());
    if (!m_strFileName.IsEmpty())
        str += " (" + m_strFileName + ")";
    // Zero means no system call failed, so no system text is added.
    if (m_lOsError != 0)
        str += CString(": ") + std::strerror(m_lOsError);
    return str;
}
