#pragma once
// What the setup writer needs of the build pipeline: the builder's output, cancel and progress
// operations. The pipeline's builder implements it; the writer's tests record it.

#include "platform/mfc/String.h"

class ISetupBuildOutput {
public:
    virtual ~ISetupBuildOutput() = default;

    /// One line of the build log.
    virtual void OutputLine(const CString& strText) = 0;
    /// Counts the warning and logs "Warning %d: %s".
    virtual void Warning(const CString& strText, int nNumber) = 0;
    /// Counts the error and logs "Error %d: %s".
    virtual void Error(const CString& strText, int nNumber) = 0;
    /// Logs "> Setup segment created: %s" and remembers the name among the files the build wrote.
    virtual void ReportSegmentCreated(const CString& strFileName) = 0;
    /// Keeps the user interface alive between items.
    virtual void PumpMessages() = 0;
    virtual bool IsCancelRequested() = 0;
    virtual void StepProgress() = 0;
};
