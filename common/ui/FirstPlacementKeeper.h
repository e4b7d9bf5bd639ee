#pragma once
// Holds a new top-level window where the program placed it until the user first has it: while the window
// is mapped, the window manager may put it where it likes and the toolkit's first configuration may report
// a place it never had, so a move the program did not make puts it back. Once the window is activated,
// every move is the user's.

#include <wx/gdicmn.h>

class wxActivateEvent;
class wxMoveEvent;
class wxTopLevelWindow;
class wxWindowDestroyEvent;

class CFirstPlacementKeeper {
public:
    /// Keeps the window at the rectangle it has now; call once, right before the window is first shown.
    static void Attach(wxTopLevelWindow& window);

private:
    explicit CFirstPlacementKeeper(wxTopLevelWindow& window);
    void Detach();
    void OnMove(wxMoveEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnDestroy(wxWindowDestroyEvent& event);

    wxTopLevelWindow& m_Window;
    const wxRect m_rectPlaced;
};
