/*
 * Turns the cause stored in an archive exception into readable text. GetErrorMessage starts from
 * what() and adds the file name when one is set.
 */
#include "platform/mfc/ArchiveException.h"

#include <array>

namespace {

// Indexed by Cause, so the order must follow the enum: badIndex is 5 and picks the invalid
// reference text.
constexpr std::array<const char*, 9> kCauseTexts = {
    "No error occurred.",
    "An unspecified error occurred while reading or writing an archive.",
    "Tried to write into an archive opened for loading.",
    "The archive ended unexpectedly.",
    "Tried to read from an archive opened for storing.",
    "The archive holds an invalid object or class reference.",
    "The archive names a class that is unknown or not the expected one.",
    "The archive holds an object with a version its class does not accept.",
    "Tried to store an object whose class is not serialisable.",
};

}  // namespace

const char* CArchiveException::what() const noexcept
{
    size_t nCause = static_cast<size_t>(m_cause);
    // A value outside the table, such as 9, gets the generic text.
    return nCause < kCauseTexts.size() ? kCauseTexts[nCause] : kCauseTexts[genericException];
}

CString CArchiveException::GetErrorMessage() const
{
    CString str(what());
    if (!m_strFileName.IsEmpty())
        str += " (" + m_strFileName + ")";
    return str;
}
