/*
 * Connects a copy of the caller's function to the "change-value" signal of a scrolled window's
 * vertical bar, and passes it the value asked for with the page and end of the range.
 */
#include "platform/ui/wx/ScrollBarWatch.h"

#include <wx/window.h>

#include <gtk/gtk.h>

namespace {

using CHandler = std::function<void(const SScrollBarPosition&)>;

gboolean OnChangeValue(GtkRange* pRange, GtkScrollType, gdouble dValue, gpointer pData)
{
    // The signal comes before the adjustment moves, so the new top is dValue; the adjustment still
    // holds the old one.
    GtkAdjustment* pAdjustment = gtk_range_get_adjustment(pRange);
    const SScrollBarPosition position{dValue, gtk_adjustment_get_page_size(pAdjustment),
                                      gtk_adjustment_get_upper(pAdjustment)};
    (*static_cast<CHandler*>(pData))(position);
    return FALSE;  // the scroll bar still moves
}

void FreeHandler(gpointer pData, GClosure*)
{
    delete static_cast<CHandler*>(pData);
}

}  // namespace

void WatchVerticalScrollBar(wxWindow& window, std::function<void(const SScrollBarPosition&)> onStep)
{
    GtkWidget* pWidget = window.GetHandle();
    if (!pWidget || !GTK_IS_SCROLLED_WINDOW(pWidget))
        return;
    GtkWidget* pScrollBar = gtk_scrolled_window_get_vscrollbar(GTK_SCROLLED_WINDOW(pWidget));
    if (!pScrollBar)
        return;
    // The connection owns the handler: FreeHandler deletes it when the signal is disconnected or
    // the scroll bar goes.
    g_signal_connect_data(pScrollBar, "change-value", G_CALLBACK(OnChangeValue), new CHandler(std::move(onStep)),
                          FreeHandler, GConnectFlags(0));
}
