#pragma once
// File entries whose files are not on this computer, and finding them again: once the user has shown one
// of them in a folder, every missing entry whose file lies in that folder takes the folder as its source
// and has its file information read again.

#include "platform/mfc/String.h"

#include <vector>

class CDesignDoc;
class CSetupFileData;

class CMissingFilesLocator {
public:
    static constexpr const char* kRefreshFailedText = "Could not update file vitals";

    /// The entries of both file lists (archive first; folder references aside) whose file does not exist,
    /// in list order.
    static std::vector<CSetupFileData*> FindMissingFiles(CDesignDoc& doc);
    /// Every entry of the list whose file name exists in the folder: its source and full name point there,
    /// its file information is read again ("Could not update file vitals" when that fails; it counts as
    /// located all the same) and it leaves the list. The number located.
    static int LocateInFolder(CDesignDoc& doc, std::vector<CSetupFileData*>& missing, const CString& strFolder);
};
