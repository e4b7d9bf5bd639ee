#pragma once
// A picture of a popup menu while it is open: GTK holds the menu open until it is closed, so the picture is
// taken from inside, and the menu is then closed through GTK. A menu of the menu bar stays open by itself.

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxFrame;
class wxMenu;
class wxWindow;

/// Pops the menu up at the window's corner, opens the sub-menu at the position (-1: none), and saves the
/// screen area; false when the picture was not saved.
bool SnapshotOpenMenu(wxWindow& window, wxMenu& menu, int nSubmenuPosition, const wxRect& area,
                      const wxString& strPath);

/// Opens the frame's menu at the position in its menu bar, saves the frame's screen area and closes the menu;
/// false when the picture was not saved.
bool SnapshotOpenMenuBar(wxFrame& frame, size_t nMenuPosition, const wxString& strPath);
