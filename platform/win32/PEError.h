#pragma once
// How the PE image, resource and version-information layer turns a failed file operation into a system
// error number; its texts are CSystemError::GetPEText.

#include "platform/win32/SystemError.h"

/// The number for an errno value of a failed file operation (ENOENT, EACCES, ENOSPC, ...); nDefault for
/// one without a match.
ESystemError PEErrorFromErrno(int nErrno, ESystemError nDefault);
