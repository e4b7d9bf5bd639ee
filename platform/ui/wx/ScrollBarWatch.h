#pragma once
// Steps of a window's vertical scroll bar taken by the user (its arrows, its trough, its thumb), told
// apart from scrolling by the wheel or the keys, which the scroll bar does not report.

#include <functional>

class wxWindow;

/// Where the scroll bar is going, in the units of its range.
struct SScrollBarPosition {
    double dValue = 0;  // the new top of the view
    double dPage = 0;  // the view's extent
    double dUpper = 0;  // the end of the range
};

/// Calls the handler for each step of the window's vertical scroll bar; nothing for a window that has no
/// scrolled part.
void WatchVerticalScrollBar(wxWindow& window, std::function<void(const SScrollBarPosition&)> onStep);
