#pragma once
// Whole INI sections as name and value pairs, and the kind of a language file.

#include "platform/mfc/String.h"

class CStringList;

/// The kinds GetLanguageFileKind tells apart.
enum ELanguageFileKind {
    LANGUAGE_FILE_MISSING = 1,
    LANGUAGE_FILE_OTHER = 2,
    LANGUAGE_FILE_TSY60 = 10,
};

/// Empties the list and appends each entry's name and then its value (two elements per entry). The name
/// ends at the first "=" and the value keeps every later one; an entry without "=" is a name with an empty
/// value. FALSE for an empty path or section, a null list, a file that cannot be read, or a section too
/// large to read whole (the list is then left empty).
[[nodiscard]] BOOL ReadIniSectionPairs(CStringList* pList, const CString& strIniPath, const CString& strSection);
/// LANGUAGE_FILE_MISSING when nothing is at the path, LANGUAGE_FILE_TSY60 when its "ID" of section
/// "TSY60Language" is "Tessaly 6.0 Language File", else LANGUAGE_FILE_OTHER.
int GetLanguageFileKind(const CString& strPath);
