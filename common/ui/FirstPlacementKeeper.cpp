/*
 * A self-owned object listens to one window and undoes its moves until activation or destruction,
 * whichever comes first, leads to Detach.
 */
#include "common/ui/FirstPlacementKeeper.h"

#include <wx/toplevel.h>

void CFirstPlacementKeeper::Attach(wxTopLevelWindow& window)
{
    new CFirstPlacementKeeper(window);  // it deletes itself when the window is activated or destroyed
}

CFirstPlacementKeeper::CFirstPlacementKeeper(wxTopLevelWindow& window)
    : m_Window(window),
      m_rectPlaced(window.GetRect())
{
    m_Window.Bind(wxEVT_MOVE, &CFirstPlacementKeeper::OnMove, this);
    m_Window.Bind(wxEVT_ACTIVATE, &CFirstPlacementKeeper::OnActivate, this);
    m_Window.Bind(wxEVT_DESTROY, &CFirstPlacementKeeper::OnDestroy, this);
}

void CFirstPlacementKeeper::Detach()
{
    m_Window.Unbind(wxEVT_MOVE, &CFirstPlacementKeeper::OnMove, this);
    m_Window.Unbind(wxEVT_ACTIVATE, &CFirstPlacementKeeper::OnActivate, this);
    m_Window.Unbind(wxEVT_DESTROY, &CFirstPlacementKeeper::OnDestroy, this);
    // Nothing may touch the object after Detach, so the handlers skip their event first and call
    // it last.
    delete this;
}

void CFirstPlacementKeeper::OnMove(wxMoveEvent& event)
{
    event.Skip();
    // SetSize can raise another move event; by then the rectangle matches and the exchange ends.
    if (!m_Window.IsMaximized() && m_Window.GetRect() != m_rectPlaced)
        m_Window.SetSize(m_rectPlaced);
}

void CFirstPlacementKeeper::OnActivate(wxActivateEvent& event)
{
    event.Skip();
    if (event.GetActive())
        Detach();
}

void CFirstPlacementKeeper::OnDestroy(wxWindowDestroyEvent& event)
{
    event.Skip();
    // Destroy events of child windows propagate up to here too and must not end the watch.
    if (event.GetEventObject() == &m_Window)
        Detach();
}
