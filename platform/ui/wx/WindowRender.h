#pragma once
// Pixels of a window drawn by the toolkit into memory: the window and its children paint themselves into
// an image surface, with the font options of the window's own surface, so the picture holds what the
// window shows on screen. Nothing is read from the screen; the window must be shown (it may lie off the
// visible desktop).

#include <wx/image.h>

class wxWindow;

/// False when the window is not shown or has no size.
bool RenderWindow(wxWindow& window, wxImage& image);
/// Shows a top-level window at the place given, off the visible desktop, without activating it and out of
/// the window manager's hands: a managed window would be moved onto the screen, where the user sees it.
void ShowOffDesktop(wxWindow& window, int nX, int nY);
