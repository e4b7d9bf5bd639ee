#pragma once
// The front-end of the unattended build started from the command line: every line goes to standard
// output and to a log file, nothing waits on a user interface, and a cancel comes from the document's
// build flag or from the process being asked to stop (SIGINT, SIGTERM).

#include "builder/SetupBuilderBase.h"

#include <memory>
#include <string>

class CFile;

class SetupBuilderUnattended : public CSetupBuilderBase {
public:
    explicit SetupBuilderUnattended(IBuildDocument& document) : CSetupBuilderBase(document) {}
    ~SetupBuilderUnattended() override;

    /// The text unchanged and CR LF, to standard output (flushed) and appended to the log file, which is
    /// opened at the first line and written line by line. A log file that cannot be written is dropped for the rest of the build and
    /// said at once on standard output and standard error.
    void OutputLine(const CString& strText) override;
    /// The build's result, or 1030 for a build that succeeded but lost its log: a build server relies on
    /// the log. A lost log is said again as the last line on standard output and standard error.
    [[nodiscard]] int FinishLog(int nResult) const;
    /// The log written so far is on the disk; 1030 when it was lost, so the setup of an earlier build is
    /// kept.
    [[nodiscard]] int CheckBuildLog() override;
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
    void AppendToLogFile(const std::string& strLine);
    void DropLogFile(const CString& strReason);
    void SayLogError() const;

    std::unique_ptr<CFile> m_pLog;  // open from the first line on
    CString m_strLogError;  // the line that says the log was lost; empty while it is written
    CString m_strLogReason;  // why it was lost
};
