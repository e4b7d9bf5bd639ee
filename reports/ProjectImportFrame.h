#pragma once
// What a project conversion asks of the main window: its output pane and the busy dialog with Cancel.
// The main window implements it; without one a conversion runs silently.

#include "platform/mfc/String.h"

class IWorkingWithCancel;

class IProjectImportFrame {
public:
    virtual ~IProjectImportFrame() = default;
    /// Shows the output pane when it is closed or hidden and empties its text.
    virtual void ShowAndClearOutput() = 0;
    /// Appends the text as one line of the output pane.
    virtual void AppendOutputLine(const CString& strText) = 0;
    /// Shows the busy dialog, centred, with the status text; its Cancel sets *pnCancel to 1. Null when
    /// there is none.
    virtual IWorkingWithCancel* OpenBusyDialog(int* pnCancel, const CString& strStatus) = 0;
    virtual void CloseBusyDialog() = 0;
};
