#pragma once
// The autosave copies of a project: "autosave_<time stamp>.ty8" in the folder "Autosave" beside it. Their
// names begin with the local time stamp, so name order is the order in which they were made.

#include "platform/mfc/String.h"

#include <ctime>
#include <vector>

/// "autosave_%Y-%m-%d_%H-%M-%S.ty8" of the local time.
CString MakeAutoSaveName(std::time_t tWhen);
/// The copies in the folder (not its subfolders), oldest first.
std::vector<CString> ListAutoSaveCopies(const CString& strFolder);
/// Deletes the oldest copies until at most nKeep remain (at least the one to keep); the copy to keep is
/// never deleted. A copy that cannot be deleted stays and is counted again next time.
void PurgeAutoSaveCopies(const CString& strFolder, const CString& strKeep, int nKeep);
