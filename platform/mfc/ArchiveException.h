#pragma once
// Thrown by CArchive on a malformed, truncated or unreadable stream.

#include "platform/mfc/Exception.h"

class CArchiveException : public CException {
public:
    enum Cause {
        none,
        genericException,
        readOnly,  // storing into a loading archive
        endOfFile,  // read past the end of the stream
        writeOnly,  // loading from a storing archive
        badIndex,  // an object or class tag outside the map, or too many objects
        badClass,  // unknown class name, or an object of an unexpected class
        badSchema,  // a stored schema the class does not accept
        notSerializable  // a class registered without a schema
    };

    explicit CArchiveException(Cause cause = none, const CString& strFileName = CString())
        : m_cause(cause),
          m_strFileName(strFileName)
    {}

    CString GetErrorMessage() const override;
    const char* what() const noexcept override;

    Cause m_cause;
    CString m_strFileName;
};
