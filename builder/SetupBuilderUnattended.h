#pragma once
// The front-end of the unattended build started from the command line: every line goes to standard
// output and to a log file, nothing waits on a user interface, and a cancel comes from the document's
// build flag or from the process being asked to stop (SIGINT, SIGTERM).

#include "builder/SetupBuilderBase.h"

class SetupBuilderUnattended : public CSetupBuilderBase {
public:
    explicit SetupBuilderUnattended(IBuildDocument& document) : CSetupBuilderBase(document) {}

    /// The text unchanged and CR LF, to standard output (flushed) and appended to the log file, which is
    /// opened for each line; a log file that cannot be opened is dropped for the rest of the build.
    void OutputLine(const CString& strText) override;
    bool IsCancelRequested() override;
    void PumpMessages() override {}

    /// Asks the running unattended build to cancel; safe inside a signal handler.
    static void RequestCancel();
    /// Forgets an earlier request (for the next build of the process).
    static void ClearCancelRequest();

    BOOL m_bStdOut = FALSE;
    BOOL m_bLogFile = FALSE;
    CString m_strLogFile;

private:
    void AppendToLogFile(const CString& strLine);
};
