#include "WindowSnapshot.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

namespace {

// XDestroyImage is a macro: it needs a function around it to serve as a deleter.
struct SImageDeleter {
    void operator()(XImage* pImage) const { XDestroyImage(pImage); }
};

// The screen's pixels through a connection of our own: a screen device context of the toolkit draws
// on the root window and leaves every window mapped after it unpainted.
bool GrabScreenArea(const wxRect& rect, wxImage& image)
{
    std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display)
        return false;
    XSync(display.get(), False);
    std::unique_ptr<XImage, SImageDeleter> grabbed(
        XGetImage(display.get(), DefaultRootWindow(display.get()), rect.x, rect.y, static_cast<unsigned>(rect.width),
                  static_cast<unsigned>(rect.height), AllPlanes, ZPixmap));
    if (!grabbed || grabbed->bits_per_pixel < 24)
        return false;
    const unsigned long masks[3] = {grabbed->red_mask, grabbed->green_mask, grabbed->blue_mask};
    if (!masks[0] || !masks[1] || !masks[2])
        return false;
    image.Create(rect.width, rect.height, false);
    unsigned char* pRGB = image.GetData();
    for (int y = 0; y < rect.height; ++y)
        for (int x = 0; x < rect.width; ++x) {
            const unsigned long nPixel = XGetPixel(grabbed.get(), x, y);
            for (const unsigned long nMask : masks)
                *pRGB++ = static_cast<unsigned char>((nPixel & nMask) >> __builtin_ctzl(nMask));
        }
    return true;
}

}  // namespace

bool SaveWindowSnapshot(wxWindow& window, const wxString& strPngPath)
{
    window.Show();
    window.Raise();
    window.Update();
    for (int i = 0; i < 20; ++i) {  // the window manager-less Xvfb maps and paints in a few rounds
        wxTheApp->Yield(true);
        wxMilliSleep(20);
    }
    const wxRect rect = window.GetScreenRect().Intersect(wxRect(wxGetDisplaySize()));
    wxImage image;
    if (rect.IsEmpty() || !GrabScreenArea(rect, image))
        return false;
    wxFileName::Mkdir(wxFileName(strPngPath).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return image.SaveFile(strPngPath, wxBITMAP_TYPE_PNG);
}
