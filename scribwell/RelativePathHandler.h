#pragma once
// Turns a path written in a configuration file into the full path of something that exists: as written
// (a relative path counting from the current folder), else relative to a base folder; optionally it
// creates what is missing.

#include "platform/mfc/String.h"

class CRelativePathHandler {
public:
    virtual ~CRelativePathHandler() = default;

    /// The full path of what the path names as written or below the base folder; "" when neither exists.
    /// With bCreate the missing folders are made: an absolute path's all, a relative one's below the base.
    static CString ResolvePath(const CString& strBaseFolder, const CString& strPath, bool bCreate);
    /// Makes each folder of the relative path below the base folder in turn, stopping at the first that
    /// cannot be made; the full path when the whole path exists afterwards, else "".
    static CString CreateRelativeFolders(const CString& strBaseFolder, const CString& strRelativePath);
    /// The absolute form of an existing item, with "." and ".." resolved; "" when nothing is there.
    static CString GetExistingFullPath(const CString& strPath);
};
