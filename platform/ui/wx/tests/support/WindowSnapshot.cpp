#include "WindowSnapshot.h"

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/filename.h>
#include <wx/utils.h>
#include <wx/window.h>

bool SaveWindowSnapshot(wxWindow& window, const wxString& strPngPath)
{
    window.Show();
    window.Raise();
    window.Update();
    for (int i = 0; i < 20; ++i) {  // the window manager-less Xvfb maps and paints in a few rounds
        wxTheApp->Yield(true);
        wxMilliSleep(20);
    }
    const wxRect rect = window.GetScreenRect();
    wxBitmap bitmap(rect.GetWidth(), rect.GetHeight());
    {
        wxScreenDC screen;
        wxMemoryDC memory(bitmap);
        memory.Blit(0, 0, rect.GetWidth(), rect.GetHeight(), &screen, rect.GetX(), rect.GetY());
    }
    wxFileName::Mkdir(wxFileName(strPngPath).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return bitmap.SaveFile(strPngPath, wxBITMAP_TYPE_PNG);
}
