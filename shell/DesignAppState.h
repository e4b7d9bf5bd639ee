#pragma once
// What the document needs to know of the running application before the GUI application object exists:
// whether an unattended build runs ("/BUILD"), whether its messages go to standard output ("/STDOUT"),
// and the exit code the program returns when it ends.

#include "platform/mfc/String.h"

/// Exit codes of an unattended build that the document and the build set.
enum EUnattendedExitCode : int {
    UNATTENDED_OK = 0,
    UNATTENDED_NO_BUILD_CONFIG = -3,
    UNATTENDED_NO_PROJECT = -4,
    UNATTENDED_BUILD_FAILED = -5,
};

class CDesignAppState {
public:
    /// Writes the line and CR LF to standard output and flushes it, only when "/STDOUT" was given.
    void WriteStdOutLine(const CString& strLine) const;

    bool m_bUnattended = false;  // "/BUILD"
    bool m_bStdOut = false;  // "/STDOUT"; meaningful only with "/BUILD"
    CString m_strConstFile;  // "/CONST:file"
    int m_nExitCode = UNATTENDED_OK;
};

/// The running program's state.
CDesignAppState& GetDesignAppState();
