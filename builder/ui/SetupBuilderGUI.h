#pragma once
// The front-end of the Build command: every line goes to the main window's Output pane, events are
// dispatched between items so that Stop Build and the rest of the window stay alive, and a cancel is
// the document's build flag cleared.

#include "builder/SetupBuilderBase.h"

#include <wx/weakref.h>

class CHistoryEdit;

class CSetupBuilderGUI : public CSetupBuilderBase {
public:
    /// Writes into the pane while it exists as a window; lines written without one are lost.
    CSetupBuilderGUI(IBuildDocument& document, CHistoryEdit* pOutputPane);

    void OutputLine(const CString& strText) override;
    bool IsCancelRequested() override;
    void PumpMessages() override;

private:
    wxWeakRef<CHistoryEdit> m_pOutputPane;
};
