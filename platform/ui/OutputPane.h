#pragma once
// The main window's output pane as headless work writes to it: one line at a time.

#include "platform/mfc/String.h"

class IOutputPane {
public:
    virtual ~IOutputPane() = default;

    /// Appends the text and a line break, scrolls to it and pumps messages only when bPump is set.
    virtual void AppendLine(const CString& strText, bool bPump) = 0;
};
