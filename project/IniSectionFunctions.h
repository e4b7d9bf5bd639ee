#pragma once
// Whole-section reads of an INI file through the profile functions. The lists are read whole, however
// long their names, values or sections are: nothing is cut.

#include "platform/mfc/String.h"

class CStringList;

/// Empties the list and fills it with the file's section names in file order. FALSE when the list is
/// null or the file cannot be read.
[[nodiscard]] BOOL ReadIniSectionNames(CStringList* pNames, const CString& strPath);
/// Empties the list and fills it with the section's entries as alternating key and value, split at each
/// line's first "=" (later ones stay in the value). FALSE when the list is null, the section name empty or
/// the file cannot be read.
[[nodiscard]] BOOL ReadIniSectionEntries(CStringList* pEntries, const CString& strSection, const CString& strPath);
/// Whether the path names a regular file (not a folder, a FIFO or a device) that this process may read.
bool IsReadableFile(const CString& strPath);
