#pragma once
// The callback object handed to an importer library: progress lines, errors, warnings and the cancel
// query. The base does nothing and never cancels; the designer's replacement writes to the output pane.

#include "platform/mfc/String.h"

class CProjectImporterInterface {
public:
    CProjectImporterInterface() = default;
    virtual ~CProjectImporterInterface() = default;

    /// One line of progress.
    virtual void OnMessage(const char* pszText) { (void)pszText; }
    virtual void OnError(const char* pszText) { (void)pszText; }
    virtual void OnWarning(const char* pszText) { (void)pszText; }
    /// Non-zero when the library should stop.
    virtual int IsCancelled() { return 0; }

    CString m_strProgramFolder;  // the designer's program folder, set before a conversion
};
