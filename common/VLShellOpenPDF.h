#pragma once
// Opens a document (the designer's manual) with the desktop's viewer and explains a failure in words
// meant for documents, in its last error text and, when asked, in a box.

#include "platform/mfc/String.h"

class CVLShellOpenPDF {
public:
    virtual ~CVLShellOpenPDF() = default;

    /// TRUE when the viewer was started. On failure the error text says why and, with bShowErrors, the
    /// box "Failed to open <title>:" shows it (an empty title reads "PDF Document").
    BOOL OpenDocument(const char* pszPath, const char* pszTitle, BOOL bShowErrors);
    CString GetLastErrorText() const { return m_strLastError; }

private:
    static CString GetErrorText(int nCode);

    CString m_strLastError;
};
