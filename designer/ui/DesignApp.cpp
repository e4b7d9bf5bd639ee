#include "designer/ui/DesignApp.h"

#include "designer/ui/MainFrame.h"
#include "platform/image/ImageKit.h"

#include <wx/log.h>

#include <cstdio>

#include <malloc.h>

namespace {

constexpr int kExitNoDisplay = 1;
constexpr int kHeapPictureBytes = 16 << 20;

}  // namespace

CDesignApp::CDesignApp(const CCommandLine& commandLine) : m_Session(commandLine) {}

CDesignApp::~CDesignApp()
{
    if (m_ImageKitOpening.joinable())
        m_ImageKitOpening.join();
}

// wx's own command-line parsing is left out: the program read its command line before wx started.
bool CDesignApp::OnInit()
{
    m_ImageKitOpening = std::thread([] { (void)CImageKit::OpenModule(); });
    m_Desktop.Start();
    if (!m_Session.Start())
        return false;
    CMainFrame* pFrame = m_Session.GetMainFrame();
    m_Desktop.SetMainFrame(pFrame);
    SetTopWindow(pFrame);
    return true;
}

int CDesignApp::OnExit()
{
    m_Desktop.SetMainFrame(nullptr);
    const int nExitCode = m_Session.Stop();
    m_Desktop.Stop();
    wxApp::OnExit();
    return nExitCode;
}

int RunDesignEnvironment(const CCommandLine& commandLine, int argc, char** argv)
{
    if (!CDesktopServices::HasDisplay()) {
        std::fputs("designer: the design environment needs a display (DISPLAY is not set); an unattended build "
                   "runs with /BUILD (see --help)\n",
                   stderr);
        return kExitNoDisplay;
    }
    // wx reports a display it cannot open through its log: a box would need that display.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    // The windows' pictures (captures, scaled previews, drawing surfaces) take a few hundred KB each and are
    // made anew at each redraw: kept in the heap once freed, their pages are not faulted in afresh each time.
    (void)mallopt(M_MMAP_THRESHOLD, kHeapPictureBytes);
    (void)mallopt(M_TRIM_THRESHOLD, 4 * kHeapPictureBytes);
    wxApp::SetInstance(new CDesignApp(commandLine));
    return wxEntry(argc, argv);
}
