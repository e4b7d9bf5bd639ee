#pragma once
// What a drop of files and folders on a file list adds: each dropped file, and the files of each dropped
// folder; the files of the folders' sub-folders only when the author wants them.

#include "platform/mfc/String.h"

#include <vector>

class CDroppedFiles {
public:
    /// The dropped paths in the order of the drop.
    explicit CDroppedFiles(std::vector<CString> paths);

    /// Whether a dropped folder has a sub-folder, so that the list asks whether to take its files.
    bool HasSubfolders() const;
    /// The files to add, in drop order: a folder's files in name order (with bSubfolders followed by those
    /// of its sub-folders), any other path as it was dropped (the list refuses what it cannot read).
    std::vector<CString> GetFiles(bool bSubfolders) const;

private:
    std::vector<CString> m_Paths;
};
