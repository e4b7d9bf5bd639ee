#include "platform/ui/wx/WindowRender.h"

#include <wx/toplevel.h>
#include <wx/window.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using CSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using CContext = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
using CFontOptions = std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)>;

// Texts that wx draws itself take their antialiasing and hinting from the surface: an image surface's
// defaults differ from the window's, so the window's own are copied.
void TakeWindowFontOptions(GdkWindow* pWindow, cairo_t* pContext)
{
    const CSurface similar(gdk_window_create_similar_surface(pWindow, CAIRO_CONTENT_COLOR, 1, 1),
                           cairo_surface_destroy);
    const CFontOptions options(cairo_font_options_create(), cairo_font_options_destroy);
    cairo_surface_get_font_options(similar.get(), options.get());
    cairo_set_font_options(pContext, options.get());
}

// The pixels of the surface are kept for the next picture: a screen edited is drawn after every change, and
// fresh memory of a picture's size cost more in page faults than the drawing. Cleared, as a new surface is.
cairo_surface_t* MakeSurface(int nWidth, int nHeight)
{
    static std::vector<unsigned char> s_Pixels;
    const int nStride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, nWidth);
    const size_t nSize = static_cast<size_t>(nStride) * static_cast<size_t>(nHeight);
    if (s_Pixels.size() < nSize)
        s_Pixels.resize(nSize);
    std::fill_n(s_Pixels.begin(), nSize, 0);
    return cairo_image_surface_create_for_data(s_Pixels.data(), CAIRO_FORMAT_RGB24, nWidth, nHeight, nStride);
}

void CopyPixels(cairo_surface_t* pSurface, int nWidth, int nHeight, unsigned char* pRGB)
{
    cairo_surface_flush(pSurface);
    const unsigned char* pData = cairo_image_surface_get_data(pSurface);
    const int nStride = cairo_image_surface_get_stride(pSurface);
    for (int y = 0; y < nHeight; ++y) {
        const auto* pRow = reinterpret_cast<const std::uint32_t*>(pData + static_cast<ptrdiff_t>(y) * nStride);
        for (int x = 0; x < nWidth; ++x) {
            *pRGB++ = static_cast<unsigned char>(pRow[x] >> 16);
            *pRGB++ = static_cast<unsigned char>(pRow[x] >> 8);
            *pRGB++ = static_cast<unsigned char>(pRow[x]);
        }
    }
}

}  // namespace

void ShowOffDesktop(wxWindow& window, int nX, int nY)
{
    GtkWidget* pWidget = window.GetHandle();
    gtk_widget_realize(pWidget);
    if (GdkWindow* pWindow = gtk_widget_get_window(pWidget))
        gdk_window_set_override_redirect(pWindow, TRUE);
    window.Move(nX, nY);
    if (auto* pTop = dynamic_cast<wxTopLevelWindow*>(&window))
        pTop->ShowWithoutActivating();
    else
        window.Show();
}

bool RenderWindow(wxWindow& window, const CPixelTarget& target)
{
    GtkWidget* pWidget = window.GetHandle();
    if (!pWidget || !gtk_widget_is_drawable(pWidget))
        return false;
    // Sizes still waiting to be given out are given out first: a widget is drawn only once placed.
    if (GtkWidget* pTop = gtk_widget_get_toplevel(pWidget); GTK_IS_CONTAINER(pTop))
        gtk_container_check_resize(GTK_CONTAINER(pTop));
    GtkAllocation allocation;
    gtk_widget_get_allocation(pWidget, &allocation);
    if (allocation.width <= 0 || allocation.height <= 0)
        return false;
    unsigned char* pRGB = target(allocation.width, allocation.height);
    if (!pRGB)
        return false;
    const CSurface surface(MakeSurface(allocation.width, allocation.height), cairo_surface_destroy);
    {
        const CContext context(cairo_create(surface.get()), cairo_destroy);
        TakeWindowFontOptions(gtk_widget_get_window(pWidget), context.get());
        gtk_widget_draw(pWidget, context.get());
    }
    CopyPixels(surface.get(), allocation.width, allocation.height, pRGB);
    return true;
}
