#pragma once
// The dock layout of a main window. Under GTK every change inside a docked pane also exposes the frame
// beneath it, and the layout's own repaint measures and draws every caption, sash and border whatever
// was exposed: after a change to a long list that cost more than the list's own drawing. This layout
// repaints only when the exposed area reaches beyond the docked panes' windows.

#include <wx/aui/framemanager.h>

class wxRegion;

class CDockManager : public wxAuiManager {
public:
    /// Manages the window's layout; the window draws no background of its own beneath the layout's.
    void Manage(wxWindow* pWindow);
    /// Whether an exposed area of the managed window shows any of the layout's own drawing: false when
    /// the shown, docked panes' windows cover it.
    bool NeedsRepaint(const wxRegion& exposed) const;

private:
    void OnPaint(wxPaintEvent& event);

    wxDECLARE_EVENT_TABLE();
};
