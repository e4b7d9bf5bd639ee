/*
 * Draws through a client device context, closed before the display is flushed; a window not on
 * screen is left alone.
 */
#include "platform/ui/wx/PaintNow.h"

#include <wx/dcclient.h>
#include <wx/window.h>

#include <gtk/gtk.h>

void PaintNow(wxWindow& window, const std::function<void(wxDC&)>& draw)
{
    if (!window.IsShownOnScreen())
        return;
    {
        wxClientDC dc(&window);
        draw(dc);
    }
    if (GtkWidget* pWidget = window.GetHandle())
        gdk_display_flush(gtk_widget_get_display(pWidget));
}
