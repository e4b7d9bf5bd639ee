#pragma once
// The modeless busy window that long work on the user-interface thread runs under: a status text and a
// Cancel button. The window code implements it; headless work only calls it.

#include "platform/mfc/String.h"

class IWorkingWithCancel {
public:
    virtual ~IWorkingWithCancel() = default;

    /// Creates, centres and shows the window. When the user confirms Cancel, 1 is written into the flag
    /// (null: no flag).
    virtual void Open(int* pnCancelFlag) = 0;
    /// Sets the status text and pumps messages.
    virtual void SetStatusText(const CString& strText) = 0;
    /// Dispatches the window's own messages and paints; other input is discarded.
    virtual void PumpMessages() = 0;
    /// Hides and destroys the window; nothing when it is not open.
    virtual void Close() = 0;
};
