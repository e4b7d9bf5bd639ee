#pragma once
// A window that draws its own text (the code editor) stands in the desktop's accessibility tree as a
// multi-line editable text, as GTK's own text views do: a screen reader reads its text, its length and its
// caret there. A window of wx's own drawing is otherwise a bare panel.

#include <functional>
#include <string>

class wxWindow;

/// What the window shows, asked for whenever the desktop asks.
struct SAccessibleTextSource {
    std::function<std::string()> text;  // UTF-8
    std::function<int()> caret;  // in characters from the start
};

/// From now on the window's client area answers the desktop as a text from the source; the source lives as
/// long as the window.
void ExposeAccessibleText(wxWindow& window, SAccessibleTextSource source);
