#pragma once
// The log box of the Output pane and the wizard's building page: a read-only multi-line text that only
// grows at its end and keeps the newest line in view. A multi-line text has no length limit to lift.

#include "platform/mfc/String.h"
#include "platform/ui/OutputPane.h"

#include <wx/textctrl.h>

class CHistoryEdit : public wxTextCtrl, public IOutputPane {
public:
    CHistoryEdit(wxWindow* pParent, wxWindowID nId);

    /// Appends the text as a new line at the end, scrolls to it and, with bPump, dispatches the events
    /// waiting meanwhile when that is due (PumpEventsWhenDue: a build stays stoppable). The line ends are
    /// the control's own.
    void AppendLine(const CString& strText, bool bPump) override;
    /// The last line appended; "" while empty.
    CString GetLastLine() const;
};
