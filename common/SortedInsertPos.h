#pragma once
// Where a string belongs in a list kept sorted by bytes.

#include "platform/mfc/StringList.h"

/// The position of the first element that compares greater than the string (byte order, so a double-byte
/// character is compared whole); null when there is none or there is no list: the string goes at the end.
POSITION FindSortedInsertPos(const CStringList* pList, const CString& str);
