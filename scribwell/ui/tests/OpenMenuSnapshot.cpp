#include "scribwell/ui/tests/OpenMenuSnapshot.h"

#include "platform/ui/wx/ScreenGrab.h"

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/utils.h>
#include <wx/window.h>

bool SnapshotOpenMenu(wxWindow& window, wxMenu& menu, int nSubmenuPosition, const wxRect& area, const wxString& strPath)
{
    bool bSaved = false;
    wxTheApp->CallAfter([&] {
        if (nSubmenuPosition >= 0) {
            wxMenuItem* pItem = menu.FindItemByPosition(static_cast<size_t>(nSubmenuPosition));
            gtk_menu_shell_select_item(GTK_MENU_SHELL(menu.m_menu), pItem->GetMenuItem());
        }
        for (int i = 0; i < 40; ++i) {
            wxTheApp->Yield(true);
            wxMilliSleep(20);
        }
        wxImage image;
        bSaved = GrabScreenArea(area.Intersect(wxRect(wxGetDisplaySize())), image) &&
            image.SaveFile(strPath, wxBITMAP_TYPE_PNG);
        gtk_menu_popdown(GTK_MENU(menu.m_menu));
    });
    window.PopupMenu(&menu, wxPoint(0, 0));
    return bSaved;
}
