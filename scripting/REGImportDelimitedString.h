#pragma once
// The lines of a registry export file, read for the registry-file import with progress on the busy dialog.
// A file that begins with a UTF-16 byte-order mark is read as UTF-16 and converted to the code page; any
// other file is read as code-page bytes. Lines end at LF and lose their trailing white space (which takes
// the CR); a last line without a line break is kept.

#include "common/VLDelimitedString.h"

class IWorkingWithCancel;

class CREGImportDelimitedString : public CVLDelimitedString {
public:
    CREGImportDelimitedString() = default;

    /// FALSE only when the file cannot be opened.
    [[nodiscard]] BOOL ReadFile(const CString& strPath);

    int* m_pnCancel = nullptr;  // the importer's cancel flag, or null
    IWorkingWithCancel* m_pBusyDialog = nullptr;  // not owned
    double m_dTotalBytes = 0;  // 0: no progress shown
    double m_dBytesRead = 0;
    int m_nDotCount = 0;

protected:
    BOOL IsStopRequested() override;
    /// Counts the line and shows "Parsing lines: %NN ..." with one to ten dots.
    void OnToken(CString strToken) override;
    virtual void ShowStatus(const CString& strText);
};
