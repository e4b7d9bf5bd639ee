#include "designer/ui/DesignApp.h"

#include "designer/ui/MainFrame.h"

#include <wx/image.h>
#include <wx/log.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kExitNoDisplay = 1;

bool HasDisplay()
{
    for (const char* pszName : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* pszValue = std::getenv(pszName); pszValue && *pszValue)
            return true;
    return false;
}

}  // namespace

CDesignApp::CDesignApp(const CCommandLine& commandLine) : m_Session(commandLine) {}

// wx's own command-line parsing is left out: the program read its command line before wx started.
bool CDesignApp::OnInit()
{
    // With the display open, wx's complaints are boxes again.
    delete wxLog::SetActiveTarget(nullptr);
    wxInitAllImageHandlers();
    m_FrameGuard.emplace();
    SetUserInterface(&m_UserInterface);
    SetFontServices(&m_FontServices);
    if (!m_Session.Start())
        return false;
    CMainFrame* pFrame = m_Session.GetMainFrame();
    m_UserInterface.SetParent(pFrame);
    m_UserInterface.SetStatusFrame(pFrame);
    SetTopWindow(pFrame);
    return true;
}

int CDesignApp::OnExit()
{
    m_UserInterface.SetParent(nullptr);
    m_UserInterface.SetStatusFrame(nullptr);
    const int nExitCode = m_Session.Stop();
    SetFontServices(nullptr);
    SetUserInterface(nullptr);
    m_FrameGuard.reset();
    wxApp::OnExit();
    return nExitCode;
}

int RunDesignEnvironment(const CCommandLine& commandLine, int argc, char** argv)
{
    if (!HasDisplay()) {
        std::fputs("designer: the design environment needs a display (DISPLAY is not set); an unattended build "
                   "runs with /BUILD (see --help)\n",
                   stderr);
        return kExitNoDisplay;
    }
    // wx reports a display it cannot open through its log: a box would need that display.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxApp::SetInstance(new CDesignApp(commandLine));
    return wxEntry(argc, argv);
}
