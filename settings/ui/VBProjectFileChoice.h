#pragma once
// The open dialog on Visual Basic project files, for the scan dialog and the wizard's dependencies page.

#include "platform/mfc/String.h"

class CVBProjectFileChoice {
public:
    static constexpr const char* kInitialName = "*.vbp";
    static constexpr const char* kFilter = "Visual Basic Project (*.vbp)|*.vbp||";

    /// True with the chosen path; otherwise the path is left as it was.
    static bool Browse(CString& strPath);
};
