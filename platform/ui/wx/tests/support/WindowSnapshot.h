#pragma once
// Saves what a shown window looks like on the screen as a PNG, so a person can look at a test's result.

#include <wx/string.h>

class wxWindow;

/// Brings the window up, lets it paint, and grabs its screen area; false when nothing could be saved.
bool SaveWindowSnapshot(wxWindow& window, const wxString& strPngPath);
