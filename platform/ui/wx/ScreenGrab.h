#pragma once
// Pixels of the screen, read through an X connection of our own: reading through a screen device context
// of the toolkit leaves every window mapped after it unpainted.

#include <wx/gdicmn.h>
#include <wx/image.h>

/// False when there is no X display or its pixels are not true colour.
bool GrabScreenArea(const wxRect& rect, wxImage& image);
