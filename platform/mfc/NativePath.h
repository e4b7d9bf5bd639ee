#pragma once
// The one crossing between a path held in a CString (process code page, "\" or "/" between parts) and the
// file system's form of it (UTF-8, "/" only). Every system call on a path goes through ToNativePath, and
// every name the system hands back (folder listings, temporary names) comes back through FromNativePath.

#include "platform/mfc/String.h"

#include <string>
#include <string_view>

/// UTF-8 bytes for the file system; "\" becomes "/" (after the conversion, so a double-byte trail byte
/// that equals "\" is never taken for a separator).
std::string ToNativePath(std::string_view path);

/// A file-system name or path in the process code page; characters the page lacks become "?".
CString FromNativePath(std::string_view native);
/// The same when the path can be held exactly: false when the page lacks one of its characters, or when
/// it holds a "\", which ToNativePath would read as a separator. Either way it would name another file.
[[nodiscard]] bool TryFromNativePath(std::string_view native, CString& strPath);
