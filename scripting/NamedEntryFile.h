#pragma once
// The name files of the script editors: a root element holding entries, each with a "Name" child and an
// optional child of extra text ("Constants"/"Constant" with "Value", "Globals"/"GlobalVar" with "Hint"
// or "Value").

#include "platform/mfc/String.h"

#include <functional>

/// Gives each entry with a name, in document order, its name and its text: the name, or the name, "="
/// and the extra child's text. False when the file cannot be read or has no such root.
bool ReadNamedEntryFile(const CString& strPath, const char* pszRoot, const char* pszEntry, const char* pszExtra,
                        const std::function<void(const CString& strName, const CString& strText)>& add);
