#pragma once
// Tab and Shift+Tab as the controls of a window stand now. The toolkit takes its order of a window's
// controls when they are laid out and does not see a control a page makes later (the argument grid of the
// action wizard), and its grid keeps Tab to itself when nothing stands beside it.

class wxKeyEvent;

/// For Tab and Shift+Tab without Ctrl or Alt: gives the focus to the control after (or before) the one
/// that holds it, among the shown and enabled controls of its top-level window that take the focus from
/// the keyboard, in the order the windows hold them, round from the last to the first. False for other
/// keys and when there is no such control.
bool MoveFocusOnTab(const wxKeyEvent& event);
