#include "platform/ui/wx/PaintNow.h"

#include <wx/window.h>

#include <gtk/gtk.h>

void PaintNow(wxWindow& window)
{
    window.Update();
    if (GtkWidget* pWidget = window.GetHandle())
        gdk_display_flush(gtk_widget_get_display(pWidget));
}
