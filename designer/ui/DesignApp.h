#pragma once
// The design environment's wx application: it shows boxes and dialogs through the wx seam and runs one
// session of the design environment between wx's start and end.

#include "common/ui/WxFontServices.h"
#include "designer/ui/DesignSession.h"
#include "platform/ui/wx/AccessibleNamer.h"
#include "platform/ui/wx/FrameExtentsGuard.h"
#include "platform/ui/wx/UnheldTextGuard.h"
#include "platform/ui/wx/WxUserInterface.h"

#include <wx/app.h>

#include <optional>

class CCommandLine;

class CDesignApp : public wxApp {
public:
    explicit CDesignApp(const CCommandLine& commandLine);

    /// The seam, then the session; false ends the program at once.
    bool OnInit() override;
    /// The session's end; its exit code is the program's.
    int OnExit() override;

    CDesignSession& GetSession() { return m_Session; }

private:
    CWxUserInterface m_UserInterface;
    CWxFontServices m_FontServices;
    CUnheldTextGuard m_TextGuard;
    CAccessibleNamer m_AccessibleNamer;
    std::optional<CFrameExtentsGuard> m_FrameGuard;  // watches GTK, so it starts with the display
    CDesignSession m_Session;
};

/// Starts wx (which needs a display) and runs the design environment until its window closes; the
/// program's exit status.
int RunDesignEnvironment(const CCommandLine& commandLine, int argc, char** argv);
