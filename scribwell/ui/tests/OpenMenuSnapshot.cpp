/*
 * Opens a menu through GTK, lets the screen settle, grabs the area into a PNG and closes the menu
 * again. A popup blocks its caller, so the grab is queued before the popup starts; a menu bar does
 * not, so its steps run in sequence.
 */
#include "scribwell/ui/tests/OpenMenuSnapshot.h"

#include "platform/ui/wx/ScreenGrab.h"
#include "platform/ui/wx/tests/support/WindowInput.h"

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/utils.h>
#include <wx/window.h>

namespace {

void Settle()
{
    YieldTurns(40, 20);
}

bool SaveScreenArea(const wxRect& area, const wxString& strPath)
{
    wxImage image;
    // Cut to the display, since a frame may reach past its edge.
    return GrabScreenArea(area.Intersect(wxRect(wxGetDisplaySize())), image) &&
        image.SaveFile(strPath, wxBITMAP_TYPE_PNG);
}

}  // namespace

bool SnapshotOpenMenu(wxWindow& window, wxMenu& menu, int nSubmenuPosition, const wxRect& area, const wxString& strPath)
{
    bool bSaved = false;
    // Capturing by reference is sound because PopupMenu keeps this function's locals alive until
    // the queued call closes the menu.
    wxTheApp->CallAfter([&] {
        if (nSubmenuPosition >= 0) {
            wxMenuItem* pItem = menu.FindItemByPosition(static_cast<size_t>(nSubmenuPosition));
            gtk_menu_shell_select_item(GTK_MENU_SHELL(menu.m_menu), pItem->GetMenuItem());
        }
        Settle();
        bSaved = SaveScreenArea(area, strPath);
        gtk_menu_popdown(GTK_MENU(menu.m_menu));
    });
    window.PopupMenu(&menu, wxPoint(0, 0));
    return bSaved;
}

bool SnapshotOpenMenuBar(wxFrame& frame, size_t nMenuPosition, const wxString& strPath)
{
    GtkWidget* pTitle = frame.GetMenuBar()->GetMenu(nMenuPosition)->m_owner;  // the menu's title in the bar
    GtkMenuShell* pShell = GTK_MENU_SHELL(gtk_widget_get_parent(pTitle));
    gtk_menu_shell_select_item(pShell, pTitle);
    Settle();
    const bool bSaved = SaveScreenArea(frame.GetScreenRect(), strPath);
    gtk_menu_shell_deactivate(pShell);
    Settle();
    return bSaved;
}
