/*
 * Opens an X connection for the one call, reads the area from the root window and unpacks each
 * pixel into the image's red, green and blue bytes by the colour masks. The image is not touched
 * until all the checks have passed.
 */
#include "platform/ui/wx/ScreenGrab.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

namespace {

// XDestroyImage is a macro: it needs a function around it to serve as a deleter.
struct SImageDeleter {
    void operator()(XImage* pImage) const { XDestroyImage(pImage); }
};

}  // namespace

bool GrabScreenArea(const wxRect& rect, wxImage& image)
{
    std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display)
        return false;
    XSync(display.get(), False);
    std::unique_ptr<XImage, SImageDeleter> grabbed(XGetImage(display.get(), DefaultRootWindow(display.get()), rect.x,
                                                             rect.y, static_cast<unsigned>(rect.width),
                                                             static_cast<unsigned>(rect.height), AllPlanes, ZPixmap));
    if (!grabbed || grabbed->bits_per_pixel < 24)
        return false;
    const unsigned long masks[3] = {grabbed->red_mask, grabbed->green_mask, grabbed->blue_mask};
    // A mask of zero has no lowest set bit, and __builtin_ctzl is undefined for it.
    if (!masks[0] || !masks[1] || !masks[2])
        return false;
    // The new memory is not cleared, as the loops write every byte of it.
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
