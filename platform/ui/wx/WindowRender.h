#pragma once
// Pixels of a window drawn by the toolkit into memory: the window and its children paint themselves into
// an image surface, with the font options of the window's own surface, so the picture holds what the
// window shows on screen. Nothing is read from the screen; the window must be shown (it may lie off the
// visible desktop).

#include <functional>

class wxWindow;

/// Given the picture's size, where its pixels go: rows of red, green and blue bytes, top row first, with no
/// padding; null when there is no room.
using CPixelTarget = std::function<unsigned char*(int nWidth, int nHeight)>;

/// False when the window is not shown or has no size, or the target gave no room.
bool RenderWindow(wxWindow& window, const CPixelTarget& target);
/// Shows a top-level window at the place given, off the visible desktop, without activating it and out of
/// the window manager's hands: a managed window would be moved onto the screen, where the user sees it.
void ShowOffDesktop(wxWindow& window, int nX, int nY);
