#pragma once
// A window drawn at once and its drawing handed to the display server before the caller goes on. The
// toolkit paints a top-level window whole: asked to paint one child, it paints every part of the window
// waiting to be painted (what a closed dialog uncovered) before any of it reaches the display. Here the
// child draws straight onto its part of the display; the toolkit's own paint follows with the same picture.

#include <functional>

class wxDC;
class wxWindow;

void PaintNow(wxWindow& window, const std::function<void(wxDC&)>& draw);
