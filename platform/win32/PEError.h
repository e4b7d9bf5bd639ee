#pragma once
// How the PE image, resource and version-information layer turns a failed file operation into a system
// error number; its texts are CSystemError::GetPEText.

#include "platform/win32/SystemError.h"

/// The number for an errno value of a failed file operation (ENOENT, EACCES, ENOSPC, ...); nDefault for
/// one without a match.
ESystemError PEErrorFromErrno(int nErrno, ESystemError nDefault);
/// The number for a file that could not be opened or read whole: a FIFO, a device or a socket (EINVAL
/// from the reader) is refused like a folder; a read that fails is a read fault.
ESystemError PEErrorFromRead(int nErrno);
