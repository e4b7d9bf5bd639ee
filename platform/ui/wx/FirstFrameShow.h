#pragma once
// Shows a top-level window already in its finished look. As the toolkit first maps a window it gives some
// of its parts their look only then (the overlay scroll bars, the list headers), and with the desktop's
// animations on each part fades into that look for a fifth of a second after the window is already whole:
// a window came up and the program went on drawing for a quarter of a second. The animations are held
// back from the showing to the window's first painted frame; after it the desktop's own setting holds.

class wxTopLevelWindow;

/// Shows the window, the toolkit's animations held back until its first frame is painted (or the window
/// is gone before that).
void ShowWithoutFirstAnimations(wxTopLevelWindow& window);
