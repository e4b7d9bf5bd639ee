#pragma once
// Finds the window a test drives among the program's top-level windows: the modal dialog or sheet a
// command is showing, or the shown window of a type.

#include <wx/toplevel.h>

/// The first top-level window of type T that passes the test; null when none does.
template <typename T, typename TTest>
T* FindTopLevel(TTest isWanted)
{
    for (wxWindow* pWindow : wxTopLevelWindows)
        if (auto* pTyped = dynamic_cast<T*>(pWindow); pTyped && isWanted(*pTyped))
            return pTyped;
    return nullptr;
}

/// The first modal top-level window of type T; null when none is up.
template <typename T>
T* FindModal()
{
    return FindTopLevel<T>([](const T& window) { return window.IsModal(); });
}

/// The first shown top-level window of type T, modal or not; null when none is shown.
template <typename T>
T* FindShownTopLevel()
{
    return FindTopLevel<T>([](const T& window) { return window.IsShown(); });
}
