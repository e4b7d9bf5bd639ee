#pragma once
// The designer's callback object for importer libraries: lines go to the main window's output pane,
// errors and warnings are counted and prefixed, and the cancel query lets the busy dialog's events through.

#include "reports/ProjectImporterInterface.h"

class IWorkingWithCancel;
class IProjectImportFrame;

class CTSY70GUIProjectImporterInterface : public CProjectImporterInterface {
public:
    explicit CTSY70GUIProjectImporterInterface(IProjectImportFrame* pFrame = nullptr) : m_pFrame(pFrame) {}

    /// Appends the text as one line of the output pane when there is one.
    void OnMessage(const char* pszText) override;
    /// Counts, then "ERROR: " + text through OnMessage.
    void OnError(const char* pszText) override;
    /// Counts, then "WARNING: " + text through OnMessage.
    void OnWarning(const char* pszText) override;
    /// Pumps the busy dialog's events when there is one; the cancelled flag.
    int IsCancelled() override;

    int m_nErrors = 0;
    int m_nWarnings = 0;
    int m_bCancelled = 0;  // set to 1 by the busy dialog's Cancel
    IWorkingWithCancel* m_pBusyDialog = nullptr;  // not owned

private:
    IProjectImportFrame* m_pFrame;
};
