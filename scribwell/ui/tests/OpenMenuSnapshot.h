#pragma once
// A picture of a popup menu while it is open: GTK holds the menu open until it is closed, so the picture is
// taken from inside, and the menu is then closed through GTK.

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxMenu;
class wxWindow;

/// Pops the menu up at the window's corner, opens the sub-menu at the position (-1: none), and saves the
/// screen area; false when the picture was not saved.
bool SnapshotOpenMenu(wxWindow& window, wxMenu& menu, int nSubmenuPosition, const wxRect& area,
                      const wxString& strPath);
