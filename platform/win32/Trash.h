#pragma once
// Moving a file or folder into the desktop's trash (the freedesktop.org trash, through GIO), from where the
// user can restore it: the desktop's recycle bin.

#include "platform/mfc/String.h"

/// False with the reason in *pstrError when the item could not be moved (missing, no trash on its file
/// system, no permission); the item then stays where it was.
[[nodiscard]] bool MoveToTrash(const CString& strPath, CString* pstrError = nullptr);
