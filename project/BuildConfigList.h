#pragma once
// Build-configuration membership lists: the configuration names attached to file entries, folder
// references, primer files and global include scripts. The single entry "All" stands for every
// configuration, also those added later; a list whose first entry is exactly "All" counts as "All"
// whatever follows; an empty list stands for none. The rules that need the project's configurations are
// members of CBuildConfigManager.

#include "platform/mfc/String.h"

class CStringList;

constexpr const char* kBuildConfigAll = "All";

/// Makes the list hold the single entry "All".
void BuildConfigList_SetAll(CStringList& list);
bool BuildConfigList_IsEmpty(const CStringList& list);
/// Whether the first entry is exactly "All".
bool BuildConfigList_StartsWithAll(const CStringList& list);
/// An empty list or one that starts with "All" stays; otherwise every entry equal to the old name is
/// removed and the new name appended, once for each.
void BuildConfigList_Rename(const CString& strOldName, const CString& strNewName, CStringList& list);
