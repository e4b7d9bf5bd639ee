#pragma once
// The framework's exception base. Archives and files throw by value; catch `const CException&`.
// No exception leaves a subsystem: readers turn it into false (see SerializeSafely in Archive.h).

#include "platform/mfc/String.h"

#include <exception>

class CException : public std::exception {
public:
    ~CException() override = default;
    /// The user-readable text of the error.
    virtual CString GetErrorMessage() const = 0;
    const char* what() const noexcept override { return "framework exception"; }
};
