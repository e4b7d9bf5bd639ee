#pragma once
// The icon browse of the settings pages: the picker of one file of the project, by the path it gets on
// the installed system.

#include "platform/mfc/String.h"

class CDesignDoc;
class wxWindow;

class CProjectFileChoice {
public:
    static constexpr const char* kIconMasks = "*.ico|*.exe|*.dll";

    /// True with the chosen file's installed path; otherwise the path is left as it was.
    static bool Browse(wxWindow* pParent, const CDesignDoc& doc, const CString& strMasks, CString& strPath);
};
