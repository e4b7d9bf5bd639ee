#include "common/ui/DockManager.h"

#include <wx/dcclient.h>
#include <wx/region.h>

wxBEGIN_EVENT_TABLE(CDockManager, wxAuiManager) EVT_PAINT(CDockManager::OnPaint) wxEND_EVENT_TABLE()

    void CDockManager::Manage(wxWindow* pWindow)
{
    // The layout erases nothing either: without this the toolkit still builds a drawing context per
    // exposure just to send the erase.
    pWindow->SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetManagedWindow(pWindow);
}

bool CDockManager::NeedsRepaint(const wxRegion& exposed) const
{
    wxRegion uncovered(exposed);
    const wxAuiPaneInfoArray& panes = const_cast<CDockManager*>(this)->GetAllPanes();
    for (size_t n = 0; n < panes.GetCount() && !uncovered.IsEmpty(); ++n) {
        const wxAuiPaneInfo& pane = panes.Item(n);
        if (pane.window && pane.IsShown() && pane.IsDocked() && pane.window->IsShown() &&
            pane.window->GetParent() == GetManagedWindow())
            uncovered.Subtract(pane.window->GetRect());
    }
    return !uncovered.IsEmpty();
}

// A paint context is needed only to draw: the toolkit validates the exposed area without one.
void CDockManager::OnPaint(wxPaintEvent&)
{
    wxWindow* pWindow = GetManagedWindow();
    if (!NeedsRepaint(pWindow->GetUpdateRegion()))
        return;
    wxPaintDC dc(pWindow);
    Repaint(&dc);
}
