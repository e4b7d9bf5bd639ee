#pragma once
// What a windowed program of ours installs between the toolkit's start and end: the seam's boxes and
// dialogs, the fonts, the guard of typed text, the controls' names for a screen reader and the guard of
// the windows' frame sizes. The design environment and Scribwell share it.

#include "common/ui/WxFontServices.h"
#include "platform/ui/wx/AccessibleNamer.h"
#include "platform/ui/wx/FrameExtentsGuard.h"
#include "platform/ui/wx/UnheldTextGuard.h"
#include "platform/ui/wx/WxUserInterface.h"

#include <optional>

class wxFrame;

class CDesktopServices {
public:
    /// Whether the environment names a display to open.
    static bool HasDisplay();

    /// Installs the services once the toolkit has opened its display.
    void Start();
    /// The program's main window: the boxes stand over it and its status line takes the status texts.
    void SetMainFrame(wxFrame* pFrame);
    /// Takes the services back out; the main window must already be let go.
    void Stop();

private:
    CWxUserInterface m_UserInterface;
    CWxFontServices m_FontServices;
    CUnheldTextGuard m_TextGuard;
    CAccessibleNamer m_AccessibleNamer;
    std::optional<CFrameExtentsGuard> m_FrameGuard;  // watches GTK, so it starts with the display
};
