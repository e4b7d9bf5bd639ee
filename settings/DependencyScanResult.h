#pragma once
// What the scan-file-dependencies command does with the files the scanner dialog returns: each becomes an
// archive file, in order, through the archive file list; the archive base folder, when the project has
// none yet, becomes the first file's folder.

#include "platform/mfc/String.h"

#include <functional>

class CProjectData;
class CStringList;

class CDependencyScanResult {
public:
    /// Adds one file to the archive file list; false when it was not added (listed already, unreadable).
    using CAddFile = std::function<bool(const CString& strPath)>;

    /// The number of files added.
    static int AddToArchiveFiles(const CStringList& paths, CProjectData& project, const CAddFile& addFile);
};
