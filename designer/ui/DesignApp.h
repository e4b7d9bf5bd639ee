#pragma once
// The design environment's wx application: it shows boxes and dialogs through the wx seam and runs one
// session of the design environment between wx's start and end.

#include "common/ui/DesktopServices.h"
#include "designer/ui/DesignSession.h"

#include <wx/app.h>

#include <thread>

class CCommandLine;

class CDesignApp : public wxApp {
public:
    explicit CDesignApp(const CCommandLine& commandLine);
    ~CDesignApp() override;

    /// The seam, then the session; false ends the program at once.
    bool OnInit() override;
    /// The session's end; its exit code is the program's.
    int OnExit() override;

    CDesignSession& GetSession() { return m_Session; }

private:
    // The imaging kit's module opens beside the window's building, not at the user's first build or picture.
    std::thread m_ImageKitOpening;
    CDesktopServices m_Desktop;
    CDesignSession m_Session;
};

/// Starts wx (which needs a display) and runs the design environment until its window closes; the
/// program's exit status.
int RunDesignEnvironment(const CCommandLine& commandLine, int argc, char** argv);
