#pragma once
// File errors: returned through CFile::Open's CFileException*, thrown by CFile's other operations.

#include "platform/mfc/Exception.h"

class CFileException : public CException {
public:
    enum Cause {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };

    explicit CFileException(Cause cause = none, int nOsError = 0, const CString& strFileName = CString())
        : m_cause(cause),
          m_lOsError(nOsError),
          m_strFileName(strFileName)
    {}

    /// The cause for a POSIX errno value.
    static Cause ErrnoToCause(int nErrno);

    CString GetErrorMessage() const override;
    const char* what() const noexcept override;

    Cause m_cause;
    int m_lOsError;  // errno of the failing call, 0 when none
    CString m_strFileName;
};
