/*
 * Two emission hooks, on the widget signals "unmap" and "map", share one callback that blocks a
 * top-level window's property handlers as it is unmapped and unblocks them as it is mapped. The
 * ids of the blocked handlers travel with the window as object data, so that only those are
 * unblocked later. The destructor removes the hooks first and then unblocks whatever is still
 * blocked.
 */
#include "platform/ui/wx/FrameExtentsGuard.h"

#include <gtk/gtk.h>

#include <vector>

namespace {

constexpr const char* kBlockedKey = "tessaly-blocked-property-handlers";

using CHandlers = std::vector<gulong>;

guint SignalOfWidget(const char* pszName)
{
    return g_signal_lookup(pszName, GTK_TYPE_WIDGET);
}

void FreeHandlers(gpointer pData)
{
    delete static_cast<CHandlers*>(pData);
}

void StopHearing(GtkWidget* pWindow)
{
    // A list already there means the handlers are blocked: storing a second one would free the
    // first and lose the ids to unblock.
    if (g_object_get_data(G_OBJECT(pWindow), kBlockedKey))
        return;
    const guint nSignal = SignalOfWidget("property-notify-event");
    auto* pBlocked = new CHandlers;
    constexpr auto kUnblocked = GSignalMatchType(G_SIGNAL_MATCH_ID | G_SIGNAL_MATCH_UNBLOCKED);
    // A handler just blocked no longer matches, so each search finds the next one and the loop
    // ends with 0.
    while (const gulong nHandler = g_signal_handler_find(pWindow, kUnblocked, nSignal, 0, nullptr, nullptr, nullptr)) {
        g_signal_handler_block(pWindow, nHandler);
        pBlocked->push_back(nHandler);
    }
    g_object_set_data_full(G_OBJECT(pWindow), kBlockedKey, pBlocked, FreeHandlers);
}

void HearAgain(GtkWidget* pWindow)
{
    const auto* pBlocked = static_cast<const CHandlers*>(g_object_get_data(G_OBJECT(pWindow), kBlockedKey));
    if (!pBlocked)
        return;
    for (const gulong nHandler : *pBlocked)
        if (g_signal_handler_is_connected(pWindow, nHandler))
            g_signal_handler_unblock(pWindow, nHandler);
    // Clearing the key runs FreeHandlers, so pBlocked is gone after this line.
    g_object_set_data(G_OBJECT(pWindow), kBlockedKey, nullptr);
}

// The hooks run for every widget; only top-level windows have a frame.
gboolean OnMapOrUnmap(GSignalInvocationHint* pHint, guint nValues, const GValue* pValues, gpointer)
{
    // The first value of an emission is the object that emits it.
    if (nValues == 0 || !G_VALUE_HOLDS_OBJECT(&pValues[0]))
        return TRUE;
    auto* pWidget = static_cast<GtkWidget*>(g_value_get_object(&pValues[0]));
    if (!GTK_IS_WINDOW(pWidget) || !gtk_widget_is_toplevel(pWidget))
        return TRUE;
    if (pHint->signal_id == SignalOfWidget("map"))
        HearAgain(pWidget);
    else
        StopHearing(pWidget);
    return TRUE;  // the hook stays
}

}  // namespace

CFrameExtentsGuard::CFrameExtentsGuard()
    : m_nUnmapHook(g_signal_add_emission_hook(SignalOfWidget("unmap"), 0, OnMapOrUnmap, nullptr, nullptr)),
      m_nMapHook(g_signal_add_emission_hook(SignalOfWidget("map"), 0, OnMapOrUnmap, nullptr, nullptr))
{}

CFrameExtentsGuard::~CFrameExtentsGuard()
{
    g_signal_remove_emission_hook(SignalOfWidget("unmap"), m_nUnmapHook);
    g_signal_remove_emission_hook(SignalOfWidget("map"), m_nMapHook);
    GList* pWindows = gtk_window_list_toplevels();
    for (GList* pNode = pWindows; pNode; pNode = pNode->next)
        HearAgain(GTK_WIDGET(pNode->data));
    // The list belongs to the caller, the windows in it do not.
    g_list_free(pWindows);
}
