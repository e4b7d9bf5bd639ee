/*
 * Shows and raises the window, gives it event loop turns to paint, then grabs its screen rectangle
 * and writes it as a PNG.
 */
#include "WindowSnapshot.h"

#include "platform/ui/wx/tests/support/WindowInput.h"

#include "platform/ui/wx/ScreenGrab.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/utils.h>
#include <wx/window.h>

bool SaveWindowSnapshot(wxWindow& window, const wxString& strPngPath)
{
    window.Show();
    window.Raise();
    window.Update();
    YieldTurns(20, 20);  // the window manager-less Xvfb maps and paints in a few rounds
    // Only the part on the display can be grabbed: a window 300 wide at x = 900 on a display 1024
    // wide gives 124 columns.
    const wxRect rect = window.GetScreenRect().Intersect(wxRect(wxGetDisplaySize()));
    wxImage image;
    if (rect.IsEmpty() || !GrabScreenArea(rect, image))
        return false;
    wxFileName::Mkdir(wxFileName(strPngPath).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return image.SaveFile(strPngPath, wxBITMAP_TYPE_PNG);
}
