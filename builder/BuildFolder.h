#pragma once
// The temporary folder of one build: made new for every build, private to its user, and removed with
// everything in it when the build ends.

#include "platform/mfc/String.h"

/// The system's temporary folder (TMPDIR, else /tmp), ending with a separator.
CString GetSystemTempFolder();

/// Creates every missing folder of the base, then a new folder "<base>/<prefix>_<n>" (mode 0700) for the
/// first n from 0 whose name is free. The creation itself is the test: a name that exists in any form, a
/// link included, is never reused or followed. Empty when no folder could be made.
CString MakeUniqueBuildFolder(const CString& strBase, const CString& strPrefix);

/// Removes the folder and everything in it; links inside are removed, never followed. True when nothing
/// is left (also when there was nothing).
bool RemoveBuildFolder(const CString& strFolder);
