/*
 * Installs and removes the process-wide user interface and font services, which point at members
 * of this object, so it must outlive the span between Start and Stop.
 */
#include "common/ui/DesktopServices.h"

#include "common/FontServices.h"
#include "platform/ui/UserInterface.h"

#include <wx/frame.h>
#include <wx/image.h>
#include <wx/log.h>

#include <cstdlib>

bool CDesktopServices::HasDisplay()
{
    // A variable that is set but empty counts as no display.
    for (const char* pszName : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* pszValue = std::getenv(pszName); pszValue && *pszValue)
            return true;
    return false;
}

void CDesktopServices::Start()
{
    // With the display open, wx's complaints are boxes again.
    delete wxLog::SetActiveTarget(nullptr);
    wxInitAllImageHandlers();
    m_FrameGuard.emplace();
    SetUserInterface(&m_UserInterface);
    SetFontServices(&m_FontServices);
}

void CDesktopServices::SetMainFrame(wxFrame* pFrame)
{
    m_UserInterface.SetParent(pFrame);
    m_UserInterface.SetStatusFrame(pFrame);
}

void CDesktopServices::Stop()
{
    // The global pointers are cleared while the objects behind them still exist.
    SetFontServices(nullptr);
    SetUserInterface(nullptr);
    m_FrameGuard.reset();
}
